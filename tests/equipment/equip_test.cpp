/*
 * Runs the equip and unequip actions over the item table and the characters' slot cells, and
 * checks both sides after each move. Equipping turns a table row into comma-separated text in the
 * slot cell, and an item already worn there is appended to the table. Unequipping appends the worn
 * items in kSlotColumns order. Most tests go through Perform with ScriptedDialogs; the last one
 * calls Check and Apply itself, so that the roster can change between the two.
 */
#include "equipment/equip.h"

#include <gtest/gtest.h>

#include "equipment_fixture.h"
#include "model/text.h"

namespace tolvarn {
namespace {

using testing::AddCharacter;
using testing::AddItem;
using testing::AddRow;
using testing::FullItem;
using testing::Names;
using testing::SlotText;
using testing::Tables;

TEST(EquipItem, IntoAnEmptySlotTheItemLeavesTheTable) {
  Game g;
  AddCharacter(g, "甲");
  AddCharacter(g, "乙");
  AddRow(g.items, FullItem("戒指"));
  AddItem(g, "武器", {{"攻击", "4"}, {"人品", "10。。40"}});
  ScriptedDialogs d;
  EquipItem equip(g, 1, 1, false);
  EXPECT_TRUE(Perform(g, d, equip).changed);
  EXPECT_TRUE(d.shown.empty());
  EXPECT_EQ(Names(g), (std::vector<std::string>{"戒指"}));
  // Each of the 17 fields ends in a comma, filled or not. So 攻击, the fifth field, follows four
  // commas, 人品 follows fifteen, and the empty 强化 leaves the last two side by side.
  EXPECT_EQ(Cell(g.roster, 1, "武器"), "武器,,,,4,,,,,,,,,,,10。。40,,");
  EXPECT_EQ(Cell(g.roster, 0, "武器"), "");
  // Worn, it counts for the character's bonuses.
  EXPECT_TRUE(IsItemCell(Cell(g.roster, 1, "武器")));
}

TEST(EquipItem, IntoAnOccupiedSlotTheOldItemComesBackLastUnchanged) {
  Game g;
  const int c = AddCharacter(g, "甲");
  const std::vector<std::string> old_ring = FullItem("戒指");
  SetCell(g.roster, c, "戒指", SlotText(old_ring));
  AddItem(g, "武器");
  AddItem(g, "戒指", {{"暴击率", "2"}, {"人品", "5。。50"}});
  AddItem(g, "鞋子");
  // The expected slot text has to be taken now, because the equip removes row 1 and a different
  // item then stands there.
  const std::string new_ring = ItemSlotText(g.items, 1);
  ScriptedDialogs d;
  EquipItem equip(g, 1, c, false);
  EXPECT_TRUE(Perform(g, d, equip).changed);
  EXPECT_EQ(Names(g), (std::vector<std::string>{"武器", "鞋子", "戒指"}));
  EXPECT_EQ(g.items.Row(2), old_ring);  // all 17 fields, 人品 and 强化 too
  EXPECT_EQ(Cell(g.roster, c, "戒指"), new_ring);
}

TEST(EquipItem, ASwapIsAllowedWithThirtyItems) {
  Game g;
  const int c = AddCharacter(g, "甲");
  SetCell(g.roster, c, "戒指", SlotText(FullItem("戒指")));
  for (int i = 0; i < 30; ++i) AddItem(g, i == 7 ? "戒指" : "帽子", {{"血量", Str(i + 1)}});
  ScriptedDialogs d;
  EquipItem equip(g, 7, c, false);
  EXPECT_TRUE(Perform(g, d, equip).changed);
  EXPECT_EQ(g.items.RowCount(), 30);
  EXPECT_EQ(g.items.Row(29), FullItem("戒指"));
  // Item i was given 血量 i + 1. With row 7 gone, the hat from row 8 stands there with 9, while the
  // ring that was put on carries its own 8 into the slot.
  EXPECT_EQ(Cell(g.items, 7, "血量"), "9");  // the rows after it moved up
  EXPECT_EQ(Cell(g.roster, c, "戒指"), "戒指,,,8,,,,,,,,,,,,,,");
}

TEST(EquipItem, EveryMoveKeepsTheSeventeenFields) {
  // Equip then unequip: the item comes back exactly as it was.
  Game g;
  const int c = AddCharacter(g, "甲");
  AddRow(g.items, FullItem("项链"));
  ScriptedDialogs d;
  EquipItem equip(g, 0, c, false);
  ASSERT_TRUE(Perform(g, d, equip).changed);
  UnequipItem unequip(g, c, false);
  ASSERT_TRUE(Perform(g, d, unequip).changed);
  ASSERT_EQ(g.items.RowCount(), 1);
  EXPECT_EQ(g.items.Row(0), FullItem("项链"));
  EXPECT_EQ(Cell(g.roster, c, "项链"), "");
}

TEST(UnequipItem, EightWornItemsComeBackInSlotOrderPastThirty) {
  Game g;
  AddCharacter(g, "甲");
  const int c = AddCharacter(g, "乙");
  for (int i = 0; i < 29; ++i) AddItem(g, "帽子");
  // Worn in reverse order, so the slot order shows in the table.
  for (int s = 7; s >= 0; --s)
    SetCell(g.roster, c, kSlotColumns[s], SlotText(FullItem(std::string(kSlotColumns[s]))));
  ScriptedDialogs d;
  UnequipItem unequip(g, c, false);
  EXPECT_TRUE(Perform(g, d, unequip).changed);
  EXPECT_TRUE(d.shown.empty());
  // 29 hats plus 8 worn items make 37. Unequipping is not held to the 30 rows at which
  // GenerateDrop stops, and the first returned item lands at row 29.
  ASSERT_EQ(g.items.RowCount(), 37);
  for (int s = 0; s < 8; ++s) {
    EXPECT_EQ(g.items.Row(29 + s), FullItem(std::string(kSlotColumns[s])));
    EXPECT_EQ(Cell(g.roster, c, kSlotColumns[s]), "");
  }
}

TEST(UnequipItem, NothingWornMovesNothingAndSaysNothing) {
  Game g;
  const int c = AddCharacter(g, "甲");
  // A damaged cell with too few parts is no item: it stays where it is.
  SetCell(g.roster, c, "鞋子", "鞋子,,,");
  const Tables before(g);
  ScriptedDialogs d;
  UnequipItem unequip(g, c, false);
  EXPECT_FALSE(Perform(g, d, unequip).changed);
  EXPECT_TRUE(d.shown.empty());
  EXPECT_EQ(Tables(g), before);
}

TEST(EquipItem, ACharacterChangedBeforeTheApplyIsRefused) {
  Game g;
  const int c = AddCharacter(g, "甲");
  AddItem(g, "武器");
  EquipItem equip(g, 0, c, false);
  // Check passes while 甲 is still on the line, so the refusal below can come only from Apply
  // comparing the character again. 乙 then takes the same row number, which means a bounds check
  // alone would not notice the change.
  ASSERT_EQ(equip.Check(g).kind, Verdict::Kind::kGo);
  // Another character now stands on the chosen line.
  g.roster.DeleteRow(c);
  AddCharacter(g, "乙");
  const Tables before(g);
  Outcome outcome = equip.Apply(g);
  EXPECT_FALSE(outcome.changed);
  EXPECT_EQ(outcome.messages, (std::vector<std::string>{std::string(kCharacterChanged)}));
  EXPECT_EQ(Tables(g), before);
}

}  // namespace
}  // namespace tolvarn
