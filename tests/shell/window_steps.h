// What a player does in the window, step by step, for the page tests: open a
// saved game, go to a page, click lines and buttons like the mouse does.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "model/tables.h"
#include "shell/list_selection.h"
#include "shell/main_window.h"
#include "test_folder.h"

namespace tolvarn::testing {

// A game whose save edit() prepared, past the tutorial, with 100 diamonds;
// nullptr when start-up failed.
inline std::unique_ptr<Session> OpenGame(const TestFolder& folder,
                                         const std::function<void(Game&)>& edit) {
  folder.WriteSave([&](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, 3);
    SetInfoInt(g.info, kInfoDiamonds, 100);
    edit(g);
  });
  auto s = std::make_unique<Session>(folder.path());
  if (!s->window->Start()) return nullptr;
  s->dialogs.shown.clear();
  s->dialogs.informed.clear();
  s->dialogs.asked.clear();
  s->dialogs.prompts.clear();
  return s;
}

// A level-1 圣骑士 of growth 2 throughout in the reserve, as a fresh hire
// would be but with a name of the test's choosing.
inline void AddReserveCharacter(Game& g, const std::string& name) {
  const int r = g.roster.AppendRow();
  SetCell(g.roster, r, "名称", name);
  SetCell(g.roster, r, "职业", "圣骑士");
  SetIntCell(g.roster, r, "等级", 1);
  SetCell(g.roster, r, "性别", "男");
  SetCell(g.roster, r, "能力值", "2,2,2,2,2,2,2");
  SetCell(g.roster, r, "技能等级", std::string(kFreshSkillLevels));
  SetCell(g.roster, r, "经验", "0");
}

// A rule's text as a label holds it.
inline QString RuleText(const std::string& text) {
  return QString::fromStdString(text).replace("\r\n", "\n");
}

class WindowSteps {
 public:
  WindowSteps(Session& s, int page, const char* list = "角色表") : s_(s), list_name_(list) {
    s_.window->tabs()->setCurrentIndex(page);
  }

  template <typename W = QWidget>
  W* Find(const char* name) const {
    W* w = s_.window->findChild<W*>(QString::fromUtf8(name));
    if (!w) qFatal("no control %s", name);
    return w;
  }
  QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
  QLabel* Label(const char* name) const { return Find<QLabel>(name); }
  QListWidget* List(const char* name) const { return Find<QListWidget>(name); }
  QListWidget* List() const { return List(list_name_); }
  QPushButton* Slot(int n) const { return Button(("参战" + std::to_string(n)).c_str()); }
  QLabel* PlusColumn() const { return Label("透明标签12"); }
  QString Panel() const { return Label("透明标签8")->text(); }

  QStringList Lines(QListWidget* list) const {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }
  QStringList Lines() const { return Lines(List()); }
  int Selection() const { return SelectedLine(List()); }

  void Click(QPushButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }
  void SelectIn(QListWidget* list, int line) const {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, LineCentre(list, line));
  }
  void Select(int line) const { SelectIn(List(), line); }
  void RightClick(int line) const {
    QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, LineCentre(List(), line));
  }
  // Clicks the panel's cycling button until it names the tab.
  void ShowTab(const char* caption, const char* button = "切换显示") const {
    for (int i = 0; i < 4 && Button(button)->text() != QString::fromUtf8(caption); ++i)
      Click(Button(button));
  }
  // A double-click in the middle of line k of the "+" column.
  void DoubleClickPlus(int k) const {
    QTest::mouseDClick(PlusColumn(), Qt::LeftButton, {}, QPoint(10, 20 * k + 10));
  }

 private:
  static QPoint LineCentre(QListWidget* list, int line) {
    QListWidgetItem* item = list->item(line);
    if (!item) qFatal("no line %d", line);
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
  }

  Session& s_;
  const char* list_name_;
};

// The character page.
struct CharacterSteps : WindowSteps {
  explicit CharacterSteps(Session& s) : WindowSteps(s, MainWindow::kCharacterPage) {}
};

}  // namespace tolvarn::testing
