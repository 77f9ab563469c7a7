// The shop and the daily sign-in through the window's controls: a
// double-click on the good buys it, the sign-in button's gate when page 其他
// opens, the sign-in itself with the time fetched off the window's thread
// (a fake client stands in for the web).
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "model/tables.h"
#include "nettime/http_get.h"
#include "shell/main_window.h"
#include "shell/other_page.h"
#include "shell/sign_in_controller.h"
#include "test_folder.h"
#include "window_steps.h"

using namespace tolvarn;
using namespace tolvarn::testing;

// Each test opens its own game in its own folder, so no diamonds, dates or saves carry over. The
// shop tests queue their dialog answers and then double-click. The sign-in tests put a fake client
// into the controller and follow its Done signal.
class EconomyWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void DoubleClickBuysLotsAndShowsTheNewValues();
  void RefusedQuantityChangesNothing_data();
  void RefusedQuantityChangesNothing();
  void GateDisablesTheButtonOnTheDateOfTheLastSignIn();
  void SignInGivesTheRewardsAndSaves();
  void ButtonIsDisabledWhileTheTimeIsAsked();
  void NoNetworkTimeLeavesTheButtonUsable();
};

namespace {

// The ini file names only the host, while the fake is asked for the whole address, so answers are
// registered under this one.
constexpr char kSource[] = "http://time.test/cgi-bin/cgi_svrtime";

// Only the first source, at an address the fake answers.
void WriteSources(const TestFolder& folder) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // caller opens the game.
  std::ofstream(folder.File("tolvarn.ini"))
      << "time_source1=http://time.test\ntime_source2=\ntime_source3=\ntime_source4=\n";
}

// A fake that holds every answer until the test lets it go.
class HeldHttpGet : public FakeHttpGet {
 public:
  // Runs on the fetching thread: reports that it was asked, then sleeps until Release(). The wait
  // gives up the mutex, which lets Release() take it. Since released_ stays true, a release that
  // comes first is not lost and later calls pass straight through.
  std::optional<HttpAnswer> Get(const std::string& url) override {
    {
      std::unique_lock<std::mutex> lock(m_);
      asking_ = true;
      cv_.notify_all();
      cv_.wait(lock, [this] { return released_; });
    }
    return FakeHttpGet::Get(url);
  }
  // Blocks without running an event loop, so call it only once a fetch has been started on another
  // thread. The flag covers a Get() that arrived before this call.
  void WaitUntilAsked() {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [this] { return asking_; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(m_);
    released_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex m_;
  // Serves both directions, asked and released, with a different condition for each waiter. That
  // is why the wake-ups use notify_all.
  std::condition_variable cv_;
  bool asking_ = false, released_ = false;
};

struct ShopSteps : WindowSteps {
  explicit ShopSteps(Session& s) : WindowSteps(s, MainWindow::kTavernPage, "商店表") {}
  void DoubleClick(int line) const {
    QListWidget* list = List();
    // visualItemRect() answers in viewport coordinates, so the mouse events go to the viewport and
    // not to the list.
    QPoint at = list->visualItemRect(list->item(line)).center();
    // As a mouse does it: the first press and release, then the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
  }
};

// Drives the sign-in page. The client is swapped in the constructor, before the page is opened, so
// that the gate's first request already reaches the fake. The controller belongs to the window, so
// these steps must not outlive the session.
struct OtherSteps {
  explicit OtherSteps(Session& s, std::shared_ptr<HttpGet> http)
      : s(s), controller(s.window->findChild<SignInController*>()) {
    // The next line would use a null pointer, so the run ends here with a clear message.
    if (!controller) qFatal("no sign-in controller");
    controller->SetHttpGet(std::move(http));
  }
  QPushButton* Button() const { return s.window->other_page()->findChild<QPushButton*>("签到"); }
  // Opens page 其他 and waits for its gate.
  bool Open() {
    QSignalSpy done(controller, &SignInController::Done);
    // The gate runs on a change of tab, so opening the page again needs a move to another one
    // first. The wait below counts only signals that arrive while it runs, which works because
    // Done comes through the event loop after this call. It returns false after ten seconds.
    s.window->tabs()->setCurrentIndex(MainWindow::kOtherPage);
    return done.wait(10000);
  }
  bool ClickAndWait() {
    QSignalSpy done(controller, &SignInController::Done);
    // A disabled button ignores the click; no Done would follow and the wait would time out.
    QTest::mouseClick(Button(), Qt::LeftButton);
    return done.wait(10000);
  }
  Session& s;
  SignInController* controller;
};

}  // namespace

void EconomyWindowTest::DoubleClickBuysLotsAndShowsTheNewValues() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game&) {});
  QVERIFY(s);
  // After the load, which may have added battles of its own.
  SetInfoInt(s->game.info, kInfoAutoBattles, 0);
  ShopSteps shop(*s);
  QCOMPARE(shop.Lines(), QStringList{"50自动战斗次数"});
  // The answers are queued before the double-click because the dialogs open while it is being
  // handled.
  s->dialogs.texts = {"2"};
  s->dialogs.answers = {true};
  shop.DoubleClick(0);
  QCOMPARE(s->dialogs.prompts,
           std::vector<std::string>{"需要购买多少50自动战斗次数 ?\r\n单价：1钻"});
  QCOMPARE(s->dialogs.asked, std::vector<std::string>{"是否消耗2钻购买50自动战斗次数*2?"});
  // The game starts with 100 diamonds. Two lots at 1 each leave 98, and 2 times 50 battles makes
  // 100.
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), int64_t{98});
  QCOMPARE(InfoInt(s->game.info, kInfoAutoBattles), int64_t{100});
  QCOMPARE(s->window->diamond_label()->text(), QString("98钻"));
  QCOMPARE(shop.Label("透明标签7")->text(), QString("自动战斗次数:100"));
}

