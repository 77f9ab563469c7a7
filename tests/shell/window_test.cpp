// The game window through its controls and the scripted dialogs: start-up,
// saves, settings, the fish and the pages.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#ifdef _WIN32
#include <windows.h>  // PostThreadMessageW
#endif

#include "model/text.h"
#include "persistence/data_files.h"
#include "persistence/picture_archive.h"
#include "persistence/save.h"
#include "persistence/settings.h"
#include "shell/balloon.h"
#include "shell/battle_page.h"
#include "shell/boss_key.h"
#include "shell/debug_pages.h"
#include "shell/game_timer.h"
#include "shell/map_page.h"
#include "shell/page.h"
#include "shell/quit_signals.h"
#include "shell/save_reports.h"
#include "shell/startup.h"
#include "shell/tavern_page.h"
#include "test_folder.h"
#include "world/background_cycle.h"
#include "world/tutorial.h"

using namespace tolvarn;
using namespace tolvarn::testing;

namespace {

// The wording must match to the letter: the new-game test compares the whole list of asked
// questions with this one string, so a second question fails it too.
constexpr std::string_view kNotice = "请问您是需要新手教程指引吗?";

// Gives null when no child has both the name and the type W, where WindowSteps::Find ends the run
// with qFatal. Several tests depend on that null to show that a page has not been built yet. With
// the default W a widget of whatever kind matches the name.
template <typename W = QWidget>
W* Find(const Session& s, const char* name) {
  return s.window->findChild<W*>(QString::fromUtf8(name));
}

// A missing label becomes a text no control shows, so the comparison fails with a readable message
// instead of the test crashing on a null pointer.
QString Text(const QLabel* l) { return l ? l->text() : QString("<missing>"); }

// The texts of texts that begin with prefix.
int CountStartingWith(const std::vector<std::string>& texts, const std::string& prefix) {
  // rfind() with start position 0 can match only at the very beginning, so this is a prefix test
  // that does not search the rest of the text.
  return static_cast<int>(std::count_if(
      texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
}

// A game that asks nothing at start, with the file of name made a folder, so
// that every write of it fails.
void BlockFile(const TestFolder& folder, std::string_view name) {
  // A folder cannot be made where a file of that name stands, so the file goes first; remove()
  // does nothing when there is none. The folder stays empty, so a plain remove() of the same path
  // lifts the block again, which the tests use to play a disk that has room again.
  std::filesystem::remove(folder.File(name));
  std::filesystem::create_directory(folder.File(name));
}

// Tutorial stage 3 is the value a declined question leaves behind, so a start from this save asks
// nothing and the message lists hold only what the test itself provokes.
void WriteQuietSave(const TestFolder& folder) {
  folder.WriteSave([](Game& g) { SetInfoInt(g.info, kInfoTutorial, 3); });
}

// Scripted answers, and something to do when a question is asked (the
// player frees the disk before answering).
class ActingDialogs : public ScriptedDialogs {
 public:
  // The scripted answer is taken first and on_ask runs afterwards, still before the caller sees
  // the answer. So whatever on_ask changes, such as lifting a block, is in place when the caller
  // acts on a "try again".
  bool Ask(const std::string& text) override {
    bool answer = ScriptedDialogs::Ask(text);
    if (on_ask) on_ask();
    return answer;
  }
  // Runs on each question while it is set; left empty, the class behaves like its base.
  std::function<void()> on_ask;
};

}  // namespace

// QtTest runs the private slots one by one in the order declared here. Each test makes its own
// TestFolder and its own game, so none relies on files or state of an earlier one. A failed
// QVERIFY or QCOMPARE returns from the function it stands in, so later checks of that test are
// skipped and only destructors clean up.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void NewGameStartsWithDiamondsMapAndTheTutorialQuestion();
  void AcceptedTutorialHoldsTheTavernAndPointsAtTheNextControl();
  void FinishedTutorialAsksNothing();
  // Not a test itself: QtTest finds it by the _data ending and runs the test of the same name once
  // for each row it adds.
  void MissingDataFileEndsWithTheMessageAndKeepsTheSave_data();
  void MissingDataFileEndsWithTheMessageAndKeepsTheSave();
  void TooNewSaveEndsWithItsMessageAndKeepsTheSave();
  void DamagedSaveIsSaidOnceAndTheBackupLoads();
  void MissingSkinIsSaidOnceAndTheGameGoesOn();
  void SettingsSurviveARestart();
  void ManualSaveWritesBothFiles();
  void ClosingWritesTheSave();
  void AQuitSignalClosesTheWindowWithItsSave();
  void AFailingSaveIsToldOnceThenNotedUntilItWorksAgain();
  void FailedSavesThePlayerAskedForAreAlwaysTold();
  void ASaveWithATextThatCannotBeStoredIsTold();
  void AClosingWhoseSaveFailsAsksToTryAgainOrQuit();
  void FishGivesADiamondOrTenBattles();
  void PrivilegedModeShowsTheTablesLive();
  void EveryPageOpensWithItsControls();
  void TabControlFollowsTheWindowSize();
  void WithoutX11TheGameRunsWithoutTheBossKey();
  void SavesAreNotedInTheStatusStrip();
  void BossKeyListStartsAtNoneAndSaysTheKeyIsOff();
  void AWorldWithoutLocationsSaysSo();
  void PagesSpreadOverALargerWindow();
  void BalloonsLeaveTheirTargetAndTheNextControlClear();
};

void WindowTest::NewGameStartsWithDiamondsMapAndTheTutorialQuestion() {
  // The folder is declared before the session, so it is destroyed after it and outlives whatever
  // the closing window still does there. The other tests keep the same order.
  TestFolder folder;
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QCOMPARE(Text(Find<QLabel>(s, "透明标签2")), QString("100钻"));
  QCOMPARE(Text(Find<QLabel>(s, "透明标签1")), QString("0G"));
  auto* tabs = Find<QTabWidget>(s, "高级选择夹1");
  QCOMPARE(tabs->currentIndex(), 0);
  QCOMPARE(tabs->tabText(0), QString("地图"));
  auto* map = Find<QListWidget>(s, "地图表");
  QCOMPARE(map->count(), 1);
  QCOMPARE(map->item(0)->text(), QString("地点1"));
  // No answer was scripted, and the stage checked further down shows that the question then counts
  // as declined. Comparing the whole list also proves that nothing else was asked.
  QCOMPARE(s.dialogs.asked, std::vector<std::string>{std::string(kNotice)});
  QVERIFY(!Contains(s.dialogs.informed, "皮肤加载失败！"));
  QCOMPARE(s.window->windowTitle(), QString("Tolvarn1.3"));
  QVERIFY(s.window->isVisible());
  // Declined: the question never comes again.
  QCOMPARE(InfoInt(s.game.info, kInfoTutorial), 3);
  // The identifiers count from 1 while rows count from 0, so the last row, 26, holds "27". The
  // canvas must have one sprite for each row.
  QCOMPARE(s.game.sprite_ids.RowCount(), 27);
  QCOMPARE(Cell(s.game.sprite_ids, 26, "标识符"), std::string("27"));
  QCOMPARE(s.window->battle_page()->canvas->SpriteCount(), 27);
  // The hidden pages are not even tabs outside privileged mode.
  QCOMPARE(tabs->count(), int(MainWindow::kFirstHiddenPage));
  // A player's start builds the map, battle and other pages only; the others
  // come when first shown or asked for, the hidden ones never.
  QVERIFY(!Find(s, "角色表"));
  // These lookups have to come before character_page() is called below, because that call builds
  // the page and 角色表 would then be found.
  QVERIFY(!Find(s, "雇佣"));
  QVERIFY(!Find(s, "角色表1"));
  QVERIFY(!Find(s, "注册热键"));
  // Asking the window for the page builds it without showing it, which is why its controls can be
  // found from here on while the map tab stays in front.
  QVERIFY(s.window->character_page());
  QVERIFY(Find(s, "角色表"));
  QVERIFY(Find(s, "表格图")->isHidden());
  // Both cells fit a numbering down the columns, three to a column: row 1, column 2 gives 2*3+1+1
  // = 8. The second table goes on after the first nine: row 2, column 0 gives 9+0+2+1 = 12.
  QCOMPARE(Find<QTableWidget>(s, "表格图")->item(1, 2)->text(), QString("8"));
  QCOMPARE(Find<QTableWidget>(s, "表格图1")->item(2, 0)->text(), QString("12"));
  QCOMPARE(Text(Find<QLabel>(s, "透明标签7")), QString("自动战斗次数:0"));
  // The normal pace and drop chance; a save in privileged mode gets 1 and 100 instead, as
  // PrivilegedModeShowsTheTablesLive checks.
  QCOMPARE(s.game.battle_tick_delay, 120);
  QCOMPARE(s.game.drop_chance, 5);
  // The pictures come out of their archive beside the running window; the
  // fish's is read only when the fish first swims.
  QTRY_VERIFY(s.window->pictures_ready());
  // Looked for only once pictures_ready() holds, since the unpacking runs beside the window and
  // the files may not be there when Start() returns.
  QVERIFY(folder.Exists("pictures-cache/archive.stamp"));
  QVERIFY(s.window->fish()->pixmap().isNull());
  // The placement needs a size of its own here because showing the fish is what loads its picture;
  // before this call the pixmap is still null.
  FishPlacement swim;
  swim.width = 80;
  swim.height = 60;
  s.window->ShowFish(swim);
  QVERIFY(!s.window->fish()->pixmap().isNull());
  QCOMPARE(s.window->fish()->cursor().shape(), Qt::PointingHandCursor);
  QVERIFY(folder.Exists("pictures-cache/背景.png"));
  QVERIFY(folder.Exists("pictures-cache/战斗背景.png"));
  // Unpacking copies the pictures out and leaves the archive itself in the folder.
  QVERIFY(folder.Exists(kPictureArchive));
}

void WindowTest::AcceptedTutorialHoldsTheTavernAndPointsAtTheNextControl() {
  TestFolder folder;
  Session s(folder.path());
  // Set before Start(), because the tutorial question is asked during that call.
  s.dialogs.answers = {true};
  QVERIFY(s.window->Start());
  QVERIFY(Contains(s.dialogs.informed, "新手教程开始!"));
  auto* tabs = Find<QTabWidget>(s, "高级选择夹1");
  Balloon* balloon = s.window->balloon();
  // The tutorial moves on by itself while events are processed, so this and the next check poll
  // instead of looking once.
  QTRY_COMPARE(tabs->currentIndex(), 3);
  QTRY_COMPARE(balloon->text(), QString("请用鼠标单击左边的佣兵"));
  QVERIFY(balloon->isVisible());
  // The balloon stands right of the list it points at.
  auto* recruits = Find<QListWidget>(s, "酒馆表");
  // The list's top right corner is turned into window coordinates, the ones the balloon's own
  // position is given in. The two can be compared only after that, since the list sits deep inside
  // a tab page.
  QPoint corner = recruits->mapTo(s.window.get(), QPoint(recruits->width(), 0));
  QVERIFY(balloon->x() >= corner.x());
  QCOMPARE(balloon->y(), corner.y());
  // Another page holds for at most one pass.
  tabs->setCurrentIndex(5);
  QTRY_COMPARE(tabs->currentIndex(), 3);
  // The selected recruit is what moves the balloon on to the hire button. Adding a line by hand
  // makes sure that row 0 exists, whatever the tavern offers.
  recruits->addItem("见习剑士");
  recruits->setCurrentRow(0);
  QTRY_COMPARE(balloon->text(), QString("请点击雇佣按钮"));
  // A save holding the stage lets the stage move on: once past it, the tutorial ends.
  SetInfoInt(s.game.info, kInfoTutorial, 3);
  QTRY_VERIFY(Contains(s.dialogs.informed, "新手教程到此结束!"));
  QVERIFY(!balloon->isVisible());
}

void WindowTest::FinishedTutorialAsksNothing() {
  TestFolder folder;
  // The map's length depends on the story progress: with 2 stored it lists three places ending in
  // 地点3, where a new game lists only 地点1.
  folder.WriteSave([](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, 3);
    SetInfoInt(g.info, kInfoDiamonds, 7);
    SetInfoInt(g.info, kInfoStory, 2);
  });
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QVERIFY(s.dialogs.asked.empty());
  QCOMPARE(Text(Find<QLabel>(s, "透明标签2")), QString("7钻"));
  auto* map = Find<QListWidget>(s, "地图表");
  QCOMPARE(map->count(), 3);
  QCOMPARE(map->item(2)->text(), QString("地点3"));
  // The second world has no locations yet.
  Find<QComboBox>(s, "组合框1")->setCurrentIndex(1);
  QCOMPARE(map->count(), 0);
}

