// The marriage page through its controls: the two lists, the three-tab view
// of the panel and the marriage with its questions.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "family/marriage.h"
#include "model/panel.h"
#include "model/tables.h"
#include "shell/main_window.h"
#include "test_folder.h"
#include "window_steps.h"
#include "world/characters.h"

using namespace tolvarn;
using namespace tolvarn::testing;

class AgencyWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void RightListHoldsTheOtherSex();
  void PanelCyclesThroughThreeTabs();
  void MarriageReplacesTheParentsWithTheirChild();
  void ANoKeepsBothParents();
};

namespace {

struct AgencySteps : WindowSteps {
  explicit AgencySteps(Session& s) : WindowSteps(s, MainWindow::kAgencyPage, "角色表1") {}
};

void AddCharacter(Game& g, const std::string& name, const std::string& cls, int level,
                  const std::string& sex) {
  int r = g.roster.AppendRow();
  SetCell(g.roster, r, "名称", name);
  SetCell(g.roster, r, "职业", cls);
  SetIntCell(g.roster, r, "等级", level);
  SetCell(g.roster, r, "性别", sex);
  SetCell(g.roster, r, "能力值", "3,3,3,3,3,3,3");
  SetCell(g.roster, r, "技能等级", std::string(kFreshSkillLevels));
}

void AddFour(Game& g) {
  AddCharacter(g, "甲", "圣骑士", 5, "男");
  AddCharacter(g, "乙", "牧师", 6, "女");
  AddCharacter(g, "丙", "法师", 7, "男");
  AddCharacter(g, "丁", "盗贼", 8, "女");
}

}  // namespace

void AgencyWindowTest::RightListHoldsTheOtherSex() {
  TestFolder folder;
  auto s = OpenGame(folder, AddFour);
  QVERIFY(s);
  AgencySteps page(*s);
  QListWidget* right = page.List("角色表2");
  QCOMPARE(page.Lines(), QStringList({"甲", "乙", "丙", "丁"}));
  QCOMPARE(right->count(), 0);
  QVERIFY(page.Label("透明标签8")->isVisible());

  page.Select(2);
  QCOMPARE(page.Lines(right), QStringList({"乙", "丁"}));
  QCOMPARE(page.Panel(),
           RuleText(CharacterPanelText(s->game, s->game.roster, 2, PanelTab::kAttributes)));
  // The right line names the roster row of the index-th such character.
  page.SelectIn(right, 1);
  QVERIFY(page.Panel().startsWith("职业:盗贼\n等级:8\n"));

  page.Select(1);
  QCOMPARE(page.Lines(right), QStringList({"甲", "丙"}));
  QVERIFY(page.Panel().startsWith("职业:牧师\n"));
}

void AgencyWindowTest::MarriageReplacesTheParentsWithTheirChild() {
  TestFolder folder;
  auto s = OpenGame(folder, AddFour);
  QVERIFY(s);
  AgencySteps page(*s);
  QListWidget* right = page.List("角色表2");
  // Without a partner the agency says so and nothing changes.
  page.Select(0);
  page.Click(page.Button("结婚生子"));
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{std::string(kNoPartnerMessage)});
  QCOMPARE(s->game.roster.RowCount(), 4);

  // 甲 and 乙; the name is asked until it is legal, in a box without a cancel
  // button (a rejected box, as Escape gives, asks again).
  page.SelectIn(right, 0);
  const ChildPlan plan = PlanChild(s->game.roster, 0, 1);
  s->dialogs.shown.clear();
  s->dialogs.answers = {true};
  s->dialogs.texts = {std::nullopt, std::string("小|宝"), std::string("小宝")};
  page.Click(page.Button("结婚生子"));
  QCOMPARE(s->dialogs.asked, std::vector<std::string>{MarriageQuestion(plan)});
  QCOMPARE(s->dialogs.prompts.size(), std::size_t{3});
  QCOMPARE(s->dialogs.required_prompts, std::vector<std::string>(3, std::string(kNamePrompt)));
  QVERIFY(s->dialogs.texts.empty());

  QCOMPARE(page.Lines(), QStringList({"丙", "丁", "小宝"}));
  const Table& roster = s->game.roster;
  QCOMPARE(Cell(roster, 2, "名称"), std::string("小宝"));
  QCOMPARE(Cell(roster, 2, "等级"), std::string("1"));
  QCOMPARE(Cell(roster, 2, "职业"), plan.child_class);
  QCOMPARE(Cell(roster, 2, "性别"), plan.sex);
  QCOMPARE(Cell(roster, 2, "能力值"), plan.abilities);
  // The child is selected, its partners listed, and the strip says it quietly.
  QCOMPARE(page.Selection(), 2);
  QCOMPARE(page.Lines(page.List("角色表2")).size(), qsizetype{1});
  QCOMPARE(s->window->status_note()->text(), QString("已生下 小宝"));
  QVERIFY(s->window->status_note()->isVisible());
}

void AgencyWindowTest::ANoKeepsBothParents() {
  TestFolder folder;
  auto s = OpenGame(folder, AddFour);
  QVERIFY(s);
  AgencySteps page(*s);
  const Table before = s->game.roster;
  page.Select(2);
  page.SelectIn(page.List("角色表2"), 1);
  s->dialogs.answers = {false};
  page.Click(page.Button("结婚生子"));
  QCOMPARE(s->dialogs.asked.size(), std::size_t{1});
  QVERIFY(s->dialogs.prompts.empty());
  QCOMPARE(s->game.roster, before);
  QCOMPARE(page.Lines(), QStringList({"甲", "乙", "丙", "丁"}));
}

void AgencyWindowTest::PanelCyclesThroughThreeTabs() {
  TestFolder folder;
  auto s = OpenGame(folder, AddFour);
  QVERIFY(s);
  AgencySteps page(*s);
  QPushButton* cycle = page.Button("切换显示1");
  page.Select(0);
  const struct {
    const char* caption;
    PanelTab tab;
  } tabs[] = {{"人物属性(点击切换)", PanelTab::kAttributes},
              {"技能属性(点击切换)", PanelTab::kSkills},
              {"装备属性(点击切换)", PanelTab::kEquipment},
              {"人物属性(点击切换)", PanelTab::kAttributes}};
  for (const auto& t : tabs) {
    QCOMPARE(cycle->text(), QString::fromUtf8(t.caption));
    // The text follows the tab at the next selection.
    const QString before = page.Panel();
    page.Select(0);
    QCOMPARE(page.Panel(), RuleText(CharacterPanelText(s->game, s->game.roster, 0, t.tab)));
    page.SelectIn(page.List("角色表2"), 1);
    QCOMPARE(page.Panel(), RuleText(CharacterPanelText(s->game, s->game.roster, 3, t.tab)));
    page.Click(cycle);
    QCOMPARE(page.Panel(), RuleText(CharacterPanelText(s->game, s->game.roster, 3, t.tab)));
    Q_UNUSED(before);
  }
  // There is no growth tab here, and no "+" column (the character page's,
  // built on first use).
  s->window->character_page();
  QVERIFY(!page.PlusColumn()->isVisible());
}

QTEST_MAIN(AgencyWindowTest)
#include "agency_window_test.moc"
