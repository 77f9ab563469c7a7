// The window played from the keyboard: what a list does on Enter, Delete and
// the menu key (or Shift+F10), the window's shortcuts, and the names its
// controls carry for assistive technology. Every key calls the same slot the
// mouse does, so a key never does more or less than its click.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QEvent;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tolvarn {

// One line of a list's menu.
struct ListCommand {
  QString text;
  std::function<void()> run;
};

// The keyboard's ways to a list's mouse actions. Enter (or Return) runs
// on_enter while a line is selected (the double-click's action); Delete runs
// on_delete; the menu key and Shift+F10 open the commands as a menu
// "列表菜单" at the selected line (the right button's actions). An empty
// action leaves its key to the list. Owned by the list.
class ListKeys : public QObject {
  Q_OBJECT

 public:
  ListKeys(QListWidget* list, std::function<void()> on_enter,
           std::vector<ListCommand> commands = {}, std::function<void()> on_delete = {});
  // Commands that depend on the chosen line, asked for each time the menu
  // opens (after the line the keys are on is chosen) and listed after the
  // fixed ones.
  void SetLineCommands(std::function<std::vector<ListCommand>()> line_commands) {
    line_commands_ = std::move(line_commands);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenMenu();

  QListWidget* list_;
  std::function<void()> on_enter_;
  std::vector<ListCommand> commands_;
  std::function<std::vector<ListCommand>()> line_commands_;
  std::function<void()> on_delete_;
  QMenu* menu_ = nullptr;  // made when first opened, owned by the list
};

// Gives the keys to a page: to its first list (what the page is about), else
// to its first control.
void FocusPage(QWidget* page);

// The keys of the window, shown in the tooltips: Alt+1 … Alt+6 the six pages
// (a locked page stays locked), Ctrl+S 手动保存, Ctrl+Shift+S 保存设置.
void InstallWindowShortcuts(QWidget* window, QTabWidget* tabs, QPushButton* save,
                            QPushButton* save_settings);

// Names the lists and drop-down lists under root for assistive technology,
// after the words the window shows beside them, and describes how each is used.
void NameControls(QWidget* root);

}  // namespace tolvarn
