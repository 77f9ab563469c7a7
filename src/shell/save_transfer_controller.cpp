#include "shell/save_transfer_controller.h"

#include <QPushButton>
#include <QStandardPaths>
#include <ctime>

#include "persistence/save_transfer.h"
#include "shell/main_window.h"
#include "shell/native_path.h"
#include "shell/other_page.h"

namespace tolvarn {
namespace {

std::string SuggestedName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return std::string("Tolvarn-") + buffer + ".edb";
}

}  // namespace

SaveTransferController::SaveTransferController(MainWindow& window)
    : QObject(&window),
      window_(window),
      page_(window.other_page()),
      chooser_(std::make_unique<QtSaveFileChooser>(&window)),
      last_folder_(NativePath(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))) {
  setObjectName("SaveTransferController");
  connect(page_->export_save, &QPushButton::clicked, this, &SaveTransferController::Export);
  connect(page_->import_save, &QPushButton::clicked, this, &SaveTransferController::Import);
}

SaveTransferController::~SaveTransferController() = default;

void SaveTransferController::Export() {
  const Game& game = window_.game();
  if (game.battle_running) return;  // the page is locked then; a click on its way is dropped
  std::optional<std::filesystem::path> target =
      chooser_->ChooseExportFile(last_folder_ / SuggestedName());
  if (!target) return;
  last_folder_ = target->parent_path();
  const WriteResult written = ExportSave(game, *target);
  window_.dialogs().Inform(written ? ExportedMessage(*target)
                                   : ExportFailedMessage(*target, written.reason));
}

void SaveTransferController::Import() {
  Game& game = window_.game();
  if (game.battle_running) return;
  std::optional<std::filesystem::path> source = chooser_->ChooseImportFile(last_folder_);
  if (!source) return;
  last_folder_ = source->parent_path();
  Dialogs& dialogs = window_.dialogs();
  const CheckedImport checked = CheckImportedSave(game, *source);
  if (!checked.refusal.empty()) {
    dialogs.Inform(checked.refusal);
    return;
  }
  if (!dialogs.Ask(ImportQuestion(checked))) return;
  // The text checked is the one imported, whatever became of the file meanwhile.
  const ImportResult result = ApplyImport(game, checked, std::time(nullptr));
  if (!result.refusal.empty()) {
    dialogs.Inform(result.refusal);
    return;
  }
  // The pages show the imported game (the last battle's result goes, the
  // sign-in's gate follows its sign-in date) and it is saved at once.
  window_.ShowReplacedGame(result.loaded);
  dialogs.Inform(ImportedMessage(checked, result));
  emit GameImported();
}

}  // namespace tolvarn
