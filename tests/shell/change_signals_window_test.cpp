// The window tells its pages what an action changed: after each action it
// compares the tables' stamps and the values it shows with those it last
// showed, emits one signal for each that moved, and only the displays of what
// moved are drawn again. A refused action emits nothing.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "model/tables.h"
#include "shell/main_window.h"
#include "shell/map_page.h"
#include "test_folder.h"
#include "window_steps.h"

using namespace tolvarn;
using namespace tolvarn::testing;

using Act = std::function<void(Session&)>;
Q_DECLARE_METATYPE(Act)

class ChangeSignalsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void AnActionRedrawsWhatItChanged_data();
  void AnActionRedrawsWhatItChanged();
  void ATableChangedBehindTheWindowIsToldAtTheNextLook();
};

namespace {

// 甲 and 乙 in the reserve, a weapon and a ring.
void TwoCharactersTwoItems(Game& g) {
  for (const char* name : {"甲", "乙"}) AddReserveCharacter(g, name);
  for (const char* name : {"武器", "戒指"}) {
    const int r = g.items.AppendRow();
    SetCell(g.items, r, "名称", name);
    SetCell(g.items, r, "人品", "10。。40");
  }
}

// Every change signal of the window, by name.
class ChangeSpies {
 public:
  explicit ChangeSpies(MainWindow* w) {
    Add(w, "RosterChanged", &MainWindow::RosterChanged);
    Add(w, "TeamChanged", &MainWindow::TeamChanged);
    Add(w, "ItemsChanged", &MainWindow::ItemsChanged);
    Add(w, "TavernChanged", &MainWindow::TavernChanged);
    Add(w, "MoneyChanged", &MainWindow::MoneyChanged);
    Add(w, "AutoBattlesChanged", &MainWindow::AutoBattlesChanged);
    Add(w, "LocationsChanged", &MainWindow::LocationsChanged);
  }
  // Each name once for every time its signal came.
  QStringList Emitted() const {
    QStringList names;
    for (const auto& [name, spy] : spies_)
      for (qsizetype i = 0; i < spy->count(); ++i) names << name;
    names.sort();
    return names;
  }

 private:
  template <typename Signal>
  void Add(MainWindow* w, const QString& name, Signal signal) {
    spies_[name] = std::make_unique<QSignalSpy>(w, signal);
  }
  std::map<QString, std::unique_ptr<QSignalSpy>> spies_;
};

// A mark on each display that exists: a text no refresh writes, or for a
// list an extra line no refresh keeps. Redrawn() names those whose mark went.
class DisplayMarks {
 public:
  explicit DisplayMarks(MainWindow* w) : window_(w) {
    for (const char* name : {"透明标签1", "透明标签2", "透明标签7", "玩家统计", "参战1"}) {
      if (auto* label = w->findChild<QLabel*>(name)) label->setText(kMark);
      if (auto* button = w->findChild<QPushButton*>(name)) button->setText(kMark);
    }
    for (const char* name : {"角色表", "装备表", "酒馆表"})
      if (auto* list = w->findChild<QListWidget*>(name)) list->addItem(kMark);
  }
  QStringList Redrawn() const {
    QStringList names;
    for (const char* name : {"透明标签1", "透明标签2", "透明标签7", "玩家统计", "参战1"}) {
      if (auto* label = window_->findChild<QLabel*>(name); label && label->text() != kMark)
        names << name;
      if (auto* button = window_->findChild<QPushButton*>(name); button && button->text() != kMark)
        names << name;
    }
    for (const char* name : {"角色表", "装备表", "酒馆表"}) {
      auto* list = window_->findChild<QListWidget*>(name);
      if (list && (list->count() == 0 || list->item(list->count() - 1)->text() != kMark))
        names << name;
    }
    names.sort();
    return names;
  }

