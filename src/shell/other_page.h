// Page 5 "其他": the daily sign-in, the saves a player carries (导出存档,
// 导入存档), the release notes, and the battle history and its statistics
// (three views of one room, chosen by the buttons beside 签到).
#pragma once

#include "shell/page.h"

namespace tolvarn {

class HistoryPanel;
class StatsPanel;

class OtherPage : public Page {
  Q_OBJECT

 public:
  explicit OtherPage(QWidget* parent = nullptr);

  QPushButton* sign_in;      // 签到
  QLabel* notes;             // 透明标签11
  QPushButton* export_save;  // 导出存档
  QPushButton* import_save;  // 导入存档
  // Which of the three the room below shows.
  QPushButton* show_notes;    // 显示更新说明
  QPushButton* show_history;  // 显示战绩
  QPushButton* show_stats;    // 显示统计
  // Built when first chosen: most visits to the page never open them.
  HistoryPanel* history = nullptr;  // 战绩
  StatsPanel* stats = nullptr;      // 统计

  enum class View { kNotes, kHistory, kStats };
  void ShowView(View view);

 signals:
  // The history's or the statistics' panel was just built, before it shows.
  void PanelBuilt();
};

}  // namespace tolvarn
