#include "world/skill_points.h"

#include <string>
#include <vector>

#include "economy/diamonds.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {
namespace {

constexpr int kMaxSkillLevel = 10;

bool IsReserve(const Game& game, int selection, bool team_view) {
  return !team_view && selection >= 0 && selection < game.roster.RowCount();
}

// The levels of a row. The game writes the list with a trailing ",", whose
// empty last piece is not an element.
std::vector<std::string> SkillLevels(const Game& game, int row) {
  std::vector<std::string> levels = Split(Cell(game.roster, row, "技能等级"), ",");
  if (!levels.empty() && levels.back().empty()) levels.pop_back();
  return levels;
}

int64_t LevelOf(const std::vector<std::string>& levels, int index) {
  return index < static_cast<int>(levels.size()) ? ToInt(levels[index]) : 0;
}

// 攻击 … 闪避 for entries 1-4, the class skill's name for 5-10.
std::string EntryName(const Game& game, int row, int entry) {
  static constexpr std::string_view kPassive[] = {"攻击", "防御", "命中", "闪避"};
  if (entry <= 4) return std::string(kPassive[entry - 1]);
  int class_row = game.classes.FindRow(Cell(game.roster, row, "职业"));
  return Cell(game.classes, class_row, "技能" + Str(entry));
}

int64_t RequiredLevel(int entry) { return static_cast<int64_t>(entry - 4) * 25; }

}  // namespace

SkillPointResult AddSkillPoint(Game& game, Dialogs& dialogs, int selection, bool team_view,
                               int mouse_y) {
  int entry = mouse_y / kPlusLineHeight;
  if (!IsReserve(game, selection, team_view)) {
    dialogs.Inform("参战角色禁止加点！");
    return {};
  }
  // The empty first line and anything below the tenth "+" carry no entry.
  if (entry < 1 || entry > 10) return {false, true};
  std::string name = EntryName(game, selection, entry);
  if (IntCell(game.roster, selection, "等级") < RequiredLevel(entry)) {
    dialogs.Inform("需要" + Str(RequiredLevel(entry)) + "级才能学习该技能！");
    return {};
  }
  if (LevelOf(SkillLevels(game, selection), entry - 1) >= kMaxSkillLevel) {
    dialogs.Inform("该技能已满级！");
    return {};
  }
  if (!dialogs.Ask("是否要提升" + name + "等级?")) return {false, true};

  // The lock was given up while the question was open: read the row again.
  if (selection >= game.roster.RowCount()) return {false, true};
  std::vector<std::string> levels = SkillLevels(game, selection);
  if (LevelOf(levels, entry - 1) >= kMaxSkillLevel) return {false, true};
  if (static_cast<int>(levels.size()) < entry) levels.resize(entry, "0");
  levels[entry - 1] = Str(ToInt(levels[entry - 1]) + 1);
  std::string text;
  for (const std::string& level : levels) text += level + ",";
  SetCell(game.roster, selection, "技能等级", text);
  return {true, true};
}

bool ResetSkills(Game& game, Dialogs& dialogs, int selection, bool team_view) {
  if (!IsReserve(game, selection, team_view)) return false;
  if (!ChangeDiamonds(game, dialogs, -kSkillResetCost,
                      "是否消耗" + Str(kSkillResetCost) + "钻重置技能点?"))
    return false;
  SetCell(game.roster, selection, "技能等级", std::string(kFreshSkillLevels));
  return true;
}

}  // namespace tolvarn
