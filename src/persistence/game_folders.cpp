#include "persistence/game_folders.h"

#include <system_error>

#include "persistence/data_files.h"
#include "persistence/file_system.h"
#include "persistence/files.h"

// The build tells where the share folder lies from the executable's; a build
// without an install layout uses the usual one.
#ifndef TOLVARN_SHARE_FROM_BIN
#define TOLVARN_SHARE_FROM_BIN "../share/tolvarn"
#endif

namespace tolvarn {
namespace fs = std::filesystem;

fs::path InstalledShareFolder(const fs::path& exe_folder) {
  return (exe_folder / TOLVARN_SHARE_FROM_BIN).lexically_normal();
}

bool HoldsDataFiles(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(GamePath(folder, kClassDataFile), ec) ||
         fs::is_regular_file(GamePath(folder, kSkillDataFile), ec);
}

GameFolders ChooseGameFolders(const fs::path& exe_folder, const fs::path& dir,
                              const fs::path& user_data) {
  const fs::path share = InstalledShareFolder(exe_folder);
  if (!dir.empty()) {
    // A second player's empty folder beside a portable game reads the game's
    // own files; with none anywhere the folder itself, so the start says so.
    if (HoldsDataFiles(dir)) return {dir, dir};
    if (HoldsDataFiles(share)) return {dir, share};
    if (HoldsDataFiles(exe_folder)) return {dir, exe_folder};
    return {dir, dir};
  }
  if (HoldsDataFiles(exe_folder)) {
    if (IsWritableFolder(exe_folder)) return {exe_folder, exe_folder};
    return {user_data, exe_folder};
  }
  if (HoldsDataFiles(share)) return {user_data, share};
  return {exe_folder, exe_folder};
}

std::string MissingFolderMessage(const fs::path& folder) {
  return "游戏文件夹“" + Utf8OfPath(folder) + "”不存在，游戏无法启动。";
}

OpenedFolders OpenGameFolders(const fs::path& exe_folder, const fs::path& dir,
                              const fs::path& user_data, const fs::path& user_cache) {
  OpenedFolders opened;
  std::error_code ec;
  if (!dir.empty() && !fs::is_directory(dir, ec)) {
    opened.refusal = MissingFolderMessage(dir);
    return opened;
  }
  opened.folders = ChooseGameFolders(exe_folder, dir, user_data);
  if (opened.folders.folder.empty()) {
    opened.refusal = std::string(kNoHomeMessage);
    return opened;
  }
  // Only the user data folder is ever made: an installed game's first start.
  if (dir.empty() && opened.folders.folder == user_data) fs::create_directories(user_data, ec);
  opened.lock = FolderLock::TryLock(opened.folders.folder);
  if (opened.lock.state() == FolderLock::State::kBusy) {
    opened.refusal = std::string(kFolderInUseMessage);
    return opened;
  }
  opened.picture_cache = opened.folders.folder;
  const bool installed = dir.empty() && opened.folders.folder == user_data;
  if (installed && !user_cache.empty()) {
    // A cache folder that cannot be made leaves the pictures with the player's files.
    fs::create_directories(user_cache, ec);
    if (fs::is_directory(user_cache, ec)) opened.picture_cache = user_cache;
  }
  return opened;
}

}  // namespace tolvarn
