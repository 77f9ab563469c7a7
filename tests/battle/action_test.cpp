/*
 * Runs single battle actions and checks the hits, HP, statuses, progress and waits they leave
 * behind. The fixture sets a striker against a post whose damage gives away the power of the
 * action; a test adds its skills, puts the units on their rows, then sets HP or statuses and calls
 * Run. The recording view and the pacer gather results across runs, so loops clear the hits before
 * each action. Actions reseed from the clock, which is why tests that need many different draws
 * move the ticks themselves.
 */
#include "battle/action.h"

#include <gtest/gtest.h>

#include <future>
#include <set>

#include "battle/battlefield.h"
#include "battle_fixture.h"

namespace tolvarn {
namespace {

using testing::Act;
using testing::AddClass;
using testing::AddSkill;
using testing::BaseStats;
using testing::ClockOf;
using testing::FleeingPacer;
using testing::GameDice;
using testing::Hp;
using testing::MakeBattleGame;
using testing::PutPreparedUnit;
using testing::RecordingView;
using testing::SetHp;
using testing::SkillRow;
using testing::UnitSpec;

// The striker's attack of 1000 is 1020 at level 1. The post's defence is far
// above any attack and it cannot dodge, so every hit on it lands for exactly
// trunc(ActionPower / 10 + 2): its damage shows the action's power.
constexpr int kStriker = 6;
// Rows 0, 1 and 6 stand on the striker's side in these tests; rows from 9 up hold its enemies.
constexpr int kPost = 9;
constexpr int64_t kStrikerPower = 1020;
// A power of 1020 gives 102 + 2 = 104. Powers within the same ten give the same damage, so
// expected values are exact only to that step.
int64_t PostDamage(int64_t power) { return power / 10 + 2; }

// Skill levels of the striker: no training, slot levels as given.
std::string Slots(const std::string& levels) { return "0,0,0,0," + levels; }

class ActionTest : public ::testing::Test {
 protected:
  // The stats read HP, attack, defence, crit chance, hit and dodge; the seventh is 0 throughout
  // these tests. At level 1 they are scaled by 1.02 and truncated, so 100 HP becomes 102.
  void SetUp() override {
    game_ = MakeBattleGame();
    AddClass(*game_, "铁桩", {100000, 0, 99999, 0, 0, 0, 0});
    AddClass(*game_, "木人", {1000, 0, 0, 0, 0, 0, 0});
    Striker({});
    PutPreparedUnit(*game_, kPost, {"铁桩"});
  }
  // The striker with the given skills in slots 1…, each at level 1.
  void Striker(const std::vector<std::string>& skills, const std::string& levels = "1,1,1,1,1,1",
               BaseStats stats = {100, 1000, 0, 0, 100, 0, 0}) {
    // Defines the class anew and puts a fresh unit on the row, so tests add the skills before this
    // call and set the striker's HP and statuses after it.
    AddClass(*game_, "测试者", stats, skills);
    PutPreparedUnit(*game_, kStriker, UnitSpec("测试者", 1, Slots(levels)));
  }
  bool Run(int row = kStriker) { return Act(*game_, row, view_, pacer_, dialogs_); }
  const std::string& Debuff(int row) { return Cell(game_->battlefield, row, "DEBUFF"); }
  const std::string& Buff(int row) { return Cell(game_->battlefield, row, "BUFF"); }

