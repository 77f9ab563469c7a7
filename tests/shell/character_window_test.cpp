// The character page through its controls and the scripted dialogs: the list
// and its two views, the panel's tabs, skill points, the actions on a reserve
// character, the formation and the item info.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "model/panel.h"
#include "model/tables.h"
#include "model/text.h"
#include "shell/main_window.h"
#include "shell/page.h"
#include "test_folder.h"
#include "window_steps.h"

using namespace tolvarn;
using namespace tolvarn::testing;

class CharacterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void JoinAndWithdrawMoveCharactersBetweenTheListAndTheFormation();
  void SixthJoinIsRefusedWithFourSlotsFree();
  void FormationLinesAreLabelledWithTheFrontFacingTheEnemy();
  void ALongNameEndsInAnEllipsisAndTheTipNamesItInFull();
  void TeamViewListsThePositionsAndShowsTheTeamRow();
  void PanelCyclesThroughItsFourTabs();
  void DoubleClickOnAPlusLineSpendsAPoint();
  void LinesThatCannotTakeAPointShowNoMark_data();
  void LinesThatCannotTakeAPointShowNoMark();
  void TeamViewShowsNoMarks();
  void ResetCostsTenDiamonds();
  void RenameCostsADiamondAndRefusesIllegalNames();
  void RenameRefusals();
  void DismissAsksAndRefusesTeamMembers();
  void SaberSwitchesBetweenItsTwoForms();
  void SelectedItemShowsItsInfo();
  void FormationIsLockedWhileABattleRuns();
  void PanelShowsOnThePagesThatWriteIntoIt();
};

namespace {

// A reserve character with the growth values 2 everywhere.
void AddCharacter(Game& g, const std::string& name, const std::string& cls, int level,
                  const std::string& sex,
                  const std::string& skills = std::string(kFreshSkillLevels)) {
  int r = g.roster.AppendRow();
  SetCell(g.roster, r, "名称", name);
  SetCell(g.roster, r, "职业", cls);
  SetIntCell(g.roster, r, "等级", level);
  SetCell(g.roster, r, "性别", sex);
  SetCell(g.roster, r, "能力值", "2,2,2,2,2,2,2");
  SetCell(g.roster, r, "技能等级", skills);
  SetCell(g.roster, r, "经验", "7");
}

// The skills of a row as a list of numbers.
std::vector<int64_t> Skills(const Table& t, int row) {
  std::vector<int64_t> out;
  for (const std::string& v : Split(Cell(t, row, "技能等级"), ","))
    if (!v.empty()) out.push_back(ToInt(v));
  return out;
}

}  // namespace

void CharacterWindowTest::JoinAndWithdrawMoveCharactersBetweenTheListAndTheFormation() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    AddCharacter(g, "甲", "圣骑士", 3, "男");
    AddCharacter(g, "乙", "牧师", 3, "女");
  });
  QVERIFY(s);
  CharacterSteps page(*s);
  QCOMPARE(page.Lines(), QStringList({"甲", "乙"}));
  for (int n = 1; n <= 9; ++n) QCOMPARE(page.Slot(n)->text(), QString("参战"));

  // A join needs a character.
  page.Click(page.Slot(1));
  QCOMPARE(s->dialogs.informed.back(), std::string("请选择左边角色！"));

  page.Select(1);
  QVERIFY(page.Panel().startsWith("职业:牧师\n等级:3\n"));
  page.Click(page.Slot(5));
  // The place shows who stands there; the tip says a press withdraws.
  QCOMPARE(page.Slot(5)->text(), QString("乙\n牧师"));
  QCOMPARE(page.Slot(5)->toolTip(), QString("撤退：乙"));
  QCOMPARE(page.Lines(), QStringList({"甲"}));
  QCOMPARE(Cell(s->game.battlefield, 4, "名称"), std::string("乙"));
  QCOMPARE(s->game.roster.RowCount(), 1);
  // The list was rebuilt: nothing is selected, the panel is empty.
  QCOMPARE(page.Selection(), -1);
  QCOMPARE(page.Panel(), QString());

  page.Select(0);
  page.Click(page.Slot(1));
  QCOMPARE(page.Lines(), QStringList());
  QCOMPARE(page.Slot(1)->text(), QString("甲\n圣骑士"));

  // Withdrawing puts the character at the end of the roster.
  page.Click(page.Slot(5));
  QCOMPARE(page.Slot(5)->text(), QString("参战"));
  QCOMPARE(page.Slot(5)->toolTip(), QString("参战"));
  QCOMPARE(page.Lines(), QStringList({"乙"}));
  QVERIFY(Cell(s->game.battlefield, 4, "名称").empty());
  QCOMPARE(s->dialogs.informed.size(), std::size_t{1});
}