 private:
  static constexpr const char* kMark = "·";
  MainWindow* window_;
};

void DoubleClick(QListWidget* list, int line) {
  const QPoint at = list->visualItemRect(list->item(line)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

void ChangeSignalsWindowTest::AnActionRedrawsWhatItChanged_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<Act>("act");
  QTest::addColumn<QStringList>("emitted");
  QTest::addColumn<QStringList>("redrawn");

  // Two lots of 50 battles for two diamonds: the status strip and the counter.
  QTest::newRow("buying") << int(MainWindow::kTavernPage) << Act([](Session& s) {
    s.dialogs.texts = {"2"};
    s.dialogs.answers = {true};
    DoubleClick(s.window->findChild<QListWidget*>("商店表"), 0);
  }) << QStringList{"AutoBattlesChanged", "MoneyChanged"}
                          << QStringList{"透明标签1", "透明标签2", "透明标签7"};
  QTest::newRow("buying cancelled") << int(MainWindow::kTavernPage) << Act([](Session& s) {
    s.dialogs.texts = {"2"};
    s.dialogs.answers = {false};
    DoubleClick(s.window->findChild<QListWidget*>("商店表"), 0);
  }) << QStringList{} << QStringList{};
  // The reserve grows: the map's counts follow; the character page, not
  // built yet, draws it when it opens.
  QTest::newRow("hiring") << int(MainWindow::kTavernPage) << Act([](Session& s) {
    WindowSteps page(s, MainWindow::kTavernPage, "酒馆表");
    page.Select(0);
    page.Click(page.Button("雇佣"));
  }) << QStringList{"RosterChanged"}
                          << QStringList{"玩家统计"};
  QTest::newRow("hiring nobody") << int(MainWindow::kTavernPage) << Act([](Session& s) {
    WindowSteps page(s, MainWindow::kTavernPage, "酒馆表");
    page.Click(page.Button("雇佣"));
  }) << QStringList{} << QStringList{};
  // An item goes: the item list and the map's counts, not the characters.
  QTest::newRow("discarding") << int(MainWindow::kCharacterPage) << Act([](Session& s) {
    s.dialogs.answers = {true};
    QListWidget* items = s.window->findChild<QListWidget*>("装备表");
    const QPoint at = items->visualItemRect(items->item(1)).center();
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, at);
  }) << QStringList{"ItemsChanged"}
                              << QStringList{"玩家统计", "装备表"};
  QTest::newRow("discarding kept") << int(MainWindow::kCharacterPage) << Act([](Session& s) {
    s.dialogs.answers = {false};
    QListWidget* items = s.window->findChild<QListWidget*>("装备表");
    const QPoint at = items->visualItemRect(items->item(1)).center();
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, at);
  }) << QStringList{} << QStringList{};
  // A character joins the team: the reserve's list, the position's button
  // and the map's counts; the items stay as they are.
  QTest::newRow("joining the team") << int(MainWindow::kCharacterPage) << Act([](Session& s) {
    CharacterSteps page(s);
    page.Select(0);
    page.Click(page.Slot(1));
  }) << QStringList{"RosterChanged", "TeamChanged"}
                                    << QStringList{"参战1", "玩家统计", "角色表"};
  QTest::newRow("joining with nobody chosen")
      << int(MainWindow::kCharacterPage) << Act([](Session& s) {
           CharacterSteps page(s);
           page.Click(page.Slot(1));
         })
      << QStringList{} << QStringList{};
}

void ChangeSignalsWindowTest::AnActionRedrawsWhatItChanged() {
  QFETCH(int, page);
  QFETCH(Act, act);
  QFETCH(QStringList, emitted);
  QFETCH(QStringList, redrawn);
  TestFolder folder;
  auto s = OpenGame(folder, TwoCharactersTwoItems);
  QVERIFY(s);
  // The page is open (opening the tavern draws its recruits) before the marks.
  s->window->tabs()->setCurrentIndex(page);
  const DisplayMarks marks(s->window.get());
  const ChangeSpies spies(s->window.get());
  act(*s);
  QCOMPARE(spies.Emitted(), emitted);
  QCOMPARE(marks.Redrawn(), redrawn);
}

void ChangeSignalsWindowTest::ATableChangedBehindTheWindowIsToldAtTheNextLook() {
  TestFolder folder;
  auto s = OpenGame(folder, TwoCharactersTwoItems);
  QVERIFY(s);
  const ChangeSpies spies(s->window.get());
  // Nothing moved: a look tells nothing.
  s->window->NoticeChanges();
  QCOMPARE(spies.Emitted(), QStringList{});
  // A value written again as it was gives no signal either.
  SetInfoInt(s->game.info, kInfoCopper, InfoInt(s->game.info, kInfoCopper));
  SetInfoInt(s->game.info, kInfoStory, 4);
  s->window->NoticeChanges();
  s->window->NoticeChanges();
  QCOMPARE(spies.Emitted(), QStringList{"LocationsChanged"});
  QCOMPARE(s->window->map_page()->locations->count(), 5);
}

QTEST_MAIN(ChangeSignalsWindowTest)
#include "change_signals_window_test.moc"