  std::unique_ptr<Game> game_;
  RecordingView view_;
  FleeingPacer pacer_;
  ScriptedDialogs dialogs_;
};

TEST_F(ActionTest, BasicAttackIsOnePlainHitOnTheFrontTarget) {
  // A second living enemy, so that a single hit on kPost shows a choice of target and not the lack
  // of another.
  PutPreparedUnit(*game_, 16, {"铁桩"});
  ASSERT_TRUE(Run());
  ASSERT_EQ(view_.hits.size(), 1u);
  EXPECT_EQ(view_.hits[0].target_row, kPost);
  EXPECT_EQ(view_.hits[0].damage, PostDamage(kStrikerPower));
  EXPECT_EQ(Hp(*game_, kPost), view_.hits[0].target_hp);
  EXPECT_EQ(view_.acted, (std::vector<int>{kStriker}));
  // One hit is one wait: 2100 with effects off, 1000 for the same hit in the next test with
  // effects on.
  EXPECT_EQ(pacer_.waits, (std::vector<int64_t>{2100}));
}

TEST_F(ActionTest, ShownEffectsPlayTheEffectAndWaitASecond) {
  game_->options.show_effects = true;
  ASSERT_TRUE(Run());
  // The text starts with the actor's row and the target's row; an attack without an active skill
  // plays 平砍.
  EXPECT_EQ(view_.effects, (std::vector<std::string>{"6>9 平砍 6"}));
  EXPECT_EQ(pacer_.waits, (std::vector<int64_t>{1000}));
}

TEST_F(ActionTest, ActiveSkillScalesPowerAndNamesTheEffect) {
  // G = 0.5 × 2: trunc(1020 × 150 / 100 × 2) = 3060.
  AddSkill(*game_,
           SkillRow("烈焰").Targeting("前单").Power("150").PowerGrowth("0.5").Sfx("火").Effect(
               "火焰冲击"));
  Striker({"烈焰"}, "2");
  game_->options.show_effects = true;
  ASSERT_TRUE(Run());
  ASSERT_EQ(view_.hits.size(), 1u);
  // 150 percent makes 1530 and 1 + G = 2 doubles it to 3060, so the post loses 306 + 2 = 308.
  EXPECT_EQ(view_.hits[0].damage, PostDamage(3060));
  EXPECT_EQ(view_.effects, (std::vector<std::string>{"6>9 火 11"}));
}

TEST_F(ActionTest, EveryTriggeredActiveSkillScalesAgainAndTheLastOneDecides) {
  AddSkill(*game_, SkillRow("烈焰").Targeting("全体").Power("200").Sfx("火").Effect("火焰冲击"));
  AddSkill(*game_, SkillRow("落雷").Targeting("前单").Power("50").Sfx("雷").Effect("雷击"));
  Striker({"烈焰", "落雷"});
  PutPreparedUnit(*game_, 10, {"铁桩"});
  game_->options.show_effects = true;
  ASSERT_TRUE(Run());
  ASSERT_EQ(view_.hits.size(), 1u);  // 前单, not 全体
  // 1020 × 200 / 100 = 2040, then × 50 / 100 = 1020. Had only 落雷 counted, the power would be 510
  // and the damage 53; with only 烈焰 it would be 206.
  EXPECT_EQ(view_.hits[0].damage, PostDamage(1020));
  EXPECT_EQ(view_.effects.size(), 1u);
  // Cut from the first space on, which drops the rows and leaves the effect of the skill that
  // decided.
  EXPECT_EQ(view_.effects[0].substr(view_.effects[0].find(' ')), " 雷 14");
}

struct PowerCase {
  // Becomes the end of the test's name, so it takes letters, digits and underscores only and must
  // be unique within the suite.
  const char* label;
  const char* buff;
  const char* debuff;
  int64_t power;
  // A status is written as its name, the uses left and a comma. The action spends one use: 恐吓3,
  // turns into 恐吓2, and a last use leaves the cell empty.
  const char* buff_after;
  const char* debuff_after;
};

class StartStatusTest : public ActionTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(StartStatusTest, ShapePowerAndTick) {
  const PowerCase& c = GetParam();
  SetCell(game_->battlefield, kStriker, "BUFF", c.buff);
  SetCell(game_->battlefield, kStriker, "DEBUFF", c.debuff);
  ASSERT_TRUE(Run());
  ASSERT_EQ(view_.hits.size(), 1u);
  // The truncation shows in the damage: a power of 1009 gives 102, where 1010 would give 103.
  EXPECT_EQ(view_.hits[0].damage, PostDamage(c.power));
  EXPECT_EQ(Buff(kStriker), c.buff_after);
  EXPECT_EQ(Debuff(kStriker), c.debuff_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartStatusTest,
    ::testing::Values(PowerCase{"none", "", "", 1020, "", ""},
                      PowerCase{"fear", "", "恐吓3,", 918, "", "恐吓2,"},
                      PowerCase{"fire_of_the_mind", "心灵之火1,", "", 1122, "", ""},
                      // trunc(trunc(1020 × 0.9) × 1.1) = trunc(1009.8).
                      PowerCase{"both_in_order", "心灵之火2,", "恐吓1,", 1009, "心灵之火1,", ""},
                      PowerCase{"ancestors_tick", "祖灵庇佑3,", "", 1020, "祖灵庇佑2,", ""}),
    [](const auto& info) { return std::string(info.param.label); });

struct OwnSkillCase {
  const char* label;
  const char* effect;
  const char* power_growth;
  int64_t hp;  // the striker's HP before acting (maximum 102)
  // Equal for a fixed power; different when the power is drawn anew for each action.
  int64_t low_power, high_power;
};

class OwnSkillTest : public ActionTest, public ::testing::WithParamInterface<OwnSkillCase> {};

TEST_P(OwnSkillTest, ChangesThePower) {
  const OwnSkillCase& c = GetParam();
  AddSkill(*game_, SkillRow("技").PowerGrowth(c.power_growth).Effect(c.effect));
  Striker({"技"});
  SetHp(*game_, kStriker, c.hp);
  std::set<int64_t> damages;
  for (uint32_t tick = 0; tick < 200; ++tick) {
    // Without moving the clock all 200 actions would reseed alike and repeat one draw.
    ClockOf(*game_).ticks = tick * 101;
    view_.hits.clear();
    // Set again before each action, because 背水一战 goes by the share of HP left.
    SetHp(*game_, kStriker, c.hp);
    ASSERT_TRUE(Run());
    ASSERT_EQ(view_.hits.size(), 1u);
    damages.insert(view_.hits[0].damage);
  }
  // The low end has to turn up, while the high end must only not be passed. Any power from 1020 to
  // 1029 already gives the lowest damage of 104.
  EXPECT_EQ(*damages.begin(), PostDamage(c.low_power));
  EXPECT_LE(*damages.rbegin(), PostDamage(c.high_power));
  EXPECT_EQ(damages.size() > 1, c.low_power != c.high_power);
}

// The maximum is trunc(100 × 1.02) = 102. At 31 HP the share is trunc(30.39) = 30, which is not
// below 30, so the power stays plain.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnSkillTest,
    ::testing::Values(
        // trunc(30 / 102 × 100) = 29 < 30: doubled (G = 1).
        OwnSkillCase{"last_stand_below_30_percent", "背水一战", "1", 30, 2040, 2040},
        OwnSkillCase{"last_stand_at_30_percent", "背水一战", "1", 31, 1020, 1020},
        // rand(1020, 2040) over many actions.
        OwnSkillCase{"ancestral_blessing", "祖灵祝福", "1", 102, 1020, 2040}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ActionTest, RepeatCastAddsProgress) {
  AddSkill(*game_, SkillRow("连击").Effect("连续施法"));
  Striker({"连击"});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Progress(game_->battlefield, kStriker), 200);
}

TEST_F(ActionTest, CriticalSkillsRaiseChanceAndMultiplier) {
  // 会心一击 with G = 100 makes every landed hit critical; 致命一击 adds to M.
  AddClass(*game_, "木人", {1000, 0, 0, 0, 0, 0, 0});
  // The post's defence would hide the multiplier behind its flat damage; a target without defence
  // lets base × M through.
  PutPreparedUnit(*game_, kPost, {"木人"});
  AddSkill(*game_, SkillRow("会心").PowerGrowth("100").Effect("会心一击"));
  AddSkill(*game_, SkillRow("致命").PowerGrowth("1.5").Effect("致命一击"));
  // The crit chance stat is 0, so the critical comes from 会心一击 alone. M is 1.5 plus the 1.5 that
  // 致命一击 adds at level 1.
  Striker({"会心", "致命"}, "1,1", {100, 100, 0, 0, 100, 0, 0});
  ASSERT_TRUE(Run());
  ASSERT_EQ(view_.hits.size(), 1u);
  EXPECT_TRUE(view_.hits[0].critical);
  // 102 power, no defence: base 35-71, times M = 3, + 11.
  EXPECT_GE(view_.hits[0].damage, 35 * 3 + 11);
  EXPECT_LE(view_.hits[0].damage, 71 * 3 + 11);
}

TEST_F(ActionTest, TheCriticalFactorAddsTheActors暴击伤害) {
  // Every landed hit critical with M = 3; a necklace of 暴击伤害 100 makes it
  // 4, and nothing else of the action changes: the same draws, base × 4 / 3.
  AddClass(*game_, "木人", {1000, 0, 0, 0, 0, 0, 0});
  PutPreparedUnit(*game_, kPost, {"木人"});
  AddSkill(*game_, SkillRow("会心").PowerGrowth("100").Effect("会心一击"));
  AddSkill(*game_, SkillRow("致命").PowerGrowth("1.5").Effect("致命一击"));
  Striker({"会心", "致命"}, "1,1", {100, 100, 0, 0, 100, 0, 0});
  game_->rng = Rng();  // both actions reseed alike
  ASSERT_TRUE(Run());
  ASSERT_EQ(view_.hits.size(), 1u);
  const int64_t bare = view_.hits[0].damage;

  // A fresh target, so the second action differs from the first by the necklace only.
  PutPreparedUnit(*game_, kPost, {"木人"});
  Table& bf = game_->battlefield;
  SetCell(bf, kStriker, "项链", "项链,,,0,0,0,0,0,0,0,100,,,,,1。。40,,");
  // Worked out from the equipment on the row, so it has to follow the line that writes the
  // necklace.
  SetCell(bf, kStriker, "战场属性", EquipmentBonusText(bf, kStriker));
  game_->rng = Rng();
  view_.hits.clear();
  ASSERT_TRUE(Run());
  ASSERT_EQ(view_.hits.size(), 1u);
  ASSERT_TRUE(view_.hits[0].critical);
  // 102 power and no defence: trunc(base × M) + 11.
  EXPECT_EQ((view_.hits[0].damage - 11) * 3, (bare - 11) * 4);
}

TEST_F(ActionTest, UnlearnedAndUnknownSkillsNeverTrigger) {
  // At 300 percent a single trigger would show at once: 308 damage in place of 104.
  AddSkill(*game_, SkillRow("烈焰").Targeting("全体").Power("300").Effect("火焰冲击"));
  // Slot 1 is unlearned (level 0); slot 2 names a skill the table lacks,
  // which stays silent even with the ancestors' 5 bonus on the trigger.
  Striker({"烈焰", "失传"}, "0,1");
  for (uint32_t tick = 0; tick < 60; ++tick) {
    ClockOf(*game_).ticks = tick * 7;
    // Each action spends one use, so the buff is written again to keep its trigger bonus in force
    // for all 60 rounds.
    SetCell(game_->battlefield, kStriker, "BUFF", "祖灵庇佑3,");
    view_.hits.clear();
    ASSERT_TRUE(Run());
    ASSERT_EQ(view_.hits.size(), 1u);
    EXPECT_EQ(view_.hits[0].damage, PostDamage(kStrikerPower));
  }
}

TEST_F(ActionTest, OneDrawDecidesHitAndCritical) {
  // Hit 51 against dodge 51: P = 65; a crit chance of 65 makes every landed
  // hit critical, and some hits miss.
  AddClass(*game_, "对手", {100000, 0, 0, 0, 50, 50, 0});
  // 102000 HP outlast 200 weak hits, so the target is still standing in the last round.
  PutPreparedUnit(*game_, kPost, {"对手"});
  Striker({}, "0", {100, 20, 0, 65, 50, 0, 0});
  int landed = 0, missed = 0;
  for (uint32_t tick = 0; tick < 200; ++tick) {
    ClockOf(*game_).ticks = tick * 3;
    view_.hits.clear();
    ASSERT_TRUE(Run());
    ASSERT_EQ(view_.hits.size(), 1u);
    const HitEvent& h = view_.hits[0];
    if (h.missed) {
      ++missed;
      EXPECT_EQ(h.damage, 0);
      EXPECT_FALSE(h.critical);
    } else {
      ++landed;
      // One draw both lands and is critical at 65 or less, so the two go together. With separate
      // draws about a third of the landed hits would be plain.
      EXPECT_TRUE(h.critical);
    }
  }
  // About 130 of 200 hits should land and 70 miss; the bounds leave a wide margin on both sides.
  EXPECT_GT(landed, 100);
  EXPECT_GT(missed, 30);
  // A missed hit waits like any other.
  EXPECT_EQ(pacer_.waits.size(), 200u);
}

TEST_F(ActionTest, CriticalFiveRaisesTheCritChanceOfTheHit) {
  // Without a crit chance no draw (1-100) is ever critical; 暴击5 makes the
  // draws of 1-5 critical.
  auto crits = [&](const std::vector<std::string>& skills) {
    Striker(skills, "1", {100, 20, 0, 0, 100, 0, 0});
    int count = 0;
    for (uint32_t tick = 0; tick < 300; ++tick) {
      ClockOf(*game_).ticks = tick * 11;
      view_.hits.clear();
      // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this lambda
      // returns a count. For the same reason the hit is read with at(0), which throws if there is
      // none.
      EXPECT_TRUE(Run());
      count += view_.hits.at(0).critical ? 1 : 0;
    }
    return count;
  };
  AddSkill(*game_, SkillRow("破绽").Targeting("前单").Effect("暴击5"));
  EXPECT_EQ(crits({}), 0);
  int with = crits({"破绽"});
  EXPECT_GT(with, 0);
  // Five draws in a hundred come to about 15 of 300 actions, well under the bound.
  EXPECT_LT(with, 40);
}

TEST_F(ActionTest, SureHitLandsAgainstAnyDodge) {
  AddClass(*game_, "幻影", {100000, 0, 0, 0, 0, 100000, 0});
  PutPreparedUnit(*game_, kPost, {"幻影"});
  AddSkill(*game_, SkillRow("锁定").Targeting("前单").Effect("必中"));
  // Hit 1 against dodge 100000 is the pairing MissesPlaceNoStatuses uses for its misses; with 必中
  // all 50 hits must land.
  Striker({"锁定"}, "1", {100, 20, 0, 0, 1, 0, 0});
  for (uint32_t tick = 0; tick < 50; ++tick) {
    ClockOf(*game_).ticks = tick;
    view_.hits.clear();
    ASSERT_TRUE(Run());
    ASSERT_EQ(view_.hits.size(), 1u);
    EXPECT_FALSE(view_.hits[0].missed);
  }
}

TEST_F(ActionTest, HealRaisesTheWeakestAllyUpToTheMaximumAndIgnoresDodge) {
  AddClass(*game_, "闪避者", {1000, 0, 0, 0, 0, 100000, 0});
  PutPreparedUnit(*game_, 0, {"闪避者"});
  PutPreparedUnit(*game_, 1, {"闪避者"});
  SetHp(*game_, 0, 900);
  SetHp(*game_, 1, 500);
  AddSkill(
      *game_,
      SkillRow("治愈").Area("己方").Targeting("血量最少").Power("10").Sfx("治").Effect("治疗术"));
  // 灼伤 is not in the skill table: silent. The healer is the sturdiest.
  Striker({"治愈", "灼伤"}, "1,1,1,1,1,1", {10000, 1000, 0, 0, 100, 0, 0});
  ASSERT_TRUE(Run());
  ASSERT_EQ(view_.hits.size(), 1u);
  const HitEvent& h = view_.hits[0];
  EXPECT_TRUE(h.heal);
  EXPECT_FALSE(h.missed);
  EXPECT_EQ(h.target_row, 1);
  // A heal is recorded as negative damage, so taking it off the HP raises it: 500 + 102 = 602.
  EXPECT_EQ(h.damage, -102);  // trunc(1020 × 10 / 100)
  EXPECT_EQ(Hp(*game_, 1), 602);
  // Row 1 stays the weaker of the two, 1015 against 1019, so it is chosen again. Uncapped, it
  // would reach 1117.
  SetHp(*game_, 1, 1015);
  SetHp(*game_, 0, 1019);
  ASSERT_TRUE(Run());
  EXPECT_EQ(Hp(*game_, 1), 1020);  // the maximum, trunc(1000 × 1.02)
}

TEST_F(ActionTest, DispelClearsTheTargetsDebuffsAndDoesNoDamage) {
  // Two debuffs, so that clearing just one of them would not pass.
  SetCell(game_->battlefield, kPost, "DEBUFF", "灼伤2,诅咒3,");
  SetCell(game_->battlefield, kPost, "BUFF", "守护3,");
  int64_t hp = Hp(*game_, kPost);
  AddSkill(*game_, SkillRow("净化").Targeting("前单").Effect("驱散"));
  Striker({"净化"});
  ASSERT_TRUE(Run());
  ASSERT_EQ(view_.hits.size(), 1u);
  EXPECT_TRUE(view_.hits[0].dispel);
  EXPECT_EQ(Debuff(kPost), "");
  EXPECT_EQ(Buff(kPost), "守护2,");  // the guard still answered the hit
  EXPECT_EQ(Hp(*game_, kPost), hp);
}

TEST_F(ActionTest, SlowPushesTheTargetBack) {
  SetProgress(game_->battlefield, kPost, 100);
  AddSkill(*game_, SkillRow("冰冻").Targeting("前单").Effect("减速1"));
  Striker({"冰冻"});
  ASSERT_TRUE(Run());
  // The push is 150 and does not stop at 0: 100 - 150 = -50. The hit still does its usual damage.
  EXPECT_EQ(Progress(game_->battlefield, kPost), -50);
  ASSERT_EQ(view_.hits.size(), 1u);
  EXPECT_EQ(view_.hits[0].damage, PostDamage(kStrikerPower));
}

struct PassiveCase {
  const char* label;
  const char* effect;
  const char* power_growth;
  int64_t striker_hp_after;  // of 102
};

class PassiveTest : public ActionTest, public ::testing::WithParamInterface<PassiveCase> {};

TEST_P(PassiveTest, AnswersTheHit) {
  // The defender hits back with its attack of trunc(40 × 1.02) = 40.
  AddSkill(*game_, SkillRow("被动").PowerGrowth(GetParam().power_growth).Effect(GetParam().effect));
  // The high defence keeps the hit down to 51 / 10 + 2 = 7, so the defender lives to answer it.
  AddClass(*game_, "守卫", {1000, 40, 99999, 0, 0, 0, 0}, {"被动"});
  PutPreparedUnit(*game_, kPost, UnitSpec("守卫", 1, Slots("1")));
  Striker({}, "0", {100, 50, 0, 0, 100, 0, 0});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Hp(*game_, kStriker), GetParam().striker_hp_after);
}

// An answer is a base amount times 1 + K, with K the growth cut to a whole number. 反击 with 1.9 has
// K = 1 and takes 40 × 2 = 80. The base is the striker's power for 反伤 and the defender's attack
// for the other two.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassiveTest,
    ::testing::Values(
        // K = trunc(0.5 × 1) = 0: the striker loses its power of 51.
        PassiveCase{"thorns", "反伤", "0.5", 102 - 51},
        // K = 1: the striker loses 2 × 51, never below 0.
        PassiveCase{"thorns_never_below_zero", "反伤", "1", 0},
        PassiveCase{"counter", "反击", "1.9", 102 - 80},
        // The defender's attack, doubled, goes to the striker: above its maximum.
        PassiveCase{"divine_shelter", "神之庇佑", "1", 102 + 80},
        PassiveCase{"other_effects_do_nothing", "连续施法", "1", 102}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ActionTest, DeeperWoundsAndIdealLandSetTheDefence) {
  AddSkill(*game_, SkillRow("加深").Effect("伤害加深"));
  AddClass(*game_, "破甲", {100000, 0, 99999, 0, 0, 0, 0}, {"加深"});
  PutPreparedUnit(*game_, kPost, UnitSpec("破甲", 1, Slots("1")));
  ASSERT_TRUE(Run());
  // No defence: trunc(1020 × spread / 100) + 103.
  EXPECT_GE(view_.hits[0].damage, 357 + 103);

  AddSkill(*game_, SkillRow("理想乡").Effect("遥远的理想乡"));
  AddClass(*game_, "圣域", {100000, 0, 0, 0, 0, 0, 0}, {"理想乡"});
  PutPreparedUnit(*game_, kPost, UnitSpec("圣域", 1, Slots("1")));
  ASSERT_TRUE(Run());
  // Here the class has no defence and 遥远的理想乡 supplies it, bringing the damage down to 104. The
  // index is 1 because the first run's hit is still in the view.
  EXPECT_EQ(view_.hits[1].damage, PostDamage(kStrikerPower));
}

TEST_F(ActionTest, TheStrikerFallsWhenItsThornsKillIt) {
  AddSkill(*game_, SkillRow("荆棘").PowerGrowth("5").Effect("反伤"));
  AddClass(*game_, "刺猬", {100000, 0, 99999, 0, 0, 0, 0}, {"荆棘"});
  PutPreparedUnit(*game_, kPost, UnitSpec("刺猬", 1, Slots("1")));
  // The thorns give back 1020 × 6 = 6120 against 102 HP. The action still counts as completed
  // although its own actor falls.
  ASSERT_TRUE(Run());
  EXPECT_EQ(Hp(*game_, kStriker), 0);
  EXPECT_EQ(view_.fell, (std::vector<int>{kStriker}));
}

TEST_F(ActionTest, GuardIsSpentOneUsePerHitTaken) {
  SetCell(game_->battlefield, kPost, "BUFF", "守护3,");
  std::vector<std::string> after;
  // One hit more than the guard has uses, to show that a spent guard stays an empty cell.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Run());
    after.push_back(Buff(kPost));
  }
  EXPECT_EQ(after, (std::vector<std::string>{"守护2,", "守护1,", "", ""}));
}

