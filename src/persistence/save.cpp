#include "persistence/save.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <system_error>

#include "model/bounds.h"
#include "model/saturating.h"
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
// The first `count` fields of a line (and whatever follows the last of them),
// so that a line of a million separators never becomes a million strings:
// the readers use no field past these.
std::string_view FirstFields(std::string_view line, char separator, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; seen < count; ++seen) {
    at = line.find(separator, at);
    if (at == std::string_view::npos) return line;
    ++at;
  }
  return line.substr(0, at - 1);
}

// More fields than any record has: the rest is dropped at once.
constexpr std::size_t kMaxLineFields = 32;
// 能力值 has 7 values, 技能等级 18; a longer list is cut to this many.
constexpr std::size_t kMaxListValues = 64;

void ReadCharacterLine(std::string_view line, const SavedColumns& columns, Table& table, int row) {
  std::vector<std::string> fields = Split(FirstFields(line, '|', kMaxLineFields), "|");
  if (fields.size() < 7) return;
  std::size_t last = fields.size() >= 14 ? columns.size() : 7;
  for (std::size_t i = 0; i < last && i < fields.size(); ++i)
    table.SetCell(row, columns[i], std::move(fields[i]));
}

struct Range {
  int64_t low, high;
};
constexpr Range kLevels{0, kMaxLevel};
constexpr Range kGrowth{-10000, 10000};
constexpr Range kSkillLevels{0, 10000};
constexpr Range kExperience{0, 1'000'000'000'000};
constexpr Range kItemNumbers{-1'000'000'000, 1'000'000'000};
constexpr Range kCounters{-1'000'000'000'000'000, 1'000'000'000'000'000};
constexpr Range kStory{0, 1'000'000};
constexpr Range kStages{-1'000'000, 1'000'000};

// A number held to its range; its text is kept when it is inside (or no
// number at all, which every rule reads as 0).
void ClampText(std::string& text, Range range) {
  if (text.empty()) return;
  const int64_t value = ToInt(text);
  if (value < range.low) text = Str(range.low);
  if (value > range.high) text = Str(range.high);
}

// Each ","-separated number of a list cell (能力值, 技能等级).
void ClampList(Table& table, int row, int column, Range range) {
  const std::string& cell = table.Cell(row, column);
  if (cell.empty()) return;
  const std::string_view kept = FirstFields(cell, ',', kMaxListValues);
  std::vector<std::string> parts = Split(kept, ",");
  bool changed = kept.size() != cell.size();
  for (std::string& part : parts) {
    const std::string before = part;
    ClampText(part, range);
    changed = changed || part != before;
  }
  if (changed) table.SetCell(row, column, Join(parts, ","));
}

void ClampCell(Table& table, int row, int column, Range range) {
  if (column < 0) return;
  std::string text = table.Cell(row, column);
  const std::string before = text;
  ClampText(text, range);
  if (text != before) table.SetCell(row, column, std::move(text));
}

// 人品 is two numbers, the luck gathered "。。" the luck gained: each is held to
// the item range and the separator stays, so the item can still be enhanced.
void ClampLuck(Table& table, int row, int column) {
  if (column < 0) return;
  constexpr std::string_view kSeparator = "。。";
  const std::string& cell = table.Cell(row, column);
  const std::size_t at = cell.find(kSeparator);
  if (at == std::string::npos) return ClampCell(table, row, column, kItemNumbers);
  std::string gathered = cell.substr(0, at), gain = cell.substr(at + kSeparator.size());
  ClampText(gathered, kItemNumbers);
  ClampText(gain, kItemNumbers);
  std::string text = gathered + std::string(kSeparator) + gain;
  if (text != cell) table.SetCell(row, column, std::move(text));
}

// An equipped item is its item line joined by ",": level at 1, the bonuses at 3-10.
void ClampSlot(Table& table, int row, int column) {
  const std::string& cell = table.Cell(row, column);
  if (cell.empty()) return;
  const std::string_view kept = FirstFields(cell, ',', kMaxLineFields);
  std::vector<std::string> fields = Split(kept, ",");
  bool changed = kept.size() != cell.size();
  for (std::size_t i = 1; i < fields.size() && i <= 10; ++i) {
    if (i == 2) continue;
    const std::string before = fields[i];
    ClampText(fields[i], i == 1 ? kLevels : kItemNumbers);
    changed = changed || fields[i] != before;
  }
  if (changed) table.SetCell(row, column, Join(fields, ","));
}

