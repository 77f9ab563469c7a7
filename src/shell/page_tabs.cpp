#include "shell/page_tabs.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "economy/shop.h"
#include "shell/agency_controller.h"
#include "shell/agency_page.h"
#include "shell/battle_page.h"
#include "shell/character_controller.h"
#include "shell/character_page.h"
#include "shell/debug_pages.h"
#include "shell/equipment_controller.h"
#include "shell/keyboard.h"
#include "shell/main_window.h"
#include "shell/map_page.h"
#include "shell/other_page.h"
#include "shell/shop_controller.h"
#include "shell/tavern_controller.h"
#include "shell/tavern_page.h"

namespace tolvarn {
namespace {

// The tab bar of the window's tab control. While the tabs are first added it
// answers every question of a tab's size with the least: Qt lays out all the
// tabs again at each tab added (and measures each one's caption under the
// skin), and no such layout is seen before the window shows.
class PageBar : public QTabBar {
 public:
  using QTabBar::QTabBar;
  void FillingDone() {
    filling_ = false;
    if (count() > 0) setTabText(0, tabText(0));  // laid out again, with the real sizes
  }

 protected:
  QSize tabSizeHint(int index) const override {
    return filling_ ? QSize(1, 1) : QTabBar::tabSizeHint(index);
  }

 private:
  bool filling_ = true;
};

QWidget* MakeHolder() {
  auto* holder = new QWidget;
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  return holder;
}

// The slot grids of the character page: the team's and the enemies'.
constexpr int kFirstEnemySlot = kTeamRows;

}  // namespace

// The tab control, with a tab bar that tells the window of a new page before
// the tab control shows it, so that a page built on first use is there before
// anything (the tab control, the controllers) looks at it.
class PageTabs : public QTabWidget {
 public:
  PageTabs(QWidget* parent, std::function<void(int)> before_shown) : QTabWidget(parent) {
    bar_ = new PageBar(this);
    bar_->setObjectName("qt_tabwidget_tabbar");
    bar_->setDrawBase(false);
    connect(bar_, &QTabBar::currentChanged, this, std::move(before_shown));
    setTabBar(bar_);
  }
  // Once every tab is there.
  void TabsAdded() { bar_->FillingDone(); }
  // Where the tab control keeps its pages. A page built there from the start
  // is never moved in: under a style sheet a move restyles every control of
  // the page, and a restyled combo box builds its drop-down list at once
  // (a few hundred kB for the map page's two, long before anyone opens one).
  QWidget* PagesParent() const {
    return findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
  }

