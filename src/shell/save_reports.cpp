#include "shell/save_reports.h"

#include <algorithm>

#include "persistence/settings.h"

namespace tolvarn {

std::string SaveFailureMessage(const std::string& file, const std::string& reason) {
  std::string message = "保存失败：" + file + "（" + reason + "）。";
  // The settings are written only when asked; the game keeps saving itself.
  if (file != kSettingsFile) message += "进度仍在游戏中，游戏会继续定时保存；";
  return message + "请检查磁盘空间和文件夹的写入权限。";
}

std::string CloseSaveQuestion(const std::string& file, const std::string& reason) {
  return "存档保存失败：" + file + "（" + reason + "）。是否重试？\r\n选“否”将不保存直接退出。";
}

SaveReports::Telling SaveReports::Record(const std::string& file, const WriteResult& result,
                                         bool asked) {
  Telling telling;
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
  telling.message = SaveFailureMessage(file, result.reason);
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