// Both statuses lose a use when their holder is hit. 祖灵庇佑 also loses one when its holder acts, as
// ancestors_tick shows.
TEST_F(ActionTest, CurseAndAncestorsOnTheTargetTick) {
  SetCell(game_->battlefield, kPost, "BUFF", "祖灵庇佑1,");
  SetCell(game_->battlefield, kPost, "DEBUFF", "诅咒2,");
  ASSERT_TRUE(Run());
  EXPECT_EQ(Buff(kPost), "");
  EXPECT_EQ(Debuff(kPost), "诅咒1,");
}

TEST_F(ActionTest, StatusSkillsArePlacedOnEveryLandedHit) {
  AddSkill(*game_, SkillRow("燃烧").Effect("灼伤"));
  AddSkill(*game_, SkillRow("守护术").Effect("守护"));
  AddSkill(*game_, SkillRow("连打").Targeting("多段攻击").Effect("连打"));
  Striker({"燃烧", "守护术", "连打"});
  // A burn is in place beforehand, so the first landed hit already has to renew it, from 1 to 3,
  // and the later hits find it at 3.
  SetCell(game_->battlefield, kPost, "DEBUFF", "灼伤1,");
  ASSERT_TRUE(Run());
  EXPECT_GE(view_.hits.size(), 3u);
  EXPECT_EQ(Debuff(kPost), "灼伤3,");  // renewed, never held twice
  // The guard went to the striker's side: the striker is its only living unit.
  EXPECT_EQ(Buff(kStriker), "守护3,");
}

