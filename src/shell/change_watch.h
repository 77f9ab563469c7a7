// What the window shows of the game, as stamps: each table's revision and the
// few values the status strip and the map page show. The window keeps the
// stamps it last showed and, after every action, tells its pages what moved.
#pragma once

#include <cstdint>

#include "model/game.h"
#include "model/tables.h"

namespace tolvarn {

struct ShownStamps {
  uint64_t roster = 0;
  uint64_t team = 0;  // the battlefield's rows 0-8 and the enemies of a battle
  uint64_t items = 0;
  uint64_t tavern = 0;
  int64_t copper = 0;
  int64_t diamonds = 0;
  int64_t auto_battles = 0;
  int64_t story = 0;  // the locations open on the map
};

inline ShownStamps StampsOf(const Game& game) {
  ShownStamps s;
  s.roster = game.roster.revision();
  s.team = game.battlefield.revision();
  s.items = game.items.revision();
  s.tavern = game.hire_list.revision();
  s.copper = InfoInt(game.info, kInfoCopper);
  s.diamonds = InfoInt(game.info, kInfoDiamonds);
  s.auto_battles = InfoInt(game.info, kInfoAutoBattles);
  s.story = InfoInt(game.info, kInfoStory);
  return s;
}

}  // namespace tolvarn
