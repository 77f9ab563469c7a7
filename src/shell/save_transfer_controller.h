// The 其他 page's 导出存档 and 导入存档: the game written to a file the player
// picks, and such a file taken in place of the game (the rules are in
// persistence/save_transfer.h). The file boxes are a seam of their own, so
// window tests answer them.
#pragma once

#include <QObject>
#include <filesystem>
#include <memory>

#include "shell/save_file_chooser.h"

namespace tolvarn {

class MainWindow;
class OtherPage;

class SaveTransferController : public QObject {
  Q_OBJECT

 public:
  explicit SaveTransferController(MainWindow& window);
  ~SaveTransferController() override;

  void SetChooser(std::unique_ptr<SaveFileChooser> chooser) { chooser_ = std::move(chooser); }

  // 导出存档: the file box, then the game as "Tolvarn.edb" would hold it now.
  void Export();
  // 导入存档: the file box, the check (a refusal is told), the question, then
  // the game kept in backups/, replaced, shown as at start-up and saved.
  void Import();

 signals:
  void GameImported();

 private:
  MainWindow& window_;
  OtherPage* page_;
  std::unique_ptr<SaveFileChooser> chooser_;
  std::filesystem::path last_folder_;  // where the last box ended, for the next one
};

}  // namespace tolvarn