void EconomyWindowTest::RefusedQuantityChangesNothing_data() {
  QTest::addColumn<QString>("quantity");
  QTest::addColumn<QString>("message");
  QTest::newRow("negative") << "-3"
                            << "购买数量必须是正整数！";
  QTest::newRow("zero") << "0"
                        << "购买数量必须是正整数！";
  QTest::newRow("fraction") << "1.5"
                            << "购买数量必须是正整数！";
  // Well formed but beyond the 64-bit limit of about 9.2e18, so it gets a message of its own.
  QTest::newRow("huge") << "999999999999999999999"
                        << "购买数量过大！";
}

void EconomyWindowTest::RefusedQuantityChangesNothing() {
  QFETCH(QString, quantity);
  QFETCH(QString, message);
  TestFolder folder;
  auto s = OpenGame(folder, [](Game&) {});
  QVERIFY(s);
  // A value other than zero, so that a reset would show up as well as an addition.
  SetInfoInt(s->game.info, kInfoAutoBattles, 7);
  ShopSteps shop(*s);
  s->dialogs.texts = {quantity.toStdString()};
  // A yes is queued although no question is expected: if one were asked, the purchase would go
  // through and the checks below would fail.
  s->dialogs.answers = {true};
  shop.DoubleClick(0);
  QVERIFY(s->dialogs.asked.empty());
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{message.toStdString()});
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), int64_t{100});
  QCOMPARE(InfoInt(s->game.info, kInfoAutoBattles), int64_t{7});
  QCOMPARE(s->window->diamond_label()->text(), QString("100钻"));
}

void EconomyWindowTest::GateDisablesTheButtonOnTheDateOfTheLastSignIn() {
  TestFolder folder;
  WriteSources(folder);
  auto s =
      OpenGame(folder, [](Game& g) { SetInfo(g.info, kInfoSignIn, "2026年12月31日1时0分0秒"); });
  QVERIFY(s);
  auto http = std::make_shared<FakeHttpGet>();
  http->Answer(kSource, "2026-12-31 08:05:00");
  OtherSteps page(*s, http);
  QVERIFY(page.Open());
  QVERIFY(!page.Button()->isEnabled());

  // The next day the gate opens it again.
  http->Answer(kSource, "2027-01-01 00:00:01");
  s->window->tabs()->setCurrentIndex(MainWindow::kMapPage);
  QVERIFY(page.Open());
  QVERIFY(page.Button()->isEnabled());
  QVERIFY(s->dialogs.shown.empty());
}

