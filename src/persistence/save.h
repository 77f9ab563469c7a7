// The save file: the text form of the roster, the team, the counters and the
// items, enciphered into one of three files.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/dialogs.h"
#include "model/game.h"
#include "persistence/files.h"

namespace tolvarn {

inline constexpr std::string_view kSaveFile = "Tolvarn.edb";
inline constexpr std::string_view kBackupFile = "Tolvarn备份.edb";
inline constexpr std::string_view kManualSaveFile = "Tolvarn手动存档.edb";
inline constexpr std::string_view kTooNewMessage =
    "游戏端版本过低，读取存档失败。请更新游戏客户端！";

// The plain save text (UTF-8) of the four saved tables.
std::string BuildSaveText(const Game& game);

// The save modes: the game's own save, the automatic backup, the copy the
// player asks for with 手动保存.
inline constexpr int kMainSaveMode = 1;
inline constexpr int kBackupSaveMode = 2;
inline constexpr int kManualSaveMode = 3;

// The file of a save mode: 1 "Tolvarn.edb", 2 "Tolvarn备份.edb",
// 3 "Tolvarn手动存档.edb"; "" for any other mode.
std::string_view SaveFileName(int mode);

// Why a save could not even be built: a text in the tables that GBK cannot
// hold would come back damaged, so the old file is kept instead.
inline constexpr std::string_view kUnstorableTextReason = "存档中有无法保存的文字";
// A save the next start would refuse as over its caps (kMaxSaveBytes and the
// line caps below) is never written: the old file is kept instead.
inline constexpr std::string_view kSaveTooLargeReason = "存档过大，超过了读取上限";

// The dated copies of the automatic backup, in a folder of their own beside
// the save: "backups/<YYYYMMDD-HHMMSS>.edb", the newest kKeptGenerations
// kept; and "backups/<YYYYMMDD-HHMMSS>-升级前.edb", the save as it was before
// the first start of a newer version upgraded it, the newest one kept. The
// names sort by date; a start whose save and backup are both damaged loads
// the newest one that reads.
inline constexpr std::string_view kBackupFolder = "backups";
inline constexpr std::string_view kUpgradeSuffix = "-升级前";
inline constexpr int kKeptGenerations = 5;
inline constexpr int kKeptUpgradeCopies = 1;
// "backups/<YYYYMMDD-HHMMSS>-导入前.edb": the game as it was before the
// player imported another save over it (save_transfer.h), the newest kept.
inline constexpr std::string_view kImportSuffix = "-导入前";
inline constexpr int kKeptImportCopies = 5;

// One save, ready to be written: built on the game thread, written anywhere.
struct BuiltSave {
  int mode = 0;
  std::string file;            // "Tolvarn.edb"
  std::filesystem::path path;  // where it goes
  std::string bytes;           // enciphered
  std::string failure;         // why it could not be built; "" when built
  bool asked = false;          // the player asked for it (the window answers every one)
  bool generation = false;     // a dated copy in backups/: the folder is kept to its bound
  // The player chose to replace a file changed on disk (save_guard.h).
  bool overwrite_changed = false;
};
// Builds the save of a mode from the tables: the text, GBK, the cipher. An
// unknown mode or an unstorable text gives failure.
BuiltSave BuildSave(const Game& game, int mode);
// The dated generation of a built automatic backup (mode 2): the same bytes,
// for "backups/<date and time of when>.edb"; its file is "backups/<name>".
BuiltSave BackupGeneration(const BuiltSave& backup, std::time_t when);
// Writes a built save atomically on the calling thread (or fails with the
// reason it could not be built). A generation is written only into a real
// folder (created when missing; a link or a file in its place is refused),
// and then the oldest generations past kKeptGenerations are removed.
WriteResult WriteSave(const BuiltSave& save);
// Builds and writes at once, on the calling thread: tolvarn-cli and tests;
// mode 2 writes its generation too (the first failure is the result). The
// window uses a SaveWriter (save_writer.h) instead.
WriteResult SaveGameNow(const Game& game, int mode);

// Bounds of a save. A real save is a few hundred KB at most; these are far
// above it, and keep a damaged or crafted file from taking the memory.
inline constexpr std::uintmax_t kMaxSaveBytes = 16u << 20;  // the enciphered file
inline constexpr int kMaxRosterLines = 10000;
inline constexpr int kMaxItemLines = 100000;
// Whether a decrypted save text stays within the line caps (a text over them
// is treated as damaged).
bool SaveTextWithinBounds(std::string_view plain);
// Whether a save of this plain (GBK) text loads back: its enciphered file is
// within kMaxSaveBytes and the text within the line caps. BuildSave refuses
// any other.
bool SaveFitsLoadCaps(std::string_view plain);

// Whether reading at start-up may move a damaged file aside. The read-only
// commands of tolvarn-cli never move or change a file.
enum class SaveAccess { kMayMoveFiles, kReadOnly };

// What start-up reads before the window opens.
struct PendingSave {
  std::string text;    // decrypted save text (UTF-8), "" for a new game
  std::string notice;  // a message to show the player, or ""
};
// Reads "Tolvarn.edb"; when it exists but does not decrypt (or is over a cap),
// reads the backup instead (and says so in notice). Either way the unreadable
// file is moved aside ("Tolvarn.edb.损坏-<date>-<time>") before anything can
// overwrite it, and notice says where it went; so is a damaged backup. With
// both unreadable (or the save missing and the backup unreadable) the newest
// generation in backups/ that reads is loaded and notice names it; a damaged
// generation is told and skipped, never moved. A save from an older version
// (版本号 below kClientVersion) is copied to backups/ before it is loaded, as
// the generation "-升级前" (unless read-only; a failed copy is told). A save that decrypts but
// holds bytes that are no GBK loads with each such byte read as "?", and a copy of the original is
// kept aside the same way. A missing save with a readable backup loads the backup (with a notice);
// with neither it is a new game, no notice. With kReadOnly nothing is moved or copied; otherwise it
// first removes the temporary files killed writes left in the folder (RemoveTemporaryLeftovers; the
// picture cache is swept by its unpacking).
PendingSave ReadPendingSave(const std::filesystem::path& folder, std::string_view key_text,
                            SaveAccess access = SaveAccess::kMayMoveFiles);

struct LoadResult {
  bool too_new = false;     // show kTooNewMessage and close without saving
  bool new_game = false;    // the text was empty
  bool privileged = false;  // 新手/权限 >= 99
};
// The ranges numbers from a save are held to (the rules' arithmetic saturates
// at the 64-bit limits besides, model/saturating.h): levels 0-10000, each growth
// value (能力值) -10000-10000, each skill level 0-10000, experience 0-10^12, item
// levels 0-10000 and every other item number (bonuses, each of 人品's two parts,
// 强化; in an equipment slot its bonuses) -10^9-10^9,
// the counters (铜, 钻, 签到, 战斗次数) -10^15-10^15, 剧情 0-10^6, 新手/权限 and
// 版本号 -10^6-10^6. A number inside its range keeps its text as written. The
// lists 能力值 and 技能等级 keep their first 64 values, an equipped item its first
// 32 fields (a record has 7 and 18, an item 17).
void ClampSavedNumbers(Game& game);

// Fills the tables from the save text, upgrades and checks the version,
// refreshes base stats, applies privileged mode to the game's values.
// Settings are applied separately (settings.h). An empty text is a
// new game: the tables keep their start values and 版本号 is recorded at once.
// Team lines past the nine slots join the roster; roster and item lines past
// their caps are dropped. Numbers are clamped (ClampSavedNumbers).
// When too_new is set the load stopped there: the caller shows kTooNewMessage
// and closes without saving.
LoadResult LoadGame(Game& game, std::string_view save_text);

}  // namespace tolvarn
