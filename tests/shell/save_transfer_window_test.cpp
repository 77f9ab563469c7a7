// Saves a player carries, in the window: 导出存档 and 导入存档 on the 其他 page,
// the file boxes answered through their seam. An export imported into a
// fresh folder is the same game; a damaged file is refused with its reason;
// the replaced game is kept in backups/; the window's saves go on as before.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "model/tables.h"
#include "nettime/http_get.h"
#include "persistence/files.h"
#include "persistence/save.h"
#include "persistence/save_guard.h"
#include "shell/character_page.h"
#include "shell/map_page.h"
#include "shell/native_path.h"
#include "shell/other_page.h"
#include "shell/save_transfer_controller.h"
#include "shell/sign_in_controller.h"
#include "test_folder.h"

using namespace tolvarn;
using namespace tolvarn::testing;

namespace {

// A game that asks nothing at start: a leader, diamonds and automatic battles of its own.
void WriteGame(const TestFolder& folder, const std::string& leader, int64_t diamonds,
               int64_t auto_battles) {
  folder.WriteSave([&](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, 3);
    SetInfoInt(g.info, kInfoDiamonds, diamonds);
    SetInfoInt(g.info, kInfoAutoBattles, auto_battles);
    SetInfoInt(g.info, kInfoVersion, kClientVersion);
    SetCell(g.battlefield, 4, "名称", leader);
    SetIntCell(g.battlefield, 4, "等级", 7);
    SetCell(g.battlefield, 4, "职业", "战士");
    SetCell(g.battlefield, 4, "性别", "男");
    SetCell(g.battlefield, 4, "能力值", "3,3,3,3,3,3,3");
    SetCell(g.battlefield, 4, "技能等级", std::string(kFreshSkillLevels));
  });
}

// The window's session with the file boxes answered by the test.
struct Carried {
  explicit Carried(const std::filesystem::path& folder) : session(folder) {
    auto owned = std::make_unique<ScriptedSaveFileChooser>();
    chooser = owned.get();
    controller = session.window->findChild<SaveTransferController*>("SaveTransferController");
    if (controller) controller->SetChooser(std::move(owned));
    // The page's sign-in asks the network time of a web that answers nothing.
    if (auto* sign_in = session.window->findChild<SignInController*>())
      sign_in->SetHttpGet(std::make_shared<FakeHttpGet>());
  }
  bool Start() {
    // A new game is offered the tutorial: no.
    if (!session.window->Start() || !controller) return false;
    session.window->tabs()->setCurrentIndex(MainWindow::kOtherPage);
    session.dialogs.shown.clear();
    session.dialogs.informed.clear();
    session.dialogs.asked.clear();
    return true;
  }
  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  OtherPage* page() { return session.window->other_page(); }

  Session session;
  ScriptedSaveFileChooser* chooser = nullptr;
  SaveTransferController* controller = nullptr;
};

