// The tavern page through its controls: the day's recruits, their grades in
// the panel, hiring and its refusals, the shop's list, and the tutorial that
// leads a new player from the tavern to the team.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "model/tables.h"
#include "model/text.h"
#include "shell/balloon.h"
#include "shell/main_window.h"
#include "test_folder.h"
#include "window_steps.h"
#include "world/tavern.h"
#include "world/tutorial.h"

using namespace tolvarn;
using namespace tolvarn::testing;

// Each test runs a window over its own folder and works the page as a player would, then checks
// both what is shown and the game's tables behind it.
class TavernWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryVisitOffersTheRecruitsOfTheSignInDay();
  void SelectedRecruitShowsItsGrades();
  void HireCopiesTheRecruitAndKeepsTheOffer();
  void FullRosterIsRefusedBeforeTheSelection_data();
  void FullRosterIsRefusedBeforeTheSelection();
  void ShopListsItsOneGood();
  void TutorialLeadsFromTheTavernToTheTeamToTheMap();
};

namespace {

// Binds the shared steps to the tavern page and its recruit list, so Lines(), Select() and
// Selection() without a list mean the recruits.
struct TavernSteps : WindowSteps {
  explicit TavernSteps(Session& s) : WindowSteps(s, MainWindow::kTavernPage, "酒馆表") {}
};

// Fills the roster by count alone: rows are named 兵0, 兵1 and so on, with just enough cells to be
// told apart, since the test that uses them looks at the number of rows.
void AddRecruits(Game& g, int count) {
  for (int i = 0; i < count; ++i) {
    int r = g.roster.AppendRow();
    SetCell(g.roster, r, "名称", "兵" + Str(i));
    SetCell(g.roster, r, "职业", "战士");
    SetCell(g.roster, r, "等级", "1");
  }
}

}  // namespace

// The sign-in text is fixed in the save, because the offer follows its day: the 17th must repeat
// itself and the 18th must differ.
void TavernWindowTest::EveryVisitOffersTheRecruitsOfTheSignInDay() {
  TestFolder folder;
  auto s =
      OpenGame(folder, [](Game& g) { SetInfo(g.info, kInfoSignIn, "2026年3月17日8时5分0秒"); });
  QVERIFY(s);
  TavernSteps page(*s);
  QStringList names;
  // The first eight rows of the class table give the expected lines, one recruit for each class in
  // table order.
  for (int i = 0; i < 8; ++i) names << QString::fromStdString(s->game.classes.Cell(i, 0));
  QCOMPARE(page.Lines(), names);
  QCOMPARE(s->game.hire_list.RowCount(), 8);
  std::vector<std::string> growth;
  // The names are the classes and so the same on any day; growth values and sex joined into one
  // string are what tells one day's recruit from another's.
  for (int i = 0; i < 8; ++i)
    growth.push_back(Cell(s->game.hire_list, i, "能力值") + Cell(s->game.hire_list, i, "性别"));

  // Another visit the same day brings the same recruits, though the battles
  // drew from the generator in between.
  s->window->tabs()->setCurrentIndex(MainWindow::kMapPage);
  // An extra draw moves the generator on, so an offer taken from its current state would no longer
  // match.
  s->window->game().rng.Rand(1, 100);
  s->window->tabs()->setCurrentIndex(MainWindow::kTavernPage);
  QCOMPARE(page.Lines(), names);
  for (int i = 0; i < 8; ++i)
    QCOMPARE(Cell(s->game.hire_list, i, "能力值") + Cell(s->game.hire_list, i, "性别"), growth[i]);

  // A sign-in on another day of the month changes the offer.
  SetInfo(s->window->game().info, kInfoSignIn, "2026年3月18日8时5分0秒");
  // The page has to be left and opened again: setting the tab that is already current signals no
  // change, and the offer would not be asked for anew.
  s->window->tabs()->setCurrentIndex(MainWindow::kMapPage);
  s->window->tabs()->setCurrentIndex(MainWindow::kTavernPage);
  // One differing recruit out of eight is enough, as some may draw the same values on both days.
  bool changed = false;
  for (int i = 0; i < 8; ++i)
    changed |=
        Cell(s->game.hire_list, i, "能力值") + Cell(s->game.hire_list, i, "性别") != growth[i];
  QVERIFY(changed);
}

