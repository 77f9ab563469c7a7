#include "world/tavern.h"

#include "model/datetime.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {

std::vector<std::string> OpenTavernPage(Game& game) {
  GenerateHireList(game);
  std::vector<std::string> lines;
  for (int r = 0; r < game.hire_list.RowCount(); ++r)
    lines.push_back(Cell(game.hire_list, r, "名称"));
  return lines;
}

void GenerateHireList(Game& game) {
  game.hire_list.ClearRows();
  DateTime signed_in = ReadDateOrEarliest(InfoText(game.info, kInfoSignIn));
  game.rng.Seed(static_cast<uint32_t>(signed_in.day));
  for (int i = 0; i < kRecruitCount; ++i) {
    std::vector<std::string> abilities;
    for (int k = 0; k < 7; ++k) abilities.push_back(Str(game.rng.Rand(1, 3)));
    std::string sex = game.rng.Rand(1, 2) == 1 ? "男" : "女";

    Table& hire = game.hire_list;
    int r = hire.AppendRow();
    const std::string& cls = Cell(game.classes, i, "职业");
    SetCell(hire, r, "名称", cls);
    SetCell(hire, r, "职业", cls);
    SetCell(hire, r, "等级", "1");
    SetCell(hire, r, "性别", sex);
    SetCell(hire, r, "能力值", Join(abilities, ","));
    for (std::string_view stat : kBaseStats) SetCell(hire, r, stat, Cell(game.classes, i, stat));
  }
}

bool HireSelected(Game& game, Dialogs& dialogs, int selected) {
  if (game.roster.RowCount() > kRosterLimit) {
    dialogs.Inform("仓库已满！");
    return false;
  }
  // A line the hire list no longer has is no selection either.
  if (selected < 0 || selected >= game.hire_list.RowCount()) {
    dialogs.Inform("请选择左边需要雇佣的角色！");
    return false;
  }
  Table& roster = game.roster;
  int r = roster.AppendRow();
  for (int c = 0; c < game.hire_list.ColumnCount(); ++c)
    roster.SetCell(r, c, Cell(game.hire_list, selected, roster.Header(c)));
  SetCell(roster, r, "技能等级", std::string(kFreshSkillLevels));
  SetCell(roster, r, "经验", "0");
  return true;
}

}  // namespace tolvarn