std::vector<std::string> Generations(const TestFolder& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder.File(kBackupFolder), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    names.push_back(Utf8OfPath(it->path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

class SaveTransferWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void TheButtonsSitOnTheOtherPage();
  void AnExportImportedIntoAFreshFolderIsTheSameGame();
  void ADamagedFileIsRefusedWithItsReason();
  void NoToTheQuestionChangesNothing();
  void AfterAnImportTheSavesGoOnWithoutAQuestion();
};

void SaveTransferWindowTest::TheButtonsSitOnTheOtherPage() {
  TestFolder folder;
  WriteGame(folder, "阿强", 5, 0);
  Carried c(folder.path());
  QVERIFY(c.Start());
  QPushButton* out = c.page()->findChild<QPushButton*>("导出存档");
  QPushButton* in = c.page()->findChild<QPushButton*>("导入存档");
  QVERIFY(out && in);
  QCOMPARE(out->text(), QString("导出存档"));
  QCOMPARE(in->text(), QString("导入存档"));
  QVERIFY(out->isVisible() && in->isVisible());
  // Clear of the sign-in and the notes.
  for (QWidget* other : std::initializer_list<QWidget*>{c.page()->sign_in, c.page()->notes})
    for (QPushButton* b : {out, in}) QVERIFY(!b->geometry().intersects(other->geometry()));
  // Cancelled boxes do nothing.
  c.Click(out);
  c.Click(in);
  QCOMPARE(c.chooser->offered.size(), std::size_t{2});
  QVERIFY(c.session.dialogs.shown.empty());
  // The export is offered under a name of its own, never the game's save.
  QVERIFY(Utf8OfPath(c.chooser->offered[0].filename()).starts_with("Tolvarn-"));
}

void SaveTransferWindowTest::AnExportImportedIntoAFreshFolderIsTheSameGame() {
  TestFolder home;
  WriteGame(home, "阿强", 321, 44);
  QTemporaryDir carried;
  const std::filesystem::path file = GamePath(NativePath(carried.path()), "带走.edb");
  std::string exported_text;
  {
    Carried c(home.path());
    QVERIFY(c.Start());
    SetInfoInt(c.session.game.info, kInfoDiamonds, 322);  // played since the last save
    c.chooser->answers = {file};
    c.Click(c.page()->export_save);
    QCOMPARE(c.session.dialogs.informed,
             std::vector<std::string>{"存档已导出到“" + Utf8OfPath(file) + "”。"});
    exported_text = BuildSaveText(c.session.game);
  }
  TestFolder fresh;  // no save: a new game
  Carried c(fresh.path());
  QVERIFY(c.Start());
  const std::string new_game = BuildSaveText(c.session.game);
  c.chooser->answers = {file};
  c.session.dialogs.answers = {true};
  c.Click(c.page()->import_save);
  QCOMPARE(c.session.dialogs.asked.size(), std::size_t{1});
  QVERIFY(c.session.dialogs.asked[0].starts_with("导入“带走.edb”将替换当前的游戏"));
  const std::vector<std::string> kept = Generations(fresh);
  QCOMPARE(kept.size(), std::size_t{1});
  QVERIFY(kept[0].ends_with("-导入前.edb"));
  QCOMPARE(c.session.dialogs.informed,
           std::vector<std::string>{"已导入“带走.edb”。导入前的进度已保存为“backups/" + kept[0] +
                                    "”。"});
  // The window shows the imported game as a start would.
  QCOMPARE(BuildSaveText(c.session.game), exported_text);
  QVERIFY(c.session.window->diamond_label()->text().contains("322"));
  QCOMPARE(c.session.window->map_page()->counters->text(), QString("自动战斗次数:44"));
  // It is saved, and the generation holds the new game it replaced.
  QVERIFY(c.session.window->WaitForSaves());
  QTRY_VERIFY(c.session.window->status_note()->text() == "已保存");
  std::unique_ptr<Game> saved = fresh.ReadSave();
  QVERIFY(saved);
  QCOMPARE(BuildSaveText(*saved), exported_text);
  std::unique_ptr<Game> generation = fresh.ReadSave("backups/" + kept[0]);
  QVERIFY(generation);
  QCOMPARE(BuildSaveText(*generation), new_game);
  // The character page shows the imported team when it opens.
  c.session.window->tabs()->setCurrentIndex(MainWindow::kCharacterPage);
  QVERIFY(c.session.window->character_page()->team_slots[4]->text().contains("阿强"));
}

void SaveTransferWindowTest::ADamagedFileIsRefusedWithItsReason() {
  TestFolder folder;
  WriteGame(folder, "阿强", 5, 0);
  const std::string before = folder.Bytes(kSaveFile);
  QTemporaryDir elsewhere;
  const std::filesystem::path file = GamePath(NativePath(elsewhere.path()), "坏了.edb");
  std::ofstream(file, std::ios::binary) << "this is no save of the game at all";
  Carried c(folder.path());
  QVERIFY(c.Start());
  const std::string game_before = BuildSaveText(c.session.game);
  c.chooser->answers = {file};
  c.session.dialogs.answers = {true};
  c.Click(c.page()->import_save);
  QCOMPARE(
      c.session.dialogs.shown,
      std::vector<std::string>{"无法导入“坏了.edb”：存档已损坏，无法读取（或不是本游戏的存档）。"});
  QVERIFY(c.session.dialogs.asked.empty());
  QCOMPARE(BuildSaveText(c.session.game), game_before);
  QVERIFY(c.session.window->WaitForSaves());
  QCOMPARE(folder.Bytes(kSaveFile), before);
  QVERIFY(Generations(folder).empty());
}

void SaveTransferWindowTest::NoToTheQuestionChangesNothing() {
  TestFolder folder;
  WriteGame(folder, "阿强", 5, 0);
  TestFolder other;
  WriteGame(other, "小红", 9, 3);
  Carried c(folder.path());
  QVERIFY(c.Start());
  const std::string game_before = BuildSaveText(c.session.game);
  c.chooser->answers = {other.File(kSaveFile)};
  c.session.dialogs.answers = {false};
  c.Click(c.page()->import_save);
  QCOMPARE(c.session.dialogs.asked.size(), std::size_t{1});
  QVERIFY(c.session.dialogs.informed.empty());
  QCOMPARE(BuildSaveText(c.session.game), game_before);
  QVERIFY(Generations(folder).empty());
}

// The window remembers what it last wrote of its save: after the import's own
// write, the next save is no "changed on disk" question; a file another
// program writes after it still is.
void SaveTransferWindowTest::AfterAnImportTheSavesGoOnWithoutAQuestion() {
  TestFolder folder;
  WriteGame(folder, "阿强", 5, 0);
  TestFolder other;
  WriteGame(other, "小红", 9, 3);
  Carried c(folder.path());
  QVERIFY(c.Start());
  c.chooser->answers = {other.File(kSaveFile)};
  c.session.dialogs.answers = {true};
  c.Click(c.page()->import_save);
  QVERIFY(c.session.window->WaitForSaves());
  QTRY_COMPARE(c.session.window->status_note()->text(), QString("已保存"));
  SetInfoInt(c.session.game.info, kInfoDiamonds, 77);
  c.session.dialogs.asked.clear();
  QTest::mouseClick(c.session.window->findChild<QPushButton*>("保存"), Qt::LeftButton);
  QVERIFY(c.session.window->WaitForSaves());
  QTest::qWait(50);
  QVERIFY(c.session.dialogs.asked.empty());
  QCOMPARE(InfoInt(folder.ReadSave()->info, kInfoDiamonds), int64_t{77});
  QCOMPARE(Cell(folder.ReadSave()->battlefield, 4, "名称"), std::string("小红"));
  // Another program's write after the import is caught as before.
  WriteGame(folder, "外人", 1, 0);
  c.session.dialogs.answers = {false};
  QTest::mouseClick(c.session.window->findChild<QPushButton*>("保存"), Qt::LeftButton);
  QTRY_COMPARE(c.session.dialogs.asked, std::vector<std::string>{ChangedFileQuestion(kSaveFile)});
}

QTEST_MAIN(SaveTransferWindowTest)
#include "save_transfer_window_test.moc"
