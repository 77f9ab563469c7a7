/*
 * Shows past battles as a list with their logs, and the lifetime figures as text and a painted
 * chart. The panels hold the widgets; HistoryController fills them from the game's history when
 * their page is opened or their buttons are clicked. The list stands newest first while the
 * records are stored the other way round, so a chosen line goes through RecordIndexOfLine before
 * its log is worked out or its battle replayed.
 */
#include "shell/history_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "battle/battle_record.h"
#include "shell/battle_controller.h"
#include "shell/main_window.h"
#include "shell/other_page.h"

namespace tolvarn {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Cuts to tenths without rounding: 12345 ms gives 12 and 345 / 100 = 3, so "12.3秒".
std::string Seconds(int64_t ms) {
  return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + "秒";
}

std::string N(int64_t value) { return std::to_string(value); }

}  // namespace

std::string HistoryListLine(const BattleRecord& r) {
  std::string line = r.when + "  地点" + N(r.location) + "  " + HistoryResultWord(r.result) + "  " +
                     Seconds(r.length_ms);
  // Experience, level-ups and the drop are written for a won battle only, and the drop only when
  // it was taken.
  if (r.result == HistoryResult::kWon) {
    line += "  经验+" + N(r.experience);
    if (!r.levelled_rows.empty())
      line += "  升级" + N(static_cast<int64_t>(r.levelled_rows.size()));
    if (r.drop == "taken") line += "  掉落：" + r.drop_name;
  }
  if (r.source == "cli") line += "  （命令行）";
  return line;
}

// The headings stay even when their sections have no entries. The overall line takes its counts
// from the sum over locations but its time from the stats themselves.
std::vector<std::string> StatsPanelLines(const BattleHistory& history) {
  const LifetimeStats& s = history.stats;
  std::vector<std::string> lines;
  const LocationTotals all = s.Overall();
  lines.push_back("总计：战斗" + N(all.fought) + "场  胜" + N(all.won) + "  负" + N(all.lost) +
                  "  逃跑" + N(all.fled) + "  用时" + Seconds(s.length_ms));
  lines.push_back(s.best_drop.empty()
                      ? "最佳掉落：无"
                      : "最佳掉落：" + s.best_drop + "（地点" + N(s.best_drop_location) + "，" +
                            s.best_drop_when + "）");
  lines.push_back("");
  lines.push_back("各地点：");
  for (const auto& [location, t] : s.locations)
    lines.push_back("  地点" + N(location) + "：战斗" + N(t.fought) + "  胜" + N(t.won) + "  负" +
                    N(t.lost) + "  逃跑" + N(t.fled));
  lines.push_back("");
  lines.push_back("各角色：");
  for (const auto& [name, t] : s.members)
    lines.push_back("  " + name + "：出战" + N(t.battles) + "  胜" + N(t.won) + "  伤害" +
                    N(t.dealt) + "  承伤" + N(t.taken) + "  治疗" + N(t.healed) + "  击杀" +
                    N(t.kills) + "  倒下" + N(t.falls) + "  经验" + N(t.experience) + "  升级" +
                    N(t.level_ups));
  lines.push_back("");
  lines.push_back("钻石收入：");
  for (const auto& [source, amount] : s.diamonds_gained)
    lines.push_back("  " + source + "：+" + N(amount));
  lines.push_back("钻石支出：");
  for (const auto& [sink, amount] : s.diamonds_spent)
    lines.push_back("  " + sink + "：-" + N(amount));
  return lines;
}

HistoryPanel::HistoryPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("战绩");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  list = new QListWidget(this);
  list->setObjectName("战斗记录列表");
  note = new QLabel(this);
  note->setObjectName("战斗记录提示");
  note->setWordWrap(true);
  replay = new QPushButton("回放", this);
  replay->setObjectName("回放战斗");
  replay->setToolTip("在战斗页面重看这场战斗：不改变存档，不给经验和掉落；离开战斗页面即停止");
  left->addWidget(list, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(replay);
  row->addWidget(note, 1);
  left->addLayout(row);
  log = new QPlainTextEdit(this);
  log->setObjectName("战斗记录日志");
  log->setReadOnly(true);
  layout->addLayout(left, 5);
  layout->addWidget(log, 6);
}

StatsChart::StatsChart(QWidget* parent) : QWidget(parent) {
  setObjectName("战绩图表");
  setMinimumSize(200, 200);
}

