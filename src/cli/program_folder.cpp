#include "cli/program_folder.h"

#include <system_error>

#include "persistence/battle_history_file.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/game_folders.h"
#include "persistence/program_config.h"
#include "persistence/save.h"
#include "persistence/user_folders.h"
#include "world/new_game.h"

namespace tolvarn::cli {

std::filesystem::path UserDataFolder() { return tolvarn::UserDataFolder(); }

std::filesystem::path ProgramFolder() {
  // Nothing is created: a command that only reads leaves no trace, and a
  // user data folder that does not exist yet holds a new game.
  return ChooseGameFolders(ExecutableFolder(), {}, UserDataFolder()).folder;
}

std::optional<FolderLock> LockForWriting(const std::filesystem::path& folder,
                                         std::string_view command, std::ostream& err) {
  FolderLock lock = FolderLock::TryLock(folder);
  if (lock.state() == FolderLock::State::kBusy) {
    err << command << ": " << folder.string()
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
  game.folder = folder;
  game.read_only_folder = FoldersFor(folder).read_only;
  ApplyProgramConfig(game, ReadProgramConfig(game));
  if (!LoadIntactDataCompendium(game)) {
    err << kDataErrorMessage << "\n";
    return false;
  }
  PendingSave pending = ReadPendingSave(folder, game.save_key_text, access);
  if (!pending.notice.empty()) err << pending.notice << "\n";
  if (LoadGame(game, pending.text).too_new) {
    err << kTooNewMessage << "\n";
    return false;
  }
  HistoryRead history = ReadBattleHistory(folder, access);
  if (!history.notice.empty()) err << history.notice << "\n";
  game.history = std::move(history.history);
  // Without a save a new game begins, as in the window.
  if (pending.text.empty()) StartNewGame(game);
  return true;
}

}  // namespace tolvarn::cli
