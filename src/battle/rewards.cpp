/*
 * Tells a won battle from the two sides' totals and writes its rewards straight into the
 * battlefield table and the story progress. GiveVictoryRewards does not test for victory, so the
 * caller must, and a second call would pay again.
 */
#include "battle/rewards.h"

#include "battle/battlefield.h"
#include "model/bounds.h"
#include "model/panel.h"
#include "model/saturating.h"
#include "model/stats.h"
#include "model/text.h"

namespace tolvarn {

bool IsVictory(int64_t player_total, int64_t enemy_total) {
  return player_total > 0 && enemy_total == 0;
}

bool IsVictory(const Table& battlefield) {
  return IsVictory(SideTotal(battlefield, true), SideTotal(battlefield, false));
}

int64_t ExperienceGain(int64_t enemy_levels, int location) {
  // 12 enemy levels at location 3 give trunc(7.2) + 1 = 8; the 1 keeps the gain above 0 when the
  // levels sum to 0.
  return SatAdd(Trunc(static_cast<double>(enemy_levels) * static_cast<double>(location) / 5.0), 1);
}

Rewards GiveVictoryRewards(Game& game, int location) {
  Table& bf = game.battlefield;
  const BattlefieldColumns& c = BattlefieldColumns::Of(bf);
  const int level_column = c.level, experience_column = c.experience, hp_column = c.hp;
  int64_t enemy_levels = 0;
  for (int row = kEnemyBase; row < kBattlefieldRows; ++row)
    enemy_levels = SatAdd(enemy_levels, ReadInt(bf.Cell(row, level_column)));
  Rewards rewards;
  rewards.experience = ExperienceGain(enemy_levels, location);
  for (int row = 0; row < kTeamRows; ++row) {
    if (ReadInt(bf.Cell(row, hp_column)) <= 0) continue;  // fallen or empty
    rewards.rewarded_rows.push_back(row);
    // Every living member gets the full gain, not a share. At level 2 the threshold is 12: a sum
    // of 12 is stored, 13 levels up.
    int64_t experience = SatAdd(ReadInt(bf.Cell(row, experience_column)), rewards.experience);
    int64_t level = ReadInt(bf.Cell(row, level_column));
    // Experience past the threshold is lost with the level-up. The highest
    // level a save holds is the last one gained.
    if (experience > NextLevelExperience(level)) {
      bf.SetCell(row, experience_column, "0");
      // Such a member stays in rewarded_rows but not in levelled_rows.
      if (level >= kMaxLevel) continue;
      bf.AssignInt(row, level_column, level + 1);
      rewards.levelled_rows.push_back(row);
    } else {
      bf.AssignInt(row, experience_column, experience);
    }
  }
  // Progress only moves forward; winning at an earlier location leaves it alone.
  if (location > InfoInt(game.info, kInfoStory)) SetInfoInt(game.info, kInfoStory, location);
  return rewards;
}

}  // namespace tolvarn