// Prepares what paintEvent draws, so painting does not go back to the battle records. The curve is
// a running sum in record order.
void StatsChart::Show(const BattleHistory& history) {
  stats_ = history.stats;
  experience_.clear();
  int64_t total = 0;
  for (const BattleRecord& r : history.records) {
    // A record's experience counts once for each rewarded row: 50 experience with three rows adds
    // 150 to the total.
    total += r.experience * static_cast<int64_t>(r.rewarded_rows.size());
    experience_.push_back(total);
  }
  update();
}

// The upper half holds the bars per location, the lower half the experience curve. Both areas
// leave 36 pixels on the left for the number at the top of the scale.
void StatsChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(255, 252, 240));
  const int half = height() / 2;
  const QRect bars = QRect(36, 22, width() - 46, half - 44);
  const QRect line = QRect(36, half + 22, width() - 46, half - 44);
  p.setPen(Qt::black);
  p.drawText(QRect(6, 2, width() - 12, 18), Qt::AlignLeft, "各地点胜场（浅色：战斗场数）");
  p.drawText(QRect(6, half + 2, width() - 12, 18), Qt::AlignLeft, "经验累计（最近的战斗）");
  // Wins per location.
  int64_t most = 1;
  // The search starts from 1, so the bar heights below never divide by zero when no battle was
  // fought.
  for (const auto& [location, t] : stats_.locations) most = std::max(most, t.fought);
  const int count = static_cast<int>(stats_.locations.size());
  p.setPen(QColor(120, 120, 120));
  p.drawLine(bars.bottomLeft(), bars.bottomRight());
  p.drawText(QRect(0, bars.top() - 6, 32, 14), Qt::AlignRight, QString::number(most));
  if (count > 0) {
    const double slot = static_cast<double>(bars.width()) / count;
    int i = 0;
    for (const auto& [location, t] : stats_.locations) {
      // The bar takes the middle 70% of its slot, with 15% left free on either side.
      const double x = bars.left() + slot * i + slot * 0.15;
      const double w = std::max(1.0, slot * 0.7);
      const double fought_h =
          bars.height() * static_cast<double>(t.fought) / static_cast<double>(most);
      const double won_h = bars.height() * static_cast<double>(t.won) / static_cast<double>(most);
      p.fillRect(QRectF(x, bars.bottom() - fought_h, w, fought_h), QColor(200, 215, 235));
      // Drawn over the bar of battles fought and from the same base line, so the light part still
      // visible above it is the battles that were not won.
      p.fillRect(QRectF(x, bars.bottom() - won_h, w, won_h), QColor(40, 110, 60));
      // Numbers are thinned out when the slots are narrower than 14 pixels: at 5 pixels a slot, 14
      // / 5 is cut to 2 and every second location gets its number.
      if (slot >= 14 || i % std::max(1, static_cast<int>(14 / slot)) == 0) {
        p.setPen(Qt::black);
        p.drawText(QRectF(x - 6, bars.bottom() + 2, w + 12, 14), Qt::AlignCenter,
                   QString::number(location));
      }
      ++i;
    }
  }
  // Experience over time.
  p.setPen(QColor(120, 120, 120));
  p.drawLine(line.bottomLeft(), line.bottomRight());
  p.drawLine(line.bottomLeft(), line.topLeft());
  if (!experience_.empty()) {
    // The curve is scaled to its last sum, and the floor of 1 keeps the division below valid when
    // no experience was gained.
    const int64_t top = std::max<int64_t>(1, experience_.back());
    p.drawText(QRect(0, line.top() - 6, 32, 14), Qt::AlignRight, QString::number(top));
    QPainterPath path;
    const std::size_t n = experience_.size();
    for (std::size_t i = 0; i < n; ++i) {
      // The points are spread evenly from edge to edge: five battles stand at 0, 1/4, 1/2, 3/4 and
      // 1 of the width. A single battle would divide by n - 1 = 0, so it is put at the right edge.
      const double x = line.left() + (n == 1 ? line.width()
                                             : line.width() * static_cast<double>(i) /
                                                   static_cast<double>(n - 1));
      const double y = line.bottom() - line.height() * static_cast<double>(experience_[i]) /
                                           static_cast<double>(top);
      if (i == 0) {
        path.moveTo(x, y);
      } else {
        path.lineTo(x, y);
      }
    }
    p.setPen(QPen(QColor(170, 60, 30), 2));
    p.drawPath(path);
  }
}

StatsPanel::StatsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("统计");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  text = new QPlainTextEdit(this);
  text->setObjectName("战绩统计内容");
  text->setReadOnly(true);
  chart = new StatsChart(this);
  layout->addWidget(text, 1);
  layout->addWidget(chart, 1);
}

