// "结婚生子": the marriage of the agency's two selections as a player action.
// The check refuses or asks (the yes/no question with the child's class, sex
// and grades, then the child's name until it is legal; the name cannot be
// cancelled once the marriage is agreed); the apply removes both parents,
// with everything they wear, and appends the child to the roster.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/action.h"

namespace tolvarn {

class MarryAndBreed : public Action {
 public:
  // Roster rows of parent A (the left list's line) and parent B (the right
  // list's line mapped through MarriagePartnerRow); -1 for no selection.
  // Both rows are remembered by content: should either change before the
  // apply, the marriage is refused and nothing changes.
  MarryAndBreed(const Game& game, int row_a, int row_b);

  Verdict Check(const Game& game) const override;
  void Answer(bool yes) override { agreed_.Give(yes); }
  void AnswerText(std::optional<std::string> text) override { name_.Give(std::move(text)); }

  // The child's roster row after a successful apply, else -1.
  int child_row() const { return child_row_; }

 protected:
  Outcome Execute(Game& game) override;

 private:
  int row_a_, row_b_;
  std::vector<std::string> parent_a_, parent_b_;
  Reply<bool> agreed_;
  TextReply name_;
  int child_row_ = -1;
};

}  // namespace tolvarn
