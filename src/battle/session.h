// What one battle step works with: the game, the view it tells at once, the
// messages it owes the caller (shown only after the step has returned), and
// which units the view was last shown alive.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/battle_view.h"
#include "model/game.h"

namespace tolvarn {

class BattleContext {
 public:
  BattleContext(Game& game, BattleView& view) : game_(game), view_(view) {}
  BattleContext(const BattleContext&) = delete;
  BattleContext& operator=(const BattleContext&) = delete;

  Game& game() { return game_; }
  BattleView& view() { return view_; }

  void Message(std::string text) { messages_.push_back(std::move(text)); }
  void Messages(std::vector<std::string>& texts);  // takes and empties them
  // The messages owed so far, handed over once.
  std::vector<std::string> TakeMessages();

  // Fell is sent once per unit whose HP reached 0; this tracks who was shown alive.
  void MarkShownAlive();
  void ReportFallen(int row);
  void ReportAllFallen();

 private:
  Game& game_;
  BattleView& view_;
  std::vector<std::string> messages_;
  std::array<bool, kBattlefieldRows> shown_alive_{};
};

}  // namespace tolvarn
