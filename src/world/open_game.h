// The start of a game from its folders, for the window and tolvarn-cli alike:
// the program configuration, the data files, the save with its version rules,
// the battle history, the new game's gift and the settings, in that order.
// What the player is to be told comes back as text; the window shows it in its
// boxes, tolvarn-cli writes it to standard error.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/game.h"
#include "persistence/game_folders.h"
#include "persistence/save.h"
#include "persistence/save_guard.h"

namespace tolvarn {

struct OpenGameOptions {
  // kReadOnly (the commands that only read): no file is moved, copied or
  // removed, and none is created.
  SaveAccess access = SaveAccess::kMayMoveFiles;
  // When set, data files whose sizes add up to anything else do not start
  // (the window checks the shipped files so). Unset, the data files must only
  // be present and well formed, so that modders can try edited content.
  std::optional<int64_t> shipped_data_total;
};

struct OpenedGame {
  // Why the game must not start: kDataErrorMessage (nothing of the player's
  // was read) or kTooNewMessage (the save is kept as it is; nothing after it
  // was read). "" when it may start.
  std::string fatal;
  // What the player is told, "" for nothing: the save's notice (a damaged
  // save set aside, a backup loaded, a failed copy before an upgrade) and the
  // battle history's (damaged lines skipped, the file kept aside).
  std::string save_notice;
  std::string history_notice;
  bool new_game = false;      // no save: a new game, which got its gift
  bool privileged = false;    // 新手/权限 >= 99: the game's values are set for it
  std::string settings_text;  // the decrypted settings, "" for the design values
  // The three save files as start-up left them: no save replaces one that
  // another program changed since without asking (save_guard.h).
  std::shared_ptr<SaveGuard> guard = std::make_shared<SaveGuard>();

  // The notices in the order they arose, empty ones left out.
  std::vector<std::string> Notices() const;
};

// Starts game on folders (folder: the player's files; read_only: the shipped
// ones, the player's folder when empty). The game's start values come first
// (the battle's pause and drop chance, the client version), then each step in
// turn; a fatal step ends the start there.
OpenedGame OpenGame(Game& game, const GameFolders& folders, const OpenGameOptions& options = {});

}  // namespace tolvarn
