#include "shell/battle_controller.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "model/text.h"
#include "persistence/settings.h"
#include "shell/battle_page.h"
#include "shell/battle_scene.h"
#include "shell/main_window.h"
#include "shell/map_page.h"

namespace tolvarn {
namespace {

constexpr char kFleeQuestion[] = "挥刀自宫(自杀)：确定放弃这场战斗逃走吗？本场没有经验和掉落。";
constexpr char kFleeChainQuestion[] =
    "挥刀自宫(自杀)：确定放弃这场战斗逃走吗？本场没有经验和掉落，自动连续战斗也会停止。";
constexpr int kResultMargin = 12;

// How many times faster than the pauses the timer runs; 0 for 跳过.
int Factor(BattleSpeed speed) {
  switch (speed) {
    case BattleSpeed::kNormal:
      return 1;
    case BattleSpeed::kDouble:
      return 2;
    case BattleSpeed::kQuadruple:
      return 4;
    case BattleSpeed::kSkip:
      return 0;
  }
  return 1;
}

BattleSpeed SpeedOfFactor(int factor) {
  switch (factor) {
    case 0:
      return BattleSpeed::kSkip;
    case 2:
      return BattleSpeed::kDouble;
    case 4:
      return BattleSpeed::kQuadruple;
    default:
      return BattleSpeed::kNormal;
  }
}

}  // namespace

BattleController::BattleController(MainWindow& window)
    : QObject(&window),
      window_(window),
      timer_(new QTimer(this)),
      view_(std::make_unique<QtBattleView>(static_cast<BattleEventSink&>(*this),
                                           PicturesOf(window.game()))) {
  recorder_ = std::make_unique<BattleRecorder>(window.game(), *view_, "window");
  scene_ = new BattleScene(window.battle_page()->canvas, PicturesOf(window.game()), this);
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, &BattleController::Tick);
  BattlePage* page = window.battle_page();
  connect(page->flee, &QPushButton::clicked, this, &BattleController::Flee);
  connect(page->cancel_auto, &QPushButton::clicked, this, &BattleController::CancelAutoBattle);
  connect(page->speed, &QComboBox::activated, this, &BattleController::SpeedChosen);
  // Ctrl+1 … Ctrl+4 choose the speed as the list does, while the page is shown.
  for (int i = 0; i < 4; ++i) {
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + i)), page);
    connect(key, &QShortcut::activated, this, [this, i] { SpeedChosen(i); });
  }
  page->speed->setToolTip(page->speed->toolTip() + "（Ctrl+1至Ctrl+4）");
  connect(&window, &MainWindow::Activated, this, &BattleController::WindowActivated);
  // The last battle's result belongs to a game that was replaced.
  connect(&window, &MainWindow::GameReplaced, this, [this] {
    if (result_) result_->hide();
  });
  // A replay lasts while the battle page is shown.
  connect(window.tabs(), &QTabWidget::currentChanged, this, [this](int index) {
    if (replay_ && index != MainWindow::kBattlePage) StopReplay();
  });
  // At rest the result keeps to the lower right corner of the map page's
  // 地点信息 box, which moves when the page is resized.
  location_box_ = window.map_page()->location_box;
  location_box_->installEventFilter(this);
  // The battle must be over before the window's last save.
  window.installEventFilter(this);
  // At rest the battle page is locked; only a battle opens it.
  window.tabs()->tabBar()->setTabEnabled(MainWindow::kBattlePage, false);
}

BattleController::~BattleController() {
  // The window is going away: the battle's state is left as a flight leaves
  // it, without drawing on a window half destroyed.
  if (!run_) return;
  detached_ = true;
  run_->Flee();
  run_.reset();
}

std::vector<int> BattleController::SpriteIds() {
  const Game& g = window_.game();
  std::vector<int> ids;
  for (int row = 0; row < g.sprite_ids.RowCount(); ++row)
    ids.push_back(static_cast<int>(ToInt(g.sprite_ids.Cell(row, 0))));
  return ids;
}

void BattleController::LoadStoredSpeed() {
  if (speed_loaded_) return;
  speed_loaded_ = true;
  const Game& g = window_.game();
  GameSettings stored = ParseSettingsText(ReadSettingsText(g.folder, g.save_key_text));
  speed_ = SpeedOfFactor(stored.battle_speed.value_or(1));
  if (speed_ == BattleSpeed::kSkip) speed_ = BattleSpeed::kNormal;  // a file from before
  paced_speed_ = speed_;
  window_.battle_page()->speed->setCurrentIndex(static_cast<int>(speed_));
}

