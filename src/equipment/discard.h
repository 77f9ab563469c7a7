// Discarding: an unequipped item is thrown away after a question. There is
// no undo.
#pragma once

#include <string>
#include <string_view>

#include "model/action.h"

namespace tolvarn {

// "确定丢弃" + the item list's line + "吗?"
std::string DiscardQuestion(std::string_view line);

// A double-click on the item list: the item on item_row (-1: none, which
// does nothing) is deleted once the player says yes, if it is still the item
// that was on that line.
class DiscardItem : public Action {
 public:
  DiscardItem(const Game& game, int item_row) : item_row_(item_row), item_(game.items, item_row) {}
  Verdict Check(const Game& game) const override;
  void Answer(bool yes) override { answer_.Give(yes); }

 protected:
  Outcome Execute(Game& game) override;

 private:
  int item_row_;
  ChosenRow item_;
  Reply<bool> answer_;
};

}  // namespace tolvarn
