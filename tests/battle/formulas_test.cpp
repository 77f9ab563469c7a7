#include "battle/formulas.h"

#include <gtest/gtest.h>

#include "battle/skills.h"
#include "content_fixture.h"
#include "model/saturating.h"

namespace tolvarn {
namespace {

struct DamageCase {
  const char* label;
  int64_t power, defence, spread;
  bool critical;
  double multiplier;
  int64_t crit_damage_bonus;
  int64_t expected;
};

class HitDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(HitDamageTest, FollowsTheFormulaWithItsTruncations) {
  const DamageCase& c = GetParam();
  EXPECT_EQ(HitDamage(c.power, c.defence, c.spread, c.critical, c.multiplier, c.crit_damage_bonus),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitDamageTest,
    ::testing::Values(
        // trunc(80 × 50 / 100) = 40, + 100 / 10 + 1.
        DamageCase{"plain", 100, 20, 50, false, 1.5, 0, 51},
        DamageCase{"critical", 100, 20, 50, true, 1.5, 0, 71},
        // The attack bonus of the actor raises the critical factor: 40 × 1.6 = 64.
        DamageCase{"critical_with_crit_damage_bonus", 100, 20, 50, true, 1.5, 10, 75},
        // 致命一击 raised M: 40 × 1.75 = 70.
        DamageCase{"raised_multiplier", 100, 20, 50, true, 1.75, 0, 81},
        // trunc(33 × 37) = 1221, trunc(12.21) = 12, trunc(12 + 3.3 + 1) = 16.
        DamageCase{"truncates_every_step", 33, 0, 37, false, 1.5, 0, 16},
        // trunc(3.5) = 3, the critical trunc(3 × 1.5) = 4, then 4 + 1 + 1.
        DamageCase{"critical_truncates", 10, 0, 35, true, 1.5, 0, 6},
        // Power below the defence still does the minimum: 1 + 1 + 1.
        DamageCase{"power_below_defence", 10, 50, 35, false, 1.5, 0, 3},
        DamageCase{"critical_of_a_negative_base", 10, 20, 70, true, 1.5, 0, 3},
        // Never below 2 for a landed hit: 1 + 0.5 + 1 truncated.
        DamageCase{"minimum_two", 5, 100, 70, false, 1.5, 0, 2},
        DamageCase{"zero_power", 0, 1, 35, false, 1.5, 0, 2},
        // 遥远的理想乡 pushes the defence far up: still the minimum.
        DamageCase{"ideal_land", 200, 99999 + 10, 70, true, 1.5, 0, 22},
        // A negative power: trunc(1 − 0.5 + 1) = 1, trunc(1 − 10 + 1) is no heal but 0.
        DamageCase{"small_negative_power", -5, 0, 35, false, 1.5, 0, 1},
        DamageCase{"negative_power_never_heals", -100, 0, 70, false, 1.5, 0, 0},
        DamageCase{"negative_weapon_of_the_filed_save", -100000000, 30, 70, true, 1.5, 0, 0},
        // A defence further below 0 than the power still gives damage.
        DamageCase{"negative_power_on_lower_defence", -100, -1000, 50, false, 1.5, 0, 441},
        // At the 64-bit limits the damage stays there.
        DamageCase{"largest_power", kInt64Max, 0, 70, true, 1e300, 0, kInt64Max},
        DamageCase{"smallest_power", kInt64Min, kInt64Max, 70, true, 1.5, kInt64Max, 0},
        DamageCase{"largest_defence", 100, kInt64Max, 70, true, 1.5, 0, 12},
        // The spread product stops at the limit before its division by 100.
        DamageCase{"smallest_defence", 100, kInt64Min, 70, false, 1.5, 0, 92233720368547776}),
    [](const auto& info) { return std::string(info.param.label); });

struct ChanceCase {
  const char* label;
  int64_t hit, dodge, expected;
};

class HitChanceTest : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(HitChanceTest, IsTheRatioTimes65WithAFloorOf10) {
  EXPECT_EQ(HitChance(GetParam().hit, GetParam().dodge), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitChanceTest,
                         ::testing::Values(ChanceCase{"equal", 50, 50, 65},
                                           ChanceCase{"double", 100, 50, 130},
                                           ChanceCase{"truncated", 3, 2, 97},
                                           ChanceCase{"floor", 10, 100, 10},
                                           ChanceCase{"no_hit", 0, 10, 10},
                                           ChanceCase{"no_dodge_always_lands", 5, 0, 100},
                                           ChanceCase{"negative_dodge_always_lands", 5, -3, 100}),
                         [](const auto& info) { return std::string(info.param.label); });

struct TriggerCase {
  const char* label;
  int64_t chance;
  double growth;
  int64_t level, bonus, draw;
  bool actor, passive;
};

class TriggerTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerTest, ActorMultipliesAndPassiveAdds) {
  const TriggerCase& c = GetParam();
  EXPECT_EQ(ActorSkillTriggers(c.chance, c.growth, c.level, c.bonus, c.draw), c.actor);
  EXPECT_EQ(PassiveTriggers(c.chance, c.growth, c.level, c.bonus, c.draw), c.passive);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerTest,
                         ::testing::Values(
                             // Actor: trunc(10 × 0.5 × 3) = 15; passive: trunc(10 + 1.5) = 11.
                             TriggerCase{"at_the_bound", 10, 0.5, 3, 0, 15, true, false},
                             TriggerCase{"passive_at_its_bound", 10, 0.5, 3, 0, 11, true, true},
                             TriggerCase{"above_both", 10, 0.5, 3, 0, 16, false, false},
                             // trunc(9.9) = 9: the product is truncated before the bonus is added.
                             TriggerCase{"product_truncated", 10, 0.33, 3, 0, 10, false, true},
                             TriggerCase{"bonus_added_after", 10, 0.33, 3, 5, 14, true, true},
                             // 20 × 2 × 2 = 80 against 20 + 4 = 24.
                             TriggerCase{"product_against_sum", 20, 2, 2, 0, 50, true, false},
                             TriggerCase{"zero_chance_with_bonus", 0, 0, 1, 5, 5, true, true},
                             TriggerCase{"zero_chance", 0, 0, 1, 0, 1, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The frame table as it was in code before it became data/effect_frames.csv.
TEST(EffectFramesTest, CountsByName) {
  Game game;
  testing::LoadShippedContent(game);
  const Content& c = game.content;
  for (const char* name : {"平砍", "治", "暗影箭", "暗"})
    EXPECT_EQ(c.EffectFrames(name), 6) << name;
  EXPECT_EQ(c.EffectFrames("雷"), 14);
  for (const char* name : {"剑", "闪电箭", "火"}) EXPECT_EQ(c.EffectFrames(name), 11) << name;
  for (const char* name : {"冰", "", "火焰"}) EXPECT_EQ(c.EffectFrames(name), 1) << name;
  EXPECT_EQ(c.effect_frames.size(), 8u);
}

}  // namespace
}  // namespace tolvarn
