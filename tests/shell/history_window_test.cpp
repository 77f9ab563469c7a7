// The battle history in the window: the battles just fought are listed on
// 其他 newest first with their logs, a replay on the battle page draws the
// same log and leaves the game as it was, leaving the page stops it, the
// statistics count the battles, and the history's files go with the save.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <fstream>

#include "battle/battle_record.h"
#include "persistence/battle_history_file.h"
#include "persistence/save.h"
#include "shell/battle_controller.h"
#include "shell/battle_page.h"
#include "shell/history_panel.h"
#include "shell/main_window.h"
#include "shell/map_page.h"
#include "shell/other_page.h"
#include "test_folder.h"

using namespace tolvarn;
using namespace tolvarn::testing;

namespace {

// Bounds the stepping loops, so that a battle which never ends fails a check instead of hanging
// the run.
constexpr int kStepLimit = 2000000;

// Gives nullptr when the window does not start, so each caller checks the pointer before using it.
std::unique_ptr<Session> OpenGame(const TestFolder& folder) {
  folder.WriteSave([&](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, 3);
    SetInfoInt(g.info, kInfoStory, 3);
    SetInfoInt(g.info, kInfoVersion, kClientVersion);
    // Two fighters on rows 6 and 7 with equal numbers. The statistics test looks for the first by
    // name.
    for (auto [row, name, job, sex] :
         {std::tuple{6, "阿强", "战士", "男"}, std::tuple{7, "小红", "法师", "女"}}) {
      SetCell(g.battlefield, row, "名称", name);
      SetIntCell(g.battlefield, row, "等级", 8);
      SetCell(g.battlefield, row, "职业", job);
      SetCell(g.battlefield, row, "性别", sex);
      SetCell(g.battlefield, row, "能力值", "3,3,3,3,3,3,3");
      SetCell(g.battlefield, row, "技能等级", "20,20,20,20,3,3,3,3,3,3,0,0,0,0,0,0,0,0");
      SetCell(g.battlefield, row, "经验", "0");
    }
  });
  auto s = std::make_unique<Session>(folder.path());
  if (!s->window->Start()) return nullptr;
  // Drops what was said during start-up. The last test checks exactly those messages, so it builds
  // its second session without this helper.
  s->dialogs.informed.clear();
  return s;
}

BattleController* Controller(Session& s) { return s.window->findChild<BattleController*>(); }

// Fights one battle at location, stepped by hand to its end.
void Fight(Session& s, int location) {
  BattleController* c = Controller(s);
  // Set before Begin, so that the battle moves only by the steps below. The replay tests set no
  // mode themselves and fight first.
  c->SetManualForTesting(true);
  s.game.current_location = location;
  StartResult start = StartBattle(s.game);
  QVERIFY(start.started);
  c->Begin();
  for (int i = 0; i < kStepLimit && c->running(); ++i) c->StepForTesting();
  QVERIFY(!c->running());
}

// Stops when a step returns false, where Fight asks running() instead. Nothing is checked here:
// the caller's comparison of the logs shows whether the replay got to its end.
void StepReplay(Session& s) {
  BattleController* c = Controller(s);
  for (int i = 0; i < kStepLimit && c->StepForTesting(); ++i) {
  }
}

OtherPage* Other(Session& s) {
  s.window->tabs()->setCurrentIndex(MainWindow::kOtherPage);
  s.window->other_page()->show_history->click();
  return s.window->other_page();
}

}  // namespace

class HistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void TheBattlesJustFoughtAreListedNewestFirstWithTheirLogs();
  void AReplayDrawsTheSameLogAndChangesNothing();
  void LeavingTheBattlePageStopsAReplay();
  void TheStatisticsCountTheBattles();
  void TheHistoryIsWrittenWithTheSaveAndReadAtTheNextStart();
};

void HistoryWindowTest::TheBattlesJustFoughtAreListedNewestFirstWithTheirLogs() {
  TestFolder folder;
  auto s = OpenGame(folder);
  QVERIFY(s);
  // Two different locations, so the order can be told: 2 is fought first, and 地点1 must then be on
  // row 0.
  Fight(*s, 2);
  Fight(*s, 1);
  const QString battle_log = s->window->battle_page()->log->toPlainText();
  OtherPage* page = Other(*s);
  QListWidget* list = page->findChild<QListWidget*>("战斗记录列表");
  QVERIFY(list);
  QCOMPARE(list->count(), 2);
  QVERIFY(list->item(0)->text().contains("地点1"));
  QVERIFY(list->item(1)->text().contains("地点2"));
  // The newest battle is chosen without a click, which is why the log shown below can be compared
  // with the last one fought.
  QCOMPARE(list->currentRow(), 0);
  // The log of the battle that just ended stays readable, line for line.
  QCOMPARE(page->findChild<QPlainTextEdit*>("战斗记录日志")->toPlainText(), battle_log);
}

