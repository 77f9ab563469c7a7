// The save file: the text form of the roster, the team, the counters and the
// items, enciphered into one of three files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kSaveFile = "Tolvarn.edb";
inline constexpr std::string_view kBackupFile = "Tolvarn备份.edb";
inline constexpr std::string_view kManualSaveFile = "Tolvarn手动存档.edb";
inline constexpr std::string_view kTooNewMessage =
    "游戏端版本过低，读取存档失败。请更新游戏客户端！";

// A consistent copy of the four saved tables, taken under the game's lock.
struct SaveSnapshot {
  Table roster, battlefield, info, items;
};
SaveSnapshot TakeSnapshot(const Game& game);  // caller holds game.mutex
// The plain save text (UTF-8) of a snapshot.
std::string BuildSaveText(const SaveSnapshot& snapshot);

// The file of a save mode: 1 "Tolvarn.edb", 2 "Tolvarn备份.edb",
// 3 "Tolvarn手动存档.edb"; "" for any other mode.
std::string_view SaveFileName(int mode);

// Writes the file of the mode; any other mode writes nothing. Takes the lock for the snapshot
// itself (the caller must not hold it), enciphers and writes atomically outside it. True when
// written.
bool SaveGame(Game& game, int mode);

// What start-up reads before the window opens.
struct PendingSave {
  std::string text;    // decrypted save text (UTF-8), "" for a new game
  std::string notice;  // a message to show the player, or ""
};
// Reads "Tolvarn.edb"; when it exists but does not decrypt, reads the backup
// instead (and says so in notice). Either way the unreadable file is moved
// aside ("Tolvarn.edb.损坏-<date>-<time>") before anything can overwrite it,
// and notice says where it went. A missing file is a new game, no notice.
PendingSave ReadPendingSave(const std::filesystem::path& folder, std::string_view key_text);

struct LoadResult {
  bool too_new = false;     // show kTooNewMessage and close without saving
  bool new_game = false;    // the text was empty
  bool privileged = false;  // 新手/权限 >= 99
};
// Fills the tables from the save text, upgrades and checks the version,
// refreshes base stats, applies privileged mode to the game's values.
// Settings are applied separately (settings.h). Runs at start-up before any
// other thread touches the game (or with game.mutex held). An empty text is a
// new game: the tables keep their start values and 版本号 is recorded at once.
// When too_new is set the load stopped there: the caller shows kTooNewMessage
// and closes without saving.
LoadResult LoadGame(Game& game, std::string_view save_text);

}  // namespace tolvarn
