#include "world/characters.h"

#include "economy/diamonds.h"
#include "model/tables.h"
#include "model/text.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

bool IsReserve(const Game& game, int selection, bool team_view) {
  return !team_view && selection >= 0 && selection < game.roster.RowCount();
}

}  // namespace

bool IsLegalName(const Game& game, std::string_view name) {
  if (!game.reserved_name_char.empty() && Holds(name, game.reserved_name_char)) return false;
  // These would cut a save line or its fields apart when the game reads it back.
  for (std::string_view bad : {"|", "^", ",", "\r", "\n"})
    if (Holds(name, bad)) return false;
  return FitsGbk(name);
}

std::optional<std::string> AskCharacterName(const Game& game, Dialogs& dialogs) {
  while (true) {
    std::optional<std::string> name = dialogs.AskText(std::string(kNamePrompt), "");
    if (!name || name->empty()) return std::nullopt;
    if (IsLegalName(game, *name)) return name;
    dialogs.Inform(std::string(kIllegalNameMessage));
  }
}

bool DismissCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view) {
  if (selection < 0) return false;
  if (!IsReserve(game, selection, team_view)) {
    dialogs.Inform("请撤销参战再解雇！");
    return false;
  }
  std::string line = Cell(game.roster, selection, "名称");
  if (!dialogs.Ask("确定解雇" + line + "吗?")) return false;
  // The lock was given up while the question was open.
  if (selection >= game.roster.RowCount()) return false;
  game.roster.DeleteRow(selection);
  return true;
}

bool RenameCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view) {
  if (!IsReserve(game, selection, team_view)) {
    dialogs.Inform("没有选中更换名称角色或该角色正在战斗列表");
    return false;
  }
  std::optional<std::string> name = AskCharacterName(game, dialogs);
  if (!name) return false;
  if (!ChangeDiamonds(game, dialogs, -kRenameCost,
                      "是否消耗" + Str(kRenameCost) + "钻将选中角色重命名为" + *name + "?"))
    return false;
  SetCell(game.roster, selection, "名称", *name);
  return true;
}

bool SwitchForm(Game& game, int selection, bool team_view) {
  if (!IsReserve(game, selection, team_view)) return false;
  const std::string& cls = Cell(game.roster, selection, "职业");
  if (cls == "saber") {
    SetCell(game.roster, selection, "职业", "saberA");
  } else if (cls == "saberA") {
    SetCell(game.roster, selection, "职业", "saber");
  } else {
    return false;
  }
  return true;
}

}  // namespace tolvarn
