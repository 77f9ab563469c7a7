#include "battle/skills.h"

#include "model/text.h"

namespace tolvarn {
namespace {

int ClassRow(const Table& classes, std::string_view class_name) {
  for (int r = 0; r < classes.RowCount(); ++r)
    if (Cell(classes, r, "职业") == class_name) return r;
  return -1;
}

}  // namespace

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
