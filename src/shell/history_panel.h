// The battle history on page 其他: "战绩" lists the battles of the history,
// newest first, with the log of the one chosen (fought again at once, so any
// battle's log can be read, the one that just ended first) and a button that
// watches it again on the battle page; "统计" shows the lifetime figures and
// two small charts (wins per location, experience over time).
#pragma once

#include <QObject>
#include <QWidget>
#include <string>
#include <vector>

#include "model/battle_history.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tolvarn {

class BattleController;
class MainWindow;

class HistoryPanel : public QWidget {
  Q_OBJECT

 public:
  explicit HistoryPanel(QWidget* parent = nullptr);
  QListWidget* list;    // 战斗记录列表
  QPlainTextEdit* log;  // 战斗记录日志
  QPushButton* replay;  // 回放战斗
  QLabel* note;         // 战斗记录提示
};

// Wins per location as bars, and the experience the team gained over the
// battles of the history as a line.
class StatsChart : public QWidget {
  Q_OBJECT

 public:
  explicit StatsChart(QWidget* parent = nullptr);
  void Show(const BattleHistory& history);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LifetimeStats stats_;
  std::vector<int64_t> experience_;  // running total after each battle of the history
};

class StatsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit StatsPanel(QWidget* parent = nullptr);
  QPlainTextEdit* text;  // 战绩统计内容
  StatsChart* chart;     // 战绩图表
};

// The lines the statistics panel shows, in the game's language: the same
// figures as `tolvarn-cli stats`.
std::vector<std::string> StatsPanelLines(const BattleHistory& history);
// One line of the history list.
std::string HistoryListLine(const BattleRecord& record);

// Fills the panels from the game's history and runs their buttons.
class HistoryController : public QObject {
  Q_OBJECT

 public:
  HistoryController(MainWindow& window, BattleController& battle);
  void Refresh();
  // The history row of a list line (the list is newest first).
  int RecordIndexOfLine(int line) const;

 private:
  void ShowLog(int line);
  void Replay();

  MainWindow& window_;
  BattleController& battle_;
  bool history_connected_ = false;
};

}  // namespace tolvarn