void ClampCharacters(Table& table, int rows) {
  const int level = table.FindColumn("等级");
  const int growth = table.FindColumn("能力值");
  const int skills = table.FindColumn("技能等级");
  const int experience = table.FindColumn("经验");
  std::vector<int> slots;
  for (std::string_view slot : kSlotColumns) slots.push_back(table.FindColumn(slot));
  for (int r = 0; r < rows; ++r) {
    ClampCell(table, r, level, kLevels);
    if (growth >= 0) ClampList(table, r, growth, kGrowth);
    if (skills >= 0) ClampList(table, r, skills, kSkillLevels);
    ClampCell(table, r, experience, kExperience);
    for (int slot : slots)
      if (slot >= 0) ClampSlot(table, r, slot);
  }
}

// Counts the "\n" line breaks of a block, stopping once past the cap.
bool LinesWithin(std::string_view block, int cap) {
  int lines = 0;
  for (char c : block)
    if (c == '\n' && ++lines > cap) return false;
  return true;
}

// A line that fills a character's record and names them.
bool IsNamedCharacterLine(std::string_view line) {
  const std::vector<std::string> fields = Split(FirstFields(line, '|', 8), "|");
  return fields.size() >= 7 && !fields[0].empty();
}

// Renames a damaged save so that the next save cannot overwrite what may still
// be rescued from it. The new file name, or "" when it could not be moved.
std::string SetAside(const std::filesystem::path& path) {
  const std::string name = FreeNameBeside(path, ".损坏-");
  if (name.empty()) return name;
  std::error_code ec;
  std::filesystem::rename(path, path.parent_path() / PathOfUtf8(name), ec);
  return ec ? std::string() : name;
}

// Keeps a copy of a save that loads only in part under a set-aside name; the
// original stays where it is until the next save replaces it. The copy's name, or "".
std::string CopyAside(const std::filesystem::path& path, std::string_view bytes) {
  const std::string name = FreeNameBeside(path, ".损坏-");
  if (name.empty() || !WriteFileAtomic(path.parent_path() / PathOfUtf8(name), bytes))
    return std::string();
  return name;
}

// The decrypted bytes of a save, "" when it is missing, over the caps or does not decrypt.
std::string DecryptedFile(const std::filesystem::path& path, std::string_view key_text) {
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxSaveBytes);
  if (!bytes) return std::string();
  std::string plain = DecryptBytes(*bytes, key_text);
  if (!SaveTextWithinBounds(plain)) return std::string();
  return plain;
}

std::string SetAsideNotice(const std::filesystem::path& path, SaveAccess access) {
  const std::string name = Utf8OfPath(path.filename());
  if (access == SaveAccess::kReadOnly) return "“" + name + "”未作改动。";
  std::string moved = SetAside(path);
  if (moved.empty()) return "损坏的存档无法改名保留，请在下次保存之前自行备份“" + name + "”。";
  return "损坏的存档已改名为“" + moved + "”保留。";
}

// The text of a save that decrypted; for one with bytes that are no GBK, a
// notice naming the file and, unless read-only, a copy of it kept aside.
std::string DecodedSave(const std::filesystem::path& path, std::string_view plain,
                        SaveAccess access, std::string& notice) {
  DecodedGbk decoded = DecodeGbk(plain);
  if (!decoded.damaged) return std::move(decoded.text);
  const std::string name = Utf8OfPath(path.filename());
  notice +=
      "存档“" + name + "”有部分内容已损坏，无法识别的文字已用“?”代替，请检查佣兵和装备的名称。";
  if (access == SaveAccess::kMayMoveFiles) {
    std::optional<std::string> bytes = ReadWholeFile(path, kMaxSaveBytes);
    std::string copy = bytes ? CopyAside(path, *bytes) : std::string();
    notice += copy.empty() ? "原文件无法另存，请在下次保存之前自行备份“" + name + "”。"
                           : "原文件已另存为“" + copy + "”。";
  }
  return std::move(decoded.text);
}

