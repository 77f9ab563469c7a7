// The monster groups of the fifty map locations: for each location the names
// that may stand in the enemy's front, middle and back line.
#pragma once

#include <string_view>

namespace tolvarn {

// Each list is monster names (ClassTable keys) joined by ",".
struct LocationMonsters {
  std::string_view front, middle, back;
};

inline constexpr int kLocationCount = 50;

// The lists of a location 1..50; nullptr outside that range.
const LocationMonsters* MonstersAt(int location);

}  // namespace tolvarn
