/*
 * Creates the debug pages, fills two of them with table views over the Game's tables, and keeps
 * the page on show current by polling. PageShown picks the page and runs or stops the timer;
 * RefreshNow, also called on each tick, updates only the models that AddTable recorded for that
 * page. Until BuildTables has run there are no models to refresh.
 */
#include "shell/debug_pages.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "shell/table_model.h"

namespace tolvarn {

DebugPages::DebugPages(Game& game, QObject* parent) : QObject(parent), game_(game) {
  for (Page*& p : pages) p = new Page;
  Page* keys = pages[0];
  hot_key_label = keys->Place(MakeLabel(keys, "注册热键", "   专业打码"), {8, 504, 593, 24});
  button1 = keys->Place(MakeButton(keys, "按钮1", ""), {8, 40, 75, 25});
  button2 = keys->Place(MakeButton(keys, "按钮2", ""), {90, 40, 75, 25});

  timer_.setInterval(500);
  connect(&timer_, &QTimer::timeout, this, &DebugPages::RefreshNow);
}

// The first call does the work and later ones return at once, because AddTable leaves models_
// filled.
void DebugPages::BuildTables() {
  if (!models_.empty()) return;
  auto* grid8 = new QGridLayout(pages[2]);
  grid8->setContentsMargins(4, 4, 4, 4);
  grid8->addWidget(AddTable(pages[2], "装备", &Game::items), 0, 0, 1, 2);
  grid8->addWidget(AddTable(pages[2], "数据二", &Game::skills), 1, 0);
  grid8->addWidget(AddTable(pages[2], "数据一", &Game::classes), 1, 1);
  grid8->addWidget(AddTable(pages[2], "标识符", &Game::sprite_ids), 2, 0);
  grid8->addWidget(AddTable(pages[2], "综合信息", &Game::info), 2, 1);

  auto* grid9 = new QGridLayout(pages[3]);
  grid9->setContentsMargins(4, 4, 4, 4);
  grid9->addWidget(AddTable(pages[3], "队伍", &Game::battlefield), 0, 0, 1, 2);
  grid9->addWidget(AddTable(pages[3], "酒馆", &Game::hire_list), 1, 0);
  grid9->addWidget(AddTable(pages[3], "角色", &Game::roster), 1, 1);
}

// The member pointer tells the model which table of game_ to read. The model belongs to this
// object and the view to its page, since setModel takes no ownership.
QTableView* DebugPages::AddTable(Page* page, const QString& name, Table Game::*table) {
  auto* model = new TableModel(game_, table, this);
  auto* view = new QTableView(page);
  view->setObjectName(name);
  view->setModel(model);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->verticalHeader()->setDefaultSectionSize(20);
  models_.emplace_back(page, model);
  return view;
}

void DebugPages::PageShown(int index) {
  // Index 8 gives pages[2], for example; an index outside 6 to 9 clears shown_ and ends the
  // polling.
  shown_ = (index >= 6 && index <= 9) ? pages[static_cast<std::size_t>(index - 6)] : nullptr;
  if (shown_) {
    RefreshNow();
    timer_.start();
  } else {
    timer_.stop();
  }
}

void DebugPages::RefreshNow() {
  if (shown_ && !shown_->window()->isVisible()) {
    timer_.stop();  // the boss key hid the window; the next page change starts it again
    return;
  }
  for (auto& [page, model] : models_) {
    if (page == shown_) model->Refresh();
  }
}

}  // namespace tolvarn
