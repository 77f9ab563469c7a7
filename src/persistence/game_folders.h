// Which folders a game uses: the program folder of a portable game holds
// everything; an installed game reads its shipped files from the share folder
// and keeps the player's files in the per-user data folder.
#pragma once

#include <filesystem>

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
// files, and its own data files when it has them, else the installed ones.
// Without one, a writable executable folder that holds the data files is a
// portable game; otherwise the player's files go to user_data (created by the
// caller) and the shipped files come from the executable's folder when they
// are there, else from the share folder. With no data files anywhere the
// executable's folder is used, so that the start tells the player they are missing.
GameFolders ChooseGameFolders(const std::filesystem::path& exe_folder,
                              const std::filesystem::path& dir,
                              const std::filesystem::path& user_data);

}  // namespace tolvarn
