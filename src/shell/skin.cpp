#include "shell/skin.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <system_error>

#include "persistence/files.h"
#include "shell/page.h"
#include "skin_totals.h"

namespace tolvarn {
namespace {

long long SizeOrMinusOne(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  return ec ? -1 : static_cast<long long>(size);
}

// The sheet as Qt needs it: without its comments and with each run of blanks
// one space, none beside braces, semicolons and commas. Qt's style keeps the
// words of the last sheet it read for the whole run (about 40 bytes each), and
// blanks and comments are words to it too. Blanks inside quotes are kept.
QString CompactSheet(const std::string& sheet) {
  QString text = QString::fromStdString(sheet);
  QString out;
  out.reserve(text.size());
  QChar quote;
  bool blank = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!quote.isNull()) {
      out += c;
      if (c == quote) quote = QChar();
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? text.size() : end + 1;
      blank = true;
      continue;
    }
    if (c.isSpace()) {
      blank = true;
      continue;
    }
    const bool tight = QStringLiteral("{};,").contains(c);
    if (blank && !out.isEmpty() && !tight && !QStringLiteral("{};,").contains(out.back()))
      out += ' ';
    blank = false;
    if (c == '"' || c == '\'') quote = c;
    out += c;
  }
  return out;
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
  // At the design's size: a window of the design's size then sets no font of
  // its own on any control (each one set costs the control its own font data).
  font.setPixelSize(kDesignFontPixels);
  QApplication::setFont(font);
  qApp->setStyleSheet(CompactSheet(*sheet));
  return true;
}

}  // namespace tolvarn
