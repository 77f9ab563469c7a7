// The item side of the character page through its controls and the scripted
// dialogs: equipping by a right-click release, unequipping, enhancing and
// discarding, and what the lists and the panel show after each.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "equipment/items.h"
#include "model/tables.h"
#include "model/text.h"
#include "shell/main_window.h"
#include "test_folder.h"
#include "window_steps.h"

using namespace tolvarn;
using namespace tolvarn::testing;

class EquipmentWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void RightClickEquipsAndASecondItemOfTheSlotSwaps();
  void UnequipBringsEverythingBack();
  void TheBattleTeamKeepsItsEquipment();
  void EnhanceAsksChargesAndShowsTheItemAgain();
  void DoubleClickDiscardsAfterTheQuestion();
  void TheReserveMayChangeWhileABattleRuns();
  void SortedAndFilteredListsAimEveryActionAtTheRowChosen();
  void TheTeamViewKeepsItsPositionsAndTheFiltersRest();
};

namespace {

void AddItem(Game& g, const std::string& name, const std::string& attack,
             const std::string& luck = "10。。40") {
  int r = g.items.AppendRow();
  SetCell(g.items, r, "名称", name);
  SetCell(g.items, r, "攻击", attack);
  SetCell(g.items, r, "人品", luck);
}

// 甲 and 乙 in the reserve; a weapon of 攻击 4, a ring, a weapon of 攻击 9.
void TwoCharactersThreeItems(Game& g) {
  AddReserveCharacter(g, "甲");
  AddReserveCharacter(g, "乙");
  AddItem(g, "武器", "4", "70。。40");
  AddItem(g, "戒指", "");
  AddItem(g, "武器", "9");
}

// The equipment tab's text with the given 攻击 bonus and nothing else.
QString EquipmentTab(int attack) {
  return QString("装备附加属性:\n血量0\n攻击%1\n防御0\n命中0\n闪避0\n速度0\n暴击率0\n暴击伤害0%")
      .arg(attack);
}

struct ItemSteps : CharacterSteps {
  explicit ItemSteps(Session& s) : CharacterSteps(s), items(List("装备表")) {}
  QPoint Centre(int line) const {
    QListWidgetItem* item = items->item(line);
    if (!item) qFatal("no item line %d", line);
    items->scrollToItem(item);
    return items->visualItemRect(item).center();
  }
  void RightClickItem(int line) const {
    QTest::mouseClick(items->viewport(), Qt::RightButton, {}, Centre(line));
  }
  void DoubleClickItem(int line) const {
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, Centre(line));
    QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, Centre(line));
  }
  // The item of each line: a line starts with the item's name and "+".
  QStringList ItemLines() const {
    QStringList names;
    for (const QString& line : Lines(items)) names << line.section('+', 0, 0);
    return names;
  }
  QListWidget* items;
};

}  // namespace

void EquipmentWindowTest::RightClickEquipsAndASecondItemOfTheSlotSwaps() {
  TestFolder folder;
  auto s = OpenGame(folder, TwoCharactersThreeItems);
  QVERIFY(s);
  ItemSteps page(*s);
  page.Select(1);
  page.ShowTab("装备属性(点击切换)");
  QCOMPARE(page.Panel(), EquipmentTab(0));

  QCOMPARE(page.Lines(page.items), QStringList({"武器+0 攻击+4", "戒指+0", "武器+0 攻击+9"}));
  page.RightClickItem(0);
  QCOMPARE(page.ItemLines(), QStringList({"戒指", "武器"}));
  QCOMPARE(page.Panel(), EquipmentTab(4));
  QCOMPARE(page.Selection(), 1);
  QVERIFY(s->dialogs.shown.empty());

  // The second weapon takes the first one's place, which goes to the end.
  page.RightClickItem(1);
  QCOMPARE(page.ItemLines(), QStringList({"戒指", "武器"}));
  QCOMPARE(page.Panel(), EquipmentTab(9));
  QCOMPARE(Cell(s->game.items, 1, "攻击"), std::string("4"));
  QCOMPARE(Cell(s->game.items, 1, "人品"), std::string("70。。40"));
  QVERIFY(IsItemCell(Cell(s->game.roster, 1, "武器")));
  QVERIFY(Cell(s->game.roster, 0, "武器").empty());

  // Without a character there is nobody to wear it.
  page.Click(page.Button("查看仓库角色"));
  page.Click(page.Button("查看仓库角色"));
  page.RightClickItem(0);
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{"没有选中角色！"});
  QCOMPARE(page.ItemLines(), QStringList({"戒指", "武器"}));
}

