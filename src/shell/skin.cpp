#include "shell/skin.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <system_error>

#include "persistence/files.h"
#include "skin_totals.h"

namespace tolvarn {
namespace {

long long SizeOrMinusOne(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  return ec ? -1 : static_cast<long long>(size);
}

}  // namespace

long long SkinFilesTotal(const std::filesystem::path& folder) {
  return SizeOrMinusOne(GamePath(folder, kSkinSheetFile)) +
         SizeOrMinusOne(GamePath(folder, kSkinTextureFile));
}

bool ApplySkin(const std::filesystem::path& folder) {
  if (SkinFilesTotal(folder) != ExpectedSkinTotal()) return false;
  std::optional<std::string> sheet = ReadWholeFile(GamePath(folder, kSkinSheetFile));
  if (!sheet) return false;
  // The sheet names its texture as url(skin:Quellin).
  QString dir = folder.empty() ? QStringLiteral(".") : QString::fromStdString(folder.string());
  QDir::setSearchPaths("skin", {dir});
  // The skin's typeface, for every control and box: as the application's font
  // rather than a style rule matched against every widget.
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei")});
  QApplication::setFont(font);
  qApp->setStyleSheet(QString::fromStdString(*sheet));
  return true;
}

}  // namespace tolvarn