void WindowTest::MissingDataFileEndsWithTheMessageAndKeepsTheSave_data() {
  // Each row names one file to leave out of the folder while the other two stay, so the start must
  // notice each of them on its own.
  QTest::addColumn<QString>("missing");
  QTest::newRow("class data") << QString("数据大全.edb");
  QTest::newRow("skill data") << QString("数据大全2.edb");
  QTest::newRow("content data") << QString("数据大全3.edb");
}

void WindowTest::MissingDataFileEndsWithTheMessageAndKeepsTheSave() {
  QFETCH(QString, missing);
  TestFolder folder({missing.toStdString()});
  folder.WriteSave([](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, 3);
    SetInfoInt(g.info, kInfoDiamonds, 9);
  });
  // The bytes are taken before the game runs and compared after the session is gone, so a write
  // from Start(), close() or a destructor would show up. A check inside the block would miss the
  // last of these.
  std::string before = folder.Bytes(kSaveFile);
  {
    Session s(folder.path());
    QVERIFY(!s.window->Start());
    QVERIFY(s.window->ended_fatally());
    QCOMPARE(s.dialogs.informed.back(), std::string(kDataErrorMessage));
    // Told as the error it is (a critical box, and on standard error).
    QCOMPARE(s.dialogs.fatal, std::vector<std::string>{std::string(kDataErrorMessage)});
    QVERIFY(!s.window->isVisible());
    // Closing normally writes the save. After a fatal end it must not, because the game in memory
    // was not fully loaded and would replace the player's good file.
    s.window->close();
  }
  QCOMPARE(folder.Bytes(kSaveFile), before);
  QVERIFY(!folder.Exists(kBackupFile));
}

