// The background cycle as the window steps it: its timer, driven by hand (no
// clock), which waits while a box is open. The cycle's own schedule is tested
// in tests/world. Also the table views of the privileged pages.
#include <QDialog>
#include <QSignalSpy>
#include <QtTest>

#include "model/text.h"
#include "persistence/save.h"
#include "shell/game_timer.h"
#include "shell/table_model.h"
#include "test_folder.h"

using namespace tolvarn;
using namespace tolvarn::testing;

class BackgroundCycleTest : public QObject {
  Q_OBJECT

 private slots:
  void TheWindowsTimerStepsTheCycle();
  void ACycleDueWhileABoxIsOpenSavesAfterItCloses();
  void TableViewsRefreshOnlyOnChange();
};

void BackgroundCycleTest::TheWindowsTimerStepsTheCycle() {
  TestFolder folder;
  folder.WriteSave([](Game& g) { SetInfoInt(g.info, kInfoTutorial, 3); });  // asks nothing
  Session s(folder.path());
  QVERIFY(s.window->Start());
  std::filesystem::remove(folder.File(kSaveFile));
  GameTimer* timer = s.window->cycle_timer();
  QVERIFY(timer->active());
  QCOMPARE(timer->interval(), 150000);
  SetInfoInt(s.game.info, kInfoCopper, 321);
  timer->Fire();
  QVERIFY(s.window->WaitForSaves());
  QCOMPARE(InfoInt(folder.ReadSave(kSaveFile)->info, kInfoCopper), 321);
  QVERIFY(!folder.Exists(kBackupFile));
  QCOMPARE(timer->interval(), 150000);
  timer->Fire();
  QVERIFY(s.window->WaitForSaves());
  QVERIFY(folder.Exists(kBackupFile));
  QCOMPARE(timer->interval(), 1000);
  QVERIFY(timer->active());
  QVERIFY(s.dialogs.shown.empty());
}

void BackgroundCycleTest::ACycleDueWhileABoxIsOpenSavesAfterItCloses() {
  TestFolder folder;
  folder.WriteSave([](Game& g) { SetInfoInt(g.info, kInfoTutorial, 3); });
  Session s(folder.path());
  QVERIFY(s.window->Start());
  std::filesystem::remove(folder.File(kSaveFile));
  // A box of the game (any modal one) is open when the save comes due.
  QDialog box(s.window.get());
  box.setModal(true);
  box.show();
  QVERIFY(QApplication::activeModalWidget() == &box);
  GameTimer* timer = s.window->cycle_timer();
  timer->Fire();
  QVERIFY(timer->waiting_for_box());
  QVERIFY(s.window->WaitForSaves());
  QVERIFY(!folder.Exists(kSaveFile));  // nothing ran behind the box
  box.hide();
  QTRY_VERIFY(!timer->waiting_for_box());
  QVERIFY(s.window->WaitForSaves());
  QVERIFY(folder.Exists(kSaveFile));
  QCOMPARE(timer->interval(), 150000);  // the backup is next
}

void BackgroundCycleTest::TableViewsRefreshOnlyOnChange() {
  Game game;
  TableModel model(game, &Game::info);
  QCOMPARE(model.rowCount(), 12);
  QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("数量"));
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  model.Refresh();
  QCOMPARE(resets.count(), 0);
  SetInfoInt(game.info, kInfoCopper, 77);
  model.Refresh();
  QCOMPARE(resets.count(), 1);
  QCOMPARE(model.index(0, 1).data().toString(), QString("77"));
}

QTEST_MAIN(BackgroundCycleTest)
#include "background_cycle_test.moc"
