// Where the window opens: fitted with its frame into the screen's free area,
// at the place and size the player left it, and at its first start's place
// when the file of its place is missing or damaged.
#include "shell/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "persistence/files.h"
#include "persistence/window_place.h"
#include "shell/main_window.h"
#include "test_folder.h"
#include "window_steps.h"

using namespace tolvarn;
using namespace tolvarn::testing;

class WindowGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  void TheFrameStaysInsideTheFreeArea_data();
  void TheFrameStaysInsideTheFreeArea();
  void TheWindowComesBackWhereThePlayerLeftIt();
  void ADamagedPlaceIsForgotten();
};

void WindowGeometryTest::TheFrameStaysInsideTheFreeArea_data() {
  QTest::addColumn<QRect>("client");
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QSize>("minimum");
  QTest::addColumn<QRect>("fitted");
  // 1366 x 768 at scale 2, less a 24-pixel panel at the top: 683 x 372 from y 12.
  const QRect scaled(0, 12, 683, 372);
  QTest::newRow("scale 2: the design's size shrinks to the room")
      << QRect(0, 12, 800, 600) << QMargins(2, 16, 2, 2) << scaled << QSize(800, 600)
      << QRect(2, 28, 679, 354);
  QTest::newRow("fits: left as it is")
      << QRect(100, 80, 700, 500) << QMargins(4, 30, 4, 4) << QRect(0, 0, 1366, 768) << QSize(1, 1)
      << QRect(100, 80, 700, 500);
  QTest::newRow("off the right and bottom: moved back in")
      << QRect(1200, 700, 700, 500) << QMargins(4, 30, 4, 4) << QRect(0, 0, 1366, 768)
      << QSize(1, 1) << QRect(662, 264, 700, 500);
  QTest::newRow("title above the screen: moved down")
      << QRect(10, 5, 700, 500) << QMargins(4, 30, 4, 4) << QRect(0, 0, 1366, 768) << QSize(1, 1)
      << QRect(10, 30, 700, 500);
  QTest::newRow("a second screen to the left")
      << QRect(-1900, 100, 800, 600) << QMargins() << QRect(-1920, 0, 1920, 1080) << QSize(1, 1)
      << QRect(-1900, 100, 800, 600);
}

void WindowGeometryTest::TheFrameStaysInsideTheFreeArea() {
  QFETCH(QRect, client);
  QFETCH(QMargins, frame);
  QFETCH(QRect, available);
  QFETCH(QSize, minimum);
  QFETCH(QRect, fitted);
  const QRect got = FitInto(client, frame, available, minimum);
  QCOMPARE(got, fitted);
  QVERIFY(available.contains(got.marginsAdded(frame)));
}

void WindowGeometryTest::TheWindowComesBackWhereThePlayerLeftIt() {
  TestFolder folder;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect left(area.left() + 20, area.top() + 30, area.width() - 100, area.height() - 120);
  {
    auto s = OpenGame(folder, [](Game&) {});
    QVERIFY(s);
    // The test screen is the design's size: the player's smaller window stands
    // for a larger one on a larger screen.
    s->window->setMinimumSize(1, 1);
    s->window->setGeometry(left);
    s->window->close();
  }
  std::optional<WindowPlace> kept = ReadWindowPlace(folder.path());
  QVERIFY(kept);
  QCOMPARE(QRect(kept->x, kept->y, kept->width, kept->height), left);
  auto s = OpenGame(folder, [](Game&) {});
  QVERIFY(s);
  QCOMPARE(s->window->geometry(), left);
}

void WindowGeometryTest::ADamagedPlaceIsForgotten() {
  TestFolder folder;
  QVERIFY(WriteFileAtomic(folder.File(kWindowPlaceFile), "x=1\ny=2\nwidth=-5\n"));
  auto s = OpenGame(folder, [](Game&) {});
  QVERIFY(s);
  QVERIFY(s->dialogs.shown.empty());
  // The first start's place: the free area's corner.
  QCOMPARE(s->window->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

QTEST_MAIN(WindowGeometryTest)
#include "window_geometry_test.moc"