void HistoryWindowTest::AReplayDrawsTheSameLogAndChangesNothing() {
  TestFolder folder;
  auto s = OpenGame(folder);
  QVERIFY(s);
  Fight(*s, 2);
  const QString battle_log = s->window->battle_page()->log->toPlainText();
  // Taken after the battle and before the replay: whatever the battle gave is already in it, and
  // any difference later comes from the replay.
  const std::string save_before = BuildSaveText(s->game);
  OtherPage* page = Other(*s);
  page->findChild<QPushButton*>("回放战斗")->click();
  BattleController* c = Controller(*s);
  QVERIFY(c->replaying());
  QCOMPARE(s->window->tabs()->currentIndex(), int(MainWindow::kBattlePage));
  StepReplay(*s);
  QCOMPARE(s->window->battle_page()->log->toPlainText(), battle_log);
  const BattleRecord& record = s->game.history.records.back();
  // The replay's log is also held against the hash and line count stored in the record, which does
  // not depend on what the page displays.
  const LogDigest digest = DigestOf(c->replay_log());
  QCOMPARE(digest.value(), record.log_hash);
  QCOMPARE(digest.lines(), record.log_lines);
  // Nothing given, nothing recorded.
  QCOMPARE(BuildSaveText(s->game), save_before);
  QCOMPARE(s->game.history.records.size(), std::size_t(1));
  QVERIFY(!s->game.battle_running);
}

void HistoryWindowTest::LeavingTheBattlePageStopsAReplay() {
  TestFolder folder;
  auto s = OpenGame(folder);
  QVERIFY(s);
  Fight(*s, 2);
  OtherPage* page = Other(*s);
  page->findChild<QPushButton*>("回放战斗")->click();
  BattleController* c = Controller(*s);
  // Five steps leave the replay under way, as the next check confirms, so it is the change of page
  // that ends it.
  for (int i = 0; i < 5; ++i) c->StepForTesting();
  QVERIFY(c->replaying());
  s->window->tabs()->setCurrentIndex(MainWindow::kMapPage);
  QVERIFY(!c->replaying());
  QVERIFY(!s->window->tabs()->isTabEnabled(MainWindow::kBattlePage));
  QVERIFY(!c->StepForTesting());
  // A battle starts as ever afterwards.
  Fight(*s, 1);
  // One record from each Fight; the replay broken off between them adds none.
  QCOMPARE(s->game.history.records.size(), std::size_t(2));
}

void HistoryWindowTest::TheStatisticsCountTheBattles() {
  TestFolder folder;
  auto s = OpenGame(folder);
  QVERIFY(s);
  Fight(*s, 1);
  Fight(*s, 1);
  Fight(*s, 2);
  OtherPage* page = Other(*s);
  page->show_stats->click();
  const QString text = page->findChild<QPlainTextEdit*>("战绩统计内容")->toPlainText();
  const LocationTotals all = s->game.history.stats.Overall();
  QCOMPARE(all.fought, 3);
  // The wins are read from the totals because the test fixes only how many battles are fought, not
  // their outcome. For the same reason the 地点1 text below stops before its number.
  QVERIFY2(text.contains(QString("总计：战斗3场  胜%1").arg(all.won)), qPrintable(text));
  QVERIFY(text.contains(QString("地点1：战斗2  胜")));
  QVERIFY(text.contains("阿强：出战3"));
}

void HistoryWindowTest::TheHistoryIsWrittenWithTheSaveAndReadAtTheNextStart() {
  TestFolder folder;
  {
    // The inner scope closes this session before the file is damaged and a second one opens the
    // same folder.
    auto s = OpenGame(folder);
    QVERIFY(s);
    Fight(*s, 1);
    QTest::mouseClick(s->window->findChild<QPushButton*>("保存"), Qt::LeftButton);
    // The history is read from disk next, so the save must have finished first.
    QVERIFY(s->window->WaitForSaves());
    HistoryRead read = ReadBattleHistory(folder.path(), SaveAccess::kReadOnly);
    QCOMPARE(read.notice, std::string());
    QCOMPARE(read.history.records.size(), std::size_t(1));
  }
  // Damaged: told once, the game starts, the file is kept aside.
  std::ofstream(folder.File(kHistoryFile), std::ios::app) << "damaged line\n";
  auto s = std::make_unique<Session>(folder.path());
  QVERIFY(s->window->Start());
  // Keeps events running while it waits, so the message may also come after Start has returned.
  QTRY_VERIFY(!s->dialogs.informed.empty());
  bool told = false;
  for (const std::string& text : s->dialogs.informed)
    told = told || text.starts_with("“战斗记录.txt”有1行已损坏，已跳过。原文件已另存为“");
  QVERIFY(told);
  // Only the damaged line is lost; the battle saved before it is still read.
  QCOMPARE(s->game.history.records.size(), std::size_t(1));
}

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
