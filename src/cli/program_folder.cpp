#include "cli/program_folder.h"

#include <system_error>

#include "persistence/files.h"
#include "persistence/game_folders.h"
#include "persistence/save.h"
#include "persistence/user_folders.h"
#include "world/open_game.h"

namespace tolvarn::cli {

std::filesystem::path ProgramFolder() {
  // Nothing is created: a command that only reads leaves no trace, and a
  // user data folder that does not exist yet holds a new game.
  return ChooseGameFolders(ExecutableFolder(), {}, UserDataFolder()).folder;
}

std::optional<FolderLock> LockForWriting(const std::filesystem::path& folder,
                                         std::string_view command, std::ostream& err) {
  FolderLock lock = FolderLock::TryLock(folder);
  if (lock.state() == FolderLock::State::kBusy) {
    err << command << ": " << Utf8OfPath(folder)
        << " is in use by a running game window or another tolvarn-cli command (its lock file "
        << kFolderLockFile << " is held); nothing was changed. Close the game and try again.\n";
    return std::nullopt;
  }
  // A folder without a lock file of its own (read-only) cannot be written by
  // anyone: the write then says why.
  return lock;
}

GameFolders FoldersFor(const std::filesystem::path& folder) {
  return ChooseGameFolders(ExecutableFolder(), folder, {});
}

bool LoadProgramFolder(Game& game, const std::filesystem::path& folder, std::ostream& err,
                       SaveAccess access) {
  OpenGameOptions options;
  options.access = access;
  const OpenedGame opened = OpenGame(game, {folder, FoldersFor(folder).read_only}, options);
  for (const std::string& notice : opened.Notices()) err << notice << "\n";
  if (!opened.fatal.empty()) {
    err << opened.fatal << "\n";
    return false;
  }
  return true;
}

}  // namespace tolvarn::cli
