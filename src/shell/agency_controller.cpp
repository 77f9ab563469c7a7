/*
 * Joins the two lists, the two buttons and the info panel of the marriage page. A choice on the
 * left fills the right list with possible partners, and a choice on either side shows that
 * character in the panel. List lines are positions, valid only for the roster they were filled
 * from, so a roster change or a return to the page refills them and drops the partner list.
 */
#include "shell/agency_controller.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "family/marriage.h"
#include "family/marry_action.h"
#include "shell/agency_page.h"
#include "shell/info_panel.h"
#include "shell/list_selection.h"
#include "shell/main_window.h"

namespace tolvarn {
namespace {

void FillList(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
}

}  // namespace

AgencyController::AgencyController(MainWindow* window)
    : QObject(window), window_(window), page_(window->agency_page()), panel_(window->info_panel()) {
  connect(window->tabs(), &QTabWidget::currentChanged, this, &AgencyController::PageChanged);
  connect(page_->left, &QListWidget::itemSelectionChanged, this, &AgencyController::LeftSelected);
  // A click on a line already selected changes no selection, so clicks are connected too and bring
  // that character back to the panel. A click that does change the selection can therefore run the
  // handler twice.
  connect(page_->left, &QListWidget::itemClicked, this, &AgencyController::LeftSelected);
  connect(page_->right, &QListWidget::itemSelectionChanged, this, &AgencyController::RightSelected);
  connect(page_->right, &QListWidget::itemClicked, this, &AgencyController::RightSelected);
  connect(page_->switch_view, &QPushButton::clicked, this, &AgencyController::CycleTab);
  connect(page_->marry, &QPushButton::clicked, this, &AgencyController::Marry);
  // The lists show the reserve: a change of it while the page is shown draws
  // them again (a page opened later draws them then).
  connect(window, &MainWindow::RosterChanged, this, [this] {
    if (window_->tabs()->currentIndex() == MainWindow::kAgencyPage) RefreshLists();
  });
}

PanelTab AgencyController::Tab() const {
  // The button's caption is the only record of the current tab; a caption that names no tab counts
  // as the attributes.
  return TabFromCaption(page_->switch_view->text().toStdString()).value_or(PanelTab::kAttributes);
}

void AgencyController::PageChanged(int index) {
  if (index == MainWindow::kAgencyPage) RefreshLists();
}

void AgencyController::RefreshLists() {
  // Forgetting the shown line matters because the right list is emptied here: otherwise choosing
  // the same row again would leave it empty.
  shown_left_ = -1;
  page_->right->clear();
  FillList(page_->left, AgencyLeftLines(window_->game()));
}

void AgencyController::LeftSelected() {
  const int left = SelectedLine(page_->left);
  // A click on the line already chosen keeps the partner list as it is.
  if (left != shown_left_) {
    shown_left_ = left;
    FillList(page_->right, AgencyRightLines(window_->game(), left));
  }
  if (left >= 0) ShowRosterRow(left);
}

void AgencyController::RightSelected() {
  const int right = SelectedLine(page_->right);
  if (right < 0) return;
  const int left = SelectedLine(page_->left);
  // A right line is a place among the partners of the left character, not a roster row, so it
  // needs both selections to be translated.
  int row = MarriagePartnerRow(window_->game(), left, right);
  if (row >= 0) ShowRosterRow(row);
}

void AgencyController::Marry() {
  const Game& g = window_->game();
  const int left = SelectedLine(page_->left);
  const int right = SelectedLine(page_->right);
  // A missing selection goes into the action as -1, and the action's outcome decides whether
  // anything happened.
  const int partner = right < 0 ? -1 : MarriagePartnerRow(g, left, right);
  MarryAndBreed marriage(g, left, partner);
  const Outcome outcome = window_->Perform(marriage);
  if (!outcome.changed) return;
  // The parents have left and the lists were drawn again: the child is shown.
  const int child = marriage.child_row();
  if (child < 0 || child >= page_->left->count()) return;
  // Selecting the row sets off LeftSelected, which fills the child's partners and shows the child
  // in the panel.
  page_->left->setCurrentRow(child);
  window_->Note("已生下 " + page_->left->item(child)->text());
}

void AgencyController::CycleTab() {
  std::string_view caption = TabCaption(NextMarriageTab(Tab()));
  page_->switch_view->setText(
      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void AgencyController::ShowRosterRow(int row) {
  // Selection signals can arrive while another page is in front; the panel belongs to the window,
  // so it is left alone then.
  if (window_->tabs()->currentIndex() != MainWindow::kAgencyPage) return;
  const PanelTab tab = Tab();
  const Game& g = window_->game();
  panel_->SetText(CharacterPanelText(g, g.roster, row, tab));
}

}  // namespace tolvarn
