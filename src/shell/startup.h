// What the game reads before its window opens: the window's start-up load
// (OpenGame, world/open_game.h) with the window's check of the shipped data
// files. The window shows its notices and its fatal message in boxes.
#pragma once

#include <string>

#include "model/game.h"
#include "world/open_game.h"

namespace tolvarn {

using StartupInputs = OpenedGame;

// Opens the game on game.folder (and game.read_only_folder, when set): the
// program configuration, the data files (which must be the shipped ones), the
// save with its version rules, the history, the settings text, the save files
// remembered.
StartupInputs ReadStartupInputs(Game& game);

// "Tolvarn" followed by the version: 13 gives "Tolvarn1.3".
std::string WindowCaption(int client_version);

}  // namespace tolvarn
