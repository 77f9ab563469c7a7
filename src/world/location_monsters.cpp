/*
 * Maps a 1-based location to the content's own entry, not a copy: location 50 reads index 49.
 */
#include "world/location_monsters.h"

namespace tolvarn {

const LocationMonsters* MonstersAt(const Game& game, int location) {
  const std::vector<LocationMonsters>& all = game.content.locations;
  if (location < 1 || location > kLocationCount || location > static_cast<int>(all.size()))
    return nullptr;
  return &all[static_cast<std::size_t>(location - 1)];
}

}  // namespace tolvarn
