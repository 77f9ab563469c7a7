// The battle history: the last battles fought, each with what it came to and
// everything needed to fight it again exactly (the generator and clock at its
// start, both sides, the options it read), and the lifetime statistics that
// outlive the history's bound. Kept in files of the game's own beside the save.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "model/tables.h"

namespace tolvarn {

inline constexpr int kBattleHistoryLimit = 500;
// The first 22 battlefield columns (名称 … 项链) are what a battle starts from.
inline constexpr int kRecordedColumns = 22;

// How a battle ended, as the history writes it.
enum class HistoryResult { kWon, kLost, kFled, kBothFell, kTimeout };

// What one team member did in one battle.
struct MemberRecord {
  int row = 0;
  std::string name;
  int64_t dealt = 0;   // damage of landed hits on enemies
  int64_t taken = 0;   // damage of landed hits on this member
  int64_t healed = 0;  // healing this member gave
  int64_t kills = 0;   // enemies that fell during this member's actions
  bool fell = false;
  bool operator==(const MemberRecord&) const = default;
};

struct BattleRecord {
  std::string when;    // local time of the battle's end, "YYYY-MM-DD HH:MM:SS"
  std::string source;  // "window" or "cli"
  int location = 0;
  HistoryResult result = HistoryResult::kLost;
  int64_t length_ms = 0;  // the pauses' sum: its length at 1×
  int64_t sweeps = 0;
  int64_t actions = 0;
  int64_t experience = 0;          // given to each rewarded member
  std::vector<int> rewarded_rows;  // team rows that got it
  std::vector<int> levelled_rows;  // team rows that gained a level
  bool story_advanced = false;
  std::string drop = "none";  // "none", "taken", "full" (list full), "left" (no pickup)
  std::string drop_name;      // the item taken
  std::vector<MemberRecord> members;

  // To fight it again: the generator and the battle's clock at its start,
  // the options and numbers it read, and both sides as they started.
  uint32_t rng_state = 0;
  uint32_t rng_counter = 0;
  uint32_t start_ticks = 0;
  int tick_delay = 120;
  int drop_chance = 5;
  bool auto_pickup = false;
  int items_before_drop = 0;
  // 显示技能效果 at the first hit, and the hits (counted from 1) before
  // which it was switched.
  bool effects_at_start = false;
  std::vector<int64_t> effect_switches;
  std::array<std::vector<std::string>, kBattlefieldRows> units;  // kRecordedColumns cells each
  uint64_t content_hash = 0;  // of the class and skill tables it was fought with
  uint64_t log_hash = 0;      // of its battle log
  int64_t log_lines = 0;

  bool operator==(const BattleRecord&) const = default;
};

// A member's figures over every recorded battle.
struct MemberTotals {
  int64_t battles = 0, won = 0;
  int64_t dealt = 0, taken = 0, healed = 0, kills = 0, falls = 0, experience = 0, level_ups = 0;
  bool operator==(const MemberTotals&) const = default;
};

struct LocationTotals {
  int64_t fought = 0, won = 0, lost = 0, fled = 0;
  bool operator==(const LocationTotals&) const = default;
};

// Lifetime figures: every battle recorded since the file began, and the
// diamonds gained and spent by source and sink.
struct LifetimeStats {
  std::map<int, LocationTotals> locations;
  std::map<std::string, MemberTotals> members;  // by name
  int64_t length_ms = 0;
  // The best drop: the highest tier taken (the location's tier), the first of it.
  std::string best_drop;
  int best_drop_location = 0;
  std::string best_drop_when;
  std::map<std::string, int64_t> diamonds_gained;  // by source
  std::map<std::string, int64_t> diamonds_spent;   // by sink
  bool operator==(const LifetimeStats&) const = default;

  void Add(const BattleRecord& record);
  void AddDiamonds(const std::string& reason, int64_t amount);
  LocationTotals Overall() const;
};

struct BattleHistory {
  std::deque<BattleRecord> records;  // oldest first
  LifetimeStats stats;
  // Set when a record was added or diamonds changed and the files were not written since.
  bool changed = false;

  // Appends the record (dropping the oldest past kBattleHistoryLimit) and counts it in.
  void Add(BattleRecord record);
};

std::string HistoryResultWord(HistoryResult result);  // "胜利" "失败" "逃跑" "同归于尽" "战斗超时"

}  // namespace tolvarn
