// The character list's own order and filter over the reserve: a way of looking
// at the RosterTable that never moves its rows. The list shows the rows these
// functions give, and every action on a line goes to the row behind it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/table.h"

namespace tolvarn {

// The sorts the character list offers, by index: the roster's own order, the
// class (by name), the level (highest first), the growth (the six graded
// abilities together, best first), the name. Ties keep the roster's order.
inline constexpr std::array<std::string_view, 5> kRosterSortCaptions = {
    "入队顺序", "按职业", "按等级", "按成长", "按名称"};
// The class filter's first entry, which lets every character through.
inline constexpr std::string_view kAllClassesCaption = "全部职业";

// The roster rows to list, in list order: those of the class (every class when
// empty) whose 名称 or 职业 holds text (every row when empty), in the order
// of sort (an index of kRosterSortCaptions; any other reads as the roster's).
std::vector<int> RosterViewRows(const Table& roster, int sort, std::string_view class_name,
                                std::string_view text);
// The classes in the roster, each once, in the order they first appear.
std::vector<std::string> RosterClasses(const Table& roster);
// The growth a sort by growth compares: the sum of the six graded abilities.
int64_t GrowthTotal(const Table& roster, int row);

}  // namespace tolvarn