TEST_F(ActionTest, MissesPlaceNoStatuses) {
  AddClass(*game_, "幻影", {100000, 0, 0, 0, 0, 100000, 0});
  PutPreparedUnit(*game_, kPost, {"幻影"});
  AddSkill(*game_, SkillRow("燃烧").Effect("灼伤"));
  Striker({"燃烧"}, "1", {100, 20, 0, 0, 1, 0, 0});
  for (uint32_t tick = 0; tick < 30; ++tick) {
    ClockOf(*game_).ticks = tick;
    view_.hits.clear();
    ASSERT_TRUE(Run());
    if (view_.hits[0].missed) {
      EXPECT_EQ(Debuff(kPost), "");
    }
    // Cleared each round, or the burn of a landed hit would still be there when a later one
    // misses.
    SetCell(game_->battlefield, kPost, "DEBUFF", "");
  }
}

struct EndCase {
  const char* label;
  const char* buff;
  const char* debuff;
  int64_t hp_before, hp_after;  // the striker's, of 1020
};

class EndStatusTest : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndStatusTest, ActOnTheActorAfterItsHits) {
  Striker({}, "0", {1000, 1000, 0, 0, 100, 0, 0});
  SetHp(*game_, kStriker, GetParam().hp_before);
  SetCell(game_->battlefield, kStriker, "BUFF", GetParam().buff);
  SetCell(game_->battlefield, kStriker, "DEBUFF", GetParam().debuff);
  ASSERT_TRUE(Run());
  EXPECT_EQ(Hp(*game_, kStriker), GetParam().hp_after);
}

