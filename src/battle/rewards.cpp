#include "battle/rewards.h"

#include "battle/battlefield.h"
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
  int64_t enemy_levels = 0;
  for (int row = kEnemyBase; row < kBattlefieldRows; ++row)
    enemy_levels += IntCell(bf, row, "等级");
  Rewards rewards;
  rewards.experience = ExperienceGain(enemy_levels, location);
  for (int row = 0; row < kTeamRows; ++row) {
    if (!IsLiving(bf, row)) continue;
    rewards.rewarded_rows.push_back(row);
    int64_t experience = IntCell(bf, row, "经验") + rewards.experience;
    int64_t level = IntCell(bf, row, "等级");
    // Experience past the threshold is lost with the level-up.
    if (experience > 3 * level * level) {
      SetCell(bf, row, "经验", "0");
      SetIntCell(bf, row, "等级", level + 1);
      rewards.levelled_rows.push_back(row);
    } else {
      SetIntCell(bf, row, "经验", experience);
    }
  }
  if (location > InfoInt(game.info, kInfoStory)) SetInfoInt(game.info, kInfoStory, location);
  return rewards;
}

}  // namespace tolvarn
