/*
 * Checks which table rows ItemViewRows lists, and in what order, for a sort number and a slot
 * filter over one fixed set of five items.
 */
#include "equipment/item_order.h"

#include <gtest/gtest.h>

#include "equipment_fixture.h"

namespace tolvarn {
namespace {

using testing::AddItem;

// 0 ring, 1 weapon +2, 2 armour, 3 weapon, 4 necklace +1.
void FiveItems(Game& g) {
  // Row 3 beats row 1 on 攻击 (12 against 9) but loses on 命中 (1 against 3), so those two sorts must
  // put the weapons in opposite orders.
  AddItem(g, "戒指", {{"暴击率", "2"}});
  AddItem(g, "武器", {{"攻击", "9"}, {"命中", "3"}, {"强化", "2"}});
  AddItem(g, "衣服", {{"血量", "60"}, {"防御", "4"}});
  AddItem(g, "武器", {{"攻击", "12"}, {"命中", "1"}});
  AddItem(g, "项链", {{"暴击伤害", "3"}, {"强化", "1"}});
}

struct ItemViewCase {
  const char* name;
  int sort;
  std::string slot;
  std::vector<int> rows;
};

class ItemViewTest : public ::testing::TestWithParam<ItemViewCase> {};

TEST_P(ItemViewTest, ListsTheRowsInTheChosenOrder) {
  Game g;
  FiveItems(g);
  EXPECT_EQ(ItemViewRows(g.items, GetParam().sort, GetParam().slot), GetParam().rows);
}

// Sorts by a value put the highest first and keep equal rows in table order. By 强化, row 1 has 2
// and row 4 has 1, then 0, 2 and 3 follow as they stand. The numbers are rows of the table, not
// places in the view.
INSTANTIATE_TEST_SUITE_P(
    Sorts, ItemViewTest,
    ::testing::Values(ItemViewCase{"TableOrder", 0, "", {0, 1, 2, 3, 4}},
                      ItemViewCase{"BySlotInColumnOrder", 1, "", {1, 3, 2, 0, 4}},
                      ItemViewCase{"ByEnhancementHighestFirst", 2, "", {1, 4, 0, 2, 3}},
                      ItemViewCase{"ByHealth", 3, "", {2, 0, 1, 3, 4}},
                      ItemViewCase{"ByAttack", 4, "", {3, 1, 0, 2, 4}},
                      ItemViewCase{"ByHit", 6, "", {1, 3, 0, 2, 4}},
                      ItemViewCase{"ByCritChance", 9, "", {0, 1, 2, 3, 4}},
                      ItemViewCase{"ByCritDamage", 10, "", {4, 0, 1, 2, 3}},
                      ItemViewCase{"UnknownSortIsTableOrder", 11, "", {0, 1, 2, 3, 4}},
                      ItemViewCase{"OnlyWeapons", 0, "武器", {1, 3}},
                      ItemViewCase{"OnlyWeaponsByAttack", 4, "武器", {3, 1}},
                      ItemViewCase{"NoBelts", 0, "腰带", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvarn
