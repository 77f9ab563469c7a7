#include "shell/picture_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <optional>
#include <string>

#include "persistence/picture_archive.h"
#include "shell/image_plugins.h"

namespace tolvarn {
namespace {

const char* PictureFormat(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return "png";
  if (bytes.starts_with("\xFF\xD8")) return "jpeg";
  if (bytes.starts_with("GIF")) return "gif";
  if (bytes.starts_with("BM")) return "bmp";
  return nullptr;
}

}  // namespace

QImage DecodePicture(std::string_view bytes) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  const char* format = PictureFormat(bytes);
  // Qt reads PNG and BMP itself; anything else may need a plug-in.
  if (!format || std::string_view(format) == "jpeg" || std::string_view(format) == "gif")
    AllowImagePlugins();
  QImageReader reader(&buffer, format);
  // With a format named, a reader that may guess still asks every plug-in
  // whether it reads that format; one that may not goes to the format's own.
  if (format) reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage LoadPicture(const std::filesystem::path& folder, std::string_view name) {
  std::optional<std::string> bytes = ReadPicture(folder, name);
  return bytes ? DecodePicture(*bytes) : QImage();
}

}  // namespace tolvarn
