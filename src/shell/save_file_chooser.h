// Where a carried save goes to or comes from: the window asks the player with
// a file box; window tests answer from a queue instead (a real box would
// block a test forever).
#pragma once

#include <QPointer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

namespace tolvarn {

class SaveFileChooser {
 public:
  virtual ~SaveFileChooser() = default;
  // The file to export to, offered as suggested; nullopt when cancelled.
  virtual std::optional<std::filesystem::path> ChooseExportFile(
      const std::filesystem::path& suggested) = 0;
  // The file to import; nullopt when cancelled.
  virtual std::optional<std::filesystem::path> ChooseImportFile(
      const std::filesystem::path& folder) = 0;
};

// The game's file boxes, in the game's language where Qt draws them itself.
class QtSaveFileChooser : public SaveFileChooser {
 public:
  explicit QtSaveFileChooser(QWidget* window) : window_(window) {}
  std::optional<std::filesystem::path> ChooseExportFile(
      const std::filesystem::path& suggested) override;
  std::optional<std::filesystem::path> ChooseImportFile(
      const std::filesystem::path& folder) override;

 private:
  QPointer<QWidget> window_;
};

// For tests: answers from a queue (empty: cancelled) and records what was offered.
class ScriptedSaveFileChooser : public SaveFileChooser {
 public:
  std::optional<std::filesystem::path> ChooseExportFile(
      const std::filesystem::path& suggested) override {
    offered.push_back(suggested);
    return Next();
  }
  std::optional<std::filesystem::path> ChooseImportFile(
      const std::filesystem::path& folder) override {
    offered.push_back(folder);
    return Next();
  }
  std::deque<std::optional<std::filesystem::path>> answers;
  std::vector<std::filesystem::path> offered;

 private:
  std::optional<std::filesystem::path> Next() {
    if (answers.empty()) return std::nullopt;
    std::optional<std::filesystem::path> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace tolvarn
