#include "shell/skin.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <string>
#include <string_view>
#include <system_error>

#include "persistence/files.h"
#include "shell/native_path.h"
#include "shell/page.h"
#include "skin_totals.h"

namespace tolvarn {
namespace {

long long SizeOrMinusOne(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  return ec ? -1 : static_cast<long long>(size);
}

// The length of the blank at the start of text (0 for none): the ASCII blanks
// and the other spaces Unicode names, as UTF-8.
std::size_t BlankLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  switch (byte(0)) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
      return 1;
    case 0xc2:  // U+0085, U+00A0
      return text.size() >= 2 && (byte(1) == 0x85 || byte(1) == 0xa0) ? 2 : 0;
    case 0xe1:  // U+1680
      return text.size() >= 3 && byte(1) == 0x9a && byte(2) == 0x80 ? 3 : 0;
    case 0xe2: {  // U+2000-U+200A, U+2028, U+2029, U+202F, U+205F
      if (text.size() < 3) return 0;
      const unsigned char second = byte(1), third = byte(2);
      const bool general = second == 0x80 && ((third >= 0x80 && third <= 0x8a) || third == 0xa8 ||
                                              third == 0xa9 || third == 0xaf);
      return general || (second == 0x81 && third == 0x9f) ? 3 : 0;
    }
    case 0xe3:  // U+3000
      return text.size() >= 3 && byte(1) == 0x80 && byte(2) == 0x80 ? 3 : 0;
    default:
      return 0;
  }
}

}  // namespace

// Qt's style keeps the words of the last sheet it read for the whole run
// (about 40 bytes each), and blanks and comments are words to it too. Read as
// bytes: every mark it looks for is ASCII.
QString CompactSheet(std::string_view sheet) {
  const auto tight = [](char c) { return c == '{' || c == '}' || c == ';' || c == ','; };
  std::string out;
  out.reserve(sheet.size());
  char quote = 0;
  bool blank = false;
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    const char c = sheet[i];
    if (quote != 0) {
      out += c;
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '/' && i + 1 < sheet.size() && sheet[i + 1] == '*') {
      const std::size_t end = sheet.find("*/", i + 2);
      i = end == std::string_view::npos ? sheet.size() : end + 1;
      blank = true;
      continue;
    }
    if (const std::size_t length = BlankLength(sheet.substr(i))) {
      i += length - 1;
      blank = true;
      continue;
    }
    if (blank && !out.empty() && !tight(c) && !tight(out.back())) out += ' ';
    blank = false;
    if (c == '"' || c == '\'') quote = c;
    out += c;
  }
  return QString::fromStdString(out);
}

long long SkinFilesTotal(const std::filesystem::path& folder) {
  return SizeOrMinusOne(GamePath(folder, kSkinSheetFile)) +
         SizeOrMinusOne(GamePath(folder, kSkinTextureFile));
}

bool ApplySkin(const std::filesystem::path& folder) {
  if (SkinFilesTotal(folder) != ExpectedSkinTotal()) return false;
  std::optional<std::string> sheet = ReadWholeFile(GamePath(folder, kSkinSheetFile));
  if (!sheet) return false;
  // The sheet names its texture as url(skin:Quellin); Qt opens it by a name
  // of the folder that a QString can hold.
  QString dir = folder.empty() ? QStringLiteral(".") : QtFolderName(folder);
  QDir::setSearchPaths("skin", {dir});
  // The skin's typeface, for every control and box: as the application's font
  // rather than a style rule matched against every widget.
  QFont font = QApplication::font();
  // WenQuanYi where it is installed (Linux); else the CJK faces every Windows
  // has, Microsoft YaHei, then SimSun.
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Microsoft YaHei"),
                    QStringLiteral("微软雅黑"), QStringLiteral("SimSun"), QStringLiteral("宋体")});
  // At the design's size: a window of the design's size then sets no font of
  // its own on any control (each one set costs the control its own font data).
  font.setPixelSize(kDesignFontPixels);
  QApplication::setFont(font);
  qApp->setStyleSheet(CompactSheet(*sheet));
  return true;
}

}  // namespace tolvarn
