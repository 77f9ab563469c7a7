// The background cycle as the window steps it: its save schedule, the fish,
// and its timer, driven by hand (no clock), which waits while a box is open.
// Also the table views of the privileged pages.
#include "shell/background_cycle.h"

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
  void SavesTheMainFileThenTheBackupOnSchedule();
  void TheFishAppearsInsideTheWindowNowAndThen();
  void TheWindowsTimerStepsTheCycle();
  void ACycleDueWhileABoxIsOpenSavesAfterItCloses();
  void TableViewsRefreshOnlyOnChange();
};

void BackgroundCycleTest::SavesTheMainFileThenTheBackupOnSchedule() {
  TestFolder folder;
  Game game;
  game.folder = folder.path();
  SetInfoInt(game.info, kInfoDiamonds, 12);
  std::vector<int> saved;
  int hidden = 0;
  BackgroundCycle::Hooks hooks;
  hooks.save = [&](int mode) {
    saved.push_back(mode);
    QVERIFY(SaveGameNow(game, mode));
  };
  hooks.hide_fish = [&] { ++hidden; };
  BackgroundCycle cycle(game, hooks);
  std::vector<int> pauses = {cycle.Start()};
  std::vector<std::pair<bool, bool>> seen;  // (main, backup) after each pause
  for (int i = 0; i < 5; ++i) {
    pauses.push_back(cycle.Step());
    seen.emplace_back(folder.Exists(kSaveFile), folder.Exists(kBackupFile));
  }
  // 150 s to the save, 150 s more to the backup, the fish's second, again.
  QCOMPARE(pauses, (std::vector<int>{150000, 150000, 1000, 150000, 150000, 1000}));
  QCOMPARE(saved, (std::vector<int>{1, 2, 1, 2}));
  QCOMPARE(seen[0], std::make_pair(true, false));
  QCOMPARE(seen[1], std::make_pair(true, true));
  QCOMPARE(hidden, 2);  // at the start of each turn
  QVERIFY(!folder.Exists(kManualSaveFile));
  for (std::string_view name : {kSaveFile, kBackupFile}) {
    auto loaded = folder.ReadSave(name);
    QVERIFY(loaded);
    QCOMPARE(InfoInt(loaded->info, kInfoDiamonds), 12);
  }
}

void BackgroundCycleTest::TheFishAppearsInsideTheWindowNowAndThen() {
  Game game;
  std::vector<FishPlacement> shown;
  int hidden = 0;
  FishBounds bounds{1024, 614, 100};
  BackgroundCycle::Hooks hooks;
  hooks.hide_fish = [&] { ++hidden; };
  hooks.bounds = [&] { return bounds; };
  hooks.show_fish = [&](const FishPlacement& p) { shown.push_back(p); };
  BackgroundCycle cycle(game, hooks);
  cycle.Start();
  for (int i = 0; i < 3 * 300; ++i) cycle.Step();
  QCOMPARE(hidden, 301);
  // One turn in six on average.
  QVERIFY(shown.size() > 20 && shown.size() < 100);
  for (const FishPlacement& p : shown) {
    QVERIFY(p.frame >= 50);
    QVERIFY(p.left >= 0 && p.left <= 1024 - 100);
    QVERIFY(p.top >= 0 && p.top <= 614 - 75);
    QVERIFY(p.width >= 80 && p.width <= 200);
    QCOMPARE(p.height, 75);  // three quarters of the width before the move
  }
}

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