 private:
  PageBar* bar_;
};

WindowPages::WindowPages(MainWindow& window) : QObject(&window), window_(window) {
  tabs_ = new PageTabs(&window, [this](int index) { Build(index); });
  tabs_->setObjectName("高级选择夹1");
  tabs_->setGeometry(0, 27, 799, 571);
  // The map page is the first one shown and the other page is a button and a
  // text. The battle page is built now, for its controller holds its canvas
  // from the start, but joins the window only when first shown: until then
  // nothing styles or lays out its few dozen controls, and its log is built
  // only when it is first shown. The rest are built when first shown.
  QWidget* pages = tabs_->PagesParent();
  map_page_ = new MapPage(pages);
  battle_page_ = new BattlePage;
  other_page_ = new OtherPage(pages);
  holders_ = {map_page_,   MakeHolder(), MakeHolder(), MakeHolder(), MakeHolder(),
              other_page_, MakeHolder(), MakeHolder(), MakeHolder(), MakeHolder()};
  const char* captions[] = {"地图", "角色/装备", "战斗", "酒馆/商店", "婚介所", "其他"};
  // The hidden pages join the tab control only in privileged mode: otherwise
  // no key, no tab and no screen reader can come upon them.
  for (int i = 0; i < kFirstHiddenPage; ++i)
    tabs_->addTab(holders_[static_cast<std::size_t>(i)], captions[i]);
  tabs_->TabsAdded();
  connect(tabs_, &QTabWidget::currentChanged, this, &WindowPages::PageShown);
}

WindowPages::~WindowPages() = default;

void WindowPages::TakeDown() {
  // The hidden pages' holders outside privileged mode belong to nobody else.
  for (int i = kFirstHiddenPage; i < kPageCount; ++i) {
    QWidget*& holder = holders_[static_cast<std::size_t>(i)];
    if (!holder->parent()) delete holder;
  }
  // Never shown: it goes with the tab control, before the battle's controller,
  // as a page that was shown does.
  if (!battle_page_->parent()) battle_page_->setParent(holders_[MainWindow::kBattlePage]);
}

QTabWidget* WindowPages::tabs() const { return tabs_; }

CharacterPage* WindowPages::character_page() {
  Build(MainWindow::kCharacterPage);
  return character_page_;
}

TavernPage* WindowPages::tavern_page() {
  Build(MainWindow::kTavernPage);
  return tavern_page_;
}

AgencyPage* WindowPages::agency_page() {
  Build(MainWindow::kAgencyPage);
  return agency_page_;
}

DebugPages* WindowPages::debug_pages() {
  Build(kFirstHiddenPage);
  return debug_;
}

template <typename P>
P* WindowPages::Adopt(int index, P* page) {
  holders_[static_cast<std::size_t>(index)]->layout()->addWidget(page);
  // The battle keeps the design's text whatever the window's size: its
  // canvas is the picture's size and its controls are placed around it.
  if (static_cast<QWidget*>(page) != battle_page_) ScaleFonts(page, text_scale_);
  NameControls(page);
  page->show();  // with its holder
  return page;
}

void WindowPages::Build(int index) {
  if (index == MainWindow::kBattlePage && !battle_page_->parent()) {
    Adopt(index, battle_page_);
  } else if (index == MainWindow::kCharacterPage && !character_page_) {
    character_page_ = Adopt(index, new CharacterPage);
    FillSlotGrid(character_page_->grid_player, 0);
    FillSlotGrid(character_page_->grid_enemy, kFirstEnemySlot);
    character_page_->grid_player->setVisible(privileged_);
    character_page_->grid_enemy->setVisible(privileged_);
    auto* characters = new CharacterController(&window_);
    new EquipmentController(&window_, *characters);
    // Built while a battle runs: the page takes the battle's locks at once.
    if (window_.game().battle_running) emit window_.BattleStateChanged();
  } else if (index == MainWindow::kTavernPage && !tavern_page_) {
    tavern_page_ = Adopt(index, new TavernPage);
    new TavernController(&window_);
    new ShopController(&window_);
  } else if (index == MainWindow::kAgencyPage && !agency_page_) {
    agency_page_ = Adopt(index, new AgencyPage);
    new AgencyController(&window_);
  } else if (index >= kFirstHiddenPage && index < kPageCount && !debug_) {
    // Only privileged mode shows these tabs.
    debug_ = new DebugPages(window_.game(), &window_);
    for (std::size_t i = 0; i < debug_->pages.size(); ++i)
      Adopt(kFirstHiddenPage + static_cast<int>(i), debug_->pages[i]);
    if (privileged_) debug_->BuildTables();
  }
}

void WindowPages::PageShown(int index) {
  if (index == MainWindow::kTavernPage) tavern_page_->FillShopList(ShopCatalogue(window_.game()));
  if (debug_) debug_->PageShown(index);
}

void WindowPages::SetPrivileged(bool on) {
  if (on) {
    privileged_ = true;
    if (debug_) debug_->BuildTables();
    for (int i = kFirstHiddenPage; i < kPageCount; ++i) {
      if (tabs_->indexOf(holders_[static_cast<std::size_t>(i)]) >= 0) continue;
      const int index = tabs_->addTab(holders_[static_cast<std::size_t>(i)], "");
      tabs_->setTabToolTip(index, QString::number(index));
      tabs_->tabBar()->setAccessibleTabName(index, QString("数据页%1").arg(index));
    }
    if (character_page_) {
      character_page_->grid_player->show();
      character_page_->grid_enemy->show();
    }
  } else if (privileged_) {
    privileged_ = false;
    if (tabs_->currentIndex() >= kFirstHiddenPage) tabs_->setCurrentIndex(MainWindow::kOtherPage);
    for (int i = kFirstHiddenPage; i < kPageCount; ++i) tabs_->setTabVisible(i, false);
    if (character_page_) {
      character_page_->grid_player->hide();
      character_page_->grid_enemy->hide();
    }
  }
}

}  // namespace tolvarn