void WindowTest::TooNewSaveEndsWithItsMessageAndKeepsTheSave() {
  TestFolder folder;
  // Version 14 is higher than this game accepts. The start has to stop before the tutorial
  // question, hence the empty list of questions below, and must leave the file as it is for a game
  // that can read it.
  folder.WriteSave([](Game& g) { SetInfoInt(g.info, kInfoVersion, 14); });
  std::string before = folder.Bytes(kSaveFile);
  {
    Session s(folder.path());
    QVERIFY(!s.window->Start());
    QCOMPARE(s.dialogs.informed.back(), std::string(kTooNewMessage));
    QVERIFY(s.window->ended_fatally());
    QCOMPARE(s.dialogs.fatal, std::vector<std::string>{std::string(kTooNewMessage)});
    QVERIFY(s.dialogs.asked.empty());
  }
  QCOMPARE(folder.Bytes(kSaveFile), before);
}

void WindowTest::DamagedSaveIsSaidOnceAndTheBackupLoads() {
  TestFolder folder;
  folder.WriteSave([](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, 3);
    SetInfoInt(g.info, kInfoDiamonds, 5);
  });
  // The backup is copied while the save is still good; its 5 diamonds later prove which of the two
  // files was loaded.
  std::filesystem::copy_file(folder.File(kSaveFile), folder.File(kBackupFile));
  {
    // The block closes the stream, which flushes the damaged text to disk before the session reads
    // the file.
    std::ofstream damaged(folder.File(kSaveFile), std::ios::binary | std::ios::trunc);
    damaged << "not a save";
  }
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // Exactly one message, and it names the backup file, so the player learns which state the game
  // went on from. The tutorial stage comes from the backup too, so no question follows.
  QCOMPARE(s.dialogs.informed.size(), size_t{1});
  QVERIFY(s.dialogs.informed[0].find(std::string(kBackupFile)) != std::string::npos);
  QCOMPARE(Text(Find<QLabel>(s, "透明标签2")), QString("5钻"));
  QVERIFY(s.dialogs.asked.empty());
}

void WindowTest::MissingSkinIsSaidOnceAndTheGameGoesOn() {
  TestFolder folder({"Quellin"});
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // Exactly one: neither silence nor a repeat passes.
  QCOMPARE(std::count(s.dialogs.informed.begin(), s.dialogs.informed.end(), "皮肤加载失败！"), 1);
  QVERIFY(s.dialogs.fatal.empty());  // the game goes on unskinned
  // The style sheet belongs to the one application object that the tests share, so this would also
  // fail if a sheet set by an earlier test were still in force.
  QVERIFY(qApp->styleSheet().isEmpty());
  QCOMPARE(Text(Find<QLabel>(s, "透明标签2")), QString("100钻"));
}

void WindowTest::SettingsSurviveARestart() {
  TestFolder folder;
  {
    // The first session lives in its own block, so it is fully gone before the second one starts
    // and only the files in the folder can carry the settings over.
    Session s(folder.path());
    QVERIFY(s.window->Start());
    Find<QCheckBox>(s, "自动连续战斗")->setChecked(true);
    Find<QCheckBox>(s, "显示技能效果")->setChecked(true);
    Find<QComboBox>(s, "热键修改")->setCurrentIndex(3);  // after "无", "A", "B"
    // Ticking a box changes the running game's options at once; the file is written by the click
    // on 保存设置 below. The third box is left alone to show that the settings are not simply all
    // turned on.
    QVERIFY(s.game.options.auto_continue);
    QVERIFY(!s.game.options.auto_pickup);
    QTest::mouseClick(Find<QPushButton>(s, "保存设置"), Qt::LeftButton);
    QVERIFY(folder.Exists(kSettingsFile));
  }
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QVERIFY(Find<QCheckBox>(s, "自动连续战斗")->isChecked());
  QVERIFY(!Find<QCheckBox>(s, "自动拾取装备")->isChecked());
  QVERIFY(Find<QCheckBox>(s, "显示技能效果")->isChecked());
  // The letter comes back as it was chosen, even on a platform where the hot key itself cannot be
  // registered.
  QCOMPARE(Find<QComboBox>(s, "热键修改")->currentText(), QString("C"));
  QVERIFY(s.game.options.auto_continue);
  QVERIFY(s.game.options.show_effects);
  QVERIFY(!s.game.options.auto_pickup);
}

void WindowTest::ManualSaveWritesBothFiles() {
  TestFolder folder;
  Session s(folder.path());
  QVERIFY(s.window->Start());
  SetInfoInt(s.game.info, kInfoDiamonds, 42);
  QTest::mouseClick(Find<QPushButton>(s, "保存"), Qt::LeftButton);
  // The files are written in the background, so reading them before this wait could find them
  // missing or half done.
  QVERIFY(s.window->WaitForSaves());
  // Both files must hold the changed 42, not the 100 diamonds of the start, so each was written
  // from the state at the click. The backup is left to the automatic cycle.
  for (std::string_view name : {kSaveFile, kManualSaveFile}) {
    std::unique_ptr<Game> saved = folder.ReadSave(name);
    QVERIFY2(saved, std::string(name).c_str());
    QCOMPARE(InfoInt(saved->info, kInfoDiamonds), 42);
  }
  QVERIFY(!folder.Exists(kBackupFile));
}

void WindowTest::AQuitSignalClosesTheWindowWithItsSave() {
  TestFolder folder;
  Session s(folder.path());
  QVERIFY(s.window->Start());
  s.window->show();
  SetInfoInt(s.game.info, kInfoAutoBattles, 777);
  // Must be installed before the signal is raised: without a handler SIGTERM would end the test
  // program itself instead of closing the window.
  CloseOnQuitSignals(s.window.get());
#ifdef _WIN32
  // What Windows sends at a logout, once the session may end.
  PostThreadMessageW(GetCurrentThreadId(), WM_ENDSESSION, TRUE, 0);
#else
  ::raise(SIGTERM);  // as a logout would
#endif
  // The signal only leads to a close once the event loop runs, so this polls.
  QTRY_VERIFY(!s.window->isVisible());
  // Read without WaitForSaves() on purpose: a window that has gone from the screen must already
  // have its save on disk, since a logout may leave no time afterwards.
  std::unique_ptr<Game> saved = folder.ReadSave();
  QVERIFY(saved);
  QCOMPARE(InfoInt(saved->info, kInfoAutoBattles), 777);
}

