// What a run of battles came to: a battle and its automatic chain in the
// window, the battles of tolvarn-cli fight, the one battle an act begins.
// Totals only, so a long run's memory stays flat: the experience is kept one
// entry a member's name. The window and tolvarn-cli each word it their way.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "battle/battle_view.h"
#include "model/table.h"

namespace tolvarn {

struct BattleTotals {
  int64_t battles = 0;
  int64_t wins = 0;
  int64_t losses = 0;     // every battle not won: lost, fled, both fell, timed out
  int64_t level_ups = 0;  // a member that gained a level in a battle counts once for it
  int64_t items = 0;      // drops taken into the item list
  int64_t sweeps = 0;
  int64_t actions = 0;
  std::map<std::string, int64_t> experience;  // by member 名称, in name order

  // Counts one battle. The rewarded members' names are read from battlefield
  // as it stands after the battle (the team rows keep them).
  void Add(const BattleSummary& summary, const Table& battlefield);
  // Counts one battle without the experience by member (which stays as it is).
  void Count(const BattleSummary& summary);
};

}  // namespace tolvarn
