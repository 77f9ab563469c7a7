// The window played with the keyboard alone: every key goes to the control
// that has the keyboard, as a player's would, and the boxes are answered
// through the scripted dialogs. Also what assistive technology is told: the
// names of the lists and drop-down lists, and no hidden page.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "model/tables.h"
#include "model/text.h"
#include "shell/battle_controller.h"
#include "shell/battle_result.h"
#include "shell/list_selection.h"
#include "shell/main_window.h"
#include "test_folder.h"
#include "window_steps.h"
#include "world/tutorial.h"

using namespace tolvarn;
using namespace tolvarn::testing;

class KeyboardWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ANewGameIsPlayedByKeysAlone();
  void TheMenuKeyDismissesAndShiftF10OpensTheSameMenu();
  void TheMenuKeySpendsASkillPointWhereTheColumnShowsAPlus();
  void ListsAndDropDownsAreNamedAndHiddenPagesAreNotThere();
  void PrivilegedPagesAreNamedTabs();
};

namespace {

// The keys of one player, sent where the keyboard is.
class Keys {
 public:
  explicit Keys(Session& s) : s_(s) {
    s_.window->activateWindow();
    if (!QTest::qWaitForWindowActive(s_.window.get())) qFatal("the window never became active");
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  QString FocusName() const { return Focus() ? Focus()->objectName() : QString(); }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) const {
    QWidget* target = Focus() ? Focus() : s_.window.get();
    QTest::keyClick(target, key, mods);
  }
  // Tab (or Shift+Tab) until the named control has the keyboard.
  bool TabTo(const char* name, bool back = false) const {
    for (int i = 0; i < 60; ++i) {
      if (FocusName() == QString::fromUtf8(name)) return true;
      Press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return FocusName() == QString::fromUtf8(name);
  }
  QMenu* OpenMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  QListWidget* List(const char* name) const {
    return s_.window->findChild<QListWidget*>(QString::fromUtf8(name));
  }

 private:
  Session& s_;
};

}  // namespace

void KeyboardWindowTest::ANewGameIsPlayedByKeysAlone() {
  TestFolder folder;
  Session s(folder.path());
  s.dialogs.answers = {false};  // no tutorial
  QVERIFY(s.window->Start());
  QCOMPARE(s.dialogs.asked, std::vector<std::string>{std::string(kTutorialOffer)});
  s.dialogs.asked.clear();
  Keys keys(s);
  QTabWidget* tabs = s.window->tabs();
  // Every drop in the battles below is picked up.
  s.window->game().drop_chance = 100;

  // Hire two in the tavern: Alt+4 puts the keys in its list.
  keys.Press(Qt::Key_4, Qt::AltModifier);
  QCOMPARE(tabs->currentIndex(), int(MainWindow::kTavernPage));
  QCOMPARE(keys.FocusName(), QString("酒馆表"));
  keys.Press(Qt::Key_Down);
  QVERIFY(SelectedLine(keys.List("酒馆表")) >= 0);
  QVERIFY(keys.TabTo("雇佣"));
  keys.Press(Qt::Key_Space);
  QCOMPARE(s.game.roster.RowCount(), 1);
  // Enter in the list hires as the button does.
  keys.Press(Qt::Key_4, Qt::AltModifier);
  QCOMPARE(keys.FocusName(), QString("酒馆表"));
  keys.Press(Qt::Key_Return);
  QCOMPARE(s.game.roster.RowCount(), 2);

  // One joins the team at the first place.
  keys.Press(Qt::Key_2, Qt::AltModifier);
  QCOMPARE(tabs->currentIndex(), int(MainWindow::kCharacterPage));
  QCOMPARE(keys.FocusName(), QString("角色表"));
  keys.Press(Qt::Key_Down);
  QVERIFY(SelectedLine(keys.List("角色表")) >= 0);
  QVERIFY(keys.TabTo("参战1"));
  keys.Press(Qt::Key_Space);
  QVERIFY(!Cell(s.game.battlefield, 0, "名称").empty());
  QCOMPARE(s.game.roster.RowCount(), 1);

  // On the map: tick 自动拾取装备, back to the list, Enter fights there.
  keys.Press(Qt::Key_1, Qt::AltModifier);
  QCOMPARE(keys.FocusName(), QString("地图表"));
  QVERIFY(keys.TabTo("自动拾取装备"));
  keys.Press(Qt::Key_Space);
  QVERIFY(s.game.options.auto_pickup);
  BattleController* battle = s.window->findChild<BattleController*>();
  battle->SetManualForTesting(true);
  for (int fight = 0; fight < 12 && s.game.items.RowCount() < 2; ++fight) {
    QVERIFY(keys.TabTo("地图表", true));
    keys.Press(Qt::Key_Return);
    QVERIFY2(s.game.battle_running, "Enter on the location starts a battle");
    QCOMPARE(tabs->currentIndex(), int(MainWindow::kBattlePage));
    // The speed is a key too, while the battle shows.
    keys.Press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(battle->speed(), BattleSpeed::kDouble);
    while (battle->StepForTesting()) {
    }
    QCOMPARE(tabs->currentIndex(), int(MainWindow::kMapPage));
    // Esc puts the result away.
    QVERIFY(battle->result_panel()->isVisible());
    keys.Press(Qt::Key_Escape);
    QVERIFY(!battle->result_panel()->isVisible());
  }
  QVERIFY2(s.game.items.RowCount() >= 2, "two battles won, two drops picked up");
  const int items = s.game.items.RowCount();

  // Equip the first item onto the one in reserve: the menu key on the item list.
  keys.Press(Qt::Key_2, Qt::AltModifier);
  QCOMPARE(keys.FocusName(), QString("角色表"));
  keys.Press(Qt::Key_Down);
  QCOMPARE(SelectedLine(keys.List("角色表")), 0);
  // Come to by Tab, a list chooses the line the keys are on.
  QVERIFY(keys.TabTo("装备表"));
  QCOMPARE(SelectedLine(keys.List("装备表")), 0);
  keys.Press(Qt::Key_Menu);
  QMenu* menu = keys.OpenMenu();
  QVERIFY(menu);
  QCOMPARE(menu->objectName(), QString("列表菜单"));
  QCOMPARE(menu->activeAction()->text(), QString("使用装备"));
  QTest::keyClick(menu, Qt::Key_Return);
  QCOMPARE(s.game.items.RowCount(), items - 1);
  QVERIFY(!keys.OpenMenu());

  // Enhance what is left (the list frames its first line for the keys): the
  // menu's second line, after its question.
  QCOMPARE(keys.FocusName(), QString("装备表"));
  const int64_t diamonds = InfoInt(s.game.info, kInfoDiamonds);
  s.dialogs.answers = {true};
  keys.Press(Qt::Key_F10, Qt::ShiftModifier);
  menu = keys.OpenMenu();
  QVERIFY(menu);
  QTest::keyClick(menu, Qt::Key_Down);
  QCOMPARE(menu->activeAction()->text(), QString("强化选中装备"));
  QTest::keyClick(menu, Qt::Key_Return);
  QCOMPARE(s.dialogs.asked.size(), std::size_t{1});
  QVERIFY(QString::fromStdString(s.dialogs.asked[0]).startsWith("是否消耗1钻强化"));
  QCOMPARE(SelectedLine(keys.List("装备表")), 0);
  QCOMPARE(InfoInt(s.game.info, kInfoDiamonds), diamonds - 1);

  // Ctrl+S is 手动保存.
  keys.Press(Qt::Key_S, Qt::ControlModifier);
  QVERIFY(s.window->WaitForSaves());
  QVERIFY(folder.Exists("Tolvarn手动存档.edb"));
}

void KeyboardWindowTest::TheMenuKeyDismissesAndShiftF10OpensTheSameMenu() {
  TestFolder folder;
  folder.WriteSave([](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, 3);
    for (const char* name : {"甲", "乙"}) {
      const int r = g.roster.AppendRow();
      SetCell(g.roster, r, "名称", name);
      SetCell(g.roster, r, "职业", "战士");
      SetCell(g.roster, r, "等级", "1");
    }
  });
  Session s(folder.path());
  QVERIFY(s.window->Start());
  Keys keys(s);
  keys.Press(Qt::Key_2, Qt::AltModifier);
  QCOMPARE(keys.FocusName(), QString("角色表"));
  keys.Press(Qt::Key_Menu);
  QMenu* menu = keys.OpenMenu();
  QVERIFY(menu);
  QCOMPARE(menu->actions().size(), 1);
  QCOMPARE(menu->activeAction()->text(), QString("解雇"));
  s.dialogs.answers = {false};
  QTest::keyClick(menu, Qt::Key_Return);
  QCOMPARE(s.dialogs.asked, std::vector<std::string>{"确定解雇甲吗?"});
  QCOMPARE(s.game.roster.RowCount(), 2);
  // Delete does the same, and Esc leaves a menu without doing anything.
  keys.Press(Qt::Key_F10, Qt::ShiftModifier);
  QVERIFY(keys.OpenMenu());
  QTest::keyClick(keys.OpenMenu(), Qt::Key_Escape);
  QVERIFY(!keys.OpenMenu());
  s.dialogs.answers = {true};
  keys.Press(Qt::Key_Delete);
  QCOMPARE(s.dialogs.asked.back(), std::string("确定解雇甲吗?"));
  QCOMPARE(s.game.roster.RowCount(), 1);
  QCOMPARE(Cell(s.game.roster, 0, "名称"), std::string("乙"));
}

