#include "shell/character_controller.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "equipment/item_order.h"
#include "equipment/item_texts.h"
#include "equipment/items.h"
#include "model/tables.h"
#include "shell/character_page.h"
#include "shell/even_lines.h"
#include "shell/info_panel.h"
#include "shell/keyboard.h"
#include "shell/list_selection.h"
#include "shell/main_window.h"
#include "world/characters.h"
#include "world/roster_order.h"
#include "world/skill_points.h"
#include "world/team.h"

namespace tolvarn {
namespace {

// Pixels per line of the "+" column, level with the panel's lines.
constexpr int kPlusLineHeight = InfoPanel::kLineHeight;

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) { return text.toStdString(); }

// The combo's choice, "" for its first entry (everything).
std::string FilterChoice(const QComboBox* combo) {
  return combo->currentIndex() <= 0 ? std::string() : S(combo->currentText());
}

}  // namespace

CharacterController::CharacterController(MainWindow* window)
    : QObject(window),
      window_(window),
      page_(window->character_page()),
      panel_(window->info_panel()) {
  DrawEvenLines(page_->plus_column, kPlusLineHeight);
  page_->plus_column->hide();
  plus_column_ = page_->plus_column;
  list_viewport_ = page_->characters->viewport();
  plus_column_->installEventFilter(this);
  list_viewport_->installEventFilter(this);
  // The right button's dismissal from the keyboard: the menu key or Delete.
  auto* keys =
      new ListKeys(page_->characters, {}, {{"解雇", [this] { Dismiss(); }}}, [this] { Dismiss(); });
  // The "+" column's double-click from the keyboard: one line per entry that
  // can take a point now.
  keys->SetLineCommands([this] {
    std::vector<ListCommand> commands;
    const std::array<bool, kSkillEntries> spendable =
        SpendableEntries(window_->game(), Selection(), TeamView());
    for (int entry = 1; entry <= kSkillEntries; ++entry) {
      if (!spendable[static_cast<std::size_t>(entry - 1)]) continue;
      const std::string name = SkillEntryName(window_->game(), Selection(), entry);
      commands.push_back({Q("技能加点：" + name), [this, entry] { SpendPointOn(entry); }});
    }
    return commands;
  });

  connect(window->tabs(), &QTabWidget::currentChanged, this, &CharacterController::PageChanged);
  // A click on the selected line shows it again after an item's info.
  connect(page_->characters, &QListWidget::itemSelectionChanged, this,
          &CharacterController::ShowCharacterPanel);
  connect(page_->characters, &QListWidget::itemClicked, this,
          &CharacterController::ShowCharacterPanel);
  connect(page_->items, &QListWidget::itemSelectionChanged, this,
          &CharacterController::ShowItemInfo);
  connect(page_->items, &QListWidget::itemClicked, this, &CharacterController::ShowItemInfo);
  connect(page_->switch_view, &QPushButton::clicked, this, &CharacterController::CycleTab);
  connect(page_->reset_points, &QPushButton::clicked, this, &CharacterController::ResetPoints);
  connect(page_->rename, &QPushButton::clicked, this, &CharacterController::Rename);
  connect(page_->switch_picture, &QPushButton::clicked, this, &CharacterController::SwitchPicture);
  connect(page_->toggle_roster, &QPushButton::clicked, this, &CharacterController::ToggleView);
  for (int row = 0; row < kTeamRows; ++row) {
    connect(page_->team_slots[static_cast<std::size_t>(row)], &QPushButton::clicked, this,
            [this, row] { JoinOrLeaveRow(row); });
  }

  connect(window, &MainWindow::BattleStateChanged, this, &CharacterController::WatchBattle);
  connect(window, &MainWindow::RosterChanged, this, [this] { ShowChangedCharacters(false); });
  connect(window, &MainWindow::TeamChanged, this, [this] { ShowChangedCharacters(true); });
  connect(window, &MainWindow::ItemsChanged, this, &CharacterController::ShowChangedItems);

  // The lists' own orders and filters: a view only, the tables stay as they are.
  auto roster_view_changed = [this] {
    RefreshCharacterList(true);
    ShowCharacterPanel();
  };
  connect(page_->roster_sort, &QComboBox::currentIndexChanged, this, roster_view_changed);
  connect(page_->roster_class, &QComboBox::currentIndexChanged, this, roster_view_changed);
  connect(page_->roster_filter, &QLineEdit::textChanged, this, roster_view_changed);
  auto item_view_changed = [this] {
    RefreshItemList(true);
    if (SelectedTableRow(page_->items) >= 0) {
      ShowItemInfo();
    } else {
      ShowCharacterPanel();
    }
  };
  connect(page_->item_sort, &QComboBox::currentIndexChanged, this, item_view_changed);
  connect(page_->item_slot, &QComboBox::currentIndexChanged, this, item_view_changed);
}

int CharacterController::Selection() const { return SelectedTableRow(page_->characters); }