void TavernWindowTest::SelectedRecruitShowsItsGrades() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game&) {});
  QVERIFY(s);
  TavernSteps page(*s);
  QVERIFY(page.Label("透明标签8")->isVisible());
  QCOMPARE(page.Panel(), QString());
  // The first line, one in the middle and the last.
  for (int line : {0, 5, 7}) {
    page.Select(line);
    QCOMPARE(page.Panel(), RuleText(ShowHireGrades(s->game, line)));
    // The comparison above takes its expected text from the rule itself; this one builds the
    // opening lines from the recruit's own cells, so a panel showing another row would be noticed.
    QString starts =
        QString::fromStdString("职业:" + Cell(s->game.hire_list, line, "职业") +
                               "\n性别:" + Cell(s->game.hire_list, line, "性别") + "\n血量成长:");
    QVERIFY2(page.Panel().startsWith(starts), qPrintable(page.Panel()));
    // A recruit's growth values 1 to 3 grade F or E.
    QCOMPARE(page.Panel().count("F\n") + page.Panel().count("E\n"), 6);
  }
}

// Three presses of the same button: the first without a selection is refused, the next two each
// add a copy of recruit 2.
void TavernWindowTest::HireCopiesTheRecruitAndKeepsTheOffer() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game&) {});
  QVERIFY(s);
  TavernSteps page(*s);
  QPushButton* hire = page.Button("雇佣");
  page.Click(hire);
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{"请选择左边需要雇佣的角色！"});
  QCOMPARE(s->game.roster.RowCount(), 0);

  page.Select(2);
  page.Click(hire);
  // Told without a box, so the second press is no surprise.
  const QString hired = "已雇佣 " + QString::fromStdString(Cell(s->game.hire_list, 2, "名称"));
  QCOMPARE(s->window->status_note()->text(), hired);
  QVERIFY(s->window->status_note()->isVisible());
  // Nothing is selected again before this press, so it also proves that the first hire left the
  // selection standing.
  page.Click(hire);
  // The one message is still the refusal from the first press; neither hire added a box.
  QCOMPARE(s->dialogs.informed.size(), std::size_t{1});
  QCOMPARE(s->game.roster.RowCount(), 2);
  for (int r = 0; r < 2; ++r) {
    for (std::string_view column : {"名称", "等级", "职业", "血量", "性别", "能力值"})
      QCOMPARE(Cell(s->game.roster, r, column), Cell(s->game.hire_list, 2, column));
    // Skill levels and experience are checked against a beginner's values, not against the offer's
    // row.
    QCOMPARE(Cell(s->game.roster, r, "技能等级"), std::string(kFreshSkillLevels));
    QCOMPARE(Cell(s->game.roster, r, "经验"), std::string("0"));
  }
  QCOMPARE(page.Lines().size(), 8);
  QCOMPARE(page.Selection(), 2);

  // The character page lists both.
  CharacterSteps characters(*s);
  const QString name = QString::fromStdString(Cell(s->game.hire_list, 2, "名称"));
  QCOMPARE(characters.Lines(), QStringList({name, name}));
}

// An empty message stands for a hire that goes through. The limit is 26 rows: 25 grow to 26, while
// 26 stay as they are.
void TavernWindowTest::FullRosterIsRefusedBeforeTheSelection_data() {
  QTest::addColumn<int>("roster");
  QTest::addColumn<bool>("select");
  QTest::addColumn<QString>("message");
  // Both refusals would fit here, a full roster and no selection; the full roster must be the one
  // told.
  QTest::newRow("26 rows, nothing selected") << 26 << false << "仓库已满！";
  QTest::newRow("26 rows, a recruit selected") << 26 << true << "仓库已满！";
  QTest::newRow("25 rows accept one more") << 25 << true << "";
}

