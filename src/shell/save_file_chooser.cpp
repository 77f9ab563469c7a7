/*
 * Both choosers run the same modal box: each passes its mode and starting path to Ask, which words
 * the box for that direction, waits for the player and turns the pick into a native path.
 * Cancelling gives nullopt.
 */
#include "shell/save_file_chooser.h"

#include <QFileDialog>

#include "shell/native_path.h"
#include "shell/page.h"
#include "shell/performance/image_plugins.h"

namespace tolvarn {
namespace {

constexpr char kSaveFilter[] = "存档 (*.edb);;所有文件 (*)";

std::optional<std::filesystem::path> Ask(QWidget* window, QFileDialog::AcceptMode mode,
                                         const std::filesystem::path& start) {
  AllowImagePlugins();  // the box's icons may be the desktop theme's
  QFileDialog box(window);
  box.setAcceptMode(mode);
  const bool saving = mode == QFileDialog::AcceptSave;
  box.setWindowTitle(saving ? QStringLiteral("导出存档") : QStringLiteral("导入存档"));
  box.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  box.setNameFilter(QString::fromUtf8(kSaveFilter));
  box.setLabelText(QFileDialog::LookIn, QStringLiteral("位置："));
  box.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
  box.setLabelText(QFileDialog::FileType, QStringLiteral("文件类型："));
  box.setLabelText(QFileDialog::Accept, saving ? QStringLiteral("导出") : QStringLiteral("导入"));
  box.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
  // Qt adds this only to a name typed without a suffix: "camp" becomes "camp.edb", while
  // "camp.bak" stays as it is.
  if (saving) box.setDefaultSuffix(QStringLiteral("edb"));
  // When exporting, start is a whole file path, so selectFile sets the folder and the offered
  // name; when importing it is a folder. If QtPath gives nothing, the box still opens, with no
  // starting place set.
  if (std::optional<QString> name = QtPath(start)) {
    if (saving) {
      box.selectFile(*name);
    } else {
      box.setDirectory(*name);
    }
  }
  ScaleFonts(&box, TextScaleOf(&box));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
  return NativePath(box.selectedFiles().front());
}

}  // namespace

std::optional<std::filesystem::path> QtSaveFileChooser::ChooseExportFile(
    const std::filesystem::path& suggested) {
  return Ask(window_, QFileDialog::AcceptSave, suggested);
}

std::optional<std::filesystem::path> QtSaveFileChooser::ChooseImportFile(
    const std::filesystem::path& folder) {
  return Ask(window_, QFileDialog::AcceptOpen, folder);
}

}  // namespace tolvarn
