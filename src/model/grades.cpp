/*
 * Grades ability numbers by fixed upper bounds and lays the letters out as labelled lines.
 * GrowthText reads a row's cells and hands 能力值 to GrowthLinesText, which takes its letters from
 * GrowthLetters, where the text is split and graded.
 */
#include "model/grades.h"

#include <vector>

#include "model/text.h"

namespace tolvarn {

std::string GradeLetter(int64_t value) {
  // The bounds rise, so the first one that holds decides: 9 gives D, 10 gives C. Zero and negative
  // values give F.
  if (value <= 2) return "F";
  if (value <= 5) return "E";
  if (value <= 9) return "D";
  if (value <= 14) return "C";
  if (value <= 20) return "B";
  if (value <= 27) return "A";
  if (value <= 35) return "S";
  return "";
}

std::string GradeText(int64_t value) {
  std::string letter = GradeLetter(value);
  return letter.empty() ? letter : letter + "\r\n";
}

std::array<std::string, 6> GrowthLetters(std::string_view abilities) {
  std::vector<std::string> values = Split(abilities, ",");
  std::array<std::string, 6> letters;
  for (std::size_t i = 0; i < kGrowthLines.size(); ++i) {
    // Element 3 is not graded. With "1,2,3,4,5" the indexes 5 and 6 are missing, read 0 and come
    // out as F.
    std::size_t k = static_cast<std::size_t>(kGrowthLines[i].ability_index);
    letters[i] = GradeLetter(k < values.size() ? ToInt(values[k]) : 0);
  }
  return letters;
}

std::string GrowthLinesText(std::string_view abilities) {
  std::array<std::string, 6> letters = GrowthLetters(abilities);
  std::string text;
  for (std::size_t i = 0; i < kGrowthLines.size(); ++i) {
    text += kGrowthLines[i].label;
    if (!letters[i].empty()) text += letters[i] + "\r\n";
  }
  return text;
}

std::string GrowthText(const Table& table, int row) {
  if (row < 0 || row >= table.RowCount()) return "";
  return "职业:" + Cell(table, row, "职业") + "\r\n性别:" + Cell(table, row, "性别") + "\r\n" +
         GrowthLinesText(Cell(table, row, "能力值"));
}

}  // namespace tolvarn