void EquipmentWindowTest::UnequipBringsEverythingBack() {
  TestFolder folder;
  auto s = OpenGame(folder, TwoCharactersThreeItems);
  QVERIFY(s);
  ItemSteps page(*s);
  page.Select(0);
  page.ShowTab("装备属性(点击切换)");
  page.RightClickItem(0);  // the weapon
  page.RightClickItem(0);  // the ring
  QCOMPARE(page.ItemLines(), QStringList({"武器"}));
  QCOMPARE(page.Panel(), EquipmentTab(4));

  page.Click(page.Button("卸下装备"));
  QCOMPARE(page.ItemLines(), QStringList({"武器", "武器", "戒指"}));
  QCOMPARE(page.Panel(), EquipmentTab(0));
  for (std::string_view slot : kSlotColumns) QVERIFY(Cell(s->game.roster, 0, slot).empty());
  // Nothing worn: nothing moves and nothing is said.
  page.Click(page.Button("卸下装备"));
  QCOMPARE(page.ItemLines(), QStringList({"武器", "武器", "戒指"}));
  QVERIFY(s->dialogs.shown.empty());
}

void EquipmentWindowTest::TheBattleTeamKeepsItsEquipment() {
  TestFolder folder;
  auto s = OpenGame(folder, [](Game& g) {
    TwoCharactersThreeItems(g);
    SetCell(g.roster, 0, "戒指", "戒指,,,,,,,,,5,,,,,,1。。1,,");
  });
  QVERIFY(s);
  ItemSteps page(*s);
  page.Select(0);
  page.Click(page.Slot(1));  // 甲 joins the team, wearing the ring
  page.Click(page.Button("查看仓库角色"));
  page.Select(0);
  const Table items = s->game.items;
  const Table team = s->game.battlefield;
  page.RightClickItem(0);
  page.Click(page.Button("卸下装备"));
  QCOMPARE(s->dialogs.informed,
           (std::vector<std::string>{"参战角色禁止使用装备！", "参战角色禁止使用装备！"}));
  QVERIFY(s->game.items == items);
  QVERIFY(s->game.battlefield == team);
  QCOMPARE(page.ItemLines(), QStringList({"武器", "戒指", "武器"}));
}

void EquipmentWindowTest::EnhanceAsksChargesAndShowsTheItemAgain() {
  TestFolder folder;
  auto s = OpenGame(folder, TwoCharactersThreeItems);
  QVERIFY(s);
  ItemSteps page(*s);
  QPushButton* enhance = page.Button("强化装备");
  page.Click(enhance);
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{"请选中装备再点击强化按钮！"});

  page.SelectIn(page.items, 0);
  s->dialogs.answers = {true, true, false};
  page.Click(enhance);
  QCOMPARE(s->dialogs.asked.back(), std::string("是否消耗1钻强化武器?"));
  QCOMPARE(s->dialogs.informed.back(), std::string("强化成功！"));
  QCOMPARE(page.Panel(), QString("名称:武器+1\n攻击:5\n人品:0。。40\n强化:1\n"
                                 "下次强化成功率:0%\n第3次强化必成,共需6钻\n"));
  QCOMPARE(page.items->item(0)->text(), QString("武器+1 攻击+5"));
  QCOMPARE(s->window->diamond_label()->text(), QString("99钻"));
  // The item stays selected: the next attempt is one click away.
  QCOMPARE(SelectedLine(page.items), 0);
  page.Click(enhance);
  QCOMPARE(s->dialogs.asked.back(), std::string("是否消耗2钻强化武器?"));
  QCOMPARE(s->dialogs.informed.back(), std::string("强化失败！"));
  QCOMPARE(page.Panel(), QString("名称:武器+1\n攻击:5\n人品:37。。38\n强化:1\n"
                                 "下次强化成功率:0%\n第2次强化必成,共需4钻\n"));
  QCOMPARE(s->window->diamond_label()->text(), QString("97钻"));
  // "No" spends nothing.
  page.Click(enhance);
  QCOMPARE(s->dialogs.asked.size(), std::size_t{3});
  QCOMPARE(s->dialogs.informed.size(), std::size_t{3});
  QCOMPARE(s->window->diamond_label()->text(), QString("97钻"));
  QCOMPARE(Cell(s->game.items, 0, "人品"), std::string("37。。38"));
}

