// The character panel's text area 透明标签8: one label of the window, lying over
// the pages. The character, tavern and marriage pages write into it, so it is
// shown on those three pages only; elsewhere it would cover other controls.
#pragma once

#include <QObject>
#include <QString>
#include <string>

class QLabel;

namespace tolvarn {

class MainWindow;

class InfoPanel : public QObject {
  Q_OBJECT

 public:
  // Lines of the panel, as far apart as the lines of the "+" column.
  static constexpr int kLineHeight = 20;

  // The window's one panel (MainWindow::info_panel), over its label 透明标签8.
  explicit InfoPanel(MainWindow* window);

  // A text of the game's rules, lines ending in "\r\n".
  void SetText(const std::string& text);
  void Clear();
  QString text() const;
  QLabel* label() const { return label_; }

  // Whether the page with this index shows the panel.
  static bool PageShowsPanel(int index);

 private:
  // Each page draws its own view when it opens: nothing of another page's
  // view is left over.
  void PageChanged(int index);

  QLabel* label_;
};

}  // namespace tolvarn
