/*
 * Checks that StartNewGame on a default Game sets the diamonds to 100 and leaves info, roster and
 * items otherwise equal to a default Game's.
 */
#include "world/new_game.h"

#include <gtest/gtest.h>

#include "model/tables.h"

namespace tolvarn {
namespace {

TEST(NewGameTest, BeginsWithAHundredDiamondsAndNothingElse) {
  Game game;
  StartNewGame(game);
  Game fresh;
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), 100);
  SetInfoInt(fresh.info, kInfoDiamonds, 100);
  EXPECT_EQ(game.info, fresh.info);
  EXPECT_EQ(game.roster, fresh.roster);
  EXPECT_EQ(game.items, fresh.items);
}

}  // namespace
}  // namespace tolvarn
