#include "battle/skills.h"

#include "model/text.h"

namespace tolvarn {
namespace {

// ASCII digits and the full-width ones (EF BC 90..99), as the integer reader.
int DigitAt(std::string_view text, std::size_t pos, std::size_t* width) {
  unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c >= '0' && c <= '9') {
    *width = 1;
    return c - '0';
  }
  if (c == 0xEF && pos + 2 < text.size() && static_cast<unsigned char>(text[pos + 1]) == 0xBC) {
    unsigned char d = static_cast<unsigned char>(text[pos + 2]);
    if (d >= 0x90 && d <= 0x99) {
      *width = 3;
      return d - 0x90;
    }
  }
  return -1;
}

bool IsPointAt(std::string_view text, std::size_t pos, std::size_t* width) {
  if (text[pos] == '.') {
    *width = 1;
    return true;
  }
  // The full-width full stop "．" (EF BC 8E).
  if (text.substr(pos, 3) == "\xEF\xBC\x8E") {
    *width = 3;
    return true;
  }
  return false;
}

int ClassRow(const Table& classes, std::string_view class_name) {
  for (int r = 0; r < classes.RowCount(); ++r)
    if (Cell(classes, r, "职业") == class_name) return r;
  return -1;
}

}  // namespace

double ToNumber(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  double value = 0;
  bool fraction = false;
  double scale = 0.1;  // of the next fraction digit
  while (pos < text.size()) {
    std::size_t width = 0;
    int digit = DigitAt(text, pos, &width);
    if (digit >= 0) {
      if (!fraction) {
        value = value * 10 + digit;
      } else {
        value += digit * scale;
        scale /= 10;
      }
      pos += width;
      continue;
    }
    if (!fraction && IsPointAt(text, pos, &width)) {
      fraction = true;
      pos += width;
      continue;
    }
    break;
  }
  return negative ? -value : value;
}

std::optional<SkillData> FindSkill(const Table& skills, std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (int r = 0; r < skills.RowCount(); ++r) {
    if (Cell(skills, r, "名称") != name) continue;
    SkillData s;
    s.name = std::string(name);
    s.chance = IntCell(skills, r, "发动几率");
    s.chance_growth = ToNumber(Cell(skills, r, "几率增幅"));
    s.area = Cell(skills, r, "技能区域");
    s.targeting = Cell(skills, r, "攻击方式");
    s.power = IntCell(skills, r, "等级伤害");
    s.power_growth = ToNumber(Cell(skills, r, "伤害增幅"));
    s.effect_name = Cell(skills, r, "技能特效");
    s.effect = Cell(skills, r, "技能效果");
    return s;
  }
  return std::nullopt;
}

std::vector<LearnedSlot> LearnedSlots(const Game& game, int row) {
  std::vector<LearnedSlot> slots;
  int class_row = ClassRow(game.classes, Cell(game.battlefield, row, "职业"));
  if (class_row < 0) return slots;
  std::vector<std::string> levels = Split(Cell(game.battlefield, row, "技能等级"), ",");
  for (int slot = 1; slot <= 6; ++slot) {
    std::size_t index = static_cast<std::size_t>(slot + 3);  // entries 5-10
    int64_t level = index < levels.size() ? ToInt(levels[index]) : 0;
    if (level <= 0) continue;
    std::string column = "技能" + Str(slot + 4);
    slots.push_back({slot, level, FindSkill(game.skills, Cell(game.classes, class_row, column))});
  }
  return slots;
}

}  // namespace tolvarn
