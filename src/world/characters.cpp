/*
 * Checks and carries out changes to one selected reserve character. Check reads the game without
 * changing it and refuses, asks or lets the action go on; the replies it asked for are kept in the
 * action. Execute then edits the roster without testing again, so it relies on a Check that passed
 * on the same state.
 */
#include "world/characters.h"

#include "model/tables.h"
#include "model/text.h"
#include "world/team.h"

namespace tolvarn {

Verdict DismissAction::Check(const Game& game) const {
  if (selection_ < 0) return Verdict::Refuse();
  if (!IsReserveSelection(game, selection_, team_view_))
    return Verdict::Refuse(std::string(kWithdrawFirstMessage));
  // Comes before the row is read below, so the question names the character that was chosen.
  if (!target_.Matches(game.roster)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  return Confirm(answer_, "确定解雇" + ConstCharacterRow(game.roster, selection_)["名称"] + "吗?");
}

Outcome DismissAction::Execute(Game& game) {
  game.roster.DeleteRow(selection_);
  return Outcome::Changed();
}

Verdict RenameAction::Check(const Game& game) const {
  if (!IsReserveSelection(game, selection_, team_view_))
    return Verdict::Refuse(std::string(kNoRenameTargetMessage));
  if (!target_.Matches(game.roster)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  Verdict ask_name = Verdict::AskText(std::string(kNamePrompt));
  if (name_.pending()) return ask_name;
  // An empty name cancels without cost.
  if (!*name_ || (*name_)->empty()) return Verdict::Refuse();
  const std::string& name = **name_;
  // Say why, then the box again.
  if (std::optional<std::string_view> refusal = NameRefusal(game, name))
    return std::move(ask_name).After(std::string(*refusal));
  // The cost goes in negative, as a change of -1 diamond, here and in Execute.
  return charge_.Check(game, -kRenameCost,
                       "是否消耗" + Str(kRenameCost) + "钻将选中角色重命名为" + name + "?");
}

Outcome RenameAction::Execute(Game& game) {
  // The double dereference needs the given, non-empty name that Check insists on.
  CharacterRow(game.roster, selection_).Set("名称", **name_);
  DiamondCharge::Apply(game, -kRenameCost, "改名");
  return Outcome::Changed();
}

Verdict SwitchFormAction::Check(const Game& game) const {
  if (!IsReserveSelection(game, selection_, team_view_)) return Verdict::Refuse();
  if (!target_.Matches(game.roster)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  const std::string& cls = ConstCharacterRow(game.roster, selection_)["职业"];
  if (cls != "saber" && cls != "saberA")
    return Verdict::Refuse(std::string(kNoSecondPictureMessage));
  return Verdict::Go();
}

Outcome SwitchFormAction::Execute(Game& game) {
  CharacterRow row(game.roster, selection_);
  // Any class but saber would turn into saber here, so Check must first limit it to the two forms.
  row.Set("职业", row["职业"] == "saber" ? "saberA" : "saber");
  return Outcome::Changed();
}

}  // namespace tolvarn
