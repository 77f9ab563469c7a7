// Modded tables and edited saves can push a unit's numbers to the 64-bit
// limits: a heal or a hit of that size lands at the target's bounds instead of
// wrapping round, and a negative attack or power heals nobody. Whole battles
// are fought with sides at the bounds a save's numbers are held to. A build
// with -fsanitize=undefined shows the overflow itself, if any.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/battle_view.h"
#include "battle/battlefield.h"
#include "battle/engine.h"
#include "battle_fixture.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {
namespace {

using testing::AddClass;
using testing::AddSkill;
using testing::FleeingPacer;
using testing::Hp;
using testing::MakeBattleGame;
using testing::PutPreparedUnit;
using testing::RecordingView;
using testing::SetHp;
using testing::SkillRow;
using testing::UnitSpec;

constexpr int64_t kHuge = std::numeric_limits<int64_t>::max() / 2;

TEST(ExtremeNumbersTest, AHealOfTheLargestPowerFillsTheTargetUpToItsMaximum) {
  auto game = MakeBattleGame();
  AddClass(*game, "伤员", {1000, 0, 0, 0, 0, 0, 0});
  PutPreparedUnit(*game, 0, {"伤员"});
  SetHp(*game, 0, 500);
  // A nine-digit power on an attack near the limit: the heal's power
  // saturates at the largest 64-bit number.
  AddSkill(*game, SkillRow("神愈")
                      .Area("己方")
                      .Targeting("血量最少")
                      .Power("999999999")
                      .Sfx("治")
                      .Effect("治疗术"));
  AddClass(*game, "圣者", {kHuge, kHuge, 0, 0, 100, 0, 0}, {"神愈"});
  PutPreparedUnit(*game, 6, UnitSpec("圣者", 1, "0,0,0,0,1,0,0,0,0,0"));
  RecordingView view;
  FleeingPacer pacer;
  ScriptedDialogs dialogs;
  ASSERT_TRUE(testing::Act(*game, 6, view, pacer, dialogs));
  ASSERT_EQ(view.hits.size(), 1u);
  EXPECT_TRUE(view.hits[0].heal);
  EXPECT_EQ(view.hits[0].target_row, 0);
  EXPECT_EQ(Hp(*game, 0), 1020);  // the maximum, trunc(1000 × 1.02)
  EXPECT_EQ(view.hits[0].target_hp, 1020);
}

// Every enemy hit for the largest damage: the action's damage total saturates.
TEST(ExtremeNumbersTest, AStrikeOfTheLargestPowerOnEveryEnemyFellsThemAll) {
  auto game = MakeBattleGame();
  AddClass(*game, "软靶", {1000, 0, -5, 0, 0, 0, 0});
  for (int row : {9, 10, 11}) PutPreparedUnit(*game, row, {"软靶"});
  AddSkill(*game, SkillRow("神击").Targeting("全体").Power("999999999").Sfx("剑"));
  AddClass(*game, "神兵", {1000, kHuge, 0, 0, 100, 0, 0}, {"神击"});
  PutPreparedUnit(*game, 6, UnitSpec("神兵", 1, "0,0,0,0,1,0,0,0,0,0"));
  RecordingView view;
  FleeingPacer pacer;
  ScriptedDialogs dialogs;
  ASSERT_TRUE(testing::Act(*game, 6, view, pacer, dialogs));
  ASSERT_EQ(view.hits.size(), 3u);
  for (int row : {9, 10, 11}) EXPECT_EQ(Hp(*game, row), 0) << row;
}

// ---- Whole battles at the bounds of a save's numbers -----------------------

constexpr int64_t kItemBound = 1'000'000'000;  // every item number of a save
constexpr int64_t kNoSkills = -1;

// One side of a battle: its members' class, their record at the bounds and
// one item in every slot with every number the same (the weapon's 攻击 apart).
struct Side {
  const char* class_name;
  int members;
  int64_t level;
  const char* abilities;  // 能力值, 血量 攻击 防御 暴击 命中 闪避 速度
  int64_t skill_level;    // each trained stat and each slot (kNoSkills: none learned)
  int64_t item_number;    // 0: no items
  int64_t weapon_attack;
};

struct ExtremeCase {
  const char* name;
  Side team, enemies;
  // Something in this battle raises HP (a heal, 吸血鬼之夜, 神之庇佑); without
  // one no unit's HP may ever rise.
  bool anything_heals;
  // 神之庇佑 raises the attacker past its maximum.
  bool hp_may_pass_maximum;
  bool team_lands_hits;  // the team's attacks land (and so are checked)
};

// Skills whose numbers grow with the skill level: at level 10,000 every one of
// them works with numbers at the 64-bit limits.
void AddExtremeSkills(Game& game) {
  AddSkill(game, SkillRow("天崩").Targeting("全体").Power("999999999").PowerGrowth("999999999"));
  AddSkill(game, SkillRow("连击").Targeting("随机攻击多次").Power("999999999").Effect("暴击5"));
  AddSkill(game, SkillRow("冻结").Targeting("全体").Power("100").Effect("减速1"));
  AddSkill(game, SkillRow("急速").Effect("连续施法"));
  AddSkill(game, SkillRow("绝境").PowerGrowth("999999999").Effect("背水一战"));
  AddSkill(game, SkillRow("天佑").PowerGrowth("999999999").Effect("祖灵祝福"));
  AddSkill(game, SkillRow("会心").PowerGrowth("999999999").Effect("会心一击"));
  AddSkill(game, SkillRow("致命").PowerGrowth("999999999").Effect("致命一击"));
  for (const char* status : {"灼伤", "淬毒", "诅咒", "恐吓", "守护", "心灵之火", "祖灵庇佑"})
    AddSkill(game, SkillRow(std::string(status) + "术").Effect(status));
  AddSkill(game, SkillRow("血月").Effect("吸血鬼之夜"));
  AddSkill(game, SkillRow("荆棘").PowerGrowth("999999999").Effect("反伤"));
  AddSkill(game, SkillRow("还击").PowerGrowth("999999999").Effect("反击"));
  AddSkill(game, SkillRow("破甲").Effect("伤害加深"));
  AddSkill(game, SkillRow("圣域").Effect("遥远的理想乡"));
  AddSkill(game, SkillRow("神佑").PowerGrowth("999999999").Effect("神之庇佑"));
  AddSkill(game, SkillRow("群疗")
                     .Area("己方")
                     .Targeting("血量最少")
                     .Power("999999999")
                     .PowerGrowth("999999999")
                     .Effect("治疗"));
  constexpr int64_t kTop = 999999999;  // the largest number a data file holds
  // Attacks and passives only: nothing here raises HP.
  AddClass(game, "霸王", {kTop, kTop, kTop, 100, kTop, kTop, kTop},
           {"天崩", "连击", "会心", "致命", "荆棘", "还击"});
  AddClass(game, "狂战", {kTop, kTop, kTop, 100, kTop, kTop, kTop},
           {"急速", "绝境", "天佑", "冻结", "灼伤术", "淬毒术"});
  AddClass(game, "咒师", {kTop, kTop, kTop, 100, kTop, kTop, kTop},
           {"诅咒术", "恐吓术", "破甲", "圣域", "天崩", "连击"});
  // These heal.
  AddClass(game, "圣徒", {kTop, kTop, kTop, 100, kTop, kTop, kTop},
           {"群疗", "血月", "守护术", "心灵之火术", "祖灵庇佑术", "还击"});
  AddClass(game, "神官", {kTop, kTop, kTop, 100, kTop, kTop, kTop}, {"神佑", "天崩", "血月"});
  // Ordinary numbers, a few skills that answer.
  AddClass(game, "卫兵", {300, 30, 10, 5, 60, 10, 25}, {"荆棘", "还击", "灼伤术"});
}

std::string Repeated(int64_t value, int times) {
  std::vector<std::string> parts(static_cast<std::size_t>(times), Str(value));
  return Join(parts, ",");
}

// An item in its slot encoding: 名称 等级 职业, the eight bonuses, 性别 特效
// 特效2 特效3 人品 强化.
std::string SlotItem(std::string_view slot, int64_t number, int64_t attack) {
  const std::string n = Str(number);
  return std::string(slot) + ",10000,," + n + "," + Str(attack) + "," + n + "," + n + "," + n +
         "," + n + "," + n + "," + n + ",,,,," + n + "。。" + n + "," + n;
}

void PlaceSide(Game& game, int first_row, const Side& side) {
  for (int i = 0; i < side.members; ++i) {
    const int row = first_row + i;
    testing::UnitSpec unit(side.class_name, side.level,
                           side.skill_level == kNoSkills ? std::string(kFreshSkillLevels)
                                                         : Repeated(side.skill_level, 10));
    unit.abilities = side.abilities;
    testing::PutUnit(game, row, unit);
    if (side.item_number != 0 || side.weapon_attack != 0) {
      for (std::string_view slot : kSlotColumns)
        SetCell(game.battlefield, row, slot,
                SlotItem(slot, side.item_number,
                         slot == "武器" ? side.weapon_attack : side.item_number));
    }
  }
}

// Watches every HP the battle shows and counts what breaks the rules: a hit
// that heals, a heal that hurts, HP below 0 or above the maximum, and, where
// nothing in the battle heals, HP that rises.
class WatchingView : public BattleView {
 public:
  WatchingView(bool anything_heals, bool may_pass_maximum)
      : anything_heals_(anything_heals), may_pass_maximum_(may_pass_maximum) {}

