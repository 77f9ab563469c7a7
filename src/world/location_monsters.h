// The monster groups of the fifty map locations: for each location the names
// that may stand in the enemy's front, middle and back line, as the content
// file (data/locations.csv) gives them.
#pragma once

#include "model/content.h"
#include "model/game.h"

namespace tolvarn {

// The lists of a location 1..50; nullptr outside that range or when the
// game's content holds no such location.
const LocationMonsters* MonstersAt(const Game& game, int location);

}  // namespace tolvarn
