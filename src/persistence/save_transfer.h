// Saves a player can carry: the game written to a file of the player's
// choosing, and such a file taken back in place of the game. An import is
// read and checked as a start reads a save; the game it replaces is kept in
// backups/ first ("<YYYYMMDD-HHMMSS>-导入前.edb"), so nothing is lost.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "model/game.h"
#include "persistence/files.h"
#include "persistence/save.h"

namespace tolvarn {

// Writes the game's save (as "Tolvarn.edb" would hold it now) to target,
// atomically. Refused with a reason when the save cannot be built, when
// target is one of the game's own save files (their writes go through the
// window's own rules), or when the write fails.
WriteResult ExportSave(const Game& game, const std::filesystem::path& target);
// "存档已导出到“<target>”。" / "存档未能导出到“<target>”：<reason>。"
std::string ExportedMessage(const std::filesystem::path& target);
std::string ExportFailedMessage(const std::filesystem::path& target, const std::string& reason);

// A file checked for import: its save text, or why it is refused.
struct CheckedImport {
  std::string name;     // the file's name, as the player is told it
  std::string text;     // the decrypted save text (UTF-8); "" when refused
  std::string refusal;  // the whole message for the player; "" when it may be imported
};
// Reads and checks a file as a start reads a save: missing or unreadable,
// over the caps (kMaxSaveBytes and the line caps), not decrypting with the
// game's key (nor the built-in one, for a save from a game set up with
// another), holding bytes that are no GBK, or from a newer version
// (版本号 above game.client_version): each is refused with its reason.
// Reads nothing but the file and changes nothing.
CheckedImport CheckImportedSave(const Game& game, const std::filesystem::path& source);

// How the game's files are written (the window: through its writer and
// guard; tolvarn-cli and tests: WriteSave).
using SaveWrite = std::function<WriteResult(const BuiltSave&)>;

struct ImportResult {
  std::string refusal;  // told to the player; then the game is as it was
  std::string kept;     // where the game it replaced went: "backups/<…>-导入前.edb"
  LoadResult loaded;    // the load of the imported text
};
// Keeps the game as it is now in backups/ (a name of its own: a later second
// when one of that second is there), then replaces the tables with the
// checked text as a start loads it (the tables' start values first, then
// LoadGame; the pace and drop chance of a fresh start). Refused, with the
// game untouched, when the game cannot be kept or no battle may be running.
// The caller then saves the game (mode 1) and shows the tables again.
ImportResult ApplyImport(Game& game, const CheckedImport& checked, std::time_t when,
                         const SaveWrite& write = WriteSave);
// "已导入“<name>”。导入前的进度已保存为“<kept>”。"
std::string ImportedMessage(const CheckedImport& checked, const ImportResult& result);
// The player's question between the check and the apply.
std::string ImportQuestion(const CheckedImport& checked);

// The tables as a start finds them before its load: roster, team, items, the
// hire list and the counters at their start values; the pace, the drop chance
// and privileged mode as the start sets them; no location chosen.
void ResetGameTables(Game& game);

}  // namespace tolvarn
