// Reading the battlefield table the way every battle rule does: its columns, which rows
// live, the lines and sides, a unit's maximum HP, the preparation, the status label.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_view.h"
#include "model/game.h"
#include "model/stats.h"

namespace tolvarn {

inline constexpr int kPlayerBase = 0;
inline constexpr int kEnemyBase = 9;
inline constexpr int kSideRows = 9;

inline bool IsPlayerRow(int row) { return row < kEnemyBase; }
inline int OwnBase(int row) { return IsPlayerRow(row) ? kPlayerBase : kEnemyBase; }
inline int OpposingBase(int row) { return IsPlayerRow(row) ? kEnemyBase : kPlayerBase; }

// The columns the battle reads and writes, found once for a table layout
// (Table::layout) and kept (per thread).
struct BattlefieldColumns {
  explicit BattlefieldColumns(const Table& battlefield);
  static const BattlefieldColumns& Of(const Table& battlefield);
  int name, level, class_name, sex, abilities, skill_levels, experience;
  int base_hp;                                       // 血量, the class's value
  int hp, progress, bonuses, buff, debuff;           // the battle's own columns
  std::array<int, 9> reset;                          // 名称 … 闪避, emptied after a battle
  SlotColumns equipment;                             // kSlotColumns
  std::array<int, kCharacterColumns.size()> record;  // the character record, in its order
};

int64_t CurrentHp(const Table& battlefield, int row);

int64_t Progress(const Table& battlefield, int row);
void SetProgress(Table& battlefield, int row, int64_t progress);

// First row of line 1, 2, 3 (player side, line 3 faces the enemy) or 7, 8, 9
// (enemy side, line 7 faces the player).
inline int LineFirstRow(int line) {
  return line <= 3 ? 3 * (line - 1) : kEnemyBase + 3 * (line - 7);
}
// Sum of 当前血量 over the line's three rows, 0 when that sum is negative.
int64_t LineHp(const Table& battlefield, int line);
// Lines 1-3 for the player side, 7-9 for the enemy side.
int64_t SideTotal(const Table& battlefield, bool player_side);

// The values the row fights with: ComputeEffectiveStats over the equipment
// sums stored at preparation in its 战场属性.
EffectiveStats EffectiveStatsOf(const Game& game, int row);
// LeveledStat(血量) + the equipment 血量.
int64_t MaxHp(const Game& game, int row);

// Clears every row's battle columns; a row with 血量 > 0 gets its equipment
// sums and starts at full HP. Empty positions keep "" everywhere.
void PrepareBattlefield(Game& game);

// The progress bar of a progress value: trunc(progress / 10), 0-100.
int ProgressBar(int64_t progress);
// The first two characters of every piece of BUFF + "," + DEBUFF, run together.
std::string StatusLabel(std::string_view buff, std::string_view debuff);
// Appends those of one cell's pieces (split at ",") to label.
void AppendStatusLabel(std::string& label, std::string_view cell);
// The same characters one tag a status entry, for the window to draw apart.
void AppendStatusTags(std::vector<std::string>& tags, std::string_view cell);

}  // namespace tolvarn
