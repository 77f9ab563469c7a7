// The program folder as the subcommands read it: the same start-up steps as the
// game's window, with messages going to standard error instead of boxes.
#pragma once

#include <filesystem>
#include <ostream>

#include "model/game.h"
#include "persistence/game_folders.h"
#include "persistence/save.h"

namespace tolvarn::cli {

// The per-user data folder of an installed game: "Tolvarn" under
// $XDG_DATA_HOME, or under ~/.local/share when that is unset or not absolute
// (the rule the window follows through Qt).
std::filesystem::path UserDataFolder();

// The folder tolvarn-cli works on without --dir: where the game keeps its
// files (the executable's folder of a portable game, else the user data folder).
std::filesystem::path ProgramFolder();

// The folders of a game told to work on folder (as with --dir): that folder
// for the player's files, and for the shipped ones too when it holds data
// files, else the installed game's share folder.
GameFolders FoldersFor(const std::filesystem::path& folder);

// Program config, data compendium, then the save with its version rules.
// False (after a message) when the game would close instead of starting. The
// data files must be present and well formed (DataFilesIntact) but may differ
// from the shipped ones, so that modders can try edited content. A folder
// without data files reads those of the installed game. With kReadOnly
// (commands that only read) no file is moved, copied or removed.
bool LoadProgramFolder(Game& game, const std::filesystem::path& folder, std::ostream& err,
                       SaveAccess access = SaveAccess::kMayMoveFiles);

}  // namespace tolvarn::cli
