// Which folders a game uses: the program folder of a portable game holds
// everything; an installed game reads its shipped files from the share folder
// and keeps the player's files in the per-user data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/folder_lock.h"

namespace tolvarn {

struct GameFolders {
  std::filesystem::path folder;     // saves, settings, unpacked pictures
  std::filesystem::path read_only;  // data files, picture archive, skin, the shipped tolvarn.ini
};

// The share folder an installed executable in exe_folder reads from
// ("../share/tolvarn" beside "bin" by default).
std::filesystem::path InstalledShareFolder(const std::filesystem::path& exe_folder);

// Whether the folder holds a data file of the game (either of the two).
bool HoldsDataFiles(const std::filesystem::path& folder);

// The folders for a start. A named folder (--dir) always keeps the player's
// files, and its own data files when it has them, else the installed ones,
// else those of the executable's folder (a portable game).
// Without one, a writable executable folder that holds the data files is a
// portable game; otherwise the player's files go to user_data (created by the
// caller) and the shipped files come from the executable's folder when they
// are there, else from the share folder. With no data files anywhere the
// executable's folder is used, so that the start tells the player they are missing.
GameFolders ChooseGameFolders(const std::filesystem::path& exe_folder,
                              const std::filesystem::path& dir,
                              const std::filesystem::path& user_data);

// What a window's start says when it cannot use its folder.
inline constexpr std::string_view kFolderInUseMessage =
    "另一个游戏窗口（或命令）正在使用这个存档文件夹，请先关闭它。本窗口将关闭，不会写入任何文件。";
inline constexpr std::string_view kNoHomeMessage =
    "找不到用户文件夹（未设置 HOME），游戏无处保存，无法启动。";
// "游戏文件夹“<folder>”不存在，游戏无法启动。"
std::string MissingFolderMessage(const std::filesystem::path& folder);

// The folders of a window's start and the lock of the player's folder, held
// for the window's life. The folder named by --dir must exist (nothing is
// created for it); the user data folder of an installed game is created at
// its first start. refusal is the message when the game cannot start: a
// missing --dir folder, no home, or a folder another window or command holds
// (nothing is read or written then). A folder no lock file can be made in
// (read-only) starts unlocked: no other program can write it either, and each
// failed save says why.
// The folder that holds the unpacked pictures (pictures-cache/): an installed
// game's go to user_cache (made here, beside the lock of the player's
// folder), which the desktop may clear; a portable game and a named folder
// keep them beside the player's files. Empty when the game may not start.
struct OpenedFolders {
  GameFolders folders;
  FolderLock lock;
  std::string refusal;  // "" when the game may start
  std::filesystem::path picture_cache;
};
OpenedFolders OpenGameFolders(const std::filesystem::path& exe_folder,
                              const std::filesystem::path& dir,
                              const std::filesystem::path& user_data,
                              const std::filesystem::path& user_cache = {});

}  // namespace tolvarn