void CharacterWindowTest::FormationLinesAreLabelledWithTheFrontFacingTheEnemy() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) { AddCharacter(g, "甲", "圣骑士", 3, "男"); });
  QVERIFY(s);
  CharacterSteps page(*s);
  // Each column's label stands over its three places: 参战7-9 (rows 6-8,
  // the line that faces the enemy) are the front.
  const struct {
    const char* name;
    const char* text;
    int first_slot;
  } lines[] = {{"阵型后排", "后排", 1}, {"阵型中排", "中排", 4}, {"阵型前排", "前排", 7}};
  for (const auto& line : lines) {
    auto* label = s->window->findChild<QLabel*>(line.name);
    QVERIFY2(label && label->isVisible(), line.name);
    QCOMPARE(label->text(), QString(line.text));
    for (int n = line.first_slot; n < line.first_slot + 3; ++n) {
      QPushButton* slot = page.Slot(n);
      QCOMPARE(label->geometry().center().x(), slot->geometry().center().x());
      QVERIFY(label->geometry().bottom() < slot->geometry().top());
    }
  }
  page.Select(0);
  page.Click(page.Slot(8));
  QCOMPARE(Cell(s->game.battlefield, 7, "名称"), std::string("甲"));
  QCOMPARE(page.Slot(8)->text(), QString("甲\n圣骑士"));
  QCOMPARE(page.Slot(8)->toolTip(), QString("撤退：甲"));
  // The press withdraws as before.
  page.Click(page.Slot(8));
  QVERIFY(Cell(s->game.battlefield, 7, "名称").empty());
  QCOMPARE(page.Lines(), QStringList({"甲"}));
}

void CharacterWindowTest::SixthJoinIsRefusedWithFourSlotsFree() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    for (int i = 0; i < 6; ++i) AddCharacter(g, "兵" + Str(i), "战士", 1, "男");
  });
  QVERIFY(s);
  CharacterSteps page(*s);
  for (int n = 1; n <= 5; ++n) {
    page.Select(0);
    page.Click(page.Slot(n));
  }
  QCOMPARE(page.Lines(), QStringList({"兵5"}));
  page.Select(0);
  page.Click(page.Slot(9));
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{"参战人数已满！"});
  QCOMPARE(page.Slot(9)->text(), QString("参战"));
  QCOMPARE(s->game.roster.RowCount(), 1);
}

void CharacterWindowTest::TeamViewListsThePositionsAndShowsTheTeamRow() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    AddCharacter(g, "甲", "圣骑士", 12, "男", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  });
  QVERIFY(s);
  CharacterSteps page(*s);
  page.Select(0);
  page.Click(page.Slot(1));

  QPushButton* toggle = page.Button("查看仓库角色");
  QCOMPARE(toggle->text(), QString("查看仓库角色(点击切换)"));
  page.Click(toggle);
  QCOMPARE(toggle->text(), QString("查看出战角色(点击切换)"));
  QStringList lines = page.Lines();
  QCOMPARE(lines.size(), 9);
  QCOMPARE(lines[0], QString("甲"));
  QCOMPARE(lines[2], QString("出战位置3为空!"));
  QCOMPARE(lines[8], QString("出战位置9为空!"));

  // The panel reads the team row on every tab, the equipment tab too.
  page.Select(0);
  for (PanelTab tab :
       {PanelTab::kAttributes, PanelTab::kSkills, PanelTab::kEquipment, PanelTab::kGrowth}) {
    QCOMPARE(page.Panel(), RuleText(CharacterPanelText(s->game, s->game.battlefield, 0, tab)));
    page.Click(page.Button("切换显示"));
  }
  // An empty position has nobody to show.
  page.Select(2);
  QCOMPARE(page.Panel(), QString());

  page.Click(toggle);
  QCOMPARE(toggle->text(), QString("查看仓库角色(点击切换)"));
  QCOMPARE(page.Lines(), QStringList());
}