Game& BattleController::shown_game() { return replay_ ? replay_->game() : window_.game(); }

bool BattleController::BeginReplay(const BattleRecord& record) {
  if (run_) return false;
  StopReplay();
  LoadStoredSpeed();
  scene_->SetSpriteIds(SpriteIds());
  if (result_) result_->hide();
  view_->set_skipping(speed_ == BattleSpeed::kSkip);
  replay_log_.clear();
  // Not the recorder: a replay is no battle of the history.
  replay_ = std::make_unique<BattleReplay>(window_.game(), record, *view_);
  pause_ms_ = paused_ms_ = slice_ms_ = 0;
  QTabBar* bar = window_.tabs()->tabBar();
  bar->setTabEnabled(MainWindow::kBattlePage, true);
  window_.tabs()->setCurrentIndex(MainWindow::kBattlePage);
  Schedule();
  return true;
}

void BattleController::StopReplay() {
  if (!replay_) return;
  timer_->stop();
  replay_.reset();
  if (result_ && result_->parentWidget() == window_.battle_page()) {
    window_.battle_page()->SetResultPanel(nullptr);
    result_->hide();
  }
  scene_->Rest();
  if (speed_ == BattleSpeed::kSkip) {
    speed_ = paced_speed_;
    window_.battle_page()->speed->setCurrentIndex(static_cast<int>(speed_));
    view_->set_skipping(false);
  }
  // At rest the battle page is locked again.
  if (window_.tabs()->currentIndex() == MainWindow::kBattlePage)
    window_.tabs()->setCurrentIndex(MainWindow::kOtherPage);
  window_.tabs()->tabBar()->setTabEnabled(MainWindow::kBattlePage, false);
}

void BattleController::Begin() {
  if (run_) return;  // one battle at a time; the map refuses a second
  StopReplay();
  LoadStoredSpeed();
  scene_->SetSpriteIds(SpriteIds());
  LockPagesForBattle();
  // The result stays until the next battle the player starts. It is built
  // with the first battle: until then it would only be styled, hidden.
  if (!result_) result_ = new BattleResultPanel(window_.map_page());
  result_->hide();
  totals_ = BattleTotals{};
  view_->set_skipping(speed_ == BattleSpeed::kSkip);
  run_ = std::make_unique<BattleRun>(window_.game(), *recorder_);
  pause_ms_ = paused_ms_ = slice_ms_ = 0;
  Schedule();
}

void BattleController::SetManualForTesting(bool manual) {
  manual_ = manual;
  if (manual) timer_->stop();
}

bool BattleController::StepForTesting() {
  if (!stepping()) return false;
  Tick();
  return true;
}

void BattleController::Tick() {
  if (!stepping()) return;
  holding_ = false;
  // No step while a box of the game is open: the battle waits behind it.
  if (QApplication::activeModalWidget()) {
    if (!manual_) timer_->start(kModalRetryMs);
    return;
  }
  if (speed_ == BattleSpeed::kSkip) paused_ms_ = pause_ms_;
  if (paused_ms_ < pause_ms_) {
    // An effect's pause passes frame by frame, any other at once.
    paused_ms_ = slice_ms_ > 0 ? std::min(pause_ms_, paused_ms_ + slice_ms_) : pause_ms_;
    scene_->ShowEffectTime(paused_ms_, pause_ms_);
    if (paused_ms_ < pause_ms_) {
      Schedule();
      return;
    }
  }
  Advance();
}

void BattleController::Advance() {
  BattleStep step;
  do {
    step = replay_ ? replay_->Resume() : run_->Resume();
    // At 跳过 the battle runs on until it ends or has something to tell.
  } while (speed_ == BattleSpeed::kSkip && !step.over && !step.battle_ended &&
           step.messages.empty());
  pause_ms_ = step.pause_ms;
  paused_ms_ = 0;
  // One slice a frame (rounded up, so that the frames fill the pause exactly).
  slice_ms_ = step.effect_frames > 1
                  ? std::max<int64_t>(1, (pause_ms_ + step.effect_frames - 1) / step.effect_frames)
                  : 0;
  Finish(step);
  log_.Flush(window_.battle_page()->log);
  if (stepping()) Schedule();
}

