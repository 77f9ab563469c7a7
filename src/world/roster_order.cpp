/*
 * Answers which roster rows to list and in what order, as row indices, leaving the table itself
 * untouched. RosterViewRows filters first, then sorts the surviving indices by one key. Its growth
 * sort and GrowthTotal share one summing helper, so both judge a character by the same number.
 */
#include "world/roster_order.h"

#include <algorithm>
#include <cstdint>

#include "model/grades.h"
#include "model/text.h"

namespace tolvarn {

namespace {

int64_t GrowthTotalOf(std::string_view ability_text) {
  const std::vector<std::string> abilities = Split(ability_text, ",");
  int64_t total = 0;
  // An ability list too short for an index counts 0 there, so a cut-off 能力值 still gives a total.
  for (const GrowthLine& line : kGrowthLines) {
    const auto i = static_cast<std::size_t>(line.ability_index);
    const int64_t v = i < abilities.size() ? ToInt(abilities[i]) : 0;
    // Edited saves may hold anything: the total stops at the limits.
    if (__builtin_add_overflow(total, v, &total)) total = v > 0 ? INT64_MAX : INT64_MIN;
  }
  return total;
}

}  // namespace

int64_t GrowthTotal(const Table& roster, int row) {
  return GrowthTotalOf(Cell(roster, row, "能力值"));
}

std::vector<int> RosterViewRows(const Table& roster, int sort, std::string_view class_name,
                                std::string_view text) {
  const int name_column = roster.FindColumn("名称"), class_column = roster.FindColumn("职业");
  std::vector<int> rows;
  for (int r = 0; r < roster.RowCount(); ++r) {
    const std::string& cls = roster.Cell(r, class_column);
    if (!class_name.empty() && cls != class_name) continue;
    if (!text.empty() && roster.Cell(r, name_column).find(text) == std::string::npos &&
        cls.find(text) == std::string::npos)
      continue;
    rows.push_back(r);
  }
  // The indices are still ascending here, which is why a stable sort leaves ties in roster order.
  auto by = [&rows](auto less) { std::stable_sort(rows.begin(), rows.end(), less); };
  switch (sort) {
    // Names compare byte by byte, not by a language's dictionary order.
    case 1:
      by([&](int a, int b) { return roster.Cell(a, class_column) < roster.Cell(b, class_column); });
      break;
    case 2: {
      const int level_column = roster.FindColumn("等级");
      by([&](int a, int b) {
        return ToInt(roster.Cell(a, level_column)) > ToInt(roster.Cell(b, level_column));
      });
      break;
    }
    case 3: {
      const int abilities_column = roster.FindColumn("能力值");
      // Indexed by roster row, not by place in rows, so it spans the whole roster; filtered-out
      // rows keep an unused 0. Summing once here spares the comparator from splitting text at each
      // comparison.
      std::vector<int64_t> growth(static_cast<std::size_t>(roster.RowCount()));
      for (int r : rows)
        growth[static_cast<std::size_t>(r)] = GrowthTotalOf(roster.Cell(r, abilities_column));
      by([&](int a, int b) {
        return growth[static_cast<std::size_t>(a)] > growth[static_cast<std::size_t>(b)];
      });
      break;
    }
    case 4:
      by([&](int a, int b) { return roster.Cell(a, name_column) < roster.Cell(b, name_column); });
      break;
    default:
      break;
  }
  return rows;
}

std::vector<std::string> RosterClasses(const Table& roster) {
  const int class_column = roster.FindColumn("职业");
  std::vector<std::string> classes;
  for (int r = 0; r < roster.RowCount(); ++r) {
    const std::string& cls = roster.Cell(r, class_column);
    // An empty 职业 is left out, since an empty class_name means every class to RosterViewRows.
    if (!cls.empty() && std::find(classes.begin(), classes.end(), cls) == classes.end())
      classes.push_back(cls);
  }
  return classes;
}

}  // namespace tolvarn
