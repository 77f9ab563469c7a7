#include "shell/tavern_controller.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "model/tables.h"
#include "shell/info_panel.h"
#include "shell/keyboard.h"
#include "shell/list_selection.h"
#include "shell/main_window.h"
#include "shell/tavern_page.h"
#include "world/tavern.h"

namespace tolvarn {

TavernController::TavernController(MainWindow* window)
    : QObject(window), window_(window), page_(window->tavern_page()), panel_(window->info_panel()) {
  connect(window->tabs(), &QTabWidget::currentChanged, this, &TavernController::PageChanged);
  connect(page_->recruits, &QListWidget::itemSelectionChanged, this,
          &TavernController::ShowCandidate);
  connect(page_->recruits, &QListWidget::itemClicked, this, &TavernController::ShowCandidate);
  connect(page_->hire, &QPushButton::clicked, this, &TavernController::Hire);
  // Enter on a recruit hires as the button does.
  new ListKeys(page_->recruits, [this] { Hire(); });
  connect(window, &MainWindow::TavernChanged, this, &TavernController::ShowRecruits);
  // 商店表's double-click (buying) belongs to the shop, which is not open yet.
}

void TavernController::PageChanged(int index) {
  if (index == MainWindow::kTavernPage) OpenTavernPage();
}

void TavernController::OpenTavernPage() {
  // The recruits are drawn again as the page opens: the window tells of them.
  OpenTavernAction open;
  window_->Perform(open);
}

void TavernController::ShowRecruits() {
  page_->recruits->clear();
  for (const std::string& line : TavernLines(window_->game()))
    page_->recruits->addItem(QString::fromStdString(line));
}

void TavernController::ShowCandidate() {
  if (window_->tabs()->currentIndex() != MainWindow::kTavernPage) return;
  const int selected = SelectedLine(page_->recruits);
  panel_->SetText(ShowHireGrades(window_->game(), selected));
}

void TavernController::Hire() {
  HireAction hire(window_->game(), SelectedLine(page_->recruits));
  const Outcome outcome = window_->Perform(hire);
  // The hire is told without a box, so a second press is not a surprise.
  const Table& roster = window_->game().roster;
  if (outcome.changed && roster.RowCount() > 0)
    window_->Note("已雇佣 " +
                  QString::fromStdString(ConstCharacterRow(roster, roster.RowCount() - 1)["名称"]));
}

}  // namespace tolvarn