// The maximum is 1020, and burn and poison take a fifth and an eighth of it, not of the HP left:
// 204 and trunc(127.5) = 127. From 300 HP the two make 331, so the striker stops at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndStatusTest,
    ::testing::Values(EndCase{"burn_a_fifth", "", "灼伤2,", 1020, 1020 - 204},
                      EndCase{"poison_an_eighth", "", "淬毒1,", 1020, 1020 - 127},
                      EndCase{"burn_never_below_zero", "", "灼伤1,淬毒1,", 300, 0},
                      // The action's damage on the post, 104, comes back.
                      EndCase{"vampire_night", "吸血鬼之夜3,", "", 500, 604},
                      EndCase{"vampire_night_up_to_maximum", "吸血鬼之夜3,", "", 1000, 1020}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ActionTest, AllOnThreeLivingUnitsSkipsSixHits) {
  AddSkill(*game_, SkillRow("横扫").Targeting("全体").Effect("横扫"));
  Striker({"横扫"});
  PutPreparedUnit(*game_, 13, {"铁桩"});
  PutPreparedUnit(*game_, 17, {"铁桩"});
  PutPreparedUnit(*game_, 11, {"铁桩"});
  // A fallen unit on a row that 全体 covers, which must be passed over like an empty row.
  SetHp(*game_, 11, 0);
  ASSERT_TRUE(Run());
  std::vector<int> targets;
  for (const HitEvent& h : view_.hits) targets.push_back(h.target_row);
  EXPECT_EQ(targets, (std::vector<int>{9, 13, 17}));
  // Rows without a living unit cost no wait either.
  EXPECT_EQ(pacer_.waits.size(), 3u);
}

