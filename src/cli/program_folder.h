// The program folder as the subcommands read it: the same start-up steps as the
// game's window, with messages going to standard error instead of boxes.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "model/game.h"
#include "persistence/folder_lock.h"
#include "persistence/game_folders.h"
#include "persistence/save.h"

namespace tolvarn::cli {

// The folder tolvarn-cli works on without --dir: where the game keeps its
// files (the executable's folder of a portable game, else the user data
// folder, persistence/user_folders.h). Nothing is created; the user data
// folder may not exist yet.
std::filesystem::path ProgramFolder();

// The lock a command that writes takes before it reads anything of folder
// (persistence/folder_lock.h). nullopt, after a message naming the reason,
// when a game window or another command holds it: the command then exits 1
// and changes nothing.
std::optional<FolderLock> LockForWriting(const std::filesystem::path& folder,
                                         std::string_view command, std::ostream& err);

// The folders of a game told to work on folder (as with --dir): that folder
// for the player's files, and for the shipped ones too when it holds data
// files, else the installed game's share folder.
GameFolders FoldersFor(const std::filesystem::path& folder);

// The window's start-up load (OpenGame, world/open_game.h) on folder, its
// notices and fatal message written to err, one a line. False when the game
// would close instead of starting. The data files must be present and well
// formed (DataFilesIntact) but may differ from the shipped ones, so that
// modders can try edited content. A folder without data files reads those of
// the installed game. With kReadOnly (commands that only read) no file is
// moved, copied or removed.
bool LoadProgramFolder(Game& game, const std::filesystem::path& folder, std::ostream& err,
                       SaveAccess access = SaveAccess::kMayMoveFiles);

}  // namespace tolvarn::cli
