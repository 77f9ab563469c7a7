#include "shell/picture_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <optional>
#include <string>

#include "persistence/picture_archive.h"
#include "shell/performance/image_plugins.h"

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

QSize ReadSize(QSize size, QSize bound, PictureFit fit) {
  if (!size.isValid() || bound.isEmpty()) return size;
  switch (fit) {
    case PictureFit::kInside:
      if (size.width() <= bound.width() && size.height() <= bound.height()) return size;
      return size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    case PictureFit::kCover: {
      const QSize cover = size.scaled(bound, Qt::KeepAspectRatioByExpanding);
      return cover.width() < size.width() ? cover.expandedTo(QSize(1, 1)) : size;
    }
    case PictureFit::kStretch:
      return size.boundedTo(bound);
  }
  return size;
}

QImage DecodePicture(std::string_view bytes, QSize bound, PictureFit fit) {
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
  // The size from the header, before a pixel is decoded; a JPEG is then
  // decoded at the smaller size itself, anything else scaled once, smoothly.
  const QSize size = reader.size();
  const QSize read = ReadSize(size, bound, fit);
  if (read == size) return reader.read();
  if (format && std::string_view(format) == "jpeg") reader.setScaledSize(read);
  QImage image = reader.read();
  if (image.isNull() || image.size() == read) return image;
  return image.scaled(read, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LoadPicture(const PictureFolders& folders, std::string_view name, QSize bound,
                   PictureFit fit) {
  std::optional<std::string> bytes = ReadPicture(folders, name);
  return bytes ? DecodePicture(*bytes, bound, fit) : QImage();
}

}  // namespace tolvarn