bool CharacterController::TeamView() const {
  return page_->toggle_roster->text() == Q(kTeamViewCaption);
}

PanelTab CharacterController::Tab() const {
  return TabFromCaption(page_->switch_view->text().toStdString()).value_or(PanelTab::kAttributes);
}

void CharacterController::PageChanged(int index) {
  if (index != MainWindow::kCharacterPage) return;
  RefreshCharacterList(true);
  RefreshFormationButtons();
  RefreshItemList();
  ShowCharacterPanel();
}

bool CharacterController::OnPage() const {
  return window_->tabs()->currentIndex() == MainWindow::kCharacterPage;
}

void CharacterController::ShowCharacterPanel() {
  // The panel belongs to the page shown; the lists may change behind it.
  if (!OnPage()) return;
  const int selection = Selection();
  const bool team_view = TeamView();
  const PanelTab tab = Tab();
  const Game& g = window_->game();
  PanelSource source = MainPanelSource(g, selection, team_view);
  // An empty battle position has nobody to describe.
  if (source.row < 0 || (team_view && TeamRowEmpty(g, source.row))) {
    panel_->SetText("");
    page_->plus_column->hide();
    return;
  }
  panel_->SetText(CharacterPanelText(g, *source.table, source.row, tab));
  // A "+" stands only beside an entry that can take a point now.
  const std::array<bool, kSkillEntries> spendable = SpendableEntries(g, selection, team_view);
  page_->plus_column->setText(Q(PlusMarks(spendable)).replace("\r\n", "\n"));
  page_->plus_column->setVisible(tab == PanelTab::kSkills && AnySpendable(spendable));
}

void CharacterController::RefreshCharacterList(bool keep_selection) {
  const bool team_view = TeamView();
  const Game& g = window_->game();
  const int kept = keep_selection ? Selection() : -1;
  shown_members_ = Members();
  RefreshClassFilter();
  const std::vector<int> rows = CharacterRows();
  for (QWidget* w :
       {static_cast<QWidget*>(page_->roster_sort), static_cast<QWidget*>(page_->roster_class),
        static_cast<QWidget*>(page_->roster_filter)})
    w->setEnabled(!team_view);
  FillTableView(page_->characters, CharacterListLines(g, team_view), rows);
  const int line = kept >= 0 ? LineOfTableRow(page_->characters, kept) : -1;
  if (line >= 0) page_->characters->setCurrentRow(line);
}

std::vector<int> CharacterController::CharacterRows() const {
  // The nine positions of the team stand in their order; the reserve is
  // listed in the order and filter chosen above the list.
  if (!TeamView())
    return RosterViewRows(window_->game().roster, page_->roster_sort->currentIndex(),
                          FilterChoice(page_->roster_class), S(page_->roster_filter->text()));
  std::vector<int> rows;
  for (int r = 0; r < kTeamRows; ++r) rows.push_back(r);
  return rows;
}

std::pair<int, unsigned> CharacterController::Members() const {
  const Game& g = window_->game();
  unsigned filled = 0;
  for (int r = 0; r < kTeamRows; ++r)
    if (!TeamRowEmpty(g, r)) filled |= 1u << r;
  return {g.roster.RowCount(), filled};
}

void CharacterController::ShowChangedCharacters(bool team) {
  if (!OnPage()) return;
  if (team) RefreshFormationButtons();
  // Characters that came or went leave no line selected; otherwise every
  // character keeps its line, and a list that reads the same is left as it
  // is (its scrolling too).
  const bool moved = Members() != shown_members_;
  if (!moved) RefreshClassFilter();
  if (moved || !ShowsTableView(page_->characters, CharacterListLines(window_->game(), TeamView()),
                               CharacterRows()))
    RefreshCharacterList(!moved);
  ShowCharacterPanel();
}

void CharacterController::ShowChangedItems() {
  if (!OnPage()) return;
  // Items that came or went leave none selected; an item changed in its place
  // keeps its selection, and the panel shows it.
  const Game& g = window_->game();
  const bool moved = moving_items_ || g.items.RowCount() != shown_items_;
  const std::vector<int> rows =
      ItemViewRows(g.items, page_->item_sort->currentIndex(), FilterChoice(page_->item_slot));
  if (moved || !ShowsTableView(page_->items, ItemSummaryLines(g), rows)) RefreshItemList(!moved);
  if (SelectedTableRow(page_->items) >= 0) {
    ShowItemInfo();
  } else {
    ShowCharacterPanel();
  }
}

void CharacterController::RefreshClassFilter() {
  // The classes the reserve has now; the one chosen stays chosen while
  // anybody of it is left.
  QComboBox* combo = page_->roster_class;
  const QString chosen = combo->currentIndex() > 0 ? combo->currentText() : QString();
  QStringList entries = {Q(kAllClassesCaption)};
  for (const std::string& cls : RosterClasses(window_->game().roster)) entries << Q(cls);
  QStringList now;
  for (int i = 0; i < combo->count(); ++i) now << combo->itemText(i);
  if (now == entries) return;
  const QSignalBlocker block(combo);
  combo->clear();
  combo->addItems(entries);
  combo->setCurrentIndex(std::max<int>(0, static_cast<int>(entries.indexOf(chosen))));
}