HistoryController::HistoryController(MainWindow& window, BattleController& battle)
    : QObject(&window), window_(window), battle_(battle) {
  OtherPage* page = window.other_page();
  // The history's panel is built when first chosen, and then refreshed by the
  // click that chose it (connected below, after the page's own).
  connect(page, &OtherPage::PanelBuilt, this, [this, page] {
    // Nothing can be connected until the history panel exists, and the flag keeps a later signal
    // from connecting the list and the button again, which would run their slots twice for one
    // action.
    if (!page->history || history_connected_) return;
    history_connected_ = true;
    connect(page->history->list, &QListWidget::currentRowChanged, this,
            &HistoryController::ShowLog);
    connect(page->history->replay, &QPushButton::clicked, this, &HistoryController::Replay);
  });
  // Filled when shown: a battle's end never waits on the history's logs.
  connect(window.tabs(), &QTabWidget::currentChanged, this, [this](int index) {
    if (index == MainWindow::kOtherPage) Refresh();
  });
  // Qt calls slots in the order they were connected, so a panel built by an earlier slot of the
  // same click already exists when Refresh runs.
  connect(page->show_history, &QPushButton::clicked, this, &HistoryController::Refresh);
  connect(page->show_stats, &QPushButton::clicked, this, &HistoryController::Refresh);
}

int HistoryController::RecordIndexOfLine(int line) const {
  const int count = static_cast<int>(window_.game().history.records.size());
  return line < 0 || line >= count ? -1 : count - 1 - line;
}

// Fills whichever of the two panels has been built, and does nothing for one that has not.
void HistoryController::Refresh() {
  OtherPage* page = window_.other_page();
  const BattleHistory& history = window_.game().history;
  if (page->history) {
    QListWidget* list = page->history->list;
    // Clearing, filling and selecting would each be able to emit currentRowChanged, and every such
    // signal would fight a battle again in ShowLog. With the signals blocked, the single call
    // after the selection does that work once.
    const QSignalBlocker block(list);
    list->clear();
    for (auto it = history.records.rbegin(); it != history.records.rend(); ++it)
      list->addItem(Q(HistoryListLine(*it)));
    page->history->note->setText(history.records.empty() ? "还没有战斗记录"
                                                         : QString("最近%1场战斗（最多保留%2场）")
                                                               .arg(history.records.size())
                                                               .arg(kBattleHistoryLimit));
    page->history->replay->setEnabled(!history.records.empty());
    // The battle that ended last is chosen, so its log is there to read.
    if (!history.records.empty()) list->setCurrentRow(0);
    // An empty list has current row -1, which makes ShowLog clear the log box.
    ShowLog(list->currentRow());
  }
  if (page->stats) {
    QStringList lines;
    for (const std::string& line : StatsPanelLines(history)) lines << Q(line);
    page->stats->text->setPlainText(lines.join('\n'));
    page->stats->chart->Show(history);
  }
}

void HistoryController::ShowLog(int line) {
  if (!window_.other_page()->history) return;
  QPlainTextEdit* box = window_.other_page()->history->log;
  const int index = RecordIndexOfLine(line);
  if (index < 0) {
    box->clear();
    return;
  }
  const Game& game = window_.game();
  const BattleRecord& record = game.history.records[static_cast<std::size_t>(index)];
  // Fought again at once on a game of its own: the log as it was written.
  const std::vector<std::string> lines = ReplayLog(game, record);
  // The recomputed log is checked against the record by both its hash and its line count. It is
  // shown even when they differ, with a notice as its last line.
  const LogDigest digest = DigestOf(lines);
  QStringList text;
  for (const std::string& l : lines) text << Q(l);
  const bool same = digest.value() == record.log_hash && digest.lines() == record.log_lines;
  if (!same) text << "（此记录重算的日志与原战斗不一致：数据文件可能已改变）";
  box->setPlainText(text.join('\n'));
  box->setToolTip(same ? QString("重算的日志与原战斗逐行一致（%1行）").arg(digest.lines())
                       : QString("重算的日志与原战斗不一致"));
}

// Plays the chosen record on the battle page through the BattleController. Without a panel or a
// valid line it returns silently; during a running battle it tells the player and leaves that
// battle alone.
void HistoryController::Replay() {
  if (!window_.other_page()->history) return;
  const int index = RecordIndexOfLine(window_.other_page()->history->list->currentRow());
  if (index < 0) return;
  if (battle_.running()) {
    window_.dialogs().Inform("战斗进行中，无法回放。");
    return;
  }
  battle_.BeginReplay(window_.game().history.records[static_cast<std::size_t>(index)]);
}

}  // namespace tolvarn
