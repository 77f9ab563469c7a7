/*
 * Checks how a character's fighting values are built up from table cells. A base stat is scaled by
 * level and ability, then by the trained level, and equipment bonuses are added last, with
 * fractions cut off rather than rounded. Bonuses are summed over the slot cells and can also be
 * written as text and parsed back. The final test covers the step before all this, copying base
 * stats from the class table into the roster and the battlefield.
 */
#include "model/stats.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {
namespace {

// A class table with the seven stat columns, so ability indices resolve.
class StatsTest : public ::testing::Test {
 protected:
  // No class row is added: these tests write base stats straight into the roster, and the class
  // table serves only through its columns.
  void SetUp() override {
    classes_ = MakeClassTable();
    roster_ = MakeRosterTable();
    row_ = roster_.AppendRow();
    SetCell(roster_, row_, "等级", "1");
    SetCell(roster_, row_, "能力值", "0,0,0,0,0,0,0");
    SetCell(roster_, row_, "技能等级", std::string(kFreshSkillLevels));
  }
  Table classes_, roster_;
  int row_ = 0;
};

// The expected value is base × (1 + (ability + level) / 50), truncated. For example, base 33 at
// level 1 with ability 0 gives 33.66, read as 33.
struct LeveledCase {
  const char* name;
  const char* stat;
  int64_t base, level;
  const char* abilities;
  int64_t expected;
};

class LeveledStatTest : public StatsTest, public ::testing::WithParamInterface<LeveledCase> {};

TEST_P(LeveledStatTest, TruncatesTheScaledBase) {
  const LeveledCase& c = GetParam();
  SetIntCell(roster_, row_, c.stat, c.base);
  SetIntCell(roster_, row_, "等级", c.level);
  SetCell(roster_, row_, "能力值", c.abilities);
  EXPECT_EQ(LeveledStat(classes_, roster_, row_, c.stat), c.expected);
}

// In HitReadsElement4 only element 4 holds 25, giving 100 × 1.5 = 150; a neighbour's 9 would give
// 118. Missing list elements and empty cells count as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeveledStatTest,
    ::testing::Values(LeveledCase{"Base50Level1", "血量", 50, 1, "0,0,0,0,0,0,0", 51},
                      LeveledCase{"TruncatesNotRounds", "攻击", 33, 1, "0,0,0,0,0,0,0", 33},
                      LeveledCase{"AbilityTenLevel15", "防御", 100, 15, "0,0,10,0,0,0,0", 150},
                      LeveledCase{"SmallBase", "速度", 7, 1, "0,0,0,0,0,0,3", 7},
                      // each stat reads its own ability element
                      LeveledCase{"HitReadsElement4", "命中", 100, 0, "9,9,9,9,25,9,9", 150},
                      LeveledCase{"ShortAbilityListReads0", "闪避", 100, 0, "50", 100},
                      LeveledCase{"EmptyCellsRead0", "暴击", 0, 0, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each trained level adds 1 % to the leveled value, so level 25 turns 150 into 187.5, which
// truncates to 187.
TEST_F(StatsTest, TrainingMultipliesTheLeveledValue) {
  // base 100, ability 24, level 1: leveled attack 150
  SetCell(roster_, row_, "攻击", "100");
  SetCell(roster_, row_, "能力值", "0,24,0,0,0,0,0");
  ASSERT_EQ(LeveledStat(classes_, roster_, row_, "攻击"), 150);
  EXPECT_EQ(TrainedStat(classes_, roster_, row_, "攻击"), 150);  // trained level 0
  SetCell(roster_, row_, "技能等级", "25,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(TrainedStat(classes_, roster_, row_, "攻击"), 187);  // trunc(187.5)
}

// The elements stand for 攻击, 防御, 命中 and 闪避 in that order. 血量 and 速度 have no trained level and read
// 0, although the list goes on.
TEST_F(StatsTest, TrainedLevelsAreElements0To3) {
  SetCell(roster_, row_, "技能等级", "1,2,3,4,5,6");
  EXPECT_EQ(TrainedLevel(roster_, row_, "攻击"), 1);
  EXPECT_EQ(TrainedLevel(roster_, row_, "防御"), 2);
  EXPECT_EQ(TrainedLevel(roster_, row_, "命中"), 3);
  EXPECT_EQ(TrainedLevel(roster_, row_, "闪避"), 4);
  EXPECT_EQ(TrainedLevel(roster_, row_, "血量"), 0);
  EXPECT_EQ(TrainedLevel(roster_, row_, "速度"), 0);
}

// An item in its slot form: 17 fields, 名称 等级 职业 then the eight bonuses.
std::string Item(const std::string& slot, int hp, int atk, int def, int hit, int dodge, int speed,
                 int crit, int crit_damage) {
  // 暴击率 and 暴击伤害 come last here, after 速度, whereas in the 能力值 list 暴击 is element 3; the two orders
  // must not be mixed.
  return slot + ",1,," + Str(hp) + "," + Str(atk) + "," + Str(def) + "," + Str(hit) + "," +
         Str(dodge) + "," + Str(speed) + "," + Str(crit) + "," + Str(crit_damage) + ",男,,,,50,0,";
}

TEST_F(StatsTest, NoEquipmentIsEightZeros) {
  EXPECT_EQ(EquipmentBonusText(roster_, row_), "0|0|0|0|0|0|0|0|");
}

TEST_F(StatsTest, WeaponBonusesLandInTheirFields) {
  SetCell(roster_, row_, "武器", Item("武器", 0, 12, 0, 5, 0, 0, 0, 0));
  EXPECT_EQ(EquipmentBonusText(roster_, row_), "0|12|0|5|0|0|0|0|");
}

// Every slot gets a different value, so a slot skipped or counted twice would change the sum.
TEST_F(StatsTest, EverySlotAndEveryFieldIsSummed) {
  int n = 1;
  for (std::string_view slot : kSlotColumns) {
    SetCell(roster_, row_, slot, Item(std::string(slot), n, n, n, n, n, n, n, n));
    ++n;
  }
  // 1 + 2 + … + 8 = 36 in each of the eight fields
  EXPECT_EQ(EquipmentBonusText(roster_, row_), "36|36|36|36|36|36|36|36|");
  EquipmentBonuses b = SumEquipment(roster_, row_);
  // The text form loses nothing: parsing it gives back the same sums.
  EXPECT_EQ(ParseBonusText(EquipmentBonusText(roster_, row_)), b);
}

// Eight different values in one item show a swapped pair of fields, which the equal values of the
// test above cannot.
TEST_F(StatsTest, DistinctFieldsKeepTheirOrder) {
  SetCell(roster_, row_, "戒指", Item("戒指", 1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(EquipmentBonusText(roster_, row_), "1|2|3|4|5|6|7|8|");
}

TEST_F(StatsTest, ShortSlotCellsCountForNothing) {
  // The last bonus is field 10, so a cell needs at least 11 fields. This one stops a field short,
  // and its seven bonuses of 100 are dropped as a whole.
  SetCell(roster_, row_, "武器", "武器,1,,100,100,100,100,100,100,100");  // 10 fields
  SetCell(roster_, row_, "衣服", "junk");
  EXPECT_EQ(EquipmentBonusText(roster_, row_), "0|0|0|0|0|0|0|0|");
  // exactly 11 fields is an item
  SetCell(roster_, row_, "武器", "武器,1,,1,2,3,4,5,6,7,8");
  EXPECT_EQ(EquipmentBonusText(roster_, row_), "1|2|3|4|5|6|7|8|");
}

TEST_F(StatsTest, EffectiveAttackAddsEquipmentAfterTraining) {
  SetCell(roster_, row_, "攻击", "100");
  SetCell(roster_, row_, "能力值", "0,24,0,0,0,0,0");  // leveled 150
  SetCell(roster_, row_, "技能等级", "25,0,0,0");
  SetCell(roster_, row_, "武器", Item("武器", 0, 12, 0, 5, 0, 0, 0, 0));
  // The equipment sum is passed in by the caller, so the same character can be computed with other
  // bonuses or none.
  EffectiveStats s = ComputeEffectiveStats(classes_, roster_, row_, SumEquipment(roster_, row_));
  // trunc(150 × 1.25 + 12) = 199; adding before the multiplier would give 202
  EXPECT_EQ(s.attack, 199);
}

TEST_F(StatsTest, EffectiveValuesOfEveryStat) {
  // At level 1 with zero abilities, 50 × 1.02 makes every leveled value 51, the starting point of
  // the sums below.
  for (std::string_view stat : kBaseStats) SetCell(roster_, row_, stat, "50");
  SetCell(roster_, row_, "技能等级", "10,20,30,40");
  // Each bonus differs, so a stat that took its neighbour's bonus would miss its expected value.
  SetCell(roster_, row_, "项链", Item("项链", 7, 1, 2, 3, 4, 5, 6, 9));
  EffectiveStats s = ComputeEffectiveStats(classes_, roster_, row_, SumEquipment(roster_, row_));
  EXPECT_EQ(s.max_hp, 51 + 7);
  EXPECT_EQ(s.attack, 56 + 1);       // trunc(51 × 1.1 + 1) = trunc(57.1)
  EXPECT_EQ(s.defence, 61 + 2);      // trunc(51 × 1.2 + 2) = trunc(63.2)
  EXPECT_EQ(s.hit, 66 + 3);          // trunc(51 × 1.3 + 3) = trunc(69.3)
  EXPECT_EQ(s.dodge, 71 + 4);        // trunc(51 × 1.4 + 4) = trunc(75.4)
  EXPECT_EQ(s.crit_chance, 50 + 6);  // base 暴击 unscaled, plus 暴击率
  EXPECT_EQ(s.speed, 51);            // equipment speed is not added
}

// Rows get their base stats through the class named in 职业. The old 血量 of 1 is overwritten, while
// cells that are not base stats, such as 等级, are kept.
TEST(RefreshBaseStatsTest, CopiesTheClassValuesIntoRosterAndTeam) {
  Game game;
  int c = game.classes.AppendRow();
  game.classes.SetRow(c, {"剑士", "100", "20", "15", "5", "30", "10", "8", "a", "b"});
  int r = game.roster.AppendRow();
  SetCell(game.roster, r, "职业", "剑士");
  SetCell(game.roster, r, "等级", "7");
  SetCell(game.roster, r, "血量", "1");
  // The battlefield already has its rows, so position 4 is filled without appending.
  SetCell(game.battlefield, 4, "职业", "剑士");
  RefreshBaseStats(game);
  for (Table* t : {&game.roster, &game.battlefield}) {
    int row = t == &game.roster ? r : 4;
    EXPECT_EQ(Cell(*t, row, "血量"), "100");
    EXPECT_EQ(Cell(*t, row, "攻击"), "20");
    EXPECT_EQ(Cell(*t, row, "防御"), "15");
    EXPECT_EQ(Cell(*t, row, "暴击"), "5");
    EXPECT_EQ(Cell(*t, row, "命中"), "30");
    EXPECT_EQ(Cell(*t, row, "闪避"), "10");
    EXPECT_EQ(Cell(*t, row, "速度"), "8");
  }
  EXPECT_EQ(Cell(game.roster, r, "等级"), "7");
  EXPECT_EQ(Cell(game.battlefield, 0, "血量"), "");  // an empty slot stays empty
}

}  // namespace
}  // namespace tolvarn