  void Prepared(const BattleSnapshot& s) override {
    for (int row = 0; row < kBattlefieldRows; ++row) last_[row] = s.units[row].hp;
    Observe(s);
  }
  void Hit(const HitEvent& h) override {
    if (h.heal ? h.damage > 0 : h.damage < 0)
      Fault("row " + Str(h.actor_row) + (h.heal ? " healed " : " hit ") + Str(h.target_row) +
            " for " + Str(h.damage));
    if (!h.heal && !h.missed && !h.dispel && IsPlayerRow(h.actor_row)) ++team_landed;
    Seen(h.target_row, h.target_hp, h.target_max_hp);
  }
  void Refreshed(const BattleSnapshot& s) override { Observe(s); }
  void Progress(const BattleSnapshot& s) override {
    for (const UnitSnapshot& u : s.units)
      if (u.progress < 0 || u.progress > 100) Fault("progress bar " + Str(u.progress));
  }

  int faults = 0;
  std::string first_fault;
  int team_landed = 0;

 private:
  void Fault(const std::string& what) {
    if (faults++ == 0) first_fault = what;
  }
  void Observe(const BattleSnapshot& s) {
    for (int row = 0; row < kBattlefieldRows; ++row) {
      const UnitSnapshot& u = s.units[row];
      if (u.hp_bar < 0 || u.hp_bar > 100) Fault("row " + Str(row) + " HP bar " + Str(u.hp_bar));
      if (u.max_hp != 0 || u.alive) Seen(row, u.hp, u.max_hp);
    }
  }
  void Seen(int row, int64_t hp, int64_t max_hp) {
    const std::string at = "row " + Str(row) + " HP " + Str(hp);
    if (hp < 0) Fault(at + " below 0");
    if (!may_pass_maximum_ && hp > std::max<int64_t>(max_hp, 0))
      Fault(at + " above its maximum " + Str(max_hp));
    if (!anything_heals_ && hp > last_[row]) Fault(at + " rose from " + Str(last_[row]));
    last_[row] = hp;
  }

