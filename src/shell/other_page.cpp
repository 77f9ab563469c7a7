#include "shell/other_page.h"

#include <QLabel>
#include <QPushButton>

#include "shell/history_panel.h"
#include "shell/keyboard.h"
#include "shell/release_notes.h"

namespace tolvarn {

OtherPage::OtherPage(QWidget* parent) : Page(parent) {
  sign_in = Place(MakeButton(this, "签到", "每日签到"), {8, 24, 72, 40}, kButton);
  notes = Place(
      MakeLabel(this, "透明标签11", QString::fromUtf8(kReleaseNotes.data(), kReleaseNotes.size())),
      {8, 70, 776, 512});
  // In the row of 每日签到, at the page's other end: the notes below stay clear.
  export_save = Place(MakeButton(this, "导出存档", "导出存档"), {632, 24, 72, 40}, kButton);
  import_save = Place(MakeButton(this, "导入存档", "导入存档"), {712, 24, 72, 40}, kButton);
  show_notes = Place(MakeButton(this, "显示更新说明", "更新说明"), {96, 30, 72, 28}, kButton);
  show_history = Place(MakeButton(this, "显示战绩", "战绩"), {176, 30, 72, 28}, kButton);
  show_stats = Place(MakeButton(this, "显示统计", "统计"), {256, 30, 72, 28}, kButton);
  connect(show_notes, &QPushButton::clicked, this, [this] { ShowView(View::kNotes); });
  connect(show_history, &QPushButton::clicked, this, [this] { ShowView(View::kHistory); });
  connect(show_stats, &QPushButton::clicked, this, [this] { ShowView(View::kStats); });
  ShowView(View::kNotes);
}

void OtherPage::ShowView(View view) {
  // The panels (a list, two text boxes, a chart) come when first chosen, in
  // the page's text size and with their names for screen readers.
  const auto build = [this](auto* panel) {
    Place(panel, {8, 70, 776, 492});
    ScaleFonts(panel, TextScaleOf(panel));
    NameControls(panel);
    return panel;
  };
  bool built = false;
  if (view == View::kHistory && !history) {
    history = build(new HistoryPanel(this));
    built = true;
  }
  if (view == View::kStats && !stats) {
    stats = build(new StatsPanel(this));
    built = true;
  }
  if (built) emit PanelBuilt();
  notes->setVisible(view == View::kNotes);
  if (history) history->setVisible(view == View::kHistory);
  if (stats) stats->setVisible(view == View::kStats);
}

}  // namespace tolvarn
