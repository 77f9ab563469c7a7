// What a game without a save starts with. The window and tolvarn-cli both
// begin a new game here, so the two start the same.
#pragma once

#include "model/game.h"

namespace tolvarn {

// A new game's gift: 100 diamonds. Call once, when no save was loaded.
void StartNewGame(Game& game);

}  // namespace tolvarn
