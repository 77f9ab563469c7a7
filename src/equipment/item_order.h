// The item list's own order and filter: a way of looking at the ItemTable
// that never moves its rows. The list shows the rows these functions give, and
// every action on a line goes to the row behind it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/table.h"

namespace tolvarn {

// The sorts the item list offers, by index: the table's own order, the slot
// (in the order of the slot columns), the enhancement level, then each bonus
// field (血量 … 暴击伤害). Numbers go largest first; ties keep the table's order.
inline constexpr std::array<std::string_view, 11> kItemSortCaptions = {
    "入手顺序", "按部位", "按强化", "按血量", "按攻击", "按防御",
    "按命中",   "按闪避", "按速度", "按暴击", "按暴伤"};
// The slot filter's first entry, which lets every item through.
inline constexpr std::string_view kAllSlotsCaption = "全部部位";

// The ItemTable rows to list, in list order: those whose 名称 is slot (every
// row when slot is empty), in the order of sort (an index of kItemSortCaptions;
// any other reads as the table's order).
std::vector<int> ItemViewRows(const Table& items, int sort, std::string_view slot);

}  // namespace tolvarn
