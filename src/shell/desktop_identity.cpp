/*
 * Decodes the built-in icon pictures on a helper thread and joins them into the window icon on the
 * calling thread. The constructor starts the decoding and SetIcon waits for its result. The work
 * is split there because a QImage may be made on another thread, while a QPixmap belongs to the
 * GUI thread.
 */
#include "shell/desktop_identity.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <string>

#include "shell/picture_reader.h"

namespace tolvarn {
namespace {

// The icon's pictures, each read as the PNG it is (no reader guessed).
std::vector<QImage> IconPictures() {
  std::vector<QImage> pictures;
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QFile file(QString(":/icon/%1.png").arg(size));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    QImage picture =
        DecodePicture(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!picture.isNull()) pictures.push_back(std::move(picture));
  }
  return pictures;
}

QIcon IconOf(const std::vector<QImage>& pictures) {
  QIcon icon;
  for (const QImage& picture : pictures) icon.addPixmap(QPixmap::fromImage(picture));
  return icon;
}

}  // namespace

QIcon GameIcon() { return IconOf(IconPictures()); }

DesktopIdentity::DesktopIdentity() {
  QCoreApplication::setApplicationName(kApplicationName);
  QGuiApplication::setDesktopFileName(kDesktopFileName);
  icon_pictures_ = std::async(std::launch::async, IconPictures);
}

void DesktopIdentity::SetIcon() {
  // get() empties the future, so a second call finds it invalid and does nothing.
  if (icon_pictures_.valid()) QApplication::setWindowIcon(IconOf(icon_pictures_.get()));
}

}  // namespace tolvarn
