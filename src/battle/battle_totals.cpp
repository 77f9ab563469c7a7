/*
 * Adds each battle's summary to running totals, with sums that stop at the limit instead of
 * overflowing.
 */
#include "battle/battle_totals.h"

#include "battle/battlefield.h"
#include "model/saturating.h"

namespace tolvarn {

void BattleTotals::Add(const BattleSummary& s, const Table& battlefield) {
  Count(s);
  // An edited table's experience may be near the limit: the sums stop there.
  const int name_column = BattlefieldColumns::Of(battlefield).name;
  for (int row : s.rewarded_rows) {
    MemberGain& gained = experience[row];
    // Overwritten at each battle, so the latest name stays.
    gained.name = battlefield.Cell(row, name_column);
    gained.experience = SatAdd(gained.experience, s.experience);
  }
}

void BattleTotals::Count(const BattleSummary& s) {
  ++battles;
  if (s.result == BattleResult::kVictory) {
    ++wins;
  } else {
    // Whatever is not a victory counts here, so wins and losses add up to battles.
    ++losses;
  }
  level_ups += static_cast<int64_t>(s.levelled_rows.size());
  if (s.drop == DropOutcome::kTaken) ++items;
  sweeps = SatAdd(sweeps, s.sweeps);
  actions = SatAdd(actions, s.actions);
}

}  // namespace tolvarn
