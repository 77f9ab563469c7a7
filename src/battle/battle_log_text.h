// The battle log as text: one line an action (who acts with which skill on
// whom, hit or miss, damage or healing, critical, the statuses placed or
// ended, who fell), a line for the start and one for the end. Fed by the
// battle's events; the battle page shows these lines, the history keeps a
// digest of them and a replay writes them again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_view.h"
#include "model/tables.h"

namespace tolvarn {

class BattleLogText {
 public:
  void Prepared(const BattleSnapshot& snapshot, int location);
  void Acted(int actor_row);
  void Hit(const HitEvent& hit);
  void Fell(int row);
  // After an action: the statuses it placed and ended close its line.
  void Refreshed(const BattleSnapshot& snapshot);
  void Progress(const BattleSnapshot& snapshot);
  void Ended(const BattleSummary& summary);

  // The lines written since the last TakeLines (a new battle starts with
  // started_anew() true until the lines are taken).
  std::vector<std::string> TakeLines();
  const std::vector<std::string>& lines() const { return lines_; }
  bool started_anew() const { return started_anew_; }
  // Drops the older lines beyond keep (a whole battle at 跳过 in one step).
  void KeepLast(std::size_t keep);

 private:
  struct Entry {
    int actor = -1;
    std::string skill;
    std::vector<std::string> hits;
    std::vector<std::string> fallen;
  };
  std::string Name(int row) const;
  void Close(const BattleSnapshot* after);
  std::vector<std::string> StatusChanges(const BattleSnapshot& after) const;

  std::array<std::string, kBattlefieldRows> names_;
  std::optional<BattleSnapshot> before_;
  std::optional<Entry> entry_;
  std::vector<std::string> lines_;
  bool started_anew_ = false;
};

// The end line's word: "胜利", "失败", "逃跑" or "战斗超时，判负".
std::string BattleResultWord(const BattleSummary& summary);
// The whole name of a status from its tag (the first two characters of it).
std::string StatusNameOfTag(std::string_view tag);

// A digest of a battle's log lines (FNV-1a over the lines, each ended by '\n').
class LogDigest {
 public:
  void Add(std::string_view line);
  uint64_t value() const { return hash_; }
  int64_t lines() const { return lines_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
  int64_t lines_ = 0;
};

}  // namespace tolvarn
