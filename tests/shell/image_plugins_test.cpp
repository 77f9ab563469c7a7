// Image plug-ins held back at start-up: the game's PNG pictures still read,
// and a picture that needs a plug-in puts Qt's plug-ins folder back first.
#include "shell/performance/image_plugins.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QtTest>
#include <string>

#include "shell/picture_reader.h"

using namespace tolvarn;

class ImagePluginsTest : public QObject {
  Q_OBJECT

 private slots:
  void PicturesStillReadWhileThePluginsAreHeldBack();
};

namespace {

std::string Encoded(const char* format) {
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(QColor(200, 120, 40));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

}  // namespace

void ImagePluginsTest::PicturesStillReadWhileThePluginsAreHeldBack() {
  const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
  const QStringList paths = QCoreApplication::libraryPaths();
  if (!paths.contains(plugins)) QSKIP("Qt's plug-ins folder is not searched here");
  const std::string png = Encoded("PNG"), jpeg = Encoded("JPEG");
  QVERIFY(!png.empty());
  HoldBackImagePlugins();
  QVERIFY(!QCoreApplication::libraryPaths().contains(plugins));
  HoldBackImagePlugins();  // twice is once
  QCOMPARE(DecodePicture(png).size(), QSize(6, 4));
  QVERIFY(!QCoreApplication::libraryPaths().contains(plugins));  // a PNG needs none
  if (jpeg.empty()) QSKIP("no JPEG plug-in here");
  QCOMPARE(DecodePicture(jpeg).size(), QSize(6, 4));
  QCOMPARE(QCoreApplication::libraryPaths(), paths);  // back as it was, order kept
  AllowImagePlugins();                                // nothing held back: nothing changes
  QCOMPARE(QCoreApplication::libraryPaths(), paths);
}

QTEST_MAIN(ImagePluginsTest)
#include "image_plugins_test.moc"
