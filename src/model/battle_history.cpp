/*
 * Turns finished battles into a bounded list of records and running totals. Adding a record first
 * folds it into the totals by location and member, then stores it. Totals are not recomputed from
 * the list, so battles dropped from it still count.
 */
#include "model/battle_history.h"

#include <algorithm>

namespace tolvarn {
namespace {

// Integer division steps the tier at each multiple of ten: location 9 gives 1, 10 gives 2.
int64_t Tier(int location) { return location / 10 + 1; }

}  // namespace

std::string HistoryResultWord(HistoryResult result) {
  switch (result) {
    case HistoryResult::kWon:
      return "胜利";
    case HistoryResult::kLost:
      return "失败";
    case HistoryResult::kFled:
      return "逃跑";
    case HistoryResult::kBothFell:
      return "同归于尽";
    case HistoryResult::kTimeout:
      return "战斗超时";
  }
  return {};
}

void LifetimeStats::Add(const BattleRecord& r) {
  LocationTotals& place = locations[r.location];
  ++place.fought;
  const bool won = r.result == HistoryResult::kWon;
  if (won) {
    ++place.won;
  } else if (r.result == HistoryResult::kFled) {
    ++place.fled;
  } else {
    // Both sides falling and a timeout count as lost too, so fought equals won + lost + fled.
    ++place.lost;
  }
  length_ms += r.length_ms;
  for (const MemberRecord& m : r.members) {
    MemberTotals& t = members[m.name.empty() ? "无名" : m.name];
    ++t.battles;
    if (won) ++t.won;
    t.dealt += m.dealt;
    t.taken += m.taken;
    t.healed += m.healed;
    t.kills += m.kills;
    if (m.fell) ++t.falls;
    // Rewards are matched by team row, since members sharing a name share one total.
    if (std::find(r.rewarded_rows.begin(), r.rewarded_rows.end(), m.row) != r.rewarded_rows.end())
      t.experience += r.experience;
    if (std::find(r.levelled_rows.begin(), r.levelled_rows.end(), m.row) != r.levelled_rows.end())
      ++t.level_ups;
  }
  // Strictly greater keeps the earlier drop within a tier: after location 12, 19 changes nothing
  // but 20 does.
  if (r.drop == "taken" && (best_drop.empty() || Tier(r.location) > Tier(best_drop_location))) {
    best_drop = r.drop_name;
    best_drop_location = r.location;
    best_drop_when = r.when;
  }
}

void LifetimeStats::AddDiamonds(const std::string& reason, int64_t amount) {
  if (amount > 0) diamonds_gained[reason] += amount;
  if (amount < 0) diamonds_spent[reason] -= amount;
}

LocationTotals LifetimeStats::Overall() const {
  LocationTotals all;
  for (const auto& [location, t] : locations) {
    all.fought += t.fought;
    all.won += t.won;
    all.lost += t.lost;
    all.fled += t.fled;
  }
  return all;
}

void BattleHistory::Add(BattleRecord record) {
  // Must precede the push, which moves the record's contents away.
  stats.Add(record);
  records.push_back(std::move(record));
  while (records.size() > static_cast<std::size_t>(kBattleHistoryLimit)) records.pop_front();
  changed = true;
}

}  // namespace tolvarn
