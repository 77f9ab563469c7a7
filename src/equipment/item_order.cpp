/*
 * Filters the item rows by slot name and returns their indices in the chosen order, so the table
 * itself is never rearranged. Each kept row gets one number as its key before sorting, and the
 * smallest key comes first; values listed largest first are therefore negated.
 */
#include "equipment/item_order.h"

#include <algorithm>
#include <cstdint>

#include "equipment/item_texts.h"
#include "model/tables.h"

namespace tolvarn {
namespace {

// Slots in the order of their columns; a name that is no slot goes last.
int64_t SlotRank(std::string_view name) {
  for (std::size_t i = 0; i < kSlotColumns.size(); ++i)
    if (kSlotColumns[i] == name) return static_cast<int64_t>(i);
  return static_cast<int64_t>(kSlotColumns.size());
}

}  // namespace

std::vector<int> ItemViewRows(const Table& items, int sort, std::string_view slot) {
  const int name_column = items.FindColumn("名称");
  std::vector<int> rows;
  for (int r = 0; r < items.RowCount(); ++r)
    if (slot.empty() || items.Cell(r, name_column) == slot) rows.push_back(r);
  if (sort <= 0 || sort >= static_cast<int>(kItemSortCaptions.size())) return rows;
  const int strength_column = items.FindColumn("强化");
  // The key of a row, smallest first.
  auto key = [&](int r) -> int64_t {
    if (sort == 1) return SlotRank(items.Cell(r, name_column));
    if (sort == 2) return -ToInt(items.Cell(r, strength_column));
    // Sort 3 is field 0 (血量) and sort 10 is field 7 (暴击伤害).
    const int64_t v = ItemBonusesOfRow(items, r)[static_cast<std::size_t>(sort - 3)];
    // INT64_MIN has no positive counterpart, so it takes the largest key and sorts last.
    return v == INT64_MIN ? INT64_MAX : -v;
  };
  std::vector<std::pair<int64_t, int>> keyed;
  keyed.reserve(rows.size());
  for (int r : rows) keyed.emplace_back(key(r), r);
  // Only the keys are compared; stability is what keeps table order among ties.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
  return rows;
}

}  // namespace tolvarn