void CharacterWindowTest::PanelCyclesThroughItsFourTabs() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) { AddCharacter(g, "甲", "圣骑士", 10, "女"); });
  QVERIFY(s);
  CharacterSteps page(*s);
  page.Select(0);
  QPushButton* cycle = page.Button("切换显示");
  const struct {
    const char* caption;
    PanelTab tab;
    const char* starts;
  } tabs[] = {
      {"人物属性(点击切换)", PanelTab::kAttributes, "职业:圣骑士\n等级:10\n经验:7/300\n性别:女\n"},
      {"技能属性(点击切换)", PanelTab::kSkills, "技能点:2\n攻击Lv:0\n"},
      {"装备属性(点击切换)", PanelTab::kEquipment,
       "装备附加属性:\n血量0\n攻击0\n防御0\n命中0\n闪避0\n速度0\n暴击率0\n暴击伤害0%"},
      {"人物成长(点击切换)", PanelTab::kGrowth, "职业:圣骑士\n性别:女\n血量成长:F\n"},
      {"人物属性(点击切换)", PanelTab::kAttributes, "职业:圣骑士\n"}};
  for (const auto& t : tabs) {
    QCOMPARE(cycle->text(), QString::fromUtf8(t.caption));
    QCOMPARE(page.Panel(), RuleText(CharacterPanelText(s->game, s->game.roster, 0, t.tab)));
    QVERIFY2(page.Panel().startsWith(QString::fromUtf8(t.starts)), qPrintable(page.Panel()));
    // The "+" column stands beside the skills tab only, with points left.
    QCOMPARE(page.PlusColumn()->isVisible(), t.tab == PanelTab::kSkills);
    page.Click(cycle);
  }
  // The equipment tab has no line break at its end.
  QVERIFY(!RuleText(CharacterPanelText(s->game, s->game.roster, 0, PanelTab::kEquipment))
               .endsWith("\n"));
}

void CharacterWindowTest::DoubleClickOnAPlusLineSpendsAPoint() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) { AddCharacter(g, "甲", "圣骑士", 30, "男"); });
  QVERIFY(s);
  CharacterSteps page(*s);
  page.Select(0);
  page.ShowTab("技能属性(点击切换)");
  QVERIFY(page.PlusColumn()->isVisible());
  QVERIFY(page.Panel().startsWith("技能点:6\n"));
  // At level 30 the four boosts and the first class skill take points; the
  // class skills locked until level 50 and beyond carry no "+".
  QCOMPARE(page.PlusColumn()->text(), QString("\n+\n+\n+\n+\n+\n\n\n\n\n\n"));

  // The empty first line and a line without a "+" do nothing.
  page.DoubleClickPlus(0);
  page.DoubleClickPlus(6);
  QVERIFY(s->dialogs.shown.empty());
  QCOMPARE(Skills(s->game.roster, 0), std::vector<int64_t>(18, 0));

  // "No" changes nothing and the column stays; "yes" raises the entry of the line.
  s->dialogs.answers = {false};
  page.DoubleClickPlus(2);
  QCOMPARE(s->dialogs.asked.back(), std::string("是否要提升防御等级?"));
  QCOMPARE(Skills(s->game.roster, 0)[1], 0);
  QVERIFY(page.PlusColumn()->isVisible());
  s->dialogs.answers = {true};
  page.DoubleClickPlus(1);
  QCOMPARE(s->dialogs.asked.back(), std::string("是否要提升攻击等级?"));
  QCOMPARE(Skills(s->game.roster, 0)[0], 1);
  QVERIFY(page.Panel().startsWith("技能点:5\n攻击Lv:1\n"));
  QVERIFY(page.PlusColumn()->isVisible());

  // A class skill carries its name from the class table.
  std::string skill5 = Cell(s->game.classes, s->game.classes.FindRow("圣骑士"), "技能5");
  QVERIFY(!skill5.empty());
  s->dialogs.answers = {true};
  page.DoubleClickPlus(5);
  QCOMPARE(s->dialogs.asked.back(), "是否要提升" + skill5 + "等级?");
  QCOMPARE(Skills(s->game.roster, 0)[4], 1);
  QVERIFY(page.Panel().contains(QString::fromStdString(skill5 + "Lv:1\n")));

  // The last point spent, the column goes away.
  for (int i = 0; i < 4; ++i) {
    s->dialogs.answers = {true};
    page.DoubleClickPlus(3);
  }
  QCOMPARE(Skills(s->game.roster, 0)[2], 4);
  QVERIFY(page.Panel().startsWith("技能点:0\n"));
  QVERIFY(!page.PlusColumn()->isVisible());
}