void WindowTest::ClosingWritesTheSave() {
  TestFolder folder;
  {
    Session s(folder.path());
    QVERIFY(s.window->Start());
    // Starting a new game writes no save, so the file found after close() can only come from the
    // closing.
    QVERIFY(!folder.Exists(kSaveFile));
    SetInfoInt(s.game.info, kInfoAutoBattles, 555);
    s.window->close();
    // Checked directly after close(), with no wait: the closing must finish its save before it
    // returns.
    QVERIFY(folder.Exists(kSaveFile));
  }
  std::unique_ptr<Game> saved = folder.ReadSave();
  QVERIFY(saved);
  // 555 was set after the start, so it proves the save holds the state at closing. The other two
  // values show that what the start itself set, the diamonds and the declined tutorial, was kept
  // as well.
  QCOMPARE(InfoInt(saved->info, kInfoAutoBattles), 555);
  QCOMPARE(InfoInt(saved->info, kInfoDiamonds), 100);
  QCOMPARE(InfoInt(saved->info, kInfoTutorial), 3);
  // The next start reads it back: no new 100 diamonds, no question.
  Session again(folder.path());
  QVERIFY(again.window->Start());
  QVERIFY(again.dialogs.asked.empty());
  QCOMPARE(Text(Find<QLabel>(again, "透明标签2")), QString("100钻"));
  QCOMPARE(Text(Find<QLabel>(again, "透明标签7")), QString("自动战斗次数:555"));
}

void WindowTest::AFailingSaveIsToldOnceThenNotedUntilItWorksAgain() {
  TestFolder folder;
  WriteQuietSave(folder);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // Blocked only after Start(), because the start has to read a proper save from this very path.
  BlockFile(folder, kSaveFile);
  GameTimer* cycle = s.window->cycle_timer();
  QLabel* note = Find<QLabel>(s, "存档提示");
  QVERIFY(note && note->isHidden());
  // Stops at the opening bracket, since the reason inside it comes from the system and differs
  // between platforms. For the same reason the messages are counted by prefix.
  const std::string told = "保存失败：" + std::string(kSaveFile) + "（";
  // Fire() runs one step of the cycle without waiting for its interval. The steps repeat in
  // threes: save, backup, fish. So fires 1, 4 and 7 of this test are the saves.
  cycle->Fire();  // the automatic save
  QVERIFY(s.window->WaitForSaves());
  QTRY_COMPARE(CountStartingWith(s.dialogs.informed, told), 1);
  QVERIFY(!note->isHidden());
  QCOMPARE(note->text(), QString("保存失败"));
  // The file name is a string_view, which need not end in a zero byte, so its length is passed
  // along.
  QVERIFY(note->toolTip().contains(QString::fromUtf8(kSaveFile.data(), kSaveFile.size())));
  // Fires 2 to 4. The last is the second failing save, which raises the counter in the note to 2
  // but opens no second box.
  for (int i = 0; i < 3; ++i) cycle->Fire();  // the backup, the fish, the next save: fails again
  QVERIFY(s.window->WaitForSaves());
  QTRY_COMPARE(note->text(), QString("保存失败×2"));
  QCOMPARE(CountStartingWith(s.dialogs.informed, told), 1);  // a repeat is only noted
  QVERIFY(folder.Exists(kBackupFile));
  // Space again: the next save works and the note goes.
  std::filesystem::remove(folder.File(kSaveFile));
  // Fires 5 to 7, ending on a save again. One success is enough to take the note away, however
  // many failures came before it.
  for (int i = 0; i < 3; ++i) cycle->Fire();
  QVERIFY(s.window->WaitForSaves());
  QTRY_VERIFY(note->isHidden());
  QVERIFY(folder.ReadSave(kSaveFile));
  // Still the one message from the first failure: neither the repeat nor the recovery opened a
  // box.
  QCOMPARE(s.dialogs.informed.size(), std::size_t{1});
}

void WindowTest::FailedSavesThePlayerAskedForAreAlwaysTold() {
  TestFolder folder;
  WriteQuietSave(folder);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // Only the manual file and the settings are blocked; the main save stays writable, so each
  // failure below can be tied to one file.
  BlockFile(folder, kManualSaveFile);
  BlockFile(folder, kSettingsFile);
  // Clicked twice because a failure the player asked for must be told each time, unlike the
  // automatic save, whose repeats are only noted.
  for (int i = 0; i < 2; ++i) {
    QTest::mouseClick(Find<QPushButton>(s, "保存"), Qt::LeftButton);
    QVERIFY(s.window->WaitForSaves());
  }
  const std::string manual = "保存失败：" + std::string(kManualSaveFile) + "（";
  QTRY_COMPARE(CountStartingWith(s.dialogs.informed, manual), 2);
  QVERIFY(folder.ReadSave(kSaveFile));  // the main file of 手动保存 was written
  QTest::mouseClick(Find<QPushButton>(s, "保存设置"), Qt::LeftButton);
  QTRY_COMPARE(
      CountStartingWith(s.dialogs.informed, "保存失败：" + std::string(kSettingsFile) + "（"), 1);
  // Two for the manual file and one for the settings. A complaint about the main file would make
  // it four.
  QCOMPARE(s.dialogs.informed.size(), std::size_t{3});
}

void WindowTest::ASaveWithATextThatCannotBeStoredIsTold() {
  TestFolder folder;
  WriteQuietSave(folder);
  std::string before = folder.Bytes(kSaveFile);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // A name with a four-byte UTF-8 character, which the save's text format cannot store. The disk
  // is fine here; it is the content that makes the save fail.
  SetCell(s.game.roster, s.game.roster.AppendRow(), "名称", "\xF0\x9F\x98\x80");
  s.window->cycle_timer()->Fire();
  QVERIFY(s.window->WaitForSaves());
  // The whole list is compared, so the failure is told once, with the reason that belongs to texts
  // and not one about the disk.
  QTRY_COMPARE(s.dialogs.informed,
               std::vector<std::string>{
                   SaveFailureMessage(std::string(kSaveFile), std::string(kUnstorableTextReason))});
  QCOMPARE(folder.Bytes(kSaveFile), before);  // the old file is kept
  QVERIFY(!Find<QLabel>(s, "存档提示")->isHidden());
}

void WindowTest::AClosingWhoseSaveFailsAsksToTryAgainOrQuit() {
  // The question of the closing window has its own opening words, different from the box for a
  // failed save, and the reason after the bracket is again left out.
  const std::string question = "存档保存失败：" + std::string(kSaveFile) + "（";
  {  // Tried again, still failing, then quit without saving.
    TestFolder folder;
    WriteQuietSave(folder);
    // Put together by hand instead of through Session, because the window has to talk to an
    // ActingDialogs. The window is declared last, so it is destroyed before the game and the
    // dialogs it refers to.
    Game game;
    game.folder = folder.path();
    ActingDialogs dialogs;
    MainWindow window(game, dialogs, ReadStartupInputs(game));
    QVERIFY(window.Start());
    BlockFile(folder, kSaveFile);
    // The first answer tries again and fails against the same folder, so the question returns; the
    // second one gives up. That makes two questions for one close().
    dialogs.answers = {true, false};
    window.close();
    QCOMPARE(dialogs.asked.size(), std::size_t{2});
    for (const std::string& asked : dialogs.asked) {
      QVERIFY2(asked.rfind(question, 0) == 0, asked.c_str());
      QVERIFY(asked.find("是否重试？") != std::string::npos);
    }
    // The blocking folder is still there, so quitting without a save left the path untouched.
    QVERIFY(std::filesystem::is_directory(folder.File(kSaveFile)));
    QVERIFY(dialogs.informed.empty());  // the close asks; it does not also tell
  }
  {  // The player frees the disk, then tries again: saved.
    TestFolder folder;
    WriteQuietSave(folder);
    Game game;
    game.folder = folder.path();
    ActingDialogs dialogs;
    MainWindow window(game, dialogs, ReadStartupInputs(game));
    QVERIFY(window.Start());
    BlockFile(folder, kSaveFile);
    // A value the save on disk never held, so finding it afterwards proves that the retry wrote
    // the current game.
    SetInfoInt(game.info, kInfoAutoBattles, 777);
    dialogs.answers = {true};
    // Runs between the question and the return of the answer, so the block is gone by the time the
    // window tries again. One answer is therefore enough, and a second question would be a
    // failure.
    dialogs.on_ask = [&] { std::filesystem::remove(folder.File(kSaveFile)); };
    window.close();
    QCOMPARE(dialogs.asked.size(), std::size_t{1});
    std::unique_ptr<Game> saved = folder.ReadSave();
    QVERIFY(saved);
    QCOMPARE(InfoInt(saved->info, kInfoAutoBattles), 777);
  }
}

