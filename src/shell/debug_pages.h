// The four hidden pages: the boss-key label and the game's tables, live. They
// are reachable only in privileged mode, and refresh only while one is shown.
#pragma once

#include <QTimer>
#include <array>
#include <vector>

#include "model/game.h"
#include "shell/page.h"

class QTableView;

namespace tolvarn {

class TableModel;

class DebugPages : public QObject {
  Q_OBJECT

 public:
  DebugPages(Game& game, QObject* parent = nullptr);

  // Pages 6, 7, 8 and 9 of the tab control, in order.
  std::array<Page*, 4> pages{};
  QLabel* hot_key_label;  // 注册热键
  QPushButton* button1;   // 按钮1
  QPushButton* button2;   // 按钮2

  // The table views, made only when privileged mode opens the pages: a
  // player's start never pays for them.
  void BuildTables();
  // Called when the tab control changes page; index is the new page.
  void PageShown(int index);
  void RefreshNow();

 private:
  QTableView* AddTable(Page* page, const QString& name, Table Game::*table);

  Game& game_;
  std::vector<std::pair<Page*, TableModel*>> models_;
  QTimer timer_;
  Page* shown_ = nullptr;
};

}  // namespace tolvarn
