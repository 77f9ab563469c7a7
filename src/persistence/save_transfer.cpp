#include "persistence/save_transfer.h"

#include <system_error>

#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

// More seconds than two imports by hand ever come apart by: a name of an
// earlier import of the same second is never replaced.
constexpr int kGenerationTries = 60;

bool Taken(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Whether target names one of the game's own save files (or their backup generations' folder).
bool IsOwnSaveFile(const Game& game, const std::filesystem::path& target) {
  std::error_code ec;
  for (int mode = 1; mode <= 3; ++mode) {
    const std::filesystem::path own = GamePath(game.folder, SaveFileName(mode));
    if (std::filesystem::equivalent(own, target, ec) && !ec) return true;
    ec.clear();
    // A file not there yet: the same name in the same folder.
    if (target.filename() == own.filename() &&
        std::filesystem::equivalent(target.parent_path().empty() ? "." : target.parent_path(),
                                    game.folder, ec) &&
        !ec)
      return true;
    ec.clear();
  }
  return false;
}

std::string Refused(const std::string& name, std::string_view reason) {
  return "无法导入“" + name + "”：" + std::string(reason);
}

}  // namespace

WriteResult ExportSave(const Game& game, const std::filesystem::path& target) {
  if (IsOwnSaveFile(game, target)) return WriteFailed("这是游戏自己的存档文件，请另选一个文件");
  const BuiltSave save = BuildSave(game, 1);
  if (!save.failure.empty()) return WriteFailed(save.failure);
  return WriteFileAtomic(target, save.bytes);
}

std::string ExportedMessage(const std::filesystem::path& target) {
  return "存档已导出到“" + Utf8OfPath(target) + "”。";
}

std::string ExportFailedMessage(const std::filesystem::path& target, const std::string& reason) {
  return "存档未能导出到“" + Utf8OfPath(target) + "”：" + reason + "。";
}

CheckedImport CheckImportedSave(const Game& game, const std::filesystem::path& source) {
  CheckedImport checked;
  checked.name = Utf8OfPath(source.filename());
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(source, ec);
  if (!ec && size > kMaxSaveBytes) {
    checked.refusal = Refused(checked.name, std::string(kSaveTooLargeReason) + "。");
    return checked;
  }
  const std::optional<std::string> bytes = ReadWholeFile(source, kMaxSaveBytes);
  if (!bytes) {
    checked.refusal = Refused(checked.name, "文件不存在或无法读取。");
    return checked;
  }
  std::string plain = DecryptBytes(*bytes, game.save_key_text);
  if (plain.empty() && game.save_key_text != kDefaultSaveKeyText)
    plain = DecryptBytes(*bytes, kDefaultSaveKeyText);
  if (plain.empty()) {
    checked.refusal = Refused(checked.name, "存档已损坏，无法读取（或不是本游戏的存档）。");
    return checked;
  }
  if (!SaveTextWithinBounds(plain)) {
    checked.refusal = Refused(checked.name, std::string(kSaveTooLargeReason) + "。");
    return checked;
  }
  DecodedGbk decoded = DecodeGbk(plain);
  if (decoded.damaged) {
    // A start loads such a save with "?" in place of the damage; an import
    // has the game it would replace, so it takes only a whole one.
    checked.refusal = Refused(checked.name, "存档有部分内容已损坏，无法识别其中的文字。");
    return checked;
  }
  // Loaded as a start loads it, into tables of its own: the version rule.
  Game trial;
  trial.client_version = game.client_version;
  if (LoadGame(trial, decoded.text).too_new) {
    checked.refusal = Refused(checked.name, kTooNewMessage);
    return checked;
  }
  checked.text = std::move(decoded.text);
  return checked;
}

void ResetGameTables(Game& game) {
  game.roster = MakeRosterTable();
  game.battlefield = MakeBattlefieldTable();
  game.hire_list = MakeHireList();
  game.items = MakeItemTable();
  game.info = MakeInfoTable();
  game.battle_tick_delay = kBattleTickDelayMs;
  game.drop_chance = kDropChancePercent;
  game.privileged_mode = false;
  game.current_location = 0;
}

ImportResult ApplyImport(Game& game, const CheckedImport& checked, std::time_t when,
                         const SaveWrite& write) {
  ImportResult result;
  if (!checked.refusal.empty() || checked.text.empty()) {
    result.refusal =
        checked.refusal.empty() ? Refused(checked.name, "存档是空的。") : checked.refusal;
    return result;
  }
  if (game.battle_running) {
    result.refusal = Refused(checked.name, "战斗中不能导入存档。");
    return result;
  }
  // The game as it is now goes to backups/ before anything of it changes.
  BuiltSave kept = BuildSave(game, 1);
  if (!kept.failure.empty()) {
    result.refusal = Refused(checked.name, "当前的进度无法备份（" + kept.failure + "），未导入。");
    return result;
  }
  kept.mode = 0;
  kept.generation = true;
  const std::filesystem::path folder = GamePath(game.folder, kBackupFolder);
  for (int i = 0; i < kGenerationTries; ++i) {
    const std::string name = FileTimestamp(when + i) + std::string(kImportSuffix) + ".edb";
    kept.path = GamePath(folder, name);
    kept.file = std::string(kBackupFolder) + "/" + name;
    if (!Taken(kept.path)) break;
  }
  if (WriteResult written = write(kept); !written) {
    result.refusal = Refused(checked.name, "当前的进度无法保存到“" + std::string(kBackupFolder) +
                                               "”（" + written.reason + "），未导入。");
    return result;
  }
  result.kept = kept.file;
  ResetGameTables(game);
  result.loaded = LoadGame(game, checked.text);
  return result;
}

std::string ImportedMessage(const CheckedImport& checked, const ImportResult& result) {
  return "已导入“" + checked.name + "”。导入前的进度已保存为“" + result.kept + "”。";
}

std::string ImportQuestion(const CheckedImport& checked) {
  return "导入“" + checked.name + "”将替换当前的游戏，当前的进度会先保存到“" +
         std::string(kBackupFolder) + "”文件夹。确定导入吗？";
}

}  // namespace tolvarn