void WindowTest::FishGivesADiamondOrTenBattles() {
  TestFolder folder;
  Session s(folder.path());
  QVERIFY(s.window->Start());
  auto* fish = Find<QLabel>(s, "彩蛋");
  QVERIFY(!fish->isVisible());
  int diamonds = 0, battles = 0;
  for (int i = 0; i < 40; ++i) {
    FishPlacement p;
    // Shifted by one pixel each round, so the geometry check cannot pass with a position left from
    // the round before.
    p.left = 10 + i;
    p.top = 20;
    p.width = 120;
    p.height = 90;
    s.window->ShowFish(p);
    QVERIFY(fish->isVisible());
    QCOMPARE(fish->geometry(), QRect(10 + i, 20, 120, 90));
    int64_t d0 = InfoInt(s.game.info, kInfoDiamonds), b0 = InfoInt(s.game.info, kInfoAutoBattles);
    // A press alone is enough; the reward does not wait for the button to be released. The fish
    // must be hidden and disabled at once, so that one fish pays only once.
    QTest::mousePress(fish, Qt::LeftButton);
    QVERIFY(!fish->isVisible());
    QVERIFY(!fish->isEnabled());
    int64_t d1 = InfoInt(s.game.info, kInfoDiamonds), b1 = InfoInt(s.game.info, kInfoAutoBattles);
    // Exactly one of the two rewards: a diamond with the battles unchanged, or ten battles with
    // the diamonds unchanged. Both together or neither fails.
    QVERIFY((d1 == d0 + 1 && b1 == b0) || (d1 == d0 && b1 == b0 + 10));
    if (d1 > d0)
      ++diamonds;
    else
      ++battles;
    QCOMPARE(Text(Find<QLabel>(s, "透明标签2")), QString::fromStdString(Str(d1) + "钻"));
    QCOMPARE(Text(Find<QLabel>(s, "透明标签7")), QString::fromStdString("自动战斗次数:" + Str(b1)));
  }
  // One in five gives a diamond: over forty clicks both rewards come up.
  QVERIFY(diamonds > 0);
  // With a chance of one in five, forty clicks give about 8 diamonds and 32 lots of battles, so
  // the battles are expected to lead clearly.
  QVERIFY(battles > diamonds);
  // A hidden fish gives nothing.
  int64_t d = InfoInt(s.game.info, kInfoDiamonds);
  // Called directly because a hidden widget gets no mouse events; the handler itself has to refuse
  // when the fish is not showing.
  s.window->FishClicked();
  QCOMPARE(InfoInt(s.game.info, kInfoDiamonds), d);
}

void WindowTest::PrivilegedModeShowsTheTablesLive() {
  TestFolder folder;
  // Stage 99 is what turns on privileged mode. It also counts as past the tutorial, so no question
  // is asked.
  folder.WriteSave([](Game& g) { SetInfoInt(g.info, kInfoTutorial, 99); });
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QVERIFY(s.dialogs.asked.empty());
  auto* tabs = Find<QTabWidget>(s, "高级选择夹1");
  for (int i = 6; i < 10; ++i) QVERIFY(tabs->isTabVisible(i));
  // The page must be opened before the lookups below, since Find() gives null for a page that has
  // not been built.
  tabs->setCurrentIndex(MainWindow::kCharacterPage);
  QVERIFY(!Find(s, "表格图")->isHidden());
  QVERIFY(!Find(s, "表格图1")->isHidden());
  QCOMPARE(s.game.battle_tick_delay, 1);
  QCOMPARE(s.game.drop_chance, 100);

  tabs->setCurrentIndex(8);
  auto* info = Find<QTableView>(s, "综合信息");
  QCOMPARE(info->model()->rowCount(), 12);
  // Row 1 of this table is the diamond count and column 1 its value. It is 0 because a loaded save
  // gets no starting diamonds.
  QCOMPARE(info->model()->index(1, 1).data().toString(), QString("0"));
  SetInfoInt(s.game.info, kInfoDiamonds, 31);
  // The game is changed behind the view's back, without telling the model; the table has to pick
  // it up on its own while events run, hence the polling.
  QTRY_COMPARE(info->model()->index(1, 1).data().toString(), QString("31"));
  auto* classes = Find<QTableView>(s, "数据一");
  QVERIFY(classes->model()->rowCount() > 10);
  QCOMPARE(classes->model()->headerData(0, Qt::Horizontal).toString(), QString("职业"));
  tabs->setCurrentIndex(9);
  QCOMPARE(Find<QTableView>(s, "队伍")->model()->rowCount(), 18);
  QCOMPARE(Text(Find<QLabel>(s, "注册热键")), QString("   专业打码"));
}

