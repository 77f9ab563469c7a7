// Typed views over table rows: named columns read and write the cell of that
// header, whatever the column's position; a column the table lacks fails in
// a debug build and reads empty in a release build.
#include <gtest/gtest.h>

#include "model/tables.h"

namespace tolvarn {
namespace {

TEST(RowViewTest, NamedColumnsReachTheirHeaderInEveryCharacterTable) {
  Table roster = MakeRosterTable();
  Table battlefield = MakeBattlefieldTable();
  Table hire = MakeHireList();
  for (Table* t : {&roster, &battlefield, &hire}) {
    if (t->RowCount() == 0) t->AppendRow();
    CharacterRow row(*t, 0);
    row.Set("职业", "saber");
    row.SetInt("等级", 12);
    EXPECT_EQ(t->Cell(0, t->ColumnOrMinus("职业")), "saber");
    EXPECT_EQ(ConstCharacterRow(*t, 0).Int("等级"), 12);
    EXPECT_EQ(ConstCharacterRow(*t, 0)["名称"], "");
  }
  CharacterRow(battlefield, 3).Set("当前血量", "40");
  EXPECT_EQ(Cell(battlefield, 3, "当前血量"), "40");
}

TEST(RowViewTest, ItemRowsAndRowsPastTheTable) {
  Table items = MakeItemTable();
  ItemRow item(items, items.AppendRow());
  item.Set("强化", "3");
  EXPECT_EQ(Cell(items, 0, "强化"), "3");
  EXPECT_TRUE(item.exists());
  ConstItemRow past(items, 5);
  EXPECT_FALSE(past.exists());
  EXPECT_EQ(past["名称"], "");
  EXPECT_TRUE(past.cells().empty());
}

TEST(RowViewTest, RunTimeNamesAreCheckedToo) {
  Table roster = MakeRosterTable();
  CharacterRow row(roster, roster.AppendRow());
  for (std::string_view slot : kSlotColumns) row.Set(CharacterColumn::Checked(slot), "x");
  EXPECT_EQ(Cell(roster, 0, "项链"), "x");
  EXPECT_EQ(Cell(roster, 0, "名称"), "");
}

#ifndef NDEBUG
TEST(RowViewDeathTest, AColumnTheTableLacksFailsInADebugBuild) {
  Table hire = MakeHireList();  // no 技能等级
  hire.AppendRow();
  EXPECT_DEATH((void)ConstCharacterRow(hire, 0)["技能等级"], "no such column");
  EXPECT_DEATH((void)CharacterColumn::Checked("名字"), "not a column");
}
#else
TEST(RowViewTest, AColumnTheTableLacksReadsEmptyAndIsNotWritten) {
  Table hire = MakeHireList();  // no 技能等级
  hire.AppendRow();
  CharacterRow row(hire, 0);
  row.Set("技能等级", "1,2");
  EXPECT_EQ(row["技能等级"], "");
  EXPECT_EQ(row["名称"], "");  // column 0 was not written instead
}
#endif

// A mistyped name does not compile: ConstCharacterRow(t, 0)["名字"] is an
// error, because the column names are checked when the program is built.

}  // namespace
}  // namespace tolvarn
