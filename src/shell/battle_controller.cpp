#include "shell/battle_controller.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "battle/engine.h"
#include "model/text.h"
#include "shell/battle_dialogs.h"
#include "shell/battle_page.h"
#include "shell/battle_scene.h"
#include "shell/main_window.h"
#include "shell/map_page.h"

namespace tolvarn {

BattleController::BattleController(MainWindow& window)
    : QObject(&window),
      window_(window),
      pacer_(std::make_unique<BattlePacerOf<RealPacer>>()),
      dialogs_(std::make_unique<BattleDialogs>(this, "DeliverBattleDialogs", window.dialogs())),
      view_(std::make_unique<QtBattleView>(this, "DeliverBattleEvents", window.game().folder)) {
  scene_ = new BattleScene(window.battle_page()->canvas, window.game().folder, this);
  BattlePage* page = window.battle_page();
  connect(page->flee, &QPushButton::clicked, this, &BattleController::Flee);
  connect(page->cancel_auto, &QPushButton::clicked, this, &BattleController::CancelAutoBattle);
  connect(&window, &MainWindow::Activated, this, &BattleController::WindowActivated);
  // The battle must be over before the window's last save.
  window.installEventFilter(this);
  // At rest the battle page is locked; only a battle opens it.
  window.tabs()->tabBar()->setTabEnabled(MainWindow::kBattlePage, false);
}

BattleController::~BattleController() { Stop(); }

void BattleController::SetPacerForTesting(std::unique_ptr<BattlePacer> pacer) {
  if (thread_running()) Stop();
  pacer_ = std::move(pacer);
}

std::vector<int> BattleController::SpriteIds() {
  return ([](Game& g, Dialogs&) {
    std::vector<int> ids;
    for (int row = 0; row < g.sprite_ids.RowCount(); ++row)
      ids.push_back(static_cast<int>(ToInt(g.sprite_ids.Cell(row, 0))));
    return ids;
  })(window_.game(), window_.dialogs());
}

void BattleController::Begin() {
  if (thread_.joinable()) {
    // The last chain has ended but its thread may still be on its way out
    // (a message it owes the player is shown here first).
    while (!thread_done_.load()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    JoinBattleThread();
  }
  pacer_->Reset();
  dialogs_->Reset();
  scene_->SetSpriteIds(SpriteIds());
  LockPagesForBattle();
  thread_done_ = false;
  Game& game = window_.game();
  thread_ = std::thread([this, &game] {
    RunBattleChain(game, *pacer_, *view_, *dialogs_);
    thread_done_ = true;
    QMetaObject::invokeMethod(this, "JoinBattleThread", Qt::QueuedConnection);
  });
}

void BattleController::JoinBattleThread() {
  if (thread_.joinable() && thread_done_.load()) thread_.join();
}

void BattleController::DeliverBattleEvents() { view_->Deliver(*this); }

void BattleController::DeliverBattleDialogs() { dialogs_->Deliver(); }

void BattleController::Flee() {
  if (thread_.joinable() && !thread_done_.load()) pacer_->Cancel();
}

void BattleController::CancelAutoBattle() {
  window_.game().options.auto_continue = false;
  window_.map_page()->auto_continue->setChecked(false);
}

void BattleController::Stop() {
  if (!thread_.joinable()) return;
  dialogs_->Abandon();
  pacer_->Cancel();
  thread_.join();
}

void BattleController::LockPagesForBattle() {
  QTabWidget* tabs = window_.tabs();
  QTabBar* bar = tabs->tabBar();
  // The battle page first: a tab bar moves off a current tab that is disabled.
  bar->setTabEnabled(MainWindow::kBattlePage, true);
  tabs->setCurrentIndex(MainWindow::kBattlePage);
  for (int i = 0; i < tabs->count(); ++i)
    if (i != MainWindow::kBattlePage) bar->setTabEnabled(i, false);
}

void BattleController::ReturnToRest() {
  scene_->Rest();
  QTabWidget* tabs = window_.tabs();
  QTabBar* bar = tabs->tabBar();
  for (int i = 0; i < tabs->count(); ++i)
    if (i != MainWindow::kBattlePage) bar->setTabEnabled(i, true);
  tabs->setCurrentIndex(MainWindow::kMapPage);
  bar->setTabEnabled(MainWindow::kBattlePage, false);
  window_.RefreshLocationList();
  window_.ShowAutoBattleCount();
  window_.RefreshMoney();
  emit ReturnedToRest();
}

void BattleController::WindowActivated() {
  if (window_.tabs()->currentIndex() == MainWindow::kBattlePage &&
      window_.game().battle_running.load())
    scene_->Redraw();
}

bool BattleController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Close) Stop();
  return QObject::eventFilter(watched, event);
}

void BattleController::OnPrepared(const BattleSnapshot& snapshot) {
  ++battles_shown_;
  // A minimised window loads the pictures when it is shown again.
  scene_->ShowPrepared(snapshot, !window_.isMinimized());
  emit BattleShown();
}

void BattleController::OnActed(int actor_row) { scene_->ShowActed(actor_row); }

void BattleController::OnEffect(const EffectShow& effect) { scene_->ShowEffect(effect); }

void BattleController::OnHit(const HitEvent& hit) { scene_->ShowHit(hit); }

void BattleController::OnFell(int row) { scene_->ShowFell(row); }

void BattleController::OnRefreshed(const BattleSnapshot& snapshot) {
  scene_->ShowRefreshed(snapshot);
}

void BattleController::OnProgress(const BattleSnapshot& snapshot) {
  scene_->ShowProgress(snapshot);
}

void BattleController::OnEnded(const BattleEnd& end) {
  last_end_ = end;
  if (end.hide_progress_bars) scene_->HideProgressBars();
  if (end.auto_continue_cleared) window_.map_page()->auto_continue->setChecked(false);
  if (end.return_to_rest) {
    ReturnToRest();
  } else {
    // A chained battle follows: it has taken one from the counter.
    window_.ShowAutoBattleCount();
    window_.RefreshMoney();
  }
  emit BattleFinished();
}

}  // namespace tolvarn