void WindowTest::EveryPageOpensWithItsControls() {
  TestFolder folder;
  // Privileged mode makes the hidden pages reachable too, so one test can open all ten.
  folder.WriteSave([](Game& g) { SetInfoInt(g.info, kInfoTutorial, 99); });
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // One control with the place and caption it has at the design size of the window. The rectangles
  // hold only while the window has not been resized.
  struct Control {
    const char* name;
    QRect design;  // relative to the tab control for page controls
    // Null leaves the text unchecked. A text may be given only for a button or a label: the check
    // below tries a button and otherwise takes the control for a label without testing the cast.
    const char* text;
  };
  // Buttons, labels and lists where the pages put them, with their texts.
  const Control controls[] = {
      {"组合框1", {10, 30, 150, 20}, nullptr},
      {"地图表", {10, 70, 150, 440}, nullptr},
      {"透明标签3", {10, 509, 150, 20}, "双击上方进入地图"},
      {"分组框2", {160, 30, 168, 480}, nullptr},
      {"分组框3", {336, 30, 440, 196}, nullptr},
      // The two lists start below their own strip of order and filter.
      {"角色表", {10, 54, 256, 465}, nullptr},
      {"角色排序", {10, 30, 84, 22}, nullptr},
      {"角色职业筛选", {96, 30, 84, 22}, nullptr},
      {"角色名称筛选", {182, 30, 84, 22}, nullptr},
      {"切换显示", {265, 253, 168, 32}, "人物属性(点击切换)"},
      {"更改名称", {265, 285, 168, 32}, "更改名称"},
      {"卸下装备", {264, 317, 168, 32}, "卸下装备"},
      {"洗点", {264, 348, 168, 32}, "洗点"},
      {"阵型", {265, 374, 170, 195}, nullptr},
      {"装备表", {520, 53, 256, 465}, nullptr},
      {"装备排序", {520, 29, 127, 22}, nullptr},
      {"装备部位筛选", {649, 29, 127, 22}, nullptr},
      {"表格图", {434, 381, 154, 154}, nullptr},
      // The battle page arranges its canvas and log to its room (battle_window_test).
      {"酒馆表", {10, 30, 255, 489}, nullptr},
      {"雇佣", {266, 235, 168, 32}, "雇佣"},
      {"商店表", {536, 24, 255, 495}, nullptr},
      {"透明标签6", {4, 520, 260, 24}, "PS:每日签到更新出现职业与成长率"},
      {"角色表1", {8, 32, 256, 489}, nullptr},
      {"角色表2", {528, 32, 256, 489}, nullptr},
      {"切换显示1", {304, 328, 168, 32}, "人物属性(点击切换)"},
      {"结婚生子", {304, 359, 168, 32}, "结婚生子"},
      {"签到", {8, 24, 72, 40}, "每日签到"},
      {"透明标签11", {8, 70, 776, 512}, nullptr},
  };
  auto* tabs = Find<QTabWidget>(s, "高级选择夹1");
  // Opening each page builds those that are made on first use, so the lookups by name further down
  // can find their controls. grab() also makes each page paint itself once.
  for (int page = 0; page < 10; ++page) {
    tabs->setCurrentIndex(page);
    QCOMPARE(tabs->currentIndex(), page);
    QVERIFY(!tabs->currentWidget()->grab().isNull());
  }
  // These are only checked to exist; the places and captions of others are covered by the table
  // above.
  const QStringList names = {
      "保存",         "保存设置",     "彩蛋",         "透明标签8",    "分组框1",      "透明标签1",
      "透明标签2",    "自动连续战斗", "自动拾取装备", "显示技能效果", "透明标签9",    "热键修改",
      "透明标签7",    "透明标签13",   "强化装备",     "切换战斗图片", "查看仓库角色", "透明标签12",
      "表格图1",      "透明标签14",   "动画物体1",    "动画物体2",    "动画物体3",    "血条",
      "状态条",       "战斗分组框",   "标签1",        "透明标签4",    "注册热键",     "按钮1",
      "按钮2",        "装备",         "数据二",       "数据一",       "标识符",       "综合信息",
      "队伍",         "酒馆",         "角色",         "气球提示框1",  "战斗背景",     "战斗逃跑",
      "取消自动战斗", "战斗速度",     "战斗记录"};
  for (const QString& name : names) QVERIFY2(s.window->findChild<QWidget*>(name), qPrintable(name));
  for (int n = 1; n <= 9; ++n) {
    auto* b = s.window->findChild<QPushButton*>(QString("参战%1").arg(n));
    QVERIFY(b);
    QCOMPARE(b->text(), QString("参战"));
    // Numbered down the columns, three to a column, 50 pixels apart. For n = 5 both (5-1)/3 and
    // (5-1)%3 are 1, which gives x = 60 and y = 81; n = 7 starts the third column at 110, 31.
    QCOMPARE(b->geometry(), QRect(10 + 50 * ((n - 1) / 3), 31 + 50 * ((n - 1) % 3), 50, 50));
  }
  for (const Control& c : controls) {
    QWidget* w = s.window->findChild<QWidget*>(QString::fromUtf8(c.name));
    QVERIFY2(w, c.name);
    // Climbs from the control to the ancestor that the tab control knows as a page. Each entry of
    // the table must lie inside a page, or the climb would run past the top window to a null
    // parent.
    QWidget* page = w->parentWidget();
    while (tabs->indexOf(page) < 0) page = page->parentWidget();  // a page built on first use
    tabs->setCurrentWidget(page);
    // Measured against the tab control, not the direct parent, because controls sit at different
    // depths inside their pages.
    QRect at(w->mapTo(tabs, QPoint(0, 0)), w->size());
    QVERIFY2(at == c.design, c.name);
    if (c.text) {
      QString text = qobject_cast<QPushButton*>(w) ? qobject_cast<QPushButton*>(w)->text()
                                                   : qobject_cast<QLabel*>(w)->text();
      QCOMPARE(text, QString::fromUtf8(c.text));
    }
  }
  QVERIFY(Text(Find<QLabel>(s, "透明标签11")).startsWith("重要说明"));
  QVERIFY(Text(Find<QLabel>(s, "透明标签11")).contains("1.0"));
  // "无" and the 26 letters.
  QCOMPARE(Find<QComboBox>(s, "热键修改")->count(), 27);
  QCOMPARE(Find<QComboBox>(s, "组合框1")->itemText(1), QString("宝可梦世界"));
  // The shop fills when its page opens.
  tabs->setCurrentIndex(3);
  QCOMPARE(Find<QListWidget>(s, "商店表")->item(0)->text(), QString("50自动战斗次数"));
  // Stopping the chain unticks the box.
  Find<QCheckBox>(s, "自动连续战斗")->setChecked(true);
  QTest::mouseClick(Find<QPushButton>(s, "取消自动战斗"), Qt::LeftButton);
  QVERIFY(!s.game.options.auto_continue);
}

void WindowTest::TabControlFollowsTheWindowSize() {
  TestFolder folder;
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // The window opens in the top left corner of the screen.
  QCOMPARE(s.window->pos(), QPoint(0, 0));
  // Each shown tab is laid out for its caption (the tab bar skips the
  // layouts while its tabs are first added), the chosen one in bold.
  auto* tabs = Find<QTabWidget>(s, "高级选择夹1");
  QTabBar* bar = tabs->tabBar();
  QFont chosen = bar->font();
  // The chosen tab is drawn bold and so needs more room; measuring it with the plain font could
  // miss a caption that is cut off.
  chosen.setBold(true);
  for (int i = 0; i < MainWindow::kFirstHiddenPage; ++i) {
    const QRect tab = bar->tabRect(i);
    const QFontMetrics metrics(i == bar->currentIndex() ? chosen : bar->font());
    QVERIFY2(tab.width() > metrics.horizontalAdvance(bar->tabText(i)), qPrintable(bar->tabText(i)));
    QVERIFY(tab.height() > metrics.height());
    // QRect::right() is the last pixel inside the rectangle, so tabs that touch without gap or
    // overlap differ by exactly one.
    if (i > 0) QCOMPARE(tab.left(), bar->tabRect(i - 1).right() + 1);
  }
  QVERIFY(bar->height() > bar->tabRect(0).height() - 1);
  s.window->resize(900, 650);
  QCOMPARE(tabs->width(), 900);
  // Again the last pixel inside: a height of 650 ends at 649, so the tab control reaches the lower
  // edge.
  QCOMPARE(tabs->geometry().bottom(), 649);
  // Never smaller than the design: below it the pages' last controls would
  // be cut off.
  QCOMPARE(s.window->minimumSize(), QSize(800, 600));
  // Asks for less than the minimum and must end at 800x600. The tab control then starts below a
  // strip of 27 pixels, and 27 + 573 fills the 600.
  s.window->resize(700, 500);
  QCOMPARE(s.window->size(), QSize(800, 600));
  QCOMPARE(tabs->geometry(), QRect(0, 27, 800, 573));
}

