// Actions on the selected reserve character: dismissal, renaming for a
// diamond, and the switch between the two picture forms of the saber class.
// Each takes the character list's selection and mode; after a change rebuild
// the character list, the formation buttons and the panel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "economy/diamonds.h"
#include "model/action.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "world/names.h"

namespace tolvarn {

inline constexpr std::string_view kWithdrawFirstMessage = "请撤销参战再解雇！";
inline constexpr std::string_view kNoRenameTargetMessage =
    "没有选中更换名称角色或该角色正在战斗列表";
inline constexpr int64_t kRenameCost = 1;
// Right-click on the list: asks "确定解雇" + name + "吗?", then deletes the
// roster row with the items it wears.
class DismissAction : public Action {
 public:
  DismissAction(int selection, bool team_view)
      : selection_(selection), team_view_(team_view), target_(selection) {}
  Verdict Check(const Game& game) override;
  void Answer(bool yes) override { answer_ = yes; }
  Outcome Apply(Game& game) override;

 private:
  Verdict Validate(const Game& game);
  int selection_;
  bool team_view_;
  RowTarget target_;
  std::optional<bool> answer_;
};

// "更改名称": asks the name until it is legal and short enough (an empty
// answer or a cancel ends it at no cost), then charges one diamond.
class RenameAction : public Action {
 public:
  RenameAction(int selection, bool team_view)
      : selection_(selection), team_view_(team_view), target_(selection) {}
  Verdict Check(const Game& game) override;
  void Answer(bool yes) override;
  void AnswerText(std::optional<std::string> text) override;
  Outcome Apply(Game& game) override;

 private:
  Verdict Validate(const Game& game);
  int selection_;
  bool team_view_;
  RowTarget target_;
  std::optional<std::string> name_;  // a name the player typed, not yet judged
  bool cancelled_ = false;
  bool judged_ = false;  // name_ passed NameRefusal
  std::optional<DiamondCharge> charge_;
};

// "切换战斗图片": saber ↔ saberA; other classes are left as they are.
class SwitchFormAction : public Action {
 public:
  SwitchFormAction(int selection, bool team_view)
      : selection_(selection), team_view_(team_view), target_(selection) {}
  Verdict Check(const Game& game) override;
  Outcome Apply(Game& game) override;

 private:
  int selection_;
  bool team_view_;
  RowTarget target_;
};

// The actions performed; true when the roster changed.
bool DismissCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view);
bool RenameCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view);
bool SwitchForm(Game& game, int selection, bool team_view);

}  // namespace tolvarn
