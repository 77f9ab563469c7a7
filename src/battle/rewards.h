// What a won battle gives: experience and at most one level to every living
// team member, and the story progress.
#pragma once

#include <cstdint>
#include <vector>

#include "model/game.h"

namespace tolvarn {

// The team alive and every enemy line empty.
bool IsVictory(const Table& battlefield);
// The same from the two sides' totals (SideTotal).
bool IsVictory(int64_t player_total, int64_t enemy_total);

// trunc(enemy_levels × location / 5) + 1.
int64_t ExperienceGain(int64_t enemy_levels, int location);

struct Rewards {
  int64_t experience = 0;
  std::vector<int> rewarded_rows;
  std::vector<int> levelled_rows;
};
// Gives the experience of the enemies in rows 9-17 at location to the living
// team rows: a member whose 经验 then exceeds 3 × 等级² goes up one level and
// starts again at 0 (at kMaxLevel it only starts again). Raises 剧情 to the
// location.
Rewards GiveVictoryRewards(Game& game, int location);

}  // namespace tolvarn
