#include "shell/desktop_identity.h"

#include <QApplication>

namespace tolvarn {

QIcon GameIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128})
    icon.addFile(QString(":/icon/%1.png").arg(size), QSize(size, size));
  return icon;
}

void SetDesktopIdentity() {
  QCoreApplication::setApplicationName(kApplicationName);
  QGuiApplication::setDesktopFileName(kDesktopFileName);
  QApplication::setWindowIcon(GameIcon());
}

}  // namespace tolvarn