void KeyboardWindowTest::TheMenuKeySpendsASkillPointWhereTheColumnShowsAPlus() {
  TestFolder folder;
  std::unique_ptr<Session> opened = testing::OpenGame(folder, [](Game& g) {
    AddReserveCharacter(g, "甲");
    SetCell(g.roster, 0, "等级", "5");  // one point, for the four passive entries
  });
  QVERIFY(opened);
  Session& s = *opened;
  Keys keys(s);
  keys.Press(Qt::Key_2, Qt::AltModifier);
  QCOMPARE(keys.FocusName(), QString("角色表"));
  keys.Press(Qt::Key_Menu);
  QMenu* menu = keys.OpenMenu();
  QVERIFY(menu);
  QStringList texts;
  for (QAction* a : menu->actions()) texts << a->text();
  QCOMPARE(texts, QStringList({"解雇", "技能加点：攻击", "技能加点：防御", "技能加点：命中",
                               "技能加点：闪避"}));
  s.dialogs.answers = {true};
  // A real box runs the event loop while it asks, deferred deletes included:
  // the menu that chose the command must outlive that.
  s.dialogs.while_asking = [] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  QCOMPARE(s.dialogs.asked, std::vector<std::string>{"是否要提升防御等级?"});
  QCOMPARE(Split(Cell(s.game.roster, 0, "技能等级"), ",")[1], std::string("1"));
  // The point is spent: the menu is back to the right button's one command.
  keys.Press(Qt::Key_Menu);
  QVERIFY(keys.OpenMenu());
  QCOMPARE(keys.OpenMenu()->actions().size(), 1);
  QTest::keyClick(keys.OpenMenu(), Qt::Key_Escape);
}