void CharacterWindowTest::LinesThatCannotTakeAPointShowNoMark_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<QString>("skills");
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("marks");
  const QString fresh = QString::fromUtf8(kFreshSkillLevels.data());
  QTest::newRow("skill 5 below level 25") << 24 << fresh << 5 << "\n+\n+\n+\n+\n\n\n\n\n\n\n";
  QTest::newRow("skill 10 below level 150")
      << 149 << fresh << 10 << "\n+\n+\n+\n+\n+\n+\n+\n+\n+\n\n";
  QTest::newRow("entry at ten") << 60 << "0,10,0,0,0,0,0,0,0,0," << 2
                                << "\n+\n\n+\n+\n+\n+\n\n\n\n\n";
}

void CharacterWindowTest::LinesThatCannotTakeAPointShowNoMark() {
  QFETCH(int, level);
  QFETCH(QString, skills);
  QFETCH(int, line);
  QFETCH(QString, marks);
  TestFolder folder;
  auto s = OpenGame(
      folder, [&](Game& g) { AddCharacter(g, "甲", "圣骑士", level, "男", skills.toStdString()); });
  QVERIFY(s);
  CharacterSteps page(*s);
  page.Select(0);
  page.ShowTab("技能属性(点击切换)");
  QVERIFY(page.PlusColumn()->isVisible());
  QCOMPARE(page.PlusColumn()->text(), marks);
  const std::string before = Cell(s->game.roster, 0, "技能等级");
  s->dialogs.answers = {true};
  page.DoubleClickPlus(line);
  QVERIFY(s->dialogs.shown.empty());
  QCOMPARE(Cell(s->game.roster, 0, "技能等级"), before);
  QVERIFY(page.PlusColumn()->isVisible());
}

void CharacterWindowTest::TeamViewShowsNoMarks() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) { AddCharacter(g, "甲", "圣骑士", 30, "男"); });
  QVERIFY(s);
  CharacterSteps page(*s);
  page.Select(0);
  page.Click(page.Slot(1));
  page.Click(page.Button("查看仓库角色"));
  page.Select(0);
  page.ShowTab("技能属性(点击切换)");
  QVERIFY(page.Panel().startsWith("技能点:6\n"));
  // Points are spent in the roster view only.
  QVERIFY(!page.PlusColumn()->isVisible());
}

void CharacterWindowTest::ResetCostsTenDiamonds() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    AddCharacter(g, "甲", "圣骑士", 30, "男", "2,1,0,0,3,0,0,0,0,0,");
    SetInfoInt(g.info, kInfoDiamonds, 15);
  });
  QVERIFY(s);
  CharacterSteps page(*s);
  QPushButton* reset = page.Button("洗点");
  // Nobody selected: nothing happens.
  page.Click(reset);
  QVERIFY(s->dialogs.shown.empty());

  page.Select(0);
  page.ShowTab("技能属性(点击切换)");
  QVERIFY(page.Panel().startsWith("技能点:0\n"));
  QVERIFY(!page.PlusColumn()->isVisible());
  s->dialogs.answers = {false};
  page.Click(reset);
  QCOMPARE(s->dialogs.asked.back(), std::string("是否消耗10钻重置技能点?"));
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), 15);
  s->dialogs.answers = {true};
  page.Click(reset);
  QCOMPARE(Cell(s->game.roster, 0, "技能等级"), std::string(kFreshSkillLevels));
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), 5);
  QCOMPARE(page.Label("透明标签2")->text(), QString("5钻"));
  QVERIFY(page.Panel().startsWith("技能点:6\n攻击Lv:0\n"));
  QVERIFY(page.PlusColumn()->isVisible());

  // With no point spent there is nothing to reset, and nothing is asked.
  s->dialogs.asked.clear();
  s->dialogs.answers = {true};
  page.Click(reset);
  QCOMPARE(s->dialogs.informed.back(), std::string("没有可重置的技能点"));
  QVERIFY(s->dialogs.asked.empty());
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), 5);
  QVERIFY(page.PlusColumn()->isVisible());

  // One point spent, five diamonds are not enough.
  s->dialogs.answers = {true};
  page.DoubleClickPlus(1);
  QCOMPARE(Skills(s->game.roster, 0)[0], 1);
  s->dialogs.answers = {true};
  page.Click(reset);
  QCOMPARE(s->dialogs.informed.back(), std::string("所持钻不足"));
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), 5);
  QCOMPARE(Skills(s->game.roster, 0)[0], 1);
}

