// What a run of battles came to: a battle and its automatic chain in the
// window, the battles of tolvarn-cli fight, the one battle an act begins.
// Totals only, so a long run's memory stays flat: the experience is kept one
// entry a team row. The window and tolvarn-cli each word it their way.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "battle/battle_view.h"
#include "model/table.h"

namespace tolvarn {

// One team member's share of a run: the name it had after its last battle.
struct MemberGain {
  std::string name;
  int64_t experience = 0;
  bool operator==(const MemberGain&) const = default;
};

struct BattleTotals {
  int64_t battles = 0;
  int64_t wins = 0;
  int64_t losses = 0;     // every battle not won: lost, fled, both fell, timed out
  int64_t level_ups = 0;  // a member that gained a level in a battle counts once for it
  int64_t items = 0;      // drops taken into the item list
  int64_t sweeps = 0;
  int64_t actions = 0;
  // By team row (0-8), in row order: members of one name (a class's name,
  // as hired) keep apart.
  std::map<int, MemberGain> experience;

  // Counts one battle. The rewarded members' names are read from battlefield
  // as it stands after the battle (the team rows keep them).
  void Add(const BattleSummary& summary, const Table& battlefield);
  // Counts one battle without the experience by member (which stays as it is).
  void Count(const BattleSummary& summary);
};

}  // namespace tolvarn
