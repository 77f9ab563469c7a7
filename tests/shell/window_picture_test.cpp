// The window's picture packed at rest: what a paint gets back is the picture
// it was given, pixel for pixel, for the rows it asks for, whatever the
// picture's format and height, and wherever the bands are kept.
#include "shell/performance/window_picture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <filesystem>

#include "shell/native_path.h"

using namespace tolvarn;

class WindowPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void RowsComeBackAsTheyWereAfterARest_data();
  void RowsComeBackAsTheyWereAfterARest();
  void NothingDecodedNothingToLetGo();
  void BandsGoToAnUnnamedFileOrStayInMemory();
};

namespace {

// Noise and gradients, so that rows differ from the rows above.
QImage Picture(QSize size, QImage::Format format) {
  QImage image(size, QImage::Format_ARGB32);
  quint32 seed = 12345;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      seed = seed * 1103515245u + 12345u;
      image.setPixel(x, y,
                     qRgba((x * 7 + (seed >> 24)) & 255, (y * 3) & 255, (seed >> 16) & 255,
                           format == QImage::Format_RGB888 ? 255 : (seed >> 8) & 255));
    }
  }
  return image.convertToFormat(format);
}

bool SameRows(const QImage& a, const QImage& b, int first, int last) {
  for (int y = first; y <= last; ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y),
                    static_cast<std::size_t>(a.width()) * a.depth() / 8) != 0)
      return false;
  }
  return true;
}

}  // namespace

void WindowPictureTest::RowsComeBackAsTheyWereAfterARest_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("format");
  QTest::addColumn<bool>("in_file");
  for (bool in_file : {false, true}) {
    const char* where = in_file ? ", in a file" : ", in memory";
    QTest::newRow(QByteArray("opaque, whole bands") + where)
        << QSize(37, 64) << int(QImage::Format_RGB888) << in_file;
    QTest::newRow(QByteArray("opaque, a short last band") + where)
        << QSize(101, 75) << int(QImage::Format_RGB888) << in_file;
    QTest::newRow(QByteArray("with alpha") + where)
        << QSize(20, 33) << int(QImage::Format_ARGB32_Premultiplied) << in_file;
    QTest::newRow(QByteArray("one row") + where)
        << QSize(9, 1) << int(QImage::Format_RGB888) << in_file;
  }
}

void WindowPictureTest::RowsComeBackAsTheyWereAfterARest() {
  QFETCH(QSize, size);
  QFETCH(int, format);
  QFETCH(bool, in_file);
  const QImage original = Picture(size, static_cast<QImage::Format>(format));
  QTemporaryDir folder;
  WindowPicture picture;
  if (in_file) picture.SetBandFolder(NativePath(folder.path()));
  picture.Set(original);
  QCOMPARE(picture.size(), size);
  QVERIFY(!picture.resting());
  QVERIFY(picture.Rest());
  QVERIFY(picture.resting());
  QVERIFY(picture.PackedBytes() > 0);
  QCOMPARE(picture.HeldBytes(), in_file ? 0 : picture.PackedBytes());
  QCOMPARE(picture.size(), size);
  // A paint of a few rows decodes those; a later one the rest.
  const int last = size.height() - 1;
  const QRect part(2, last / 2, 3, 1);
  QVERIFY(SameRows(picture.Rows(part), original, part.top(), part.bottom()));
  QVERIFY(!picture.resting());
  QCOMPARE(picture.Whole(), original);
  // Rested again it keeps what it packed and gives the same rows.
  QVERIFY(picture.Rest());
  QCOMPARE(picture.Whole(), original);
  // Rows outside the picture are no harm.
  QCOMPARE(picture.Rows(QRect(0, size.height() + 5, 4, 4)).size(), size);
}

void WindowPictureTest::NothingDecodedNothingToLetGo() {
  WindowPicture picture;
  QVERIFY(picture.isNull());
  QVERIFY(!picture.Rest());
  picture.Set(Picture(QSize(8, 40), QImage::Format_RGB888));
  QVERIFY(picture.Rest());
  QVERIFY(!picture.Rest());  // already at rest
  // A new picture replaces the packed one.
  const QImage other = Picture(QSize(5, 6), QImage::Format_RGB888).mirrored();
  picture.Set(other);
  QCOMPARE(picture.Whole(), other);
  QVERIFY(picture.Rest());
  QCOMPARE(picture.Whole(), other);
}

void WindowPictureTest::BandsGoToAnUnnamedFileOrStayInMemory() {
  const QImage original = Picture(QSize(64, 100), QImage::Format_RGB888);
  QTemporaryDir folder;
  const std::filesystem::path place = NativePath(folder.path());
  {
    PackedPicture packed(original, place);
    QVERIFY(packed.InFile());
    QCOMPARE(packed.HeldBytes(), qsizetype{0});
    // Nothing with a name is left in the folder, now or later (Windows has no
    // unnamed files: there the file's name goes when the file closes).
#ifndef _WIN32
    QVERIFY(std::filesystem::is_empty(place));
#endif
    // Copies share the file; it stays readable while one is left.
    PackedPicture copy = packed;
    packed = PackedPicture();
    QImage into(original.size(), original.format());
    for (int band = 0; band < copy.BandCount(); ++band) QVERIFY(copy.Unpack(band, into));
    QCOMPARE(into, original);
  }
  QVERIFY(std::filesystem::is_empty(place));
  // A folder that is not there (nor none at all) keeps the bands in memory.
  for (const std::filesystem::path& where : {place / "missing", std::filesystem::path()}) {
    PackedPicture packed(original, where);
    QVERIFY(!packed.InFile());
    QCOMPARE(packed.HeldBytes(), packed.PackedBytes());
    QImage into(original.size(), original.format());
    for (int band = 0; band < packed.BandCount(); ++band) QVERIFY(packed.Unpack(band, into));
    QCOMPARE(into, original);
  }
}

QTEST_MAIN(WindowPictureTest)
#include "window_picture_test.moc"
