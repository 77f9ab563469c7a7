#include "battle/rewards.h"

#include "battle/battlefield.h"
#include "model/stats.h"
#include "model/text.h"

namespace tolvarn {

bool IsVictory(const Table& battlefield) {
  return SideTotal(battlefield, true) > 0 && SideTotal(battlefield, false) == 0;
}

int64_t ExperienceGain(int64_t enemy_levels, int location) {
  return Trunc(static_cast<double>(enemy_levels) * static_cast<double>(location) / 5.0) + 1;
}

Rewards GiveVictoryRewards(Game& game, int location) {
  Table& bf = game.battlefield;
  const int level_column = bf.FindColumn("等级"), experience_column = bf.FindColumn("经验");
  const int hp_column = bf.FindColumn("当前血量");
  int64_t enemy_levels = 0;
  for (int row = kEnemyBase; row < kBattlefieldRows; ++row)
    enemy_levels += ReadInt(bf.Cell(row, level_column));
  Rewards rewards;
  rewards.experience = ExperienceGain(enemy_levels, location);
  for (int row = 0; row < kTeamRows; ++row) {
    if (ReadInt(bf.Cell(row, hp_column)) <= 0) continue;  // fallen or empty
    rewards.rewarded_rows.push_back(row);
    int64_t experience = ReadInt(bf.Cell(row, experience_column)) + rewards.experience;
    int64_t level = ReadInt(bf.Cell(row, level_column));
    // Experience past the threshold is lost with the level-up.
    if (experience > 3 * level * level) {
      bf.SetCell(row, experience_column, "0");
      bf.AssignInt(row, level_column, level + 1);
      rewards.levelled_rows.push_back(row);
    } else {
      bf.AssignInt(row, experience_column, experience);
    }
  }
  if (location > InfoInt(game.info, kInfoStory)) SetInfoInt(game.info, kInfoStory, location);
  return rewards;
}

}  // namespace tolvarn