TEST_F(ActionTest, MultiHitEndsWhenTheLastEnemyDies) {
  PutPreparedUnit(*game_, kPost, {"木人"});
  SetHp(*game_, kPost, 5);
  AddSkill(*game_, SkillRow("连打").Targeting("多段攻击").Effect("连打"));
  Striker({"连打"});
  ASSERT_TRUE(Run());
  // The same targeting makes at least three hits in the status test above; here the first one
  // kills the only enemy and the rest are dropped.
  ASSERT_EQ(view_.hits.size(), 1u);
  EXPECT_EQ(view_.fell, (std::vector<int>{kPost}));
  EXPECT_EQ(pacer_.waits.size(), 1u);
}

TEST_F(ActionTest, LinePickMessageIsOwedToTheCallerNotShownInTheMiddle) {
  SetHp(*game_, kPost, 0);
  // The rules never show a box themselves: the message comes back with the step.
  BattleContext context(*game_, view_);
  context.MarkShownAlive();
  // Driven by hand and not through Act, because the test has to take the message out of the
  // context itself.
  ActionRun action(context, GameDice(*game_), kStriker);
  EXPECT_FALSE(action.Resume(context));
  EXPECT_EQ(context.TakeMessages(), (std::vector<std::string>{"选择数据溢出"}));
  EXPECT_TRUE(context.TakeMessages().empty()) << "handed over once";
  EXPECT_TRUE(view_.hits.empty());
}