void CharacterWindowTest::RenameCostsADiamondAndRefusesIllegalNames() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    AddCharacter(g, "甲", "圣骑士", 1, "男");
    AddCharacter(g, "乙", "牧师", 1, "女");
  });
  QVERIFY(s);
  CharacterSteps page(*s);
  page.Select(1);
  // Illegal and overlong names bring the box back, until a good one comes;
  // twelve characters are counted as characters, not bytes.
  s->dialogs.texts = {std::string("阿★"), std::string("阿|强"), std::string("阿,强"),
                      std::string("一二三四五六七八九十壹贰叁"), std::string("阿强")};
  s->dialogs.answers = {true};
  page.Click(page.Button("更改名称"));
  QCOMPARE(s->dialogs.prompts, std::vector<std::string>(5, "请问该角色名称是?"));
  QCOMPARE(s->dialogs.informed, std::vector<std::string>({"名称含有非法字符", "名称含有非法字符",
                                                          "名称含有非法字符", "名称过长"}));
  QCOMPARE(s->dialogs.asked, std::vector<std::string>{"是否消耗1钻将选中角色重命名为阿强?"});
  QCOMPARE(page.Lines(), QStringList({"甲", "阿强"}));
  QCOMPARE(Cell(s->game.roster, 1, "名称"), std::string("阿强"));
  QCOMPARE(page.Label("透明标签2")->text(), QString("99钻"));
  // The renamed character stays selected.
  QCOMPARE(page.Selection(), 1);

  // An empty answer costs nothing; "no" neither.
  s->dialogs.texts = {std::string("")};
  page.Click(page.Button("更改名称"));
  s->dialogs.texts = {std::string("阿珍")};
  s->dialogs.answers = {false};
  page.Click(page.Button("更改名称"));
  QCOMPARE(Cell(s->game.roster, 1, "名称"), std::string("阿强"));
  QCOMPARE(InfoInt(s->game.info, kInfoDiamonds), 99);
}

void CharacterWindowTest::RenameRefusals() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    AddCharacter(g, "甲", "圣骑士", 1, "男");
    SetInfoInt(g.info, kInfoDiamonds, 0);
  });
  QVERIFY(s);
  CharacterSteps page(*s);
  const std::string refusal = "没有选中更换名称角色或该角色正在战斗列表";
  page.Click(page.Button("更改名称"));
  QCOMPARE(s->dialogs.informed.back(), refusal);

  page.Select(0);
  s->dialogs.texts = {std::string("阿强")};
  s->dialogs.answers = {true};
  page.Click(page.Button("更改名称"));
  QCOMPARE(s->dialogs.informed.back(), std::string("所持钻不足"));
  QCOMPARE(page.Lines(), QStringList({"甲"}));

  page.Select(0);
  page.Click(page.Slot(1));
  page.Click(page.Button("查看仓库角色"));
  page.Select(0);
  page.Click(page.Button("更改名称"));
  QCOMPARE(s->dialogs.informed.back(), refusal);
  QCOMPARE(Cell(s->game.battlefield, 0, "名称"), std::string("甲"));
}