void CharacterController::RefreshFormationButtons() {
  const auto captions = FormationCaptions(window_->game());
  const auto tips = FormationTips(window_->game());
  for (int row = 0; row < kTeamRows; ++row) {
    const std::size_t i = static_cast<std::size_t>(row);
    page_->team_slots[i]->setText(Q(captions[i]));
    page_->team_slots[i]->setToolTip(Q(tips[i]));
  }
}

void CharacterController::RefreshItemList(bool keep_selection) {
  const Game& g = window_->game();
  const int kept = keep_selection ? SelectedTableRow(page_->items) : -1;
  shown_items_ = g.items.RowCount();
  const std::vector<int> rows =
      ItemViewRows(g.items, page_->item_sort->currentIndex(), FilterChoice(page_->item_slot));
  FillTableView(page_->items, ItemSummaryLines(g), rows);
  const int line = kept >= 0 ? LineOfTableRow(page_->items, kept) : -1;
  if (line >= 0) page_->items->setCurrentRow(line);
}

std::string CharacterController::ItemPanel(int item_row) const {
  // Compared with what the selected character wears, whichever view shows it.
  const Game& g = window_->game();
  const PanelSource source = MainPanelSource(g, Selection(), TeamView());
  return ItemPanelText(g, item_row, source.row >= 0 ? source.table : nullptr, source.row);
}

void CharacterController::ShowItemInfo() {
  const int row = SelectedTableRow(page_->items);
  // A list being rebuilt leaves the panel to the character.
  if (row < 0 || !OnPage()) return;
  page_->plus_column->hide();
  panel_->SetText(ItemPanel(row));
}

void CharacterController::CycleTab() {
  page_->switch_view->setText(Q(TabCaption(NextMainTab(Tab()))));
  page_->plus_column->hide();
  ShowCharacterPanel();
}

void CharacterController::SpendPoint(int mouse_y) {
  SpendPointOn(mouse_y / EvenLinePitch(page_->plus_column, kPlusLineHeight));
}

void CharacterController::SpendPointOn(int entry) {
  const int selection = Selection();
  const bool team_view = TeamView();
  // Only a line that shows a "+" spends: the empty first line, the lines
  // without a mark and the space below the tenth do nothing.
  const std::array<bool, kSkillEntries> spendable =
      SpendableEntries(window_->game(), selection, team_view);
  if (entry < 1 || entry > kSkillEntries || !spendable[static_cast<std::size_t>(entry - 1)]) return;
  page_->plus_column->hide();
  SkillPointAction action(window_->game(), selection, team_view, entry);
  window_->Perform(action);
  // Whatever the answer, the column comes back as the character now stands.
  ShowCharacterPanel();
}

void CharacterController::ResetPoints() {
  ResetSkillsAction action(window_->game(), Selection(), TeamView());
  window_->Perform(action);
}

void CharacterController::Rename() {
  RenameAction action(window_->game(), Selection(), TeamView());
  window_->Perform(action);
}

void CharacterController::SwitchPicture() {
  SwitchFormAction action(window_->game(), Selection(), TeamView());
  window_->Perform(action);
}

void CharacterController::Dismiss() {
  DismissAction action(window_->game(), Selection(), TeamView());
  window_->Perform(action);
}

void CharacterController::ToggleView() {
  page_->toggle_roster->setText(Q(TeamView() ? kRosterViewCaption : kTeamViewCaption));
  RefreshCharacterList(false);
  ShowCharacterPanel();
}

void CharacterController::JoinOrLeaveRow(int row) {
  JoinOrLeaveAction action(window_->game(), row, Selection(), TeamView());
  window_->Perform(action);
}

void CharacterController::WatchBattle() {
  const bool running = window_->game().battle_running;
  if (running == battle_seen_) return;
  battle_seen_ = running;
  // What the battle changed (levels, experience, items) the window tells of.
  for (QPushButton* slot : page_->team_slots) slot->setEnabled(!running);
}

bool CharacterController::eventFilter(QObject* watched, QEvent* event) {
  // Only the two watched controls' own pointers are compared: while the window
  // is taken down, events still come here from controls half destroyed.
  if (watched == plus_column_ && event->type() == QEvent::MouseButtonDblClick) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The column's visibility is the gate: hidden, it spends nothing.
    if (mouse->button() == Qt::LeftButton && page_->plus_column->isVisible()) {
      SpendPoint(static_cast<int>(mouse->position().y()));
      return true;
    }
  } else if (watched == list_viewport_ && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      Dismiss();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tolvarn
