// The window's dialogs: a question from a worker thread is put to the player by
// the window's thread, and no box is ever open while the asking thread keeps
// the game locked. The boxes are stood in for, so no test ever waits on one.
#include "shell/qt_dialogs.h"

#include <QtTest>
#include <atomic>
#include <thread>

#include "model/game.h"
#include "shell/game_lock.h"

using namespace tolvarn;

namespace {

class StandInDialogs : public QtDialogs {
 public:
  explicit StandInDialogs(Game& game) : game_(game) {}

  std::vector<std::string> seen;
  std::atomic<int> shown_on_gui{0};
  std::atomic<int> shown_unlocked{0};

 protected:
  void ShowInform(const std::string& text) override { Note(text); }
  bool ShowAsk(const std::string& text) override {
    Note(text);
    return text == "是否继续?";
  }
  std::optional<std::string> ShowAskText(const std::string& prompt,
                                         const std::string& initial) override {
    Note(prompt);
    return initial + "!";
  }

 private:
  void Note(const std::string& text) {
    seen.push_back(text);
    if (QThread::currentThread() == qApp->thread()) ++shown_on_gui;
    // Another thread (a battle, the save cycle) can take the game meanwhile.
    bool free = false;
    std::thread probe([&] {
      if (game_.mutex.try_lock()) {
        free = true;
        game_.mutex.unlock();
      }
    });
    probe.join();
    if (free) ++shown_unlocked;
  }

  Game& game_;
};

}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void BoxesOnTheWindowThreadLetGoOfTheLock();
  void AWorkersQuestionIsAskedByTheWindowThread();
};

void QtDialogsTest::BoxesOnTheWindowThreadLetGoOfTheLock() {
  Game game;
  StandInDialogs dialogs(game);
  {
    GameLock lock(game);
    dialogs.Inform("所持钻不足");
    QVERIFY(dialogs.Ask("是否继续?"));
    QVERIFY(!dialogs.Ask("别的问题"));
    QCOMPARE(dialogs.AskText("需要购买多少", "1"), std::optional<std::string>("1!"));
    QVERIFY(lock.owns());  // taken again once the box is gone
  }
  dialogs.Inform("没有锁也行");
  QCOMPARE(dialogs.shown_on_gui.load(), 5);
  QCOMPARE(dialogs.shown_unlocked.load(), 5);
  QCOMPARE(dialogs.seen.front(), std::string("所持钻不足"));
}

void QtDialogsTest::AWorkersQuestionIsAskedByTheWindowThread() {
  Game game;
  StandInDialogs dialogs(game);
  std::atomic<bool> done{false};
  bool answer = false;
  std::optional<std::string> text;
  std::thread worker([&] {
    GameLock lock(game);  // even a worker that forgot to let go cannot block the window
    answer = dialogs.Ask("是否继续?");
    text = dialogs.AskText("名称", "佣兵");
    done = true;
  });
  QTRY_VERIFY(done.load());
  worker.join();
  QVERIFY(answer);
  QCOMPARE(text, std::optional<std::string>("佣兵!"));
  QCOMPARE(dialogs.shown_on_gui.load(), 2);
  QCOMPARE(dialogs.shown_unlocked.load(), 2);
}

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
