/*
 * Opens the game against the expected data total and words the window's title.
 */
#include "shell/startup.h"

#include "data_totals.h"
#include "model/text.h"

namespace tolvarn {

StartupInputs ReadStartupInputs(Game& game) {
  OpenGameOptions options;
  options.shipped_data_total = ExpectedDataTotal();
  return OpenGame(game, {game.folder, game.read_only_folder}, options);
}

std::string WindowCaption(int client_version) {
  // Only the last digit follows the dot: 120 gives "Tolvarn12.0".
  return "Tolvarn" + Str(client_version / 10) + "." + Str(client_version % 10);
}

}  // namespace tolvarn