void BattleController::Finish(BattleStep& step) {
  // Shown only now that the step has returned: no box opens in the middle of
  // one. A replay's were told when it was fought.
  if (!replay_)
    for (const std::string& text : step.messages) window_.dialogs().Inform(text);
  if (step.over) {
    run_.reset();
    timer_->stop();
  }
  if (pending_end_) {
    BattleEnd end = *pending_end_;
    pending_end_.reset();
    ApplyEnd(end);
  }
}

int BattleController::TimerMs(int64_t ms) const {
  const int factor = Factor(speed_);
  if (factor == 0) return 0;
  return static_cast<int>(std::clamp<int64_t>(ms / factor, 0, 24 * 3600 * 1000));
}

void BattleController::Schedule() {
  if (!stepping() || manual_) return;
  if (holding_) {
    timer_->start(skip_result_ms_);
    return;
  }
  // Within an effect's pause a frame's slice, otherwise the whole pause.
  int64_t left = pause_ms_ - paused_ms_;
  int64_t next = slice_ms_ > 0 ? std::min(slice_ms_, left) : left;
  timer_->start(TimerMs(next));
}

void BattleController::SpeedChosen(int index) {
  SetSpeed(static_cast<BattleSpeed>(std::clamp(index, 0, 3)));
}

void BattleController::SetSpeed(BattleSpeed speed) {
  speed_loaded_ = true;
  const int old_factor = Factor(speed_);
  speed_ = speed;
  window_.battle_page()->speed->setCurrentIndex(static_cast<int>(speed));
  view_->set_skipping(speed == BattleSpeed::kSkip);
  // The pause under way goes on at the new speed from where it is.
  if (stepping() && timer_->isActive() && !manual_) {
    const int left = timer_->remainingTime();
    const int factor = Factor(speed);
    timer_->start(factor == 0 ? 0 : left * old_factor / factor);
  }
  if (speed == BattleSpeed::kSkip) return;  // for the battles under way only
  paced_speed_ = speed;
  // Kept between starts on the settings file's sixth line; the other five stay
  // as the file has them.
  const Game& g = window_.game();
  GameSettings settings = ParseSettingsText(ReadSettingsText(g.folder, g.save_key_text));
  settings.battle_speed = Factor(speed);
  if (!WriteSettings(g.folder, g.save_key_text, settings))
    window_.dialogs().Inform("战斗速度未能保存：无法写入" + std::string(kSettingsFile));
}

void BattleController::Flee() {
  if (replay_) {
    StopReplay();
    return;
  }
  if (!run_ || asking_) return;
  asking_ = true;
  // The box is modal: the timer waits behind it, so nothing moves meanwhile.
  const bool yes = window_.dialogs().Ask(window_.game().options.auto_continue ? kFleeChainQuestion
                                                                              : kFleeQuestion);
  asking_ = false;
  if (yes) FleeNow();
}

void BattleController::FleeNow() {
  if (!run_) return;
  timer_->stop();
  BattleStep step = run_->Flee();
  Finish(step);
  log_.Flush(window_.battle_page()->log);
}

void BattleController::CancelAutoBattle() {
  window_.game().options.auto_continue = false;
  window_.map_page()->auto_continue->setChecked(false);
}

void BattleController::Stop() { FleeNow(); }

void BattleController::ShowResult(const BattleEnd& end) {
  const Game& g = window_.game();
  totals_.Add(end.summary, g.battlefield);
  BattlePage* page = window_.battle_page();
  if (end.return_to_rest) {
    // Where the player lands: the map page.
    result_->setParent(window_.map_page());
    page->SetResultPanel(nullptr);
    result_->Show(BuildResultText(g, end, totals_));
    PlaceResultOnMap();
  } else {
    // The chain goes on: above the battle log.
    result_->setParent(page);
    result_->Show(BuildResultText(g, end, totals_));
    page->SetResultPanel(result_);
  }
}