void WindowTest::WithoutX11TheGameRunsWithoutTheBossKey() {
#ifdef _WIN32
  QSKIP("Windows' hot key needs no display server");
#endif
  TestFolder folder;
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // Expects to run on a platform without an X11 display. Registering must then return false and
  // leave the game running.
  QVERIFY(!s.window->boss_key()->available());
  QVERIFY(!s.window->boss_key()->Register(2));
  // The window's own toggle still works the same.
  s.window->ToggleVisible();
  QVERIFY(!s.window->isVisible());
  s.window->ToggleVisible();
  QVERIFY(s.window->isVisible());
}

void WindowTest::SavesAreNotedInTheStatusStrip() {
  TestFolder folder;
  WriteQuietSave(folder);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // The strip has two labels: this one tells of success, while 存档提示, checked at the end, tells of
  // failed saves.
  QLabel* note = Find<QLabel>(s, "状态提示");
  QVERIFY(!note->isVisible());
  QTest::mouseClick(Find<QPushButton>(s, "保存"), Qt::LeftButton);
  QVERIFY(s.window->WaitForSaves());
  // The save reports back from the background and so is polled for; the settings below are written
  // within the click, and a plain compare is enough.
  QTRY_COMPARE(note->text(), QString("已保存"));
  QVERIFY(note->isVisible());
  QTest::mouseClick(Find<QPushButton>(s, "保存设置"), Qt::LeftButton);
  QCOMPARE(note->text(), QString("设置已保存"));
  // Nothing asked, no box.
  QVERIFY(s.dialogs.informed.empty());
  // A failed save is no "saved": its box and the red note tell it instead.
  BlockFile(folder, kSettingsFile);
  // Hidden by hand because the text of the last success still stands there; only so does the check
  // below show that a failure does not bring it up again.
  note->hide();
  QTest::mouseClick(Find<QPushButton>(s, "保存设置"), Qt::LeftButton);
  QTRY_COMPARE(s.dialogs.informed.size(), std::size_t{1});
  QVERIFY(!note->isVisible());
  QVERIFY(Find<QLabel>(s, "存档提示")->isVisible());
}

void WindowTest::BossKeyListStartsAtNoneAndSaysTheKeyIsOff() {
  TestFolder folder;
  {
    Session s(folder.path());
    QVERIFY(s.window->Start());
    auto* list = Find<QComboBox>(s, "热键修改");
    QLabel* state = Find<QLabel>(s, "老板键状态");
    QCOMPARE(list->currentText(), QString("无"));
    QCOMPARE(list->itemText(1), QString("A"));
    QCOMPARE(state->text(), QString("老板键已关闭"));
    // Index 3 is "C", because "无" takes index 0. Where no hot key can be had, the label says so
    // instead of naming a combination that would do nothing.
    list->setCurrentIndex(3);
#ifdef _WIN32
    // Windows' hot key needs no display: the letter is taken.
    QCOMPARE(state->text(), QString("按ALT+C隐藏或显示窗口"));
#else
    // Here no hot key exists at all: a letter is refused, and said so.
    QCOMPARE(state->text(), QString("老板键不可用"));
#endif
    // Going back to "无" must also clear the message of a refused letter, not only release a key
    // that was taken.
    list->setCurrentIndex(0);
    QCOMPARE(state->text(), QString("老板键已关闭"));
    QTest::mouseClick(Find<QPushButton>(s, "保存设置"), Qt::LeftButton);
  }
  // "无" is stored as no letter and comes back as "无".
  QVERIFY(folder.Exists(kSettingsFile));
  // A fresh session reads the stored file, so this tells a saved "无" from one that merely stayed
  // selected.
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QCOMPARE(Find<QComboBox>(s, "热键修改")->currentText(), QString("无"));
}

void WindowTest::AWorldWithoutLocationsSaysSo() {
  TestFolder folder;
  Session s(folder.path());
  QVERIFY(s.window->Start());
  auto* world = Find<QComboBox>(s, "组合框1");
  auto* list = Find<QListWidget>(s, "地图表");
  QLabel* hint = Find<QLabel>(s, "透明标签3");
  QVERIFY(list->count() > 0);
  QCOMPARE(hint->text(), QString("双击上方进入地图"));
  // A chosen location tells what waits there.
  QLabel* info = Find<QLabel>(s, "地点说明");
  QCOMPARE(info->text(), QString("单击左边的地点查看那里的敌人"));
  list->setCurrentRow(0);
  // Compared only up to the front row's heading, so the test does not depend on which enemies are
  // listed after it.
  QVERIFY(info->text().startsWith("地点1\n敌人等级:1-4\n敌人数量:1\n前排:"));
  // Changing the world drops the chosen location as well, so its description must give way to the
  // general hint and not describe a place that is no longer listed.
  world->setCurrentIndex(1);
  QCOMPARE(info->text(), QString("单击左边的地点查看那里的敌人"));
  QCOMPARE(list->count(), 0);
  QCOMPARE(hint->text(), QString("该世界暂无地点"));
  QLabel* inside = Find<QLabel>(s, "空世界提示");
  QCOMPARE(inside->text(), QString("该世界暂无地点"));
  QVERIFY(inside->isVisible());
  // Going back must undo each part of the empty state: the list fills, the inner hint hides and
  // the line below invites again.
  world->setCurrentIndex(0);
  QVERIFY(!inside->isVisible());
  QVERIFY(list->count() > 0);
  QCOMPARE(hint->text(), QString("双击上方进入地图"));
}

namespace {

// The visible controls of the current page a player uses or reads, in the
// tab control's coordinates.
std::vector<std::pair<QString, QRect>> PageControls(QTabWidget* tabs) {
  // The rectangles share one coordinate system, so controls from different parents can be tested
  // for overlap with each other.
  std::vector<std::pair<QString, QRect>> out;
  for (QWidget* w : tabs->currentWidget()->findChildren<QWidget*>()) {
    // findChildren() goes down the whole tree and also returns widgets that Qt makes inside its
    // own controls; those without a name are dropped here, the others by the type test below.
    // Labels are left out as well, so they may lie over or under a control.
    if (!w->isVisible() || w->objectName().isEmpty()) continue;
    if (!qobject_cast<QPushButton*>(w) && !qobject_cast<QListWidget*>(w) &&
        !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w))
      continue;
    out.emplace_back(w->objectName(), QRect(w->mapTo(tabs, QPoint(0, 0)), w->size()));
  }
  return out;
}

