// The battle history's two files of the game's own, beside the save: plain
// UTF-8 lines, written atomically with the save, bounded, and read back line
// by line, so a damaged line costs that line only.
//
// 战斗记录.txt: a first line "# Tolvarn 战斗记录 1", then one battle a line,
// oldest first, at most kBattleHistoryLimit: fields "key=value" separated by
// tabs (docs/battle-history.md lists them). 战绩统计.txt: a first line
// "# Tolvarn 战绩统计 1", then one figure a line, its kind first and its
// values after, separated by tabs. In both, a value escapes "\" "\t" "\n" "\r"
// "|" "^" as "\\" "\t" "\n" "\r" "\p" "\c".
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/battle_history.h"
#include "persistence/files.h"
#include "persistence/save.h"

namespace tolvarn {

inline constexpr std::string_view kHistoryFile = "战斗记录.txt";
inline constexpr std::string_view kStatsFile = "战绩统计.txt";
inline constexpr std::string_view kHistoryHeader = "# Tolvarn 战斗记录 1";
inline constexpr std::string_view kStatsHeader = "# Tolvarn 战绩统计 1";
// Far above 500 battles of nine members a side; a larger file is damaged.
inline constexpr std::uintmax_t kMaxHistoryBytes = 16u << 20;

std::string EscapeHistoryValue(std::string_view text);
std::string UnescapeHistoryValue(std::string_view text);

// One battle as its line (without the line break), and back (nullopt: damaged).
std::string FormatBattleRecord(const BattleRecord& record);
std::optional<BattleRecord> ParseBattleRecord(std::string_view line);

// The whole texts of the two files.
std::string FormatHistoryText(const BattleHistory& history);
std::string FormatStatsText(const LifetimeStats& stats);

struct HistoryRead {
  BattleHistory history;
  // What the player is told: "" when both files read whole (or are missing).
  std::string notice;
};
// Reads both files of the folder. Damaged lines are skipped and counted; a
// file with any damage is kept aside as "<file>.损坏-<date>-<time>" (not with
// kReadOnly) and the notice says so. A missing file is an empty history; a
// missing statistics file beside a history is counted up from the history.
HistoryRead ReadBattleHistory(const std::filesystem::path& folder,
                              SaveAccess access = SaveAccess::kMayMoveFiles);

// The two files, ready for the save's writer (mode 0: files of our own).
BuiltSave BuildHistoryFile(const std::filesystem::path& folder, const BattleHistory& history);
BuiltSave BuildStatsFile(const std::filesystem::path& folder, const BattleHistory& history);
// Writes both at once on the calling thread (tolvarn-cli); the first failure is the result.
WriteResult WriteBattleHistoryNow(const std::filesystem::path& folder,
                                  const BattleHistory& history);

}  // namespace tolvarn
