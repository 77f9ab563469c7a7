#include "world/characters.h"

#include "model/tables.h"
#include "model/text.h"
#include "world/team.h"

namespace tolvarn {

Verdict DismissAction::Validate(const Game& game) {
  if (selection_ < 0) return Verdict::Refuse();
  if (!IsReserveSelection(game, selection_, team_view_))
    return Verdict::Refuse(std::string(kWithdrawFirstMessage));
  if (!target_.Matches(game.roster)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  return Verdict::Go();
}

Verdict DismissAction::Check(const Game& game) {
  if (Verdict v = Validate(game); !v.go()) return v;
  if (!answer_)
    return Verdict::Ask("确定解雇" + ConstCharacterRow(game.roster, selection_)["名称"] + "吗?");
  return *answer_ ? Verdict::Go() : Verdict::Refuse();
}

Outcome DismissAction::Apply(Game& game) {
  if (Verdict v = Validate(game); !v.go()) return Refused(v);
  if (answer_ != true) return Outcome::Unchanged();
  game.roster.DeleteRow(selection_);
  return Outcome::Changed();
}

Verdict RenameAction::Validate(const Game& game) {
  if (!IsReserveSelection(game, selection_, team_view_))
    return Verdict::Refuse(std::string(kNoRenameTargetMessage));
  if (!target_.Matches(game.roster)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  return Verdict::Go();
}

Verdict RenameAction::Check(const Game& game) {
  if (Verdict v = Validate(game); !v.go()) return v;
  if (cancelled_) return Verdict::Refuse();
  if (!name_) return Verdict::AskText(std::string(kNamePrompt));
  if (!judged_) {
    if (std::optional<std::string_view> refusal = NameRefusal(game, *name_)) {
      name_.reset();  // say why, then the box again
      return Verdict::Inform(std::string(*refusal));
    }
    judged_ = true;
  }
  if (!charge_) {
    charge_.emplace(-kRenameCost,
                    "是否消耗" + Str(kRenameCost) + "钻将选中角色重命名为" + *name_ + "?", "改名");
  }
  return charge_->Check(game);
}

void RenameAction::Answer(bool yes) {
  if (charge_) charge_->Answer(yes);
}

void RenameAction::AnswerText(std::optional<std::string> text) {
  // An empty name cancels without cost.
  cancelled_ = !text || text->empty();
  if (!cancelled_) name_ = std::move(text);
}

Outcome RenameAction::Apply(Game& game) {
  if (Verdict v = Validate(game); !v.go()) return Refused(v);
  if (!judged_ || !charge_) return Outcome::Unchanged();
  if (Verdict v = charge_->Check(game); !v.go()) return Refused(v);
  CharacterRow(game.roster, selection_).Set("名称", *name_);
  charge_->Apply(game);
  return Outcome::Changed();
}

Verdict SwitchFormAction::Check(const Game& game) {
  if (!IsReserveSelection(game, selection_, team_view_)) return Verdict::Refuse();
  if (!target_.Matches(game.roster)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  const std::string& cls = ConstCharacterRow(game.roster, selection_)["职业"];
  if (cls != "saber" && cls != "saberA") return Verdict::Refuse();
  return Verdict::Go();
}

Outcome SwitchFormAction::Apply(Game& game) {
  if (Verdict v = Check(game); !v.go()) return Refused(v);
  CharacterRow row(game.roster, selection_);
  row.Set("职业", row["职业"] == "saber" ? "saberA" : "saber");
  return Outcome::Changed();
}

bool DismissCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view) {
  DismissAction action(selection, team_view);
  return Perform(game, dialogs, action).changed;
}

bool RenameCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view) {
  RenameAction action(selection, team_view);
  return Perform(game, dialogs, action).changed;
}

bool SwitchForm(Game& game, int selection, bool team_view) {
  SilentDialogs dialogs;
  SwitchFormAction action(selection, team_view);
  return Perform(game, dialogs, action).changed;
}

}  // namespace tolvarn
