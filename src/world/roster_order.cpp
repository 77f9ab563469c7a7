#include "world/roster_order.h"

#include <algorithm>
#include <cstdint>

#include "model/grades.h"
#include "model/text.h"

namespace tolvarn {

int64_t GrowthTotal(const Table& roster, int row) {
  const std::vector<std::string> abilities = Split(Cell(roster, row, "能力值"), ",");
  int64_t total = 0;
  for (const GrowthLine& line : kGrowthLines) {
    const auto i = static_cast<std::size_t>(line.ability_index);
    const int64_t v = i < abilities.size() ? ToInt(abilities[i]) : 0;
    // Edited saves may hold anything: the total stops at the limits.
    if (__builtin_add_overflow(total, v, &total)) total = v > 0 ? INT64_MAX : INT64_MIN;
  }
  return total;
}

std::vector<int> RosterViewRows(const Table& roster, int sort, std::string_view class_name,
                                std::string_view text) {
  std::vector<int> rows;
  for (int r = 0; r < roster.RowCount(); ++r) {
    const std::string& cls = Cell(roster, r, "职业");
    if (!class_name.empty() && cls != class_name) continue;
    if (!text.empty() && Cell(roster, r, "名称").find(text) == std::string::npos &&
        cls.find(text) == std::string::npos)
      continue;
    rows.push_back(r);
  }
  auto by = [&rows](auto less) { std::stable_sort(rows.begin(), rows.end(), less); };
  switch (sort) {
    case 1:
      by([&](int a, int b) { return Cell(roster, a, "职业") < Cell(roster, b, "职业"); });
      break;
    case 2:
      by([&](int a, int b) { return IntCell(roster, a, "等级") > IntCell(roster, b, "等级"); });
      break;
    case 3: {
      std::vector<int64_t> growth(static_cast<std::size_t>(roster.RowCount()));
      for (int r : rows) growth[static_cast<std::size_t>(r)] = GrowthTotal(roster, r);
      by([&](int a, int b) {
        return growth[static_cast<std::size_t>(a)] > growth[static_cast<std::size_t>(b)];
      });
      break;
    }
    case 4:
      by([&](int a, int b) { return Cell(roster, a, "名称") < Cell(roster, b, "名称"); });
      break;
    default:
      break;
  }
  return rows;
}

std::vector<std::string> RosterClasses(const Table& roster) {
  std::vector<std::string> classes;
  for (int r = 0; r < roster.RowCount(); ++r) {
    const std::string& cls = Cell(roster, r, "职业");
    if (!cls.empty() && std::find(classes.begin(), classes.end(), cls) == classes.end())
      classes.push_back(cls);
  }
  return classes;
}

}  // namespace tolvarn
