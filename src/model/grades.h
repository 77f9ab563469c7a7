// Growth grades: the letters S (best) to F (worst) the player sees instead of
// a character's ability values, on the tavern's candidate view and the growth tab.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/table.h"

namespace tolvarn {

// "F\r\n" … "S\r\n" for an ability value; "" above 35 (the next label then
// follows on the same line).
std::string GradeText(int64_t value);
// The bare letter, "" above 35.
std::string GradeLetter(int64_t value);

// The six graded stats (暴击 has no grade line), with their ability index.
struct GrowthLine {
  int ability_index;
  std::string_view label;
};
inline constexpr std::array<GrowthLine, 6> kGrowthLines = {{{0, "血量成长:"},
                                                            {1, "攻击成长:"},
                                                            {2, "防御成长:"},
                                                            {4, "命中成长:"},
                                                            {5, "闪避成长:"},
                                                            {6, "速度成长:"}}};

// The six growth lines of a 能力值 text; a missing element reads 0.
std::string GrowthLinesText(std::string_view abilities);
// The six letters, in the order of kGrowthLines ("" where there is no grade).
std::array<std::string, 6> GrowthLetters(std::string_view abilities);

// "职业:" + class, "性别:" + sex, then the growth lines of the row; "" for a
// row the table does not have. The growth tab and the tavern's candidate view
// (world/tavern.h) share it.
std::string GrowthText(const Table& table, int row);

}  // namespace tolvarn