  bool anything_heals_, may_pass_maximum_;
  std::array<int64_t, kBattlefieldRows> last_{};
};

class ExtremeBattleTest : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeBattleTest, HpStaysInItsBoundsAndNoAttackHeals) {
  const ExtremeCase& c = GetParam();
  auto game = MakeBattleGame();
  AddExtremeSkills(*game);
  PlaceSide(*game, 0, c.team);
  PlaceSide(*game, kTeamRows, c.enemies);
  WatchingView view(c.anything_heals, c.hp_may_pass_maximum);
  auto hooks = testing::MakeCountingHooks({});
  BattleRun run(*game, view, hooks->hooks, BattleRun::Mode::kOneBattle);
  run.RunThroughPauses();
  // A battle nobody can win ends as a timeout; the first sweeps show everything.
  run.LimitSweeps(300);
  while (!run.over()) run.Resume();

  EXPECT_EQ(view.faults, 0) << "first: " << view.first_fault;
  if (c.team_lands_hits) {
    EXPECT_GT(view.team_landed, 0);
  }
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const int64_t hp = Hp(*game, row);
    EXPECT_GE(hp, 0) << "row " << row;
    if (!c.hp_may_pass_maximum && IntCell(game->battlefield, row, "血量") > 0) {
      EXPECT_LE(hp, std::max<int64_t>(MaxHp(*game, row), 0)) << "row " << row;
    }
  }
}

