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
  std::vector<int> rows;
  for (int r = 0; r < items.RowCount(); ++r)
    if (slot.empty() || Cell(items, r, "名称") == slot) rows.push_back(r);
  if (sort <= 0 || sort >= static_cast<int>(kItemSortCaptions.size())) return rows;
  // The key of a row, smallest first.
  auto key = [&](int r) -> int64_t {
    if (sort == 1) return SlotRank(Cell(items, r, "名称"));
    if (sort == 2) return -IntCell(items, r, "强化");
    const int64_t v = ItemBonusesOfRow(items, r)[static_cast<std::size_t>(sort - 3)];
    return v == INT64_MIN ? INT64_MAX : -v;
  };
  std::vector<std::pair<int64_t, int>> keyed;
  keyed.reserve(rows.size());
  for (int r : rows) keyed.emplace_back(key(r), r);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
  return rows;
}

}  // namespace tolvarn
