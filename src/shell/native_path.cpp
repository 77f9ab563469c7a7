/*
 * Converts paths in both directions and proves the way into Qt by converting back: QtPath accepts
 * a name only if NativePath restores the same path, and QtFolderName tries the folder's alias when
 * that fails.
 */
#include "shell/native_path.h"

#include <QFile>

#include "shell/folder_alias.h"

namespace tolvarn {

std::filesystem::path NativePath(const QString& name) {
#if defined(_WIN32)
  return std::filesystem::path(name.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

std::optional<QString> QtPath(const std::filesystem::path& path) {
#if defined(_WIN32)
  QString name = QString::fromStdWString(path.native());
#else
  QString name = QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
  // On Linux an invalid UTF-8 byte decodes to a replacement character, which encodes to different
  // bytes, so the comparison fails.
  if (NativePath(name) != path) return std::nullopt;
  return name;
}

QString QtFolderName(const std::filesystem::path& folder) {
  if (std::optional<QString> name = QtPath(folder)) return *name;
  if (std::optional<std::filesystem::path> alias = FolderAlias(folder)) {
    if (std::optional<QString> name = QtPath(*alias)) return *name;
  }
  return QString();
}

}  // namespace tolvarn
