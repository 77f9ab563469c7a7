#include "shell/keyboard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "shell/list_selection.h"

namespace tolvarn {
namespace {

bool IsEnter(const QKeyEvent* key) {
  const auto mods = key->modifiers() & ~Qt::KeypadModifier;
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

bool IsMenuKey(const QKeyEvent* key) {
  return key->key() == Qt::Key_Menu ||
         (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

struct ControlName {
  const char* object;
  const char* name;
  const char* description;
};

// What each control is called and how it is used. The names are the words
// beside the control on the page (or what it holds, where its label is a hint).
constexpr ControlName kControlNames[] = {
    {"组合框1", "世界", "选择世界，地点列表随之更新"},
    {"地图表", "地图地点", "双击上方进入地图；或选中后按回车进入"},
    {"热键修改", "老板键：ALT+", "选择老板键的字母，无则关闭老板键"},
    {"角色表", "角色",
     "单击查看角色信息，选中角色右击解雇；键盘：方向键选择，菜单键或Shift+F10解雇或技能加点"},
    {"装备表", "装备",
     "选中查看装备信息;选中后右击使用装备;双击丢弃装备；键盘：菜单键或Shift+F10使用或强化，回车或"
     "Delete丢弃"},
    {"酒馆表", "酒馆佣兵", "PS:每日签到更新出现职业与成长率；选中后按雇佣，或按回车雇佣"},
    {"商店表", "商店", "双击购买道具；或选中后按回车购买"},
    {"角色表1", "婚介所左侧角色", "选择结婚的一方"},
    {"角色表2", "婚介所右侧角色", "选择结婚的另一方（异性）"},
    {"角色排序", "角色排序", "角色列表的排列顺序"},
    {"角色职业筛选", "职业筛选", "只列出这个职业的角色"},
    {"装备排序", "装备排序", "装备列表的排列顺序"},
    {"装备部位筛选", "装备部位筛选", "只列出这个部位的装备"},
    {"战斗记录列表", "战绩", "以往的战斗，选中后按回放重看"},
    {"战斗速度", "战斗速度", "1×、2×、4×或跳过；Ctrl+1至Ctrl+4"},
    {"战斗记录", "战斗记录", "每次行动一行"},
};

}  // namespace

void FocusPage(QWidget* page) {
  if (!page) return;
  QWidget* first = nullptr;
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w)) continue;
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) continue;
    if (qobject_cast<QListWidget*>(w)) {
      first = w;
      break;
    }
    if (!first) first = w;
  }
  if (first) first->setFocus(Qt::ShortcutFocusReason);
}

ListKeys::ListKeys(QListWidget* list, std::function<void()> on_enter,
                   std::vector<ListCommand> commands, std::function<void()> on_delete)
    : QObject(list),
      list_(list),
      on_enter_(std::move(on_enter)),
      commands_(std::move(commands)),
      on_delete_(std::move(on_delete)) {
  list->installEventFilter(this);
  // A list refilled while it has the keys frames its first line for them.
  connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this] {
    if (list_->hasFocus() && !list_->currentItem())
      list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  });
}

namespace {

// The line the keys are on is the one they act on: a list shows its current
// line framed even before it is selected (the first line, when the list first
// has the keys).
bool SelectCurrentLine(QListWidget* list) {
  QListWidgetItem* current = list->currentItem();
  if (!current) return false;
  if (!current->isSelected()) current->setSelected(true);
  return SelectedLine(list) >= 0;
}

}  // namespace

bool ListKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != list_) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn && SelectedLine(list_) < 0 && list_->count() > 0 &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
    // Come to by a key with nothing chosen: the line the keys are on (the
    // first one of a list refilled since) is chosen, as an arrow key would.
    list_->setCurrentRow(std::max(0, list_->currentRow()));
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool moves = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                       key->key() == Qt::Key_Home || key->key() == Qt::Key_PageUp;
    if (moves && !list_->currentItem() && list_->count() > 0) {
      // A list refilled under the keys: the first move is to its first line.
      list_->setCurrentRow(0);
      return true;
    }
    if (on_enter_ && IsEnter(key) && SelectCurrentLine(list_)) {
      on_enter_();
      return true;
    }
    if (on_delete_ && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier &&
        SelectCurrentLine(list_)) {
      on_delete_();
      return true;
    }
    if (!commands_.empty() && IsMenuKey(key)) {
      SelectCurrentLine(list_);
      OpenMenu();
      return true;
    }
  } else if (event->type() == QEvent::ContextMenu && !commands_.empty() &&
             static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    // The mouse's right button keeps its own action (on the list's surface).
    SelectCurrentLine(list_);
    OpenMenu();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void ListKeys::OpenMenu() {
  // One menu for the list's life, filled anew each time: a command may ask,
  // and a box's own event loop would run a deferred delete of the menu while
  // the menu is still handling the key or click that chose the command.
  if (!menu_) {
    menu_ = new QMenu(list_);
    menu_->setObjectName("列表菜单");
  }
  menu_->clear();
  std::vector<ListCommand> commands = commands_;
  if (line_commands_)
    for (ListCommand& command : line_commands_()) commands.push_back(std::move(command));
  for (const ListCommand& command : commands) {
    QAction* action = menu_->addAction(command.text);
    // The menu has closed by then: a command may ask, and it rebuilds the list.
    connect(action, &QAction::triggered, list_, [run = command.run] { run(); });
  }
  // At the selected line, or at the list's top when none is.
  QRect line = list_->currentItem() ? list_->visualItemRect(list_->currentItem()) : QRect();
  QPoint at = line.isValid() ? line.bottomLeft() : QPoint(0, 0);
  menu_->popup(list_->viewport()->mapToGlobal(at));
  menu_->setActiveAction(menu_->actions().value(0));
}

void InstallWindowShortcuts(QWidget* window, QTabWidget* tabs, QPushButton* save,
                            QPushButton* save_settings) {
  for (int i = 0; i < 6; ++i) {
    auto* page = new QShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + i)), window);
    page->setObjectName(QString("页面快捷键%1").arg(i + 1));
    QObject::connect(page, &QShortcut::activated, tabs, [tabs, i] {
      // A page locked by a battle stays locked.
      if (!tabs->isTabEnabled(i)) return;
      tabs->setCurrentIndex(i);
      FocusPage(tabs->currentWidget());
    });
    tabs->setTabToolTip(i, QString("%1（Alt+%2）").arg(tabs->tabText(i)).arg(i + 1));
  }
  struct Key {
    QPushButton* button;
    QKeySequence sequence;
  };
  for (const Key& key : {Key{save, QKeySequence(Qt::CTRL | Qt::Key_S)},
                         Key{save_settings, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}}) {
    auto* shortcut = new QShortcut(key.sequence, window);
    // Exactly what a click does (a disabled button does nothing).
    QObject::connect(shortcut, &QShortcut::activated, key.button, [b = key.button] {
      if (b->isEnabled()) b->click();
    });
    key.button->setToolTip(
        QString("%1（%2）")
            .arg(key.button->text(), key.sequence.toString(QKeySequence::NativeText)));
  }
}

void NameControls(QWidget* root) {
  for (const ControlName& c : kControlNames) {
    const QString object = QString::fromUtf8(c.object);
    QList<QWidget*> found = root->findChildren<QWidget*>(object);
    if (root->objectName() == object) found << root;
    for (QWidget* w : found) {
      w->setAccessibleName(QString::fromUtf8(c.name));
      w->setAccessibleDescription(QString::fromUtf8(c.description));
    }
  }
}

}  // namespace tolvarn