void EquipmentWindowTest::DoubleClickDiscardsAfterTheQuestion() {
  TestFolder folder;
  auto s = OpenGame(folder, TwoCharactersThreeItems);
  QVERIFY(s);
  ItemSteps page(*s);
  page.Select(0);
  s->dialogs.answers = {false};
  page.DoubleClickItem(1);
  QCOMPARE(s->dialogs.asked, std::vector<std::string>{"确定丢弃戒指吗?"});
  QCOMPARE(page.ItemLines(), QStringList({"武器", "戒指", "武器"}));

  s->dialogs.answers = {true};
  page.DoubleClickItem(1);
  QCOMPARE(s->dialogs.asked.back(), std::string("确定丢弃戒指吗?"));
  QCOMPARE(page.ItemLines(), QStringList({"武器", "武器"}));
  QCOMPARE(Cell(s->game.items, 1, "攻击"), std::string("9"));
  // The panel no longer shows the item that went.
  QVERIFY(page.Panel().startsWith("职业:圣骑士\n"));
}

void EquipmentWindowTest::TheReserveMayChangeWhileABattleRuns() {
  TestFolder folder;
  auto s = OpenGame(folder, TwoCharactersThreeItems);
  QVERIFY(s);
  ItemSteps page(*s);
  s->game.battle_running = true;
  emit s->window->BattleStateChanged();
  page.Select(0);
  page.RightClickItem(2);
  QCOMPARE(page.ItemLines(), QStringList({"武器", "戒指"}));
  page.Click(page.Button("卸下装备"));
  QCOMPARE(page.ItemLines(), QStringList({"武器", "戒指", "武器"}));
  s->game.battle_running = false;
  QVERIFY(s->dialogs.informed.empty());
}

QTEST_MAIN(EquipmentWindowTest)
#include "equipment_window_test.moc"

namespace {

// Three reserve characters of two classes and levels, three items.
void ThreeCharactersThreeItems(Game& g) {
  TwoCharactersThreeItems(g);
  AddReserveCharacter(g, "丙");
  SetCell(g.roster, 2, "职业", "法师");
  SetIntCell(g.roster, 2, "等级", 9);
}

void Choose(QComboBox* combo, const char* entry) {
  const int i = combo->findText(QString::fromUtf8(entry));
  if (i < 0) qFatal("no entry %s", entry);
  combo->setCurrentIndex(i);
}

}  // namespace