void TavernWindowTest::FullRosterIsRefusedBeforeTheSelection() {
  QFETCH(int, roster);
  QFETCH(bool, select);
  QFETCH(QString, message);
  TestFolder folder;
  // The rows go into the save before the window starts, so the page meets the roster as a loaded
  // game has it.
  auto s = OpenGame(folder, [&](Game& g) { AddRecruits(g, roster); });
  QVERIFY(s);
  TavernSteps page(*s);
  if (select) page.Select(0);
  page.Click(page.Button("雇佣"));
  if (message.isEmpty()) {
    QVERIFY(s->dialogs.informed.empty());
    QCOMPARE(s->game.roster.RowCount(), roster + 1);
  } else {
    QCOMPARE(s->dialogs.informed, std::vector<std::string>{message.toStdString()});
    QCOMPARE(s->game.roster.RowCount(), roster);
  }
}

void TavernWindowTest::ShopListsItsOneGood() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game&) {});
  QVERIFY(s);
  TavernSteps page(*s);
  QListWidget* shop = page.List("商店表");
  QCOMPARE(page.Lines(shop), QStringList({"50自动战斗次数"}));
  // A second visit must not append the good again and leave two lines.
  s->window->tabs()->setCurrentIndex(MainWindow::kMapPage);
  s->window->tabs()->setCurrentIndex(MainWindow::kTavernPage);
  QCOMPARE(page.Lines(shop), QStringList({"50自动战斗次数"}));
}

// The folder gets no save, so this is a new game, and the scripted yes has to be in place before
// Start() offers the tutorial. Each step is awaited with QTRY_COMPARE, which keeps the event loop
// running until the tab or balloon has moved on; acting earlier could meet the previous step.
void TavernWindowTest::TutorialLeadsFromTheTavernToTheTeamToTheMap() {
  TestFolder folder;
  Session s(folder.path());
  s.dialogs.answers = {true};
  QVERIFY(s.window->Start());
  QTabWidget* tabs = s.window->tabs();
  Balloon* balloon = s.window->balloon();
  QTRY_COMPARE(tabs->currentIndex(), MainWindow::kTavernPage);
  TavernSteps tavern(s);
  QTRY_COMPARE(balloon->text(), QString("请用鼠标单击左边的佣兵"));
  tavern.Select(0);
  QTRY_COMPARE(balloon->text(), QString("请点击雇佣按钮"));
  // The hire is what moves the tutorial on: the character page opens next, with this recruit as
  // its only line.
  tavern.Click(tavern.Button("雇佣"));

  QTRY_COMPARE(tabs->currentIndex(), MainWindow::kCharacterPage);
  CharacterSteps team(s);
  QTRY_COMPARE(balloon->text(), QString("请用鼠标单击左边的第一个佣兵"));
  QCOMPARE(team.Lines().size(), 1);
  team.Select(0);
  QTRY_COMPARE(balloon->text(), QString("请随意点击一个参战"));
  team.Click(team.Slot(4));

  QTRY_COMPARE(tabs->currentIndex(), MainWindow::kMapPage);
  QTRY_COMPARE(balloon->text(), QString("请双击地点1"));
  // The tutorial's stored value is 2 while it waits for the map step and 3 once it has ended.
  QCOMPARE(InfoInt(s.game.info, kInfoTutorial), 2);
  // Setting the location directly takes the place of the double click the balloon asks for.
  s.game.current_location = 1;
  QTRY_VERIFY(Contains(s.dialogs.informed, std::string(kTutorialEndMessage)));
  QCOMPARE(InfoInt(s.game.info, kInfoTutorial), 3);
}

QTEST_MAIN(TavernWindowTest)
#include "tavern_window_test.moc"
