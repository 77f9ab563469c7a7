// A save changed on disk by another program while the window runs: the
// window never overwrites it silently. It asks; "yes" keeps the other file
// aside and writes this game, "no" keeps the file and saves this game to a
// file of its own from then on. Also at the close.
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "model/tables.h"
#include "persistence/files.h"
#include "persistence/save.h"
#include "persistence/save_guard.h"
#include "shell/game_timer.h"
#include "test_folder.h"

using namespace tolvarn;
using namespace tolvarn::testing;

namespace {

// A game that asks nothing at start, with diamonds of its own.
void WriteSaveWithDiamonds(const TestFolder& folder, int64_t diamonds) {
  folder.WriteSave([diamonds](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, 3);
    SetInfoInt(g.info, kInfoDiamonds, diamonds);
  });
}

int64_t Diamonds(const TestFolder& folder, const std::string& name) {
  std::unique_ptr<Game> saved = folder.ReadSave(name);
  return saved ? InfoInt(saved->info, kInfoDiamonds) : -1;
}

// The one file of the folder whose name starts with prefix, or "".
std::string FileStartingWith(const TestFolder& folder, const std::string& prefix) {
  std::string found;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = Utf8OfPath(entry.path().filename());
    if (name.rfind(prefix, 0) == 0) {
      if (!found.empty()) return "<several>";
      found = name;
    }
  }
  return found;
}

bool StartsWithAny(const std::vector<std::string>& texts, const std::string& prefix) {
  for (const std::string& t : texts)
    if (t.rfind(prefix, 0) == 0) return true;
  return false;
}

const std::string kSave(kSaveFile);

}  // namespace

class ChangedOnDiskTest : public QObject {
  Q_OBJECT

 private slots:
  void YesKeepsTheOtherFileAsideThenWritesThisGame();
  void NoKeepsTheFileAndSavesThisGameBesideIt();
  void TheCloseAsksToo();
  void ItsOwnSavesNeverAsk();
};

void ChangedOnDiskTest::YesKeepsTheOtherFileAsideThenWritesThisGame() {
  TestFolder folder;
  WriteSaveWithDiamonds(folder, 5);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  WriteSaveWithDiamonds(folder, 99);  // another program (tolvarn-cli act without the lock)
  SetInfoInt(s.game.info, kInfoDiamonds, 42);
  s.dialogs.answers = {true};
  QTest::mouseClick(s.window->findChild<QPushButton*>("保存"), Qt::LeftButton);
  QTRY_COMPARE(s.dialogs.asked, std::vector<std::string>{ChangedFileQuestion(kSave)});
  QVERIFY(s.window->WaitForSaves());
  QTRY_COMPARE(Diamonds(folder, kSave), int64_t{42});
  const std::string kept = FileStartingWith(folder, kSave + ".外部改动-");
  QVERIFY(!kept.empty());
  QCOMPARE(Diamonds(folder, kept), int64_t{99});
  QTRY_VERIFY(Contains(s.dialogs.informed, KeptAsideMessage(kSave, kept)));
  // The file is the game's again: the next automatic save asks nothing.
  s.window->cycle_timer()->Fire();
  QVERIFY(s.window->WaitForSaves());
  QTest::qWait(50);
  QCOMPARE(s.dialogs.asked.size(), std::size_t{1});
}

void ChangedOnDiskTest::NoKeepsTheFileAndSavesThisGameBesideIt() {
  TestFolder folder;
  WriteSaveWithDiamonds(folder, 5);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  WriteSaveWithDiamonds(folder, 99);
  SetInfoInt(s.game.info, kInfoDiamonds, 42);
  s.dialogs.answers = {false};
  s.window->cycle_timer()->Fire();  // the automatic save
  QTRY_COMPARE(s.dialogs.asked.size(), std::size_t{1});
  QVERIFY(s.window->WaitForSaves());
  QCOMPARE(Diamonds(folder, kSave), int64_t{99});  // untouched
  const std::string own = FileStartingWith(folder, kSave + ".本局-");
  QVERIFY(!own.empty());
  QTRY_COMPARE(Diamonds(folder, own), int64_t{42});
  QVERIFY(Contains(s.dialogs.informed, SavingElsewhereMessage(kSave, own)));
  // Later saves and the close go there too, without asking again.
  SetInfoInt(s.game.info, kInfoDiamonds, 43);
  s.window->close();
  QCOMPARE(Diamonds(folder, own), int64_t{43});
  QCOMPARE(Diamonds(folder, kSave), int64_t{99});
  QCOMPARE(s.dialogs.asked.size(), std::size_t{1});
}

void ChangedOnDiskTest::TheCloseAsksToo() {
  TestFolder folder;
  WriteSaveWithDiamonds(folder, 5);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  WriteSaveWithDiamonds(folder, 99);
  SetInfoInt(s.game.info, kInfoDiamonds, 42);
  s.dialogs.answers = {true};
  s.window->close();
  QCOMPARE(s.dialogs.asked, std::vector<std::string>{ChangedFileQuestion(kSave)});
  QCOMPARE(Diamonds(folder, kSave), int64_t{42});
  const std::string kept = FileStartingWith(folder, kSave + ".外部改动-");
  QCOMPARE(Diamonds(folder, kept), int64_t{99});
  QVERIFY(StartsWithAny(s.dialogs.informed, "磁盘上被改动的"));
}

void ChangedOnDiskTest::ItsOwnSavesNeverAsk() {
  TestFolder folder;
  WriteSaveWithDiamonds(folder, 5);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  for (int i = 0; i < 4; ++i) {
    SetInfoInt(s.game.info, kInfoDiamonds, 10 + i);
    QTest::mouseClick(s.window->findChild<QPushButton*>("保存"), Qt::LeftButton);
    s.window->cycle_timer()->Fire();
    QVERIFY(s.window->WaitForSaves());
  }
  s.window->close();
  QVERIFY(s.dialogs.asked.empty());
  QCOMPARE(Diamonds(folder, kSave), int64_t{13});
}

QTEST_MAIN(ChangedOnDiskTest)
#include "changed_on_disk_test.moc"