void EconomyWindowTest::SignInGivesTheRewardsAndSaves() {
  TestFolder folder;
  WriteSources(folder);
  auto s = OpenGame(folder, [](Game& g) {
    // Barely nine hours before the fetched time, but on the previous date, which is enough for the
    // bonus for consecutive days.
    SetInfo(g.info, kInfoSignIn, "2026年12月30日23时0分0秒");
    SetInfoInt(g.info, kInfoStory, 9);
  });
  QVERIFY(s);
  auto http = std::make_shared<FakeHttpGet>();
  http->Answer(kSource, "2026-12-31 08:05:00");
  OtherSteps page(*s, http);
  QVERIFY(page.Open());
  QVERIFY(page.Button()->isEnabled());
  // Read after the load, which may add battles, so that the checks below measure the sign-in
  // alone.
  const int64_t battles = InfoInt(s->game.info, kInfoAutoBattles);
  QVERIFY(page.ClickAndWait());

  // 10, and 5 for the day after the last sign-in; 200 battles for 剧情 9.
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), int64_t{115});
  QCOMPARE(s->window->diamond_label()->text(), QString("115钻"));
  QCOMPARE(InfoInt(s->game.info, kInfoAutoBattles), battles + 200);
  QCOMPARE(s->dialogs.informed,
           std::vector<std::string>{"签到成功！获得10钻、200次自动战斗\r\n连续签到，额外获得5钻"});
  QCOMPARE(s->window->findChild<QLabel*>("透明标签7")->text(),
           QString("自动战斗次数:%1").arg(battles + 200));
  QVERIFY(!page.Button()->isEnabled());
  // Without this wait, ReadSave() could run before the worker has written the new state.
  QVERIFY(s->window->WaitForSaves());  // the save is written by the save worker
  std::unique_ptr<Game> saved = folder.ReadSave();
  QVERIFY(saved);
  // The stored time is the fetched one, written without leading zeros: 08:05:00 becomes 8时5分0秒.
  QCOMPARE(InfoText(saved->info, kInfoSignIn), std::string("2026年12月31日8时5分0秒"));
  QCOMPARE(InfoInt(saved->info, kInfoDiamonds), int64_t{115});

  // A second sign-in the same day (say the gate had not run) gives nothing.
  s->dialogs.shown.clear();
  // Enabled by hand so that the click gets through. The date is then checked again at the click
  // itself, which pays nothing and disables the button once more.
  page.Button()->setEnabled(true);
  QVERIFY(page.ClickAndWait());
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), int64_t{115});
  QVERIFY(!page.Button()->isEnabled());
  QVERIFY(s->dialogs.shown.empty());
}

void EconomyWindowTest::ButtonIsDisabledWhileTheTimeIsAsked() {
  TestFolder folder;
  WriteSources(folder);
  auto s = OpenGame(folder, [](Game&) {});
  QVERIFY(s);
  auto http = std::make_shared<HeldHttpGet>();
  http->Answer(kSource, "2026-12-31 08:05:00");
  OtherSteps page(*s, http);
  QSignalSpy done(page.controller, &SignInController::Done);
  // Switches the tab directly, since Open() would wait for a Done that cannot come while the
  // answer is held.
  s->window->tabs()->setCurrentIndex(MainWindow::kOtherPage);
  http->WaitUntilAsked();
  // The window's thread is free: it handles events while the source is held.
  QVERIFY(page.controller->fetching());
  QVERIFY(!page.Button()->isEnabled());
  QCoreApplication::processEvents();
  QVERIFY(!page.Button()->isEnabled());
  QCOMPARE(done.count(), 0);
  http->Release();
  // Done is delivered by this thread's event loop, so it cannot slip by between the release and
  // this wait.
  QVERIFY(done.wait(10000));
  QVERIFY(page.Button()->isEnabled());
}

void EconomyWindowTest::NoNetworkTimeLeavesTheButtonUsable() {
  TestFolder folder;
  WriteSources(folder);
  auto s =
      OpenGame(folder, [](Game& g) { SetInfo(g.info, kInfoSignIn, "2026年12月30日1时0分0秒"); });
  QVERIFY(s);
  // No answer is registered with this fake, which stands for a network that gives no time.
  OtherSteps page(*s, std::make_shared<FakeHttpGet>());
  // The gate says nothing without a time; the click does.
  QVERIFY(page.Open());
  QVERIFY(page.Button()->isEnabled());
  QVERIFY(s->dialogs.shown.empty());
  QVERIFY(page.ClickAndWait());
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{"网络错误！"});
  QVERIFY(page.Button()->isEnabled());
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), int64_t{100});
  // The old date stays, so the failed attempt does not use up the day's sign-in.
  QCOMPARE(InfoText(s->game.info, kInfoSignIn), std::string("2026年12月30日1时0分0秒"));
}

QTEST_MAIN(EconomyWindowTest)
#include "economy_window_test.moc"