TEST_F(ActionTest, FleeingDuringAHitStopsTheActionBeforeItsDamage) {
  // Flees during the single wait of a basic attack. HP and the recorded hits are untouched
  // afterwards, so the wait comes before the damage is applied.
  FleeingPacer fleeing(1);
  int64_t hp = Hp(*game_, kPost);
  EXPECT_FALSE(Act(*game_, kStriker, view_, fleeing, dialogs_));
  EXPECT_EQ(Hp(*game_, kPost), hp);
  EXPECT_TRUE(view_.hits.empty());
}

TEST_F(ActionTest, EveryActionReseedsFromTheClock) {
  // Whatever the generator held, equal clocks make equal actions.
  AddClass(*game_, "对手", {100000, 0, 0, 0, 50, 50, 0});
  PutPreparedUnit(*game_, kPost, {"对手"});
  // A second game with the same units and stats, so that the generators' seeds, 5 and 99, are all
  // that differs. A target that can dodge and a crit chance of 65 let a different draw show up in
  // the recorded lines.
  auto other = MakeBattleGame();
  AddClass(*other, "对手", {100000, 0, 0, 0, 50, 50, 0});
  AddClass(*other, "测试者", {100, 20, 0, 65, 50, 0, 0});
  Striker({}, "0", {100, 20, 0, 65, 50, 0, 0});
  PutPreparedUnit(*other, kPost, {"对手"});
  PutPreparedUnit(*other, kStriker, UnitSpec("测试者", 1, Slots("0")));
  game_->rng.Seed(5);
  other->rng.Seed(99);
  RecordingView other_view;
  ASSERT_TRUE(Run());
  ASSERT_TRUE(Act(*other, kStriker, other_view, pacer_, dialogs_));
  EXPECT_EQ(view_.lines, other_view.lines);
}

}  // namespace
}  // namespace tolvarn
