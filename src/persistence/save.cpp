#include "persistence/save.h"

#include <array>
#include <ctime>
#include <limits>
#include <mutex>
#include <system_error>

#include "model/stats.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

// Saves from before version 1.3 get this many automatic battles as a gift.
constexpr int64_t kGiftBeforeVersion = 13;
constexpr int64_t kOldSaveGift = 500;
constexpr int64_t kPrivilegedStage = 99;

// The columns of the saved fields in a character table, looked up once per table.
using SavedColumns = std::array<int, kSavedCharacterFields.size()>;
SavedColumns SavedColumnsOf(const Table& table) {
  SavedColumns columns;
  for (std::size_t i = 0; i < columns.size(); ++i)
    columns[i] = table.FindColumn(kSavedCharacterFields[i]);
  return columns;
}

void AppendCharacterLine(const Table& table, const SavedColumns& columns, int row,
                         std::string& out) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i) out += '|';
    out += table.Cell(row, columns[i]);
  }
  out += "\r\n";
}

// Fields 1-7 need at least 7 fields, the eight slots at least 14 (the 15th,
// 项链, may be missing); a shorter line leaves the row's cells as they are.
void ReadCharacterLine(std::string_view line, const SavedColumns& columns, Table& table, int row) {
  std::vector<std::string> fields = Split(line, "|");
  if (fields.size() < 7) return;
  std::size_t last = fields.size() >= 14 ? columns.size() : 7;
  for (std::size_t i = 0; i < last && i < fields.size(); ++i)
    table.SetCell(row, columns[i], std::move(fields[i]));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  if (b > 0 && a > std::numeric_limits<int64_t>::max() - b)
    return std::numeric_limits<int64_t>::max();
  return a + b;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// Renames a damaged save to a name nothing writes to, so that the next save
// cannot overwrite what may still be rescued from it. The new file name, or
// "" when it could not be moved.
std::string SetAside(const std::filesystem::path& path) {
  std::string base = path.filename().string() + ".损坏-" + Timestamp();
  std::error_code ec;
  for (int attempt = 1; attempt < 100; ++attempt) {
    std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    std::filesystem::path target = path.parent_path() / name;
    if (std::filesystem::exists(target, ec) || ec) continue;
    std::filesystem::rename(path, target, ec);
    return ec ? std::string() : name;
  }
  return std::string();
}

std::string DecryptedFile(const std::filesystem::path& path, std::string_view key_text) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::string();
  return DecryptBytes(*bytes, key_text);
}

std::string SetAsideNotice(const std::filesystem::path& path) {
  std::string moved = SetAside(path);
  if (moved.empty())
    return "损坏的存档无法改名保留，请在下次保存之前自行备份“" + std::string(kSaveFile) + "”。";
  return "损坏的存档已改名为“" + moved + "”保留。";
}

}  // namespace

std::string_view SaveFileName(int mode) {
  switch (mode) {
    case 1:
      return kSaveFile;
    case 2:
      return kBackupFile;
    case 3:
      return kManualSaveFile;
    default:
      return {};
  }
}

SaveSnapshot TakeSnapshot(const Game& game) {
  return SaveSnapshot{game.roster, game.battlefield, game.info, game.items};
}

std::string BuildSaveText(const SaveSnapshot& snapshot) {
  std::string text;
  const SavedColumns roster_columns = SavedColumnsOf(snapshot.roster);
  for (int r = 0; r < snapshot.roster.RowCount(); ++r)
    AppendCharacterLine(snapshot.roster, roster_columns, r, text);
  text += '^';
  const SavedColumns team_columns = SavedColumnsOf(snapshot.battlefield);
  for (int r = 0; r < kTeamRows; ++r)
    AppendCharacterLine(snapshot.battlefield, team_columns, r, text);
  text += '^';
  for (int r = 0; r < snapshot.info.RowCount(); ++r) {
    text += snapshot.info.Cell(r, kInfoValueColumn);
    text += "\r\n";
  }
  text += '^';
  for (int r = 0; r < snapshot.items.RowCount(); ++r) {
    for (int c = 0; c < snapshot.items.ColumnCount(); ++c) {
      text += snapshot.items.Cell(r, c);
      text += '|';
    }
    text += "\r\n";
  }
  return text;
}