// The generations in backups/: "<YYYYMMDD-HHMMSS>.edb", "<YYYYMMDD-HHMMSS>-升级前.edb" and
// "<YYYYMMDD-HHMMSS>-导入前.edb".
enum class Generation { kNone, kAutomatic, kUpgrade, kImport };
constexpr std::size_t kStampLength = 15;  // "20270102-161134"
// More than the folder keeps: the rest is not looked at (a folder the player
// filled with names like ours never makes a start read them all).
constexpr std::size_t kMaxGenerationsTried = 16;

Generation KindOfGeneration(std::string_view name) {
  if (name.size() < kStampLength) return Generation::kNone;
  for (std::size_t i = 0; i < kStampLength; ++i) {
    const bool dash = i == 8;
    if (dash ? name[i] != '-' : (name[i] < '0' || name[i] > '9')) return Generation::kNone;
  }
  const std::string_view rest = name.substr(kStampLength);
  if (rest == ".edb") return Generation::kAutomatic;
  if (rest.starts_with(kUpgradeSuffix) && rest.substr(kUpgradeSuffix.size()) == ".edb")
    return Generation::kUpgrade;
  if (rest.starts_with(kImportSuffix) && rest.substr(kImportSuffix.size()) == ".edb")
    return Generation::kImport;
  return Generation::kNone;
}

// The generations of a kind (kNone: of both) that are regular files, oldest first
// (by name, which is by date). Links and anything else are not ours and stay.
std::vector<std::string> GenerationNames(const std::filesystem::path& folder, Generation kind) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string name = Utf8OfPath(it->path().filename());
    const Generation found = KindOfGeneration(name);
    if (found == Generation::kNone || (kind != Generation::kNone && found != kind)) continue;
    std::error_code entry_ec;
    if (!it->is_symlink(entry_ec) && it->is_regular_file(entry_ec))
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Keeps the newest `keep` generations of a kind.
void PruneGenerations(const std::filesystem::path& folder, Generation kind, int keep) {
  const std::vector<std::string> names = GenerationNames(folder, kind);
  std::error_code ec;
  for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < names.size(); ++i)
    std::filesystem::remove(folder / PathOfUtf8(names[i]), ec);
}

// "20270102-161134…" as the player reads a date: "2027-01-02 16:11:34".
std::string GenerationDate(std::string_view name) {
  const std::string_view d = name.substr(0, kStampLength);
  return std::string(d.substr(0, 4)) + "-" + std::string(d.substr(4, 2)) + "-" +
         std::string(d.substr(6, 2)) + " " + std::string(d.substr(9, 2)) + ":" +
         std::string(d.substr(11, 2)) + ":" + std::string(d.substr(13, 2));
}

// The backups folder, made when missing; a link or a file in its place is
// refused, so neither a write nor the pruning ever lands anywhere else.
WriteResult EnsureBackupFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::symlink_status(folder, ec);
  if (!std::filesystem::exists(status)) {
    if (!std::filesystem::create_directory(folder, ec) && ec)
      return WriteFailed(WriteErrorReason(ec.value()));
    status = std::filesystem::symlink_status(folder, ec);
  }
  if (!std::filesystem::is_directory(status))
    return WriteFailed("“" + std::string(kBackupFolder) + "”不是普通文件夹");
  return WriteSucceeded();
}

WriteResult WriteGeneration(const BuiltSave& save) {
  const std::filesystem::path folder = save.path.parent_path();
  if (WriteResult ready = EnsureBackupFolder(folder); !ready) return ready;
  if (WriteResult written = WriteFileAtomic(save.path, save.bytes); !written) return written;
  const Generation kind = KindOfGeneration(Utf8OfPath(save.path.filename()));
  if (kind == Generation::kUpgrade) {
    PruneGenerations(folder, Generation::kUpgrade, kKeptUpgradeCopies);
  } else if (kind == Generation::kImport) {
    PruneGenerations(folder, Generation::kImport, kKeptImportCopies);
  } else {
    PruneGenerations(folder, Generation::kAutomatic, kKeptGenerations);
  }
  return WriteSucceeded();
}

// The 版本号 a save text holds (the info block's line of that row), 0 when none.
int64_t SavedVersion(std::string_view text) {
  std::size_t at = 0;
  for (int block = 0; block < 2; ++block) {
    at = text.find('^', at);
    if (at == std::string_view::npos) return 0;
    ++at;
  }
  std::string_view info = text.substr(at);
  info = info.substr(0, info.find('^'));
  for (int line = 0; line < kInfoVersion; ++line) {
    const std::size_t end = info.find("\r\n");
    if (end == std::string_view::npos) return 0;
    info.remove_prefix(end + 2);
  }
  return ToInt(info.substr(0, info.find("\r\n")));
}

