// The tavern: eight recruits, one per base class, reseeded from the day of the
// last sign-in so that the offer changes once a day; hiring copies one into
// the roster.
#pragma once

#include <string>
#include <vector>

#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr int kRecruitCount = 8;
inline constexpr int kRosterLimit = 25;  // a roster with more rows than this is full

// Rebuilds the hire list and returns the lines of the tavern list (名称 per row).
std::vector<std::string> OpenTavernPage(Game& game);
// Replaces the hire list with the eight recruits of the sign-in day. Reseeds
// the game's generator, so every later draw follows from the sign-in day.
void GenerateHireList(Game& game);
// "雇佣": copies the selected recruit into the roster. True when hired.
bool HireSelected(Game& game, Dialogs& dialogs, int selected);

}  // namespace tolvarn