void BattleController::PlaceResultOnMap() {
  MapPage* map = window_.map_page();
  if (!result_ || result_->parentWidget() != map) return;
  // Inside the 地点信息 box, in its lower right corner: the box is mostly
  // empty until a location is chosen, and nothing else is covered there.
  const QRect box =
      map->location_box->geometry().adjusted(kResultMargin, 24, -kResultMargin, -kResultMargin);
  const int width = std::min(300, std::max(200, box.width()));
  result_->resize(width, result_->height());
  const int height = std::min(result_->sizeHint().height(), box.height());
  result_->setGeometry(box.right() - width, box.bottom() - height, width, height);
  result_->raise();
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
  if (speed_ == BattleSpeed::kSkip) {
    speed_ = paced_speed_;
    window_.battle_page()->speed->setCurrentIndex(static_cast<int>(speed_));
    view_->set_skipping(false);
  }
  scene_->Rest();
  QTabWidget* tabs = window_.tabs();
  QTabBar* bar = tabs->tabBar();
  for (int i = 0; i < tabs->count(); ++i)
    if (i != MainWindow::kBattlePage) bar->setTabEnabled(i, true);
  tabs->setCurrentIndex(MainWindow::kMapPage);
  bar->setTabEnabled(MainWindow::kBattlePage, false);
  // The window looks at the tables again as the battle state changes.
  emit ReturnedToRest();
}

void BattleController::WindowActivated() {
  if (window_.tabs()->currentIndex() == MainWindow::kBattlePage && shown_game().battle_running)
    scene_->Redraw();
}

bool BattleController::eventFilter(QObject* watched, QEvent* event) {
  // Only the watched objects' own pointers are compared: while the window is
  // taken down, its children's removal still comes here.
  if (watched == &window_ && event->type() == QEvent::Close) Stop();
  if (watched == location_box_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move))
    PlaceResultOnMap();
  return QObject::eventFilter(watched, event);
}

void BattleController::OnPrepared(const BattleSnapshot& snapshot) {
  if (detached_) return;
  if (!replay_) ++battles_shown_;
  log_.Prepared(snapshot, shown_game().current_location);
  if (replay_) replay_text_.Prepared(snapshot, shown_game().current_location);
  // A minimised window loads the pictures when it is shown again.
  scene_->ShowPrepared(snapshot, !window_.isMinimized());
  emit BattleShown();
}

void BattleController::OnActed(int actor_row) {
  if (detached_) return;
  log_.Acted(actor_row);
  if (replay_) replay_text_.Acted(actor_row);
  scene_->ShowActed(actor_row);
}

void BattleController::OnEffect(const EffectShow& effect) {
  if (!detached_) scene_->ShowEffect(effect);
}

void BattleController::OnHit(const HitEvent& hit) {
  if (detached_) return;
  log_.Hit(hit);
  if (replay_) replay_text_.Hit(hit);
  // While skipping nobody could see the numbers.
  if (!view_->skipping()) scene_->ShowHit(hit);
}

void BattleController::OnFell(int row) {
  if (detached_) return;
  log_.Fell(row);
  if (replay_) replay_text_.Fell(row);
  scene_->ShowFell(row);
}

void BattleController::OnRefreshed(const BattleSnapshot& snapshot) {
  if (detached_) return;
  log_.Refreshed(snapshot);
  if (replay_) replay_text_.Refreshed(snapshot);
  scene_->ShowRefreshed(snapshot);
}

void BattleController::OnProgress(const BattleSnapshot& snapshot) {
  if (detached_) return;
  log_.Progress(snapshot);
  if (replay_) replay_text_.Progress(snapshot);
  scene_->ShowProgress(snapshot);
}

// Kept until the step has returned: the window's own work (the location list,
// the money) never runs inside the engine.
void BattleController::OnEnded(const BattleEnd& end) {
  if (!detached_) log_.Ended(end);
  if (replay_) {
    replay_text_.Ended(end.summary);
    replay_log_ = replay_text_.TakeLines();
  }
  pending_end_ = end;
}

void BattleController::ApplyEnd(const BattleEnd& end) {
  if (replay_) {
    // The replay's end stays on the battle page until the player leaves it.
    BattlePage* page = window_.battle_page();
    if (!result_) result_ = new BattleResultPanel(page);
    result_->setParent(page);
    ResultText text = BuildResultText(replay_->game(), end, BattleTotals{});
    text.title = "回放 · " + text.title;
    result_->Show(text);
    page->SetResultPanel(result_);
    scene_->HideProgressBars();
    emit ReplayFinished();
    return;
  }
  last_end_ = end;
  ShowResult(end);
  if (end.hide_progress_bars) scene_->HideProgressBars();
  if (end.auto_continue_cleared) window_.map_page()->auto_continue->setChecked(false);
  if (end.return_to_rest) {
    ReturnToRest();
  } else {
    // A chained battle follows: it has taken one from the counter. At 跳过
    // the player sees this one's result before it, and has the time to stop
    // the chain.
    holding_ = speed_ == BattleSpeed::kSkip;
  }
  emit BattleFinished();
}

}  // namespace tolvarn
