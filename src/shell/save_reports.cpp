#include "shell/save_reports.h"

#include <algorithm>

#include "persistence/save.h"
#include "persistence/settings.h"

namespace tolvarn {

std::string SaveFailureMessage(const std::string& file, const std::string& reason) {
  std::string message = "保存失败：" + file + "（" + reason + "）。";
  // A save over the load caps is the game's size, not the disk's.
  if (reason == kSaveTooLargeReason)
    return message + "原存档保持不变。请遣散一些佣兵或丢弃一些装备，游戏会继续定时保存。";
  // The settings are written only when asked; the game keeps saving itself.
  if (file != kSettingsFile) message += "进度仍在游戏中，游戏会继续定时保存；";
  return message + "请检查磁盘空间和文件夹的写入权限。";
}

namespace {

// The dated generations of the backup are one file to the player: a
// generation that writes again forgets the failures of the ones before.
std::string ReportKey(const std::string& file) {
  const std::string folder = std::string(kBackupFolder) + "/";
  return file.starts_with(folder) ? folder : file;
}

}  // namespace

std::string CloseSaveQuestion(const std::string& file, const std::string& reason) {
  return "存档保存失败：" + file + "（" + reason + "）。是否重试？\r\n选“否”将不保存直接退出。";
}

SaveReports::Telling SaveReports::Record(const std::string& written, const WriteResult& result,
                                         bool asked) {
  Telling telling;
  const std::string file = ReportKey(written);
  if (result) {
    failing_.erase(file);
    for (auto it = told_.begin(); it != told_.end();) {
      it = it->first == file ? told_.erase(it) : std::next(it);
    }
    return telling;
  }
  Failure& failure = failing_[file];
  failure.count = failure.reason == result.reason ? failure.count + 1 : 1;
  failure.reason = result.reason;
  bool first = told_.insert({file, result.reason}).second;
  telling.box = first || asked;
  telling.message = SaveFailureMessage(written, result.reason);
  return telling;
}

std::string SaveReports::Note() const {
  if (failing_.empty()) return std::string();
  int most = 0;
  for (const auto& [file, failure] : failing_) most = std::max(most, failure.count);
  return most > 1 ? "保存失败×" + std::to_string(most) : "保存失败";
}

std::string SaveReports::Detail() const {
  std::string detail;
  for (const auto& [file, failure] : failing_) {
    if (!detail.empty()) detail += "\n";
    detail += "保存失败：" + file + "（" + failure.reason + "），连续" +
              std::to_string(failure.count) + "次";
  }
  return detail;
}

}  // namespace tolvarn
