#include "world/new_game.h"

#include "economy/diamonds.h"

namespace tolvarn {

void StartNewGame(Game& game) { CreditDiamonds(game, kNewGameDiamonds); }

}  // namespace tolvarn
