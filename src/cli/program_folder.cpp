#include "cli/program_folder.h"

#include <cstdlib>
#include <system_error>

#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/game_folders.h"
#include "persistence/program_config.h"
#include "persistence/save.h"
#include "world/new_game.h"

namespace tolvarn::cli {

namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

}  // namespace

std::filesystem::path UserDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (data_home != nullptr && std::filesystem::path(data_home).is_absolute()) {
    base = data_home;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
  }
  return base / "Tolvarn";
}

std::filesystem::path ProgramFolder() {
  const std::filesystem::path user_data = UserDataFolder();
  GameFolders folders = ChooseGameFolders(ExecutableFolder(), {}, user_data);
  if (folders.folder == user_data) {
    std::error_code ec;
    std::filesystem::create_directories(user_data, ec);
  }
  return folders.folder;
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
  // Without a save a new game begins, as in the window.
  if (pending.text.empty()) StartNewGame(game);
  return true;
}

}  // namespace tolvarn::cli
