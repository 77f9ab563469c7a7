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
#include "model/game.h"
#include "world/names.h"

namespace tolvarn {

inline constexpr std::string_view kWithdrawFirstMessage = "请撤销参战再解雇！";
inline constexpr std::string_view kNoRenameTargetMessage =
    "没有选中更换名称角色或该角色正在战斗列表";
inline constexpr int64_t kRenameCost = 1;
// Only the saber class has a second battle picture; the button says so for
// every other class rather than doing nothing.
inline constexpr std::string_view kNoSecondPictureMessage = "该职业没有第二种战斗图片";
// Right-click on the list: asks "确定解雇" + name + "吗?", then deletes the
// roster row with the items it wears.
class DismissAction : public Action {
 public:
  DismissAction(const Game& game, int selection, bool team_view)
      : selection_(selection), team_view_(team_view), target_(game.roster, selection) {}
  Verdict Check(const Game& game) const override;
  void Answer(bool yes) override { answer_.Give(yes); }

 protected:
  Outcome Execute(Game& game) override;

 private:
  int selection_;
  bool team_view_;
  RowTarget target_;
  Reply<bool> answer_;
};

// "更改名称": asks the name until it is legal and short enough (an empty
// answer or a cancel ends it at no cost), then charges one diamond.
class RenameAction : public Action {
 public:
  RenameAction(const Game& game, int selection, bool team_view)
      : selection_(selection), team_view_(team_view), target_(game.roster, selection) {}
  Verdict Check(const Game& game) const override;
  void Answer(bool yes) override { charge_.Answer(yes); }
  void AnswerText(std::optional<std::string> text) override { name_.Give(std::move(text)); }

 protected:
  Outcome Execute(Game& game) override;

 private:
  int selection_;
  bool team_view_;
  RowTarget target_;
  TextReply name_;
  DiamondCharge charge_;
};

// "切换战斗图片": saber ↔ saberA; other classes are left as they are.
class SwitchFormAction : public Action {
 public:
  SwitchFormAction(const Game& game, int selection, bool team_view)
      : selection_(selection), team_view_(team_view), target_(game.roster, selection) {}
  Verdict Check(const Game& game) const override;

 protected:
  Outcome Execute(Game& game) override;

 private:
  int selection_;
  bool team_view_;
  RowTarget target_;
};

}  // namespace tolvarn
