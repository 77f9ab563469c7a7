// Column indices kept per table layout: each table is read through its own
// headers, whatever their order, whichever column it lacks, and however
// tables of different layouts take turns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/stats.h"
#include "model/tables.h"

namespace tolvarn {
namespace {

// Two columns found as FindColumn finds them (column 0 for a missing one).
struct TwoColumns {
  explicit TwoColumns(const Table& t) : hp(t.FindColumn("血量")), name(t.FindColumn("名称")) {}
  int hp, name;
};

struct LayoutCase {
  const char* label;
  std::vector<std::string> headers;
  int hp, name;  // what FindColumn answers for this layout
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }

// A table of the layout with row 0 holding each header's own text.
Table Labelled(const std::vector<std::string>& headers) {
  Table t(headers);
  t.AppendRow();
  for (int c = 0; c < t.ColumnCount(); ++c) t.SetCell(0, c, t.Header(c) + "!");
  return t;
}

class ColumnsOfTest : public ::testing::TestWithParam<LayoutCase> {};

const LayoutCase kLayouts[] = {
    {"InOrder", {"名称", "血量", "等级"}, 1, 0},  {"Reversed", {"等级", "血量", "名称"}, 1, 2},
    {"NameMissing", {"等级", "血量"}, 1, 0},      {"HpMissing", {"等级", "名称"}, 0, 1},
    {"Repeated", {"血量", "名称", "血量"}, 2, 1},
};

TEST_P(ColumnsOfTest, AnswersWhatFindColumnAnswersForEachLayoutInTurn) {
  const LayoutCase& here = GetParam();
  const Table table = Labelled(here.headers);
  // Every other layout is asked about between two askings of this one, and a
  // copy (same layout) and a new table of the same headers (a layout of its own).
  for (const LayoutCase& other : kLayouts) {
    const Table other_table = Labelled(other.headers);
    const TwoColumns theirs = ColumnsOf<TwoColumns>(other_table);
    EXPECT_EQ(theirs.hp, other.hp) << other.label;
    EXPECT_EQ(theirs.name, other.name) << other.label;
    for (const Table& t : {table, Table(table), Labelled(here.headers)}) {
      const TwoColumns& mine = ColumnsOf<TwoColumns>(t);
      EXPECT_EQ(mine.hp, here.hp) << "after " << other.label;
      EXPECT_EQ(mine.name, here.name) << "after " << other.label;
      EXPECT_EQ(mine.hp, t.FindColumn("血量"));
      EXPECT_EQ(mine.name, t.FindColumn("名称"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ColumnsOfTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ColumnsOfTest, ATableGivenOtherHeadersIsReadThroughItsNewOnes) {
  Table t = Labelled({"名称", "血量"});
  EXPECT_EQ(ColumnsOf<TwoColumns>(t).hp, 1);
  t = Labelled({"血量", "等级", "名称"});  // the same object, another layout
  EXPECT_EQ(ColumnsOf<TwoColumns>(t).hp, 0);
  EXPECT_EQ(ColumnsOf<TwoColumns>(t).name, 2);
}

// The typed rows go through the same kept indices: a character table of another order and
// one that lacks a column, used in turn with the usual roster.
TEST(ColumnsOfTest, CharacterRowsOfDifferentLayoutsInTurn) {
  Table roster = MakeRosterTable();
  Table odd({"当前血量", "职业", "等级"});  // another order, no 名称
  Table hire = MakeHireList();              // no 当前血量
  for (Table* t : {&roster, &odd, &hire}) t->AppendRow();
  for (int round = 0; round < 3; ++round) {
    for (Table* t : {&roster, &odd, &hire}) {
      const std::string cls = "职业" + std::to_string(round) + "-" + t->Header(0);
      CharacterRow(*t, 0).Set("职业", cls);
      EXPECT_EQ(Cell(*t, 0, "职业"), cls);
      EXPECT_EQ(ConstCharacterRow(*t, 0)["职业"], cls);
    }
  }
  EXPECT_EQ(CharacterColumn("职业").In(roster), 2);
  EXPECT_EQ(CharacterColumn("职业").In(odd), 1);
  EXPECT_EQ(CharacterColumn("当前血量").In(odd), 0);
  EXPECT_EQ(CharacterColumn("名称").In(odd), -1);
  EXPECT_EQ(CharacterColumn("当前血量").In(hire), -1);
  EXPECT_EQ(CharacterColumn("当前血量").In(MakeBattlefieldTable()),
            static_cast<int>(kCharacterColumns.size()));
  EXPECT_EQ(odd.Cell(0, 0), "");  // 当前血量 was never written
}

// A character's stats read the same from the roster and the battlefield (whose layouts
// differ) asked about in turn, and from a table of the character columns in another order.
TEST(ColumnsOfTest, StatsOfTablesOfDifferentLayoutsInTurn) {
  Table classes = MakeClassTable();
  const int cls = classes.AppendRow();
  SetCell(classes, cls, "职业", "骑士");
  std::vector<std::string> reversed(kCharacterColumns.rbegin(), kCharacterColumns.rend());
  Table roster = MakeRosterTable(), battlefield = MakeBattlefieldTable(), other(reversed);
  roster.AppendRow();
  other.AppendRow();
  for (Table* t : {&roster, &battlefield, &other}) {
    SetCell(*t, 0, "职业", "骑士");
    SetCell(*t, 0, "等级", "10");
    SetCell(*t, 0, "能力值", "1,2,3,4,5,6,7");
    SetCell(*t, 0, "技能等级", "10,20,30,40");
    for (std::size_t s = 0; s < kBaseStats.size(); ++s) {
      SetIntCell(classes, cls, kBaseStats[s], 100 + 10 * static_cast<int64_t>(s));
      SetCell(*t, 0, kBaseStats[s], "");
    }
    RefreshBaseStatsRow(classes, *t, 0);
  }
  // 攻击: 110 × (1 + (2 + 10) / 50) = 136, trained 10 % more: 149; 速度: 160 × 1.34 = 214.
  for (int round = 0; round < 2; ++round) {
    for (const Table* t : {&roster, &battlefield, &other}) {
      EXPECT_EQ(Cell(*t, 0, "攻击"), "110");
      EXPECT_EQ(LeveledStat(classes, *t, 0, "攻击"), 136);
      EXPECT_EQ(TrainedStat(classes, *t, 0, "攻击"), 149);
      EXPECT_EQ(LeveledStat(classes, *t, 0, "速度"), 214);
      EXPECT_EQ(ComputeEffectiveStats(classes, *t, 0, {}).attack, 149);
    }
  }
}

}  // namespace
}  // namespace tolvarn
