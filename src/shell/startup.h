// What the game reads before its window opens: the folder's configuration,
// the pending save and the settings text.
#pragma once

#include <memory>
#include <string>

#include "model/game.h"
#include "persistence/battle_history_file.h"
#include "persistence/save.h"
#include "persistence/save_guard.h"

namespace tolvarn {

struct StartupInputs {
  PendingSave pending;        // the save text, and a notice for the player or ""
  std::string settings_text;  // the decrypted settings, "" for the design values
  // The three save files as start-up left them: no save replaces one that
  // another program changed since without asking (save_guard.h).
  std::shared_ptr<SaveGuard> guard;
  // The battle history and its figures (files of the game's own), and a notice when damaged.
  HistoryRead history;
};

// Applies the program configuration of game.folder to the game, then reads the
// save and the settings with the key it names, and remembers the save files.
StartupInputs ReadStartupInputs(Game& game);

// "Tolvarn" followed by the version: 13 gives "Tolvarn1.3".
std::string WindowCaption(int client_version);

}  // namespace tolvarn