void EquipmentWindowTest::SortedAndFilteredListsAimEveryActionAtTheRowChosen() {
  TestFolder folder;
  auto s = OpenGame(folder, ThreeCharactersThreeItems);
  QVERIFY(s);
  ItemSteps page(*s);
  auto* roster_sort = page.Find<QComboBox>("角色排序");
  auto* roster_class = page.Find<QComboBox>("角色职业筛选");
  auto* roster_filter = page.Find<QLineEdit>("角色名称筛选");
  auto* item_sort = page.Find<QComboBox>("装备排序");
  auto* item_slot = page.Find<QComboBox>("装备部位筛选");

  // The highest level first; the strongest weapon first.
  Choose(roster_sort, "按等级");
  QCOMPARE(page.Lines(), QStringList({"丙", "甲", "乙"}));
  Choose(item_sort, "按攻击");
  QCOMPARE(page.ItemLines(), QStringList({"武器", "武器", "戒指"}));
  QCOMPARE(page.items->item(0)->text(), QString("武器+0 攻击+9"));

  // Line 0 of each list is 丙 (roster row 2) and the weapon of 攻击 9 (item
  // row 2): the panel compares them, and the equip joins those two.
  page.Select(0);
  page.SelectIn(page.items, 0);
  QVERIFY2(page.Panel().endsWith("丙未穿戴武器:\n▲攻击+9\n"), qPrintable(page.Panel()));
  page.RightClickItem(0);
  QVERIFY(s->dialogs.shown.empty());
  QCOMPARE(Cell(s->game.roster, 2, "武器"), std::string("武器,,,,9,,,,,,,,,,,10。。40,,"));
  QVERIFY(Cell(s->game.roster, 0, "武器").empty());
  QCOMPARE(s->game.items.RowCount(), 2);
  QCOMPARE(Cell(s->game.items, 0, "攻击"), std::string("4"));
  QCOMPARE(page.Lines(), QStringList({"丙", "甲", "乙"}));
  QCOMPARE(page.Selection(), 0);  // 丙 stays chosen

  // The weapon of 攻击 4 now compares against 丙's weapon of 攻击 9.
  page.SelectIn(page.items, 0);
  QVERIFY2(page.Panel().endsWith("对比丙的武器+0:\n▼攻击-5\n"), qPrintable(page.Panel()));

  // Only the rings: the one line is item row 1; discarding it asks about it
  // and takes that row.
  Choose(item_slot, "戒指");
  QCOMPARE(page.ItemLines(), QStringList({"戒指"}));
  s->dialogs.answers = {true};
  page.DoubleClickItem(0);
  QCOMPARE(s->dialogs.asked, std::vector<std::string>{"确定丢弃戒指吗?"});
  QCOMPARE(s->game.items.RowCount(), 1);
  QCOMPARE(Cell(s->game.items, 0, "名称"), std::string("武器"));
  QVERIFY(page.ItemLines().isEmpty());
  Choose(item_slot, "全部部位");
  QCOMPARE(page.ItemLines(), QStringList({"武器"}));

  // Enhancing the one weapon listed changes that row.
  page.SelectIn(page.items, 0);
  s->dialogs.answers = {true};
  page.Click(page.Button("强化装备"));
  QCOMPARE(Cell(s->game.items, 0, "强化"), std::string("1"));
  QCOMPARE(page.items->item(0)->text(), QString("武器+1 攻击+5"));

  // Only 乙 by name: dismissing the one line dismisses roster row 1.
  roster_filter->insert(QString::fromUtf8("乙"));  // typed: keyClicks knows no CJK
  QCOMPARE(page.Lines(), QStringList({"乙"}));
  s->dialogs.answers = {true};
  page.Select(0);
  page.RightClick(0);
  QCOMPARE(s->dialogs.asked.back(), std::string("确定解雇乙吗?"));
  QCOMPARE(s->game.roster.RowCount(), 2);
  QCOMPARE(Cell(s->game.roster, 0, "名称"), std::string("甲"));
  QCOMPARE(Cell(s->game.roster, 1, "名称"), std::string("丙"));
  QVERIFY(page.Lines().isEmpty());
  roster_filter->clear();

  // Only the mages: the one line is 丙 (roster row 1 now); it joins the team.
  Choose(roster_class, "法师");
  QCOMPARE(page.Lines(), QStringList({"丙"}));
  page.Select(0);
  page.Click(page.Slot(1));
  QCOMPARE(Cell(s->game.battlefield, 0, "名称"), std::string("丙"));
  QCOMPARE(s->game.roster.RowCount(), 1);
  QCOMPARE(Cell(s->game.roster, 0, "名称"), std::string("甲"));
  // Nobody of that class is left in the reserve: the filter lets everyone in.
  QCOMPARE(roster_class->currentIndex(), 0);
  QCOMPARE(page.Lines(), QStringList({"甲"}));
  QVERIFY(s->dialogs.informed.size() <= 1);  // 强化成功！ only
}

void EquipmentWindowTest::TheTeamViewKeepsItsPositionsAndTheFiltersRest() {
  TestFolder folder;
  auto s = OpenGame(folder, ThreeCharactersThreeItems);
  QVERIFY(s);
  ItemSteps page(*s);
  Choose(page.Find<QComboBox>("角色排序"), "按名称");
  page.Select(0);
  page.Click(page.Slot(5));
  page.Click(page.Button("查看仓库角色"));
  QCOMPARE(page.Lines().size(), 9);
  QCOMPARE(page.Lines()[4], QString::fromStdString(Cell(s->game.battlefield, 4, "名称")));
  QVERIFY(!page.Find<QComboBox>("角色排序")->isEnabled());
  QVERIFY(!page.Find<QLineEdit>("角色名称筛选")->isEnabled());
  // The team view's line 4 is position 5: its panel and its refusal.
  page.Select(4);
  QVERIFY(page.Panel().startsWith("职业:"));
  page.RightClickItem(0);
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{"参战角色禁止使用装备！"});
  page.Click(page.Button("查看仓库角色"));
  QVERIFY(page.Find<QComboBox>("角色排序")->isEnabled());
}