// Before a save from an older version is loaded (and so upgraded at its next
// write), a copy of it as it was goes to backups/. "" when kept, else what to tell.
std::string KeepUpgradeCopy(const std::filesystem::path& folder,
                            const std::filesystem::path& loaded) {
  BuiltSave copy;
  copy.generation = true;
  copy.path = GamePath(GamePath(folder, kBackupFolder),
                       FileTimestamp() + std::string(kUpgradeSuffix) + ".edb");
  std::optional<std::string> bytes = ReadWholeFile(loaded, kMaxSaveBytes);
  WriteResult written = bytes ? (copy.bytes = std::move(*bytes), WriteSave(copy))
                              : WriteFailed("无法读取“" + Utf8OfPath(loaded.filename()) + "”");
  if (written) return std::string();
  return "存档来自旧版本，升级前的副本无法保存到“" + std::string(kBackupFolder) + "”（" +
         written.reason + "），请在下次保存之前自行备份“" + Utf8OfPath(loaded.filename()) + "”。";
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

std::string BuildSaveText(const Game& game) {
  std::string text;
  const SavedColumns roster_columns = SavedColumnsOf(game.roster);
  for (int r = 0; r < game.roster.RowCount(); ++r)
    AppendCharacterLine(game.roster, roster_columns, r, text);
  text += '^';
  const SavedColumns team_columns = SavedColumnsOf(game.battlefield);
  for (int r = 0; r < kTeamRows; ++r) AppendCharacterLine(game.battlefield, team_columns, r, text);
  text += '^';
  for (int r = 0; r < game.info.RowCount(); ++r) {
    text += game.info.Cell(r, kInfoValueColumn);
    text += "\r\n";
  }
  text += '^';
  for (int r = 0; r < game.items.RowCount(); ++r) {
    for (int c = 0; c < game.items.ColumnCount(); ++c) {
      text += game.items.Cell(r, c);
      text += '|';
    }
    text += "\r\n";
  }
  return text;
}

BuiltSave BuildSave(const Game& game, int mode) {
  BuiltSave save;
  save.mode = mode;
  save.file = std::string(SaveFileName(mode));
  if (save.file.empty()) {
    save.failure = "没有这种存档";
    return save;
  }
  save.path = GamePath(game.folder, save.file);
  std::optional<std::string> bytes = Utf8ToGbk(BuildSaveText(game));
  if (!bytes) {
    save.failure = std::string(kUnstorableTextReason);
    return save;
  }
  // What the next start would set aside as damaged is never written.
  if (!SaveFitsLoadCaps(*bytes)) {
    save.failure = std::string(kSaveTooLargeReason);
    return save;
  }
  save.bytes = EncryptBytes(*bytes, game.save_key_text);
  return save;
}

BuiltSave BackupGeneration(const BuiltSave& backup, std::time_t when) {
  BuiltSave generation = backup;
  generation.generation = true;
  const std::string name = FileTimestamp(when) + ".edb";
  generation.path = GamePath(GamePath(backup.path.parent_path(), kBackupFolder), name);
  generation.file = std::string(kBackupFolder) + "/" + name;
  return generation;
}

WriteResult WriteSave(const BuiltSave& save) {
  if (!save.failure.empty()) return WriteFailed(save.failure);
  if (save.generation) return WriteGeneration(save);
  return WriteFileAtomic(save.path, save.bytes);
}

WriteResult SaveGameNow(const Game& game, int mode) {
  const BuiltSave save = BuildSave(game, mode);
  WriteResult written = WriteSave(save);
  if (mode != 2 || !written) return written;
  return WriteSave(BackupGeneration(save, std::time(nullptr)));
}

bool SaveFitsLoadCaps(std::string_view plain) {
  // The cipher's frame: four bytes of length, the text, zeros up to a multiple of 8.
  const std::uintmax_t framed = (4 + static_cast<std::uintmax_t>(plain.size()) + 7) / 8 * 8;
  return framed <= kMaxSaveBytes && SaveTextWithinBounds(plain);
}

bool SaveTextWithinBounds(std::string_view plain) {
  const std::size_t team = plain.find('^');
  if (!LinesWithin(plain.substr(0, team), kMaxRosterLines)) return false;
  if (team == std::string_view::npos) return true;
  std::size_t items = team;
  for (int block = 1; block < 3 && items != std::string_view::npos; ++block)
    items = plain.find('^', items + 1);
  // The team and info blocks have fixed lengths; the item block is the long one.
  const std::string_view middle =
      plain.substr(team, items == std::string_view::npos ? std::string_view::npos : items - team);
  if (!LinesWithin(middle, kMaxRosterLines)) return false;
  return items == std::string_view::npos || LinesWithin(plain.substr(items), kMaxItemLines);
}

PendingSave ReadPendingSave(const std::filesystem::path& folder, std::string_view key_text,
                            SaveAccess access) {
  PendingSave pending;
  // Start-up reads the save before anything writes: the moment to sweep up
  // what a killed write left behind.
  if (access == SaveAccess::kMayMoveFiles) RemoveTemporaryLeftovers(folder);
  const std::filesystem::path main_path = GamePath(folder, kSaveFile);
  const std::filesystem::path backup_path = GamePath(folder, kBackupFile);
  std::error_code ec;
  const bool main_exists = std::filesystem::exists(std::filesystem::symlink_status(main_path, ec));
  const bool backup_exists =
      std::filesystem::exists(std::filesystem::symlink_status(backup_path, ec));
  const std::string main_name(kSaveFile), backup_name(kBackupFile);
  std::filesystem::path loaded;  // the file the text came from
  std::string plain = main_exists ? DecryptedFile(main_path, key_text) : std::string();
  if (!plain.empty()) {
    loaded = main_path;
  } else if (!main_exists && !backup_exists) {
    return pending;  // a new game
  } else if (std::string backup =
                 backup_exists ? DecryptedFile(backup_path, key_text) : std::string();
             !backup.empty()) {
    // Without this the empty game's first saves would overwrite the backup.
    pending.notice = main_exists ? "存档“" + main_name + "”已损坏，无法读取，已改为读取备份存档“" +
                                       backup_name + "”，最近一段时间的进度可能丢失。"
                                 : "存档“" + main_name + "”不存在，已改为读取备份存档“" +
                                       backup_name + "”，最近一段时间的进度可能丢失。";
    if (main_exists) pending.notice += SetAsideNotice(main_path, access);
    plain = std::move(backup);
    loaded = backup_path;
  } else {
    pending.notice =
        main_exists
            ? "存档“" + main_name + "”已损坏，无法读取，备份存档“" + backup_name + "”也无法使用，"
            : "存档“" + main_name + "”不存在，备份存档“" + backup_name + "”已损坏，无法读取，";
    // The newest generation that reads; a damaged one is told and left as it is.
    const std::filesystem::path generations = GamePath(folder, kBackupFolder);
    std::vector<std::string> names = GenerationNames(generations, Generation::kNone);
    for (std::size_t tried = 0; tried < kMaxGenerationsTried && !names.empty(); ++tried) {
      const std::string name = std::move(names.back());
      names.pop_back();
      const std::string shown = std::string(kBackupFolder) + "/" + name;
      plain = DecryptedFile(generations / PathOfUtf8(name), key_text);
      if (!plain.empty()) {
        pending.notice +=
            "已改为读取" + GenerationDate(name) + "的备份“" + shown + "”，这之后的进度已丢失。";
        loaded = generations / PathOfUtf8(name);
        break;
      }
      pending.notice += "备份“" + shown + "”已损坏，已跳过；";
    }
    if (loaded.empty()) pending.notice += "游戏将作为新游戏开始。";
    if (main_exists) pending.notice += SetAsideNotice(main_path, access);
    if (backup_exists) pending.notice += SetAsideNotice(backup_path, access);
    if (loaded.empty()) return pending;
  }
  pending.text = DecodedSave(loaded, plain, access, pending.notice);
  if (access == SaveAccess::kMayMoveFiles && SavedVersion(pending.text) < kClientVersion)
    pending.notice += KeepUpgradeCopy(folder, loaded);
  return pending;
}

void ClampSavedNumbers(Game& game) {
  ClampCharacters(game.roster, game.roster.RowCount());
  ClampCharacters(game.battlefield, std::min(kTeamRows, game.battlefield.RowCount()));
  const std::array<std::pair<std::string_view, Range>, 9> kItemRanges = {
      {{"等级", kLevels},
       {"血量", kItemNumbers},
       {"攻击", kItemNumbers},
       {"防御", kItemNumbers},
       {"命中", kItemNumbers},
       {"闪避", kItemNumbers},
       {"速度", kItemNumbers},
       {"暴击率", kItemNumbers},
       {"暴击伤害", kItemNumbers}}};
  for (const auto& [header, range] : kItemRanges) {
    const int column = game.items.FindColumn(header);
    for (int r = 0; r < game.items.RowCount(); ++r) ClampCell(game.items, r, column, range);
  }
  const int luck = game.items.ColumnOrMinus("人品");
  for (int r = 0; r < game.items.RowCount(); ++r) ClampLuck(game.items, r, luck);
  const int strength = game.items.FindColumn("强化");
  for (int r = 0; r < game.items.RowCount(); ++r) ClampCell(game.items, r, strength, kItemNumbers);
  const std::array<std::pair<InfoRow, Range>, 7> kInfoRanges = {{{kInfoCopper, kCounters},
                                                                 {kInfoDiamonds, kCounters},
                                                                 {kInfoStory, kStory},
                                                                 {kInfoTutorial, kStages},
                                                                 {kInfoSignIn, kCounters},
                                                                 {kInfoAutoBattles, kCounters},
                                                                 {kInfoVersion, kStages}}};
  for (const auto& [row, range] : kInfoRanges)
    if (row < game.info.RowCount()) ClampCell(game.info, row, kInfoValueColumn, range);
}

LoadResult LoadGame(Game& game, std::string_view save_text) {
  LoadResult result;
  if (save_text.empty()) {
    result.new_game = true;
  } else {
    std::vector<std::string> blocks = Split(save_text, "^");
    const SavedColumns roster_columns = SavedColumnsOf(game.roster);
    if (!blocks[0].empty()) {
      for (const std::string& line : SplitLines(blocks[0])) {
        if (game.roster.RowCount() >= kMaxRosterLines) break;
        ReadCharacterLine(line, roster_columns, game.roster, game.roster.AppendRow());
      }
    }
    if (blocks.size() >= 2 && !blocks[1].empty()) {
      // Only the player's nine slots are saved; the enemy rows are the
      // battle's own and are never taken from a file.
      const SavedColumns columns = SavedColumnsOf(game.battlefield);
      int row = 0;
      for (const std::string& line : SplitLines(blocks[1])) {
        if (row < kTeamRows) {
          ReadCharacterLine(line, columns, game.battlefield, row++);
        } else if (IsNamedCharacterLine(line) && game.roster.RowCount() < kMaxRosterLines) {
          // A member past the nine slots has no place in the team; the roster keeps them.
          ReadCharacterLine(line, roster_columns, game.roster, game.roster.AppendRow());
        }
      }
    }
    if (blocks.size() >= 3) {
      std::vector<std::string> lines = SplitLines(blocks[2]);
      for (int r = 0; r < game.info.RowCount() && r < static_cast<int>(lines.size()); ++r)
        game.info.SetCell(r, kInfoValueColumn, std::move(lines[static_cast<std::size_t>(r)]));
    }
    if (blocks.size() >= 4) {
      for (const std::string& line : SplitLines(blocks[3])) {
        if (game.items.RowCount() >= kMaxItemLines) break;
        int row = game.items.AppendRow();
        std::vector<std::string> fields = Split(FirstFields(line, '|', kMaxLineFields), "|");
        for (int c = 0; c < game.items.ColumnCount() && c < static_cast<int>(fields.size()); ++c)
          game.items.SetCell(row, c, std::move(fields[static_cast<std::size_t>(c)]));
      }
    }
    int64_t version = InfoInt(game.info, kInfoVersion);
    if (version < kGiftBeforeVersion)
      SetInfoInt(game.info, kInfoAutoBattles,
                 SatAdd(InfoInt(game.info, kInfoAutoBattles), kOldSaveGift));
    // After the gift, so that a counter at its bound stays there and the save
    // loads back to the same numbers.
    ClampSavedNumbers(game);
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