void KeyboardWindowTest::ListsAndDropDownsAreNamedAndHiddenPagesAreNotThere() {
  TestFolder folder;
  folder.WriteSave([](Game& g) { SetInfoInt(g.info, kInfoTutorial, 3); });
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QTabWidget* tabs = s.window->tabs();
  // No key, tab or screen reader comes upon the hidden pages.
  QCOMPARE(tabs->count(), int(MainWindow::kFirstHiddenPage));
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i == MainWindow::kBattlePage ? MainWindow::kMapPage : i);
    QVERIFY2(tabs->tabToolTip(i).contains(QString("Alt+%1").arg(i + 1)),
             qPrintable(tabs->tabText(i)));
  }
  s.window->battle_page();  // built with the window, shown with a battle
  int named = 0;
  for (QWidget* w : s.window->findChildren<QWidget*>()) {
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!qobject_cast<QListWidget*>(w) && !combo) continue;
    if (w->objectName().isEmpty()) continue;  // a drop-down's own list
    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    if (combo) QVERIFY2(w->accessibleName() != combo->currentText(), qPrintable(w->objectName()));
    ++named;
  }
  // 组合框1, 地图表, 热键修改, 角色表, 装备表, 酒馆表, 商店表, 角色表1, 角色表2
  QVERIFY(named >= 9);
  QCOMPARE(s.window->findChild<QWidget*>("地图表")->accessibleName(), QString("地图地点"));
  QCOMPARE(s.window->findChild<QWidget*>("热键修改")->accessibleName(), QString("老板键：ALT+"));
  auto* save = s.window->findChild<QPushButton*>("保存");
  QCOMPARE(save->text(), QString("手动保存"));
  QVERIFY(save->toolTip().contains("Ctrl+S"));
}

void KeyboardWindowTest::PrivilegedPagesAreNamedTabs() {
  TestFolder folder;
  folder.WriteSave([](Game& g) { SetInfoInt(g.info, kInfoTutorial, 99); });
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QTabWidget* tabs = s.window->tabs();
  QCOMPARE(tabs->count(), int(MainWindow::kPageCount));
  for (int i = MainWindow::kFirstHiddenPage; i < MainWindow::kPageCount; ++i) {
    QCOMPARE(tabs->tabText(i), QString());
    QCOMPARE(tabs->tabBar()->accessibleTabName(i), QString("数据页%1").arg(i));
  }
}

QTEST_MAIN(KeyboardWindowTest)
#include "keyboard_window_test.moc"
