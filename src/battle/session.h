// What one battle step works with: the game, the units' working numbers, the
// view it tells at once, the messages it owes the caller (shown only after the
// step has returned), and which units the view was last shown alive.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_view.h"
#include "battle/units.h"
#include "model/game.h"

namespace tolvarn {

class BattleContext {
 public:
  // The units are read from the battlefield at the first Sync.
  BattleContext(Game& game, BattleView& view)
      : game_(game),
        view_(view),
        snapshot_(view.WantsSnapshots() ? std::make_unique<BattleSnapshot>() : nullptr) {}
  BattleContext(const BattleContext&) = delete;
  BattleContext& operator=(const BattleContext&) = delete;

  Game& game() { return game_; }
  BattleView& view() { return view_; }
  BattleUnits& units() { return units_; }

  // At a step's start: the units are read (again) if they never were or
  // anyone changed the table since. At its end, and before anything else
  // reads the table: the changes are written back.
  void Sync() { units_.Sync(game_); }
  void Flush() { units_.Flush(game_.battlefield); }
  // Reads every unit again (after the preparation).
  void Reload() { units_.Load(game_); }

  // The picture for a snapshot event: the units as they stand, or an empty
  // one for a view that draws none.
  const BattleSnapshot& Snapshot();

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
  BattleUnits units_;
  // Only for a view that draws them: the command line never does.
  std::unique_ptr<BattleSnapshot> snapshot_;
  std::vector<std::string> messages_;
  uint32_t shown_alive_ = 0;  // bit r: row r was last shown alive
};

}  // namespace tolvarn