bool SaveGame(Game& game, int mode) {
  std::string_view name = SaveFileName(mode);
  if (name.empty()) return false;
  // Saves leave in the order their snapshots were taken, so an older picture
  // of the game never lands on top of a newer one.
  static std::mutex save_order;
  std::lock_guard<std::mutex> order_lock(save_order);
  SaveSnapshot snapshot;
  std::filesystem::path folder;
  std::string key_text;
  {
    std::lock_guard<std::mutex> lock(game.mutex);
    snapshot = TakeSnapshot(game);
    folder = game.folder;
    key_text = game.save_key_text;
  }
  // A text GBK cannot hold would come back damaged: keep the old file instead.
  std::optional<std::string> bytes = Utf8ToGbk(BuildSaveText(snapshot));
  if (!bytes) return false;
  return static_cast<bool>(WriteFileAtomic(GamePath(folder, name), EncryptBytes(*bytes, key_text)));
}

PendingSave ReadPendingSave(const std::filesystem::path& folder, std::string_view key_text) {
  PendingSave pending;
  const std::filesystem::path main_path = GamePath(folder, kSaveFile);
  std::error_code ec;
  if (!std::filesystem::exists(main_path, ec)) return pending;  // a new game
  std::string plain = DecryptedFile(main_path, key_text);
  if (!plain.empty()) {
    pending.text = GbkToUtf8(plain);
    return pending;
  }
  std::string backup = DecryptedFile(GamePath(folder, kBackupFile), key_text);
  if (!backup.empty()) {
    pending.text = GbkToUtf8(backup);
    pending.notice = "存档“" + std::string(kSaveFile) + "”已损坏，无法读取，已改为读取备份存档“" +
                     std::string(kBackupFile) + "”，最近一段时间的进度可能丢失。";
  } else {
    pending.notice = "存档“" + std::string(kSaveFile) + "”已损坏，无法读取，备份存档“" +
                     std::string(kBackupFile) + "”也无法使用，游戏将作为新游戏开始。";
  }
  pending.notice += SetAsideNotice(main_path);
  return pending;
}

LoadResult LoadGame(Game& game, std::string_view save_text) {
  LoadResult result;
  if (save_text.empty()) {
    result.new_game = true;
  } else {
    std::vector<std::string> blocks = Split(save_text, "^");
    if (!blocks[0].empty()) {
      const SavedColumns columns = SavedColumnsOf(game.roster);
      for (const std::string& line : SplitLines(blocks[0]))
        ReadCharacterLine(line, columns, game.roster, game.roster.AppendRow());
    }
    if (blocks.size() >= 2 && !blocks[1].empty()) {
      // Only the player's nine slots are saved; the enemy rows are the
      // battle's own and are never taken from a file.
      const SavedColumns columns = SavedColumnsOf(game.battlefield);
      int row = 0;
      for (const std::string& line : SplitLines(blocks[1])) {
        if (row >= kTeamRows) break;
        ReadCharacterLine(line, columns, game.battlefield, row++);
      }
    }
    if (blocks.size() >= 3) {
      std::vector<std::string> lines = SplitLines(blocks[2]);
      for (int r = 0; r < game.info.RowCount() && r < static_cast<int>(lines.size()); ++r)
        game.info.SetCell(r, kInfoValueColumn, std::move(lines[r]));
    }
    if (blocks.size() >= 4) {
      for (const std::string& line : SplitLines(blocks[3])) {
        int row = game.items.AppendRow();
        std::vector<std::string> fields = Split(line, "|");
        for (int c = 0; c < game.items.ColumnCount() && c < static_cast<int>(fields.size()); ++c)
          game.items.SetCell(row, c, std::move(fields[c]));
      }
    }
    int64_t version = InfoInt(game.info, kInfoVersion);
    if (version < kGiftBeforeVersion)
      SetInfoInt(game.info, kInfoAutoBattles,
                 SaturatingAdd(InfoInt(game.info, kInfoAutoBattles), kOldSaveGift));
    if (version > game.client_version) {
      result.too_new = true;
      return result;
    }
  }
  // A new game records its version at once, so its first save is never taken
  // for one from before 1.3.
  SetInfoInt(game.info, kInfoVersion, game.client_version);
  RefreshBaseStats(game);
  if (InfoInt(game.info, kInfoTutorial) >= kPrivilegedStage) {
    result.privileged = true;
    game.privileged_mode = true;
    game.battle_tick_delay = 1;
    game.drop_chance = 100;
  }
  return result;
}

}  // namespace tolvarn