void CharacterWindowTest::DismissAsksAndRefusesTeamMembers() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    AddCharacter(g, "甲", "圣骑士", 1, "男");
    AddCharacter(g, "乙", "牧师", 1, "女");
  });
  QVERIFY(s);
  CharacterSteps page(*s);
  s->dialogs.answers = {false};
  page.RightClick(0);
  QCOMPARE(s->dialogs.asked.back(), std::string("确定解雇甲吗?"));
  QCOMPARE(page.Lines(), QStringList({"甲", "乙"}));

  s->dialogs.answers = {true};
  page.RightClick(0);
  QCOMPARE(page.Lines(), QStringList({"乙"}));
  QCOMPARE(s->game.roster.RowCount(), 1);
  QCOMPARE(page.Panel(), QString());

  // A team member must be withdrawn first.
  page.Select(0);
  page.Click(page.Slot(2));
  page.Click(page.Button("查看仓库角色"));
  s->dialogs.answers = {true};
  page.RightClick(1);
  QCOMPARE(s->dialogs.informed.back(), std::string("请撤销参战再解雇！"));
  QCOMPARE(Cell(s->game.battlefield, 1, "名称"), std::string("乙"));

  // Dismissing the last reserve character leaves an empty list and panel.
  page.Click(page.Slot(2));
  page.Click(page.Button("查看仓库角色"));
  s->dialogs.answers = {true};
  page.RightClick(0);
  QCOMPARE(page.Lines(), QStringList());
  QCOMPARE(page.Panel(), QString());
  QCOMPARE(s->game.roster.RowCount(), 0);
}

void CharacterWindowTest::SaberSwitchesBetweenItsTwoForms() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    AddCharacter(g, "剑", "saber", 1, "女");
    AddCharacter(g, "甲", "圣骑士", 1, "男");
  });
  QVERIFY(s);
  CharacterSteps page(*s);
  QPushButton* form = page.Button("切换战斗图片");
  page.Select(0);
  page.Click(form);
  QCOMPARE(Cell(s->game.roster, 0, "职业"), std::string("saberA"));
  QVERIFY(page.Panel().startsWith("职业:saberA\n"));
  page.Click(form);
  QCOMPARE(Cell(s->game.roster, 0, "职业"), std::string("saber"));
  QVERIFY(page.Panel().startsWith("职业:saber\n"));
  QVERIFY(s->dialogs.shown.empty());
  // Other classes keep theirs, and the player is told why nothing changed.
  page.Select(1);
  page.Click(form);
  QCOMPARE(Cell(s->game.roster, 1, "职业"), std::string("圣骑士"));
  QCOMPARE(s->dialogs.shown, std::vector<std::string>{"该职业没有第二种战斗图片"});
}

void CharacterWindowTest::SelectedItemShowsItsInfo() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    AddCharacter(g, "甲", "圣骑士", 1, "男");
    for (const char* slot : {"武器", "项链"}) {
      int r = g.items.AppendRow();
      SetCell(g.items, r, "名称", slot);
      SetCell(g.items, r, "攻击", "4");
      SetCell(g.items, r, "人品", "10。。40");
    }
    SetCell(g.items, 1, "强化", "3");
  });
  QVERIFY(s);
  CharacterSteps page(*s);
  QListWidget* items = page.List("装备表");
  QCOMPARE(items->count(), 2);
  QCOMPARE(items->item(1)->text(), QString("项链+3 攻击+4"));
  page.Select(0);
  page.ShowTab("技能属性(点击切换)");
  page.SelectIn(items, 1);
  // The game's info, what the luck promises, and the item against what the
  // selected character wears.
  QCOMPARE(page.Panel(), QString("名称:项链+3\n攻击:4\n人品:10。。40\n强化:3\n"
                                 "下次强化成功率:0%\n第5次强化必成,共需20钻\n"
                                 "甲未穿戴项链:\n▲攻击+4\n"));
  page.SelectIn(items, 0);
  QCOMPARE(page.Panel(), QString("名称:武器+0\n攻击:4\n人品:10。。40\n"
                                 "下次强化成功率:0%\n第3次强化必成,共需3钻\n"
                                 "甲未穿戴武器:\n▲攻击+4\n"));
  // A click on the character brings its panel back, and a click on the item its info.
  page.Select(0);
  QVERIFY(page.Panel().startsWith("技能点:0\n"));
  page.SelectIn(items, 0);
  QVERIFY(page.Panel().startsWith("名称:武器+0\n"));
}