// What the visible texts of the current page do not fit: each control's text
// at its own font within its own rectangle, and a font that is not the
// window's (a larger column keeps its own size, grown the same way).
QStringList TextsThatDoNotFit(QTabWidget* tabs, int window_pixels) {
  // Gathers a line for each misfit instead of stopping at the first, so one failed run shows the
  // whole page. An empty list means that everything measured fits.
  QStringList out;
  for (QWidget* w : tabs->currentWidget()->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->objectName().isEmpty()) continue;
    const QString name = w->objectName();
    // The column 透明标签12 keeps its larger size in proportion. At the design size, where
    // window_pixels equals kDesignFontPixels, it gives exactly 16; at other sizes the division
    // rounds down.
    const int expected =
        name == "透明标签12" ? window_pixels * 16 / kDesignFontPixels : window_pixels;
    if (w->font().pixelSize() != expected)
      out << name + " font " + QString::number(w->font().pixelSize());
    const QFontMetrics metrics(w->font());
    QString text;
    QSize room = w->size(), needed;
    // Asked before the plain button, so that a text meant to wrap is not measured as one long
    // line.
    if (auto* wrap = qobject_cast<WrapButton*>(w)) {
      // As the button paints it: wrapped inside a small margin.
      const QRect inside = wrap->rect().adjusted(4, 2, -4, -2);
      room = inside.size();
      needed =
          metrics.boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, wrap->text()).size();
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      // Six pixels are added for the edges of the button, since a text that exactly fills it would
      // touch the frame.
      needed = QSize(metrics.horizontalAdvance(button->text()) + 6, metrics.height());
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      needed = QSize(check->sizeHint().width(), metrics.height());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      // A label without text or with a picture has no text to measure, but its font size was
      // already checked above.
      if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
      // A wrapping label takes the width it has, so only the height can fail and the needed width
      // is 0. Another label is measured by its hinted width and the height of one line.
      needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                 : QSize(label->sizeHint().width(), metrics.height());
    } else {
      // Lists, combo boxes and other widgets are checked for their font size only.
      continue;
    }
    if (needed.width() > room.width() || needed.height() > room.height())
      out << name + QString(" needs %1x%2 in %3x%4")
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(room.width())
                        .arg(room.height());
  }
  return out;
}

}  // namespace

void WindowTest::PagesSpreadOverALargerWindow() {
  TestFolder folder;
  Session s(folder.path());
  QVERIFY(s.window->Start());
  auto* tabs = Find<QTabWidget>(s, "高级选择夹1");
  const std::vector<int> pages = {0, 1, 3, 4, 5};
  // The design's own overlaps (a pixel where a button column meets a list)
  // stay as small as they are; every other pair stays apart.
  std::set<QString> designed;
  // Has to run before the first resize, as it records which controls overlap in the layout the
  // window starts with. Both loops walk the same list, so a pair is entered as "a/b" and as "b/a"
  // and can be looked up in either order.
  for (int page : pages) {
    tabs->setCurrentIndex(page);
    const auto controls = PageControls(tabs);
    for (const auto& [a, ra] : controls)
      for (const auto& [b, rb] : controls)
        if (a != b && ra.intersects(rb)) designed.insert(a + "/" + b);
  }
  // The first is the design size. The second grows only in width: the scales are 1.365 and 1, so
  // the text stays as small as before. At 1366x768 they are about 1.71 and 1.28, and 1.28 counts.
  for (QSize size : {QSize(800, 600), QSize(1092, 600), QSize(1366, 768), QSize(1920, 1040)}) {
    s.window->resize(size);
    // The text grows with the smaller of the two scales, and fits everywhere.
    const int pixels = FontPixelsFor(TextScaleFor(size));
    QCOMPARE(s.window->font().pixelSize(), pixels);
    for (int page : pages) {
      tabs->setCurrentIndex(page);
      // Measured again for each page after the resize, because a page that is not in front may not
      // have been laid out to its new size yet.
      const QStringList unfit = TextsThatDoNotFit(tabs, pixels);
      QVERIFY2(unfit.isEmpty(), qPrintable(QString::number(page) + ": " + unfit.join("; ")));
      const auto controls = PageControls(tabs);
      QVERIFY(!controls.empty());
      for (const auto& [a, ra] : controls) {
        QVERIFY2(tabs->rect().contains(ra), qPrintable(a));
        for (const auto& [b, rb] : controls) {
          if (a == b || !ra.intersects(rb)) continue;
          const QRect common = ra.intersected(rb);
          // An overlap passes only if the same pair already overlapped at the start and its
          // shorter side is at most 3 pixels. A strip 3 wide and 400 high is accepted, a corner of
          // 4 by 4 is not.
          QVERIFY2(designed.count(a + "/" + b) && std::min(common.width(), common.height()) <= 3,
                   qPrintable(a + " / " + b));
        }
      }
    }
    // The lists take their share of the room: the right-hand one ends near
    // the window's right edge, the lists near its bottom.
    tabs->setCurrentIndex(1);
    auto* items = Find<QListWidget>(s, "装备表");
    QRect at(items->mapTo(tabs, QPoint(0, 0)), items->size());
    QVERIFY(at.right() > tabs->width() * 0.95);
    QVERIFY(at.bottom() > tabs->height() * 0.88);
    // The width must grow with the window from its 256 of 800 pixels. At 1366 that is 256*1366/800
    // = 437 in whole numbers, and one pixel is allowed for rounding.
    QVERIFY(at.width() >= 256 * size.width() / 800 - 1);
  }
}

void WindowTest::BalloonsLeaveTheirTargetAndTheNextControlClear() {
  TestFolder folder;
  Session s(folder.path());
  QVERIFY(s.window->Start());
  auto* tabs = Find<QTabWidget>(s, "高级选择夹1");
  Balloon* balloon = s.window->balloon();
  // target is what the balloon points at, next the control the player needs after it. A balloon
  // covering either would hide the step it explains.
  const struct {
    int page;
    const char* target;
    const char* text;
    const char* next;
  } cases[] = {{1, "阵型", "请随意点击一个参战", "强化装备"},
               {0, "地图表", "请双击地点1", "自动连续战斗"},
               {3, "酒馆表", "请用鼠标单击左边的佣兵", "雇佣"}};
  for (QSize size : {QSize(800, 600), QSize(1092, 600), QSize(1366, 768)}) {
    s.window->resize(size);
    for (const auto& c : cases) {
      tabs->setCurrentIndex(c.page);
      auto* target = s.window->findChild<QWidget*>(c.target);
      auto* next = s.window->findChild<QWidget*>(c.next);
      // Called directly, so the placing is tested apart from the tutorial, which this session
      // declined. The right page must be in front first, since the balloon is placed by where the
      // target stands at that moment.
      balloon->ShowBeside(target, c.text);
      QVERIFY(balloon->isVisible());
      const QRect shown = balloon->geometry();
      // Both controls are brought into window coordinates, the ones the balloon's geometry uses;
      // comparing their own positions would be wrong by the offset of their parents.
      const QRect t(target->mapTo(s.window.get(), QPoint(0, 0)), target->size());
      const QRect n(next->mapTo(s.window.get(), QPoint(0, 0)), next->size());
      QVERIFY2(!shown.intersects(t), c.text);
      QVERIFY2(!shown.intersects(n), c.text);
      // Keeping clear of both controls is not enough: near an edge the balloon must also stay
      // whole inside the window.
      QVERIFY2(s.window->rect().contains(shown), c.text);
    }
  }
}

// Supplies main() with the one QApplication that the tests share. The generated .moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
