/*
 * Credits the opening diamonds, after OpenGame has read the battle history.
 */
#include "world/new_game.h"

#include "economy/diamonds.h"

namespace tolvarn {

void StartNewGame(Game& game) { CreditDiamonds(game, kNewGameDiamonds, "新游戏"); }

}  // namespace tolvarn