void CharacterWindowTest::FormationIsLockedWhileABattleRuns() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) { AddCharacter(g, "甲", "圣骑士", 1, "男"); });
  QVERIFY(s);
  CharacterSteps page(*s);
  s->game.battle_running = true;
  emit s->window->BattleStateChanged();
  QTRY_VERIFY(!page.Slot(1)->isEnabled());
  for (int n = 1; n <= 9; ++n) QVERIFY(!page.Slot(n)->isEnabled());
  // Even a click that slips through changes nothing.
  page.Select(0);
  page.Slot(1)->click();
  QCOMPARE(s->game.roster.RowCount(), 1);
  // The battle's end may have moved levels: the page shows the tables again.
  SetIntCell(s->window->game().roster, 0, "等级", 9);
  s->game.battle_running = false;
  emit s->window->BattleStateChanged();
  QTRY_VERIFY(page.Slot(1)->isEnabled());
  QVERIFY(page.Panel().contains("等级:9\n"));
}

void CharacterWindowTest::PanelShowsOnThePagesThatWriteIntoIt() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) { AddCharacter(g, "甲", "圣骑士", 150, "男"); });
  QVERIFY(s);
  CharacterSteps page(*s);
  QLabel* panel = page.Label("透明标签8");
  QCOMPARE(panel->geometry(), QRect(272, 56, 200, 220));
  QVERIFY(!panel->wordWrap());
  QVERIFY(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
  QTabWidget* tabs = s->window->tabs();
  for (int index = 0; index < 6; ++index) {
    tabs->setCurrentIndex(index);
    QCOMPARE(panel->isVisible(), index == 1 || index == 3 || index == 4);
  }
  // Every tab's lines fit the panel: 20 pixels a line, none wider than it.
  tabs->setCurrentIndex(1);
  page.Select(0);
  const QFontMetrics metrics(panel->font());
  for (int i = 0; i < 4; ++i) {
    QStringList lines = page.Panel().split('\n');
    if (lines.back().isEmpty()) lines.pop_back();
    QVERIFY2(lines.size() * 20 <= panel->height(), qPrintable(page.Panel()));
    for (const QString& line : lines)
      QVERIFY2(metrics.horizontalAdvance(line) <= 425 - 272, qPrintable(line));
    page.Click(page.Button("切换显示"));
  }
  // Another page's view is not left behind.
  tabs->setCurrentIndex(3);
  QCOMPARE(page.Panel(), QString());
}

void CharacterWindowTest::ALongNameEndsInAnEllipsisAndTheTipNamesItInFull() {
  TestFolder folder;
  const std::string name = "一个名字很长的佣兵甲乙丙";
  auto s = OpenGame(folder, [&](Game& g) { AddCharacter(g, name, "圣骑士", 1, "男"); });
  QVERIFY(s);
  CharacterSteps page(*s);
  page.Select(0);
  page.Click(page.Slot(1));
  QPushButton* slot = page.Slot(1);
  const QString full = QString::fromStdString(name);
  QCOMPARE(slot->text(), full + "\n圣骑士");
  QCOMPARE(slot->toolTip(), "撤退：" + full);
  // What the button draws: each line within the button, the long one cut
  // with "…", the short one whole.
  const int room = slot->width() - 8;
  const QStringList drawn = ElidedLines(slot->fontMetrics(), slot->text(), room).split('\n');
  QCOMPARE(drawn.size(), 2);
  QVERIFY2(drawn[0].endsWith(QChar(0x2026)), qPrintable(drawn[0]));
  QVERIFY(full.startsWith(drawn[0].chopped(1)));
  QVERIFY(slot->fontMetrics().horizontalAdvance(drawn[0]) <= room);
  QCOMPARE(drawn[1], QString("圣骑士"));
  // It is drawn without a crash at any size the page gives it.
  QVERIFY(!slot->grab().isNull());
}

QTEST_MAIN(CharacterWindowTest)
#include "character_window_test.moc"