// The growth lists: every value at +10,000 or −10,000, or a mix.
constexpr char kTopGrowth[] = "10000,10000,10000,10000,10000,10000,10000";
constexpr char kBottomGrowth[] = "-10000,-10000,-10000,-10000,-10000,-10000,-10000";
// Much HP and speed, an attack below 0 from a level of 1.
constexpr char kNegativeAttackGrowth[] = "10000,-10000,10000,-10000,10000,-10000,10000";
constexpr char kOrdinaryGrowth[] = "0,0,0,0,0,0,0";

const Side kGuards{"卫兵", 9, 20, kOrdinaryGrowth, 5, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Bounds, ExtremeBattleTest,
    ::testing::Values(
        // The filed save: level 10,000, growth ±10,000, a weapon of 攻击 −10^8.
        ExtremeCase{"filed_save_negative_weapon",
                    {"卫兵", 5, 10000, kNegativeAttackGrowth, 0, 0, -100'000'000},
                    kGuards,
                    false,
                    false,
                    true},
        // Growth −10,000 at level 1 makes the attack itself negative.
        ExtremeCase{"negative_attack_from_growth",
                    {"卫兵", 9, 1, kNegativeAttackGrowth, 0, 0, 0},
                    kGuards,
                    false,
                    false,
                    true},
        // Passives answer attacks of −10^9 with nothing: no gain for the attacker.
        ExtremeCase{"passives_answer_negative_attacks",
                    {"卫兵", 9, 10000, kTopGrowth, 10000, kItemBound, -kItemBound},
                    {"霸王", 9, 1, kNegativeAttackGrowth, 10000, 0, -kItemBound},
                    false,
                    false,
                    true},
        // Every attack skill at level 10,000 on both sides of the largest numbers.
        ExtremeCase{"top_of_every_range_attacks",
                    {"霸王", 9, 10000, kTopGrowth, 10000, kItemBound, kItemBound},
                    {"狂战", 9, 10000, kTopGrowth, 10000, kItemBound, kItemBound},
                    false,
                    false,
                    true},
        ExtremeCase{"top_of_every_range_curses",
                    {"咒师", 9, 10000, kTopGrowth, 10000, kItemBound, kItemBound},
                    {"霸王", 9, 10000, kTopGrowth, 10000, kItemBound, kItemBound},
                    false,
                    false,
                    true},
        // Heals, 吸血鬼之夜 after a nine-hit strike, every status.
        ExtremeCase{"top_of_every_range_heals",
                    {"圣徒", 9, 10000, kTopGrowth, 10000, kItemBound, kItemBound},
                    {"狂战", 9, 10000, kTopGrowth, 10000, kItemBound, kItemBound},
                    true,
                    false,
                    true},
        // A heal of negative power gives nothing and takes nothing.
        ExtremeCase{"negative_heals",
                    {"圣徒", 9, 1, kNegativeAttackGrowth, 10000, 0, -kItemBound},
                    {"狂战", 9, 1, kNegativeAttackGrowth, 10000, 0, -kItemBound},
                    true,
                    false,
                    false},
        // Every number at the bottom: no member stands, the battle is lost at once.
        ExtremeCase{"bottom_of_every_range",
                    {"霸王", 9, 0, kBottomGrowth, 0, -kItemBound, -kItemBound},
                    kGuards,
                    false,
                    false,
                    false},
        // 神之庇佑 raises the attacker past its maximum, up to the largest number.
        ExtremeCase{"divine_shelter_at_the_limit",
                    {"狂战", 9, 10000, kTopGrowth, 10000, kItemBound, kItemBound},
                    {"神官", 9, 10000, kTopGrowth, 10000, kItemBound, kItemBound},
                    true,
                    true,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvarn
