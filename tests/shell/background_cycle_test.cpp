// The background cycle with pacers that never sleep: its save schedule, the
// consistency of every file it writes while the tables keep changing, the
// fish, and stopping. Also the lock that message boxes let go of.
#include "shell/background_cycle.h"

#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <functional>
#include <thread>

#include "model/text.h"
#include "persistence/save.h"
#include "shell/game_lock.h"
#include "shell/table_model.h"
#include "test_folder.h"

using namespace tolvarn;
using namespace tolvarn::testing;

namespace {

// Returns at once; calls a probe before each pause and stops after a number of pauses.
class ProbePacer : public Pacer {
 public:
  bool Wait(int64_t ms) override {
    if (cancelled_) return false;
    waits.push_back(ms);
    if (probe) probe(static_cast<int>(waits.size()));
    return static_cast<int>(waits.size()) < limit;
  }
  void Cancel() { cancelled_ = true; }

  int limit = 1 << 30;
  std::function<void(int)> probe;  // the pause's number, from 1
  std::vector<int64_t> waits;

 private:
  std::atomic<bool> cancelled_{false};
};

}  // namespace

class BackgroundCycleTest : public QObject {
  Q_OBJECT

 private slots:
  void SavesTheMainFileThenTheBackupOnSchedule();
  void EveryFileIsAConsistentPictureWhileTheTablesChange();
  void TheFishAppearsInsideTheWindowNowAndThen();
  void StopWakesTheCycleAtOnce();
  void MessageBoxesLetGoOfTheLock();
  void TableViewsRefreshOnlyOnChange();
};

void BackgroundCycleTest::SavesTheMainFileThenTheBackupOnSchedule() {
  TestFolder folder;
  Game game;
  game.folder = folder.path();
  SetInfoInt(game.info, kInfoDiamonds, 12);
  ProbePacer pacer;
  pacer.limit = 6;
  std::vector<std::pair<bool, bool>> seen;  // (main, backup) before each pause
  pacer.probe = [&](int) {
    seen.emplace_back(folder.Exists(kSaveFile), folder.Exists(kBackupFile));
  };
  int hidden = 0;
  BackgroundCycle::Hooks hooks;
  hooks.hide_fish = [&] { ++hidden; };
  BackgroundCycle cycle(
      game, pacer, [&] { pacer.Cancel(); }, hooks);
  while (cycle.RunOnce()) {
  }
  QCOMPARE(pacer.waits, (std::vector<int64_t>{150000, 150000, 1000, 150000, 150000, 1000}));
  QCOMPARE(seen[0], std::make_pair(false, false));
  QCOMPARE(seen[1], std::make_pair(true, false));
  QCOMPARE(seen[2], std::make_pair(true, true));
  QCOMPARE(hidden, 2);
  QVERIFY(!folder.Exists(kManualSaveFile));
  for (std::string_view name : {kSaveFile, kBackupFile}) {
    auto saved = folder.ReadSave(name);
    QVERIFY(saved);
    QCOMPARE(InfoInt(saved->info, kInfoDiamonds), 12);
  }
}

void BackgroundCycleTest::EveryFileIsAConsistentPictureWhileTheTablesChange() {
  TestFolder folder;
  Game game;
  game.folder = folder.path();
  // The player's side: every change keeps roster size = item count = 铜 =
  // every mercenary's level, so a torn picture shows at once.
  std::atomic<bool> stop{false};
  std::atomic<int> changes{0};
  std::thread player([&] {
    for (int n = 1; !stop; n = n % 40 + 1) {
      std::lock_guard lock(game.mutex);
      game.roster.ClearRows();
      game.items.ClearRows();
      for (int i = 0; i < n; ++i) {
        int r = game.roster.AppendRow();
        SetCell(game.roster, r, "名称", "佣兵" + Str(i));
        SetIntCell(game.roster, r, "等级", n);
        game.items.SetCell(game.items.AppendRow(), 0, "铁剑");
      }
      SetInfoInt(game.info, kInfoCopper, n);
      ++changes;
    }
  });
  ProbePacer pacer;
  pacer.limit = 3 * 40;
  int checked = 0;
  QStringList failures;
  pacer.probe = [&](int pause) {
    if (pause == 1) return;
    for (std::string_view name : {kSaveFile, kBackupFile}) {
      if (!folder.Exists(name)) continue;
      auto saved = folder.ReadSave(name);
      if (!saved) {
        failures << QString("unreadable %1").arg(pause);
        continue;
      }
      int64_t n = InfoInt(saved->info, kInfoCopper);
      bool ok = saved->roster.RowCount() == n && saved->items.RowCount() == n;
      for (int r = 0; ok && r < saved->roster.RowCount(); ++r)
        ok = IntCell(saved->roster, r, "等级") == n;
      if (!ok) failures << QString("torn at pause %1").arg(pause);
      ++checked;
    }
  };
  BackgroundCycle cycle(game, pacer, [&] { pacer.Cancel(); }, {});
  cycle.Start();
  cycle.Join();  // the pacer runs out
  stop = true;
  player.join();
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(", ")));
  QVERIFY(checked > 100);
  QVERIFY(changes > 0);
}

void BackgroundCycleTest::TheFishAppearsInsideTheWindowNowAndThen() {
  TestFolder folder;
  Game game;
  game.folder = folder.path();
  ProbePacer pacer;
  pacer.limit = 3 * 300;
  std::vector<FishPlacement> shown;
  int hidden = 0;
  FishBounds bounds{1024, 614, 100};
  BackgroundCycle::Hooks hooks;
  hooks.hide_fish = [&] { ++hidden; };
  hooks.bounds = [&] { return bounds; };
  hooks.show_fish = [&](const FishPlacement& p) { shown.push_back(p); };
  BackgroundCycle cycle(
      game, pacer, [&] { pacer.Cancel(); }, hooks);
  cycle.Start();
  cycle.Join();
  QCOMPARE(hidden, 300);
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

void BackgroundCycleTest::StopWakesTheCycleAtOnce() {
  TestFolder folder;
  Game game;
  game.folder = folder.path();
  RealPacer pacer;
  BackgroundCycle cycle(game, pacer, [&] { pacer.Cancel(); }, {});
  cycle.Start();
  cycle.Stop();  // would wait 150 s if the pause were not interruptible
  QVERIFY(!folder.Exists(kSaveFile));
}

void BackgroundCycleTest::MessageBoxesLetGoOfTheLock() {
  Game game;
  auto other_thread_can_lock = [&] {
    bool locked = false;
    std::thread t([&] {
      if (game.mutex.try_lock()) {
        locked = true;
        game.mutex.unlock();
      }
    });
    t.join();
    return locked;
  };
  QVERIFY(GameLock::Current() == nullptr);
  {
    GameLock outer(game);
    QVERIFY(GameLock::Current() == &outer);
    QVERIFY(!other_thread_can_lock());
    {
      LockRelease release;
      QVERIFY(other_thread_can_lock());
      // A click handled while the box is open takes the lock in its turn.
      GameLock inner(game);
      QVERIFY(GameLock::Current() == &inner);
    }
    QVERIFY(GameLock::Current() == &outer);
    QVERIFY(outer.owns());
    QVERIFY(!other_thread_can_lock());
  }
  QVERIFY(GameLock::Current() == nullptr);
  LockRelease nothing_held;  // harmless without a lock
  QVERIFY(other_thread_can_lock());
}

void BackgroundCycleTest::TableViewsRefreshOnlyOnChange() {
  Game game;
  TableModel model(game, &Game::info);
  QCOMPARE(model.rowCount(), 12);
  QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("数量"));
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  model.Refresh();
  QCOMPARE(resets.count(), 0);
  {
    std::lock_guard lock(game.mutex);
    SetInfoInt(game.info, kInfoCopper, 77);
  }
  model.Refresh();
  QCOMPARE(resets.count(), 1);
  QCOMPARE(model.index(0, 1).data().toString(), QString("77"));
}

QTEST_GUILESS_MAIN(BackgroundCycleTest)
#include "background_cycle_test.moc"
