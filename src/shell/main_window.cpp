#include "shell/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "economy/diamonds.h"
#include "persistence/settings.h"
#include "shell/balloon.h"
#include "shell/battle_controller.h"
#include "shell/battle_page.h"
#include "shell/boss_key.h"
#include "shell/debug_pages.h"
#include "shell/game_timer.h"
#include "shell/history_panel.h"
#include "shell/info_panel.h"
#include "shell/keyboard.h"
#include "shell/map_controller.h"
#include "shell/map_page.h"
#include "shell/page.h"
#include "shell/qt_dialogs.h"
#include "shell/save_transfer_controller.h"
#include "shell/sign_in_controller.h"
#include "shell/skin.h"
#include "shell/tutorial_runner.h"
#include "shell/window_geometry.h"
#include "shell/window_pictures.h"
#include "shell/window_start.h"
#include "world/names.h"

namespace tolvarn {
void FishPicture::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit Pressed();
}

MainWindow::MainWindow(Game& game, Dialogs& dialogs, StartupInputs inputs, QWidget* parent)
    : QWidget(parent), game_(game), dialogs_(dialogs), inputs_(std::move(inputs)), close_(dialogs) {
  setObjectName("MainWindow");
  // The skin goes on before the first control exists, so each control is
  // styled once when it is first shown; a failed skin is told in its turn in
  // Start.
  skin_applied_ = ApplySkin(game_.ReadOnlyFolder());
  if (!skin_applied_ && !qApp->styleSheet().isEmpty()) qApp->setStyleSheet(QString());
  // The pages were laid out for a 12-pixel font; larger ones would clip their texts.
  QFont small = font();
  small.setPixelSize(12);
  setFont(small);
  // The saves first: the pages' controllers tell through its notes.
  saves_ = new SaveCycle(this, game_, dialogs_, inputs_.guard, [this] { return closed(); });
  BuildControls();
  saves_->SetNotes(strip_->save_note(), strip_->status_note());
  // The pages hear of a battle's start and end, and of what it changed.
  connect(this, &MainWindow::BattleStateChanged, this, &MainWindow::NoticeChanges);
  connect(this, &MainWindow::MoneyChanged, this, &MainWindow::ShowMoney);
  ConnectControls();
  // The controllers of the pages built now; the others come with their page.
  new SignInController(this);
  new SaveTransferController(*this);
  auto* battle = new BattleController(*this);
  new MapController(*this, *battle);
  new HistoryController(*this, *battle);
  // The other pages follow the battle by its signals rather than by polling,
  // so an idle window does no work at all.
  for (auto signal : {&BattleController::BattleShown, &BattleController::BattleFinished,
                      &BattleController::ReturnedToRest})
    connect(battle, signal, this, &MainWindow::BattleStateChanged);
  // A name typed into the game's own boxes is refused in the box as 确定 is
  // pressed (the rule that asked checks it again).
  if (auto* boxes = dynamic_cast<QtDialogs*>(&dialogs_)) {
    boxes->SetTextCheck(std::string(kNamePrompt), [this](const std::string& name) {
      std::optional<std::string> refusal;
      // An empty name is the rule's: a cancel, or the box again.
      if (!name.empty())
        if (std::optional<std::string_view> why = NameRefusal(game_, name)) refusal = *why;
      return refusal;
    });
  }
  // As designed, until start-up fits the window to the screen. Smaller than
  // the design the pages' lowest and rightmost controls would be cut off.
  setGeometry(50, 50, 800, 600);
  setMinimumSize(kDesignWindowSize);
  cycle_timer_ = new GameTimer(this, [this] { StepCycle(); });
  geometry_ = new WindowGeometry(this, game_.folder);
  pictures_ = new WindowPictures(*this, game_, ScreenFitSize());
}

MainWindow::~MainWindow() {
  StopTimers();
  pages_->TakeDown();
  delete saves_;  // bounded: a dead disk does not hold the program open
  saves_ = nullptr;
  delete pictures_;  // its workers end with it
  pictures_ = nullptr;
}

bool MainWindow::pictures_ready() const { return pictures_->ready(); }

void MainWindow::BuildControls() {
  strip_ = std::make_unique<StatusStrip>(this);
  pages_ = new WindowPages(*this);

  fish_ = new FishPicture(this);
  fish_->setObjectName("彩蛋");
  fish_->setGeometry(688, 56, 80, 60);
  fish_->setScaledContents(true);
  fish_->hide();
  fish_->setEnabled(false);

  info_label_ = MakeLabel(this, "透明标签8", ".");
  info_label_->setGeometry(272, 56, 200, 220);
  info_label_->hide();
  info_panel_ = new InfoPanel(this);

  balloon_ = new Balloon(this);
  boss_key_ = new BossKey(this);
  tutorial_ = new TutorialRunner(this);

  strip_->RaiseButtons();
  info_label_->raise();
  fish_->raise();
}

void MainWindow::ConnectControls() {
  connect(strip_->save_button(), &QPushButton::clicked, this, &MainWindow::ManualSave);
  connect(strip_->settings_button(), &QPushButton::clicked, this, &MainWindow::SaveSettings);
  connect(fish_, &FishPicture::Pressed, this, &MainWindow::FishClicked);
  MapPage* map = map_page();
  connect(map->auto_continue, &QCheckBox::toggled, this,
          [this](bool on) { game_.options.auto_continue = on; });
  connect(map->auto_pickup, &QCheckBox::toggled, this,
          [this](bool on) { game_.options.auto_pickup = on; });
  connect(map->show_effects, &QCheckBox::toggled, this,
          [this](bool on) { game_.options.show_effects = on; });
  connect(map->boss_key, &QComboBox::currentIndexChanged, this,
          [this, map] { map->ShowBossKeyState(boss_key_->Register(map->BossKeyIndex())); });
  connect(boss_key_, &BossKey::Pressed, this, &MainWindow::ToggleVisible);
  InstallWindowShortcuts(this, tabs(), strip_->save_button(), strip_->settings_button());
  NameControls(this);
}

bool MainWindow::EndFatally(const std::string& message) {
  fatal_ = true;
  dialogs_.Fatal(message);
  close();
  return false;
}

bool MainWindow::Start() { return WindowStart::Run(*this); }

void MainWindow::NoticeChanges() {
  const ShownStamps now = StampsOf(game_);
  const std::optional<ShownStamps> before = shown_;
  shown_ = now;
  auto moved = [&](auto ShownStamps::*field) { return !before || (*before).*field != now.*field; };
  if (moved(&ShownStamps::roster)) emit RosterChanged();
  if (moved(&ShownStamps::team)) emit TeamChanged();
  if (moved(&ShownStamps::items)) emit ItemsChanged();
  if (moved(&ShownStamps::tavern)) emit TavernChanged();
  if (moved(&ShownStamps::copper) || moved(&ShownStamps::diamonds)) emit MoneyChanged();
  if (moved(&ShownStamps::auto_battles)) emit AutoBattlesChanged();
  if (moved(&ShownStamps::story)) emit LocationsChanged();
}

QSize MainWindow::ScreenFitSize() const { return geometry_->StartGeometry().size(); }

// Where the player left it, or at first 80 % x 60 % of the screen's free
// area at its corner.
void MainWindow::SizeToScreen() {
  const QSize size = ScreenFitSize();
  if (size.isEmpty()) return;
  // A screen smaller than the design still holds the whole window.
  setMinimumSize(kDesignWindowSize.boundedTo(size));
  geometry_->Apply();
}

void MainWindow::ShowReplacedGame(const LoadResult& loaded) {
  pages_->SetPrivileged(loaded.privileged);
  NoticeChanges();
  // Through the writer, behind whatever it still has of the game replaced.
  SaveInBackground(kMainSaveMode, true);
  emit GameReplaced();
}

void MainWindow::ApplySettings() {
  if (inputs_.settings_text.empty()) return;
  GameSettings s = ParseSettingsText(inputs_.settings_text);
  MapPage* map = map_page();
  map->auto_continue->setChecked(s.auto_continue);
  map->auto_pickup->setChecked(s.auto_pickup);
  map->show_effects->setChecked(s.show_effects);
  map->SetBossKeyIndex(s.boss_key_index);
}

void MainWindow::StartCycle() {
  BackgroundCycle::Hooks hooks;
  hooks.save = [this](int mode) { SaveInBackground(mode); };
  hooks.hide_fish = [this] { HideFish(); };
  hooks.bounds = [this] { return FishBounds{width(), height(), fish_->width()}; };
  hooks.show_fish = [this](const FishPlacement& p) { ShowFish(p); };
  cycle_ = std::make_unique<BackgroundCycle>(game_, hooks);
  cycle_timer_->Start(cycle_->Start());
}

void MainWindow::StepCycle() {
  if (cycle_) cycle_timer_->Start(cycle_->Step());
}

void MainWindow::StopTimers() {
  if (pictures_) pictures_->Stop();
  tutorial_->Stop();
  cycle_timer_->Stop();
  if (saves_) saves_->Stop();
}

void MainWindow::ShowMoney() { strip_->ShowMoney(game_); }

void MainWindow::SaveSettings() {
  MapPage* map = map_page();
  GameSettings s;
  s.auto_continue = map->auto_continue->isChecked();
  s.auto_pickup = map->auto_pickup->isChecked();
  s.show_effects = map->show_effects->isChecked();
  s.boss_key_index = map->BossKeyIndex();
  s.reserved = InfoText(game_.info, kInfoReserved7);
  // A few bytes: written here at once, so the answer is the file's.
  SaveWritten(std::string(kSettingsFile), WriteSettings(game_.folder, game_.save_key_text, s),
              true);
}

void MainWindow::HideFish() {
  fish_->hide();
  fish_->setEnabled(false);
}

void MainWindow::ShowFish(const FishPlacement& p) {
  // The fish is hidden for most of a run, so its picture and its hand cursor
  // (a cursor set at start has the window load the cursor theme before it
  // shows) come with its first swim.
  QPixmap picture = pictures_->FishPicture(QSize(kMaxFishWidth, kMaxFishHeight));
  if (!fish_->testAttribute(Qt::WA_SetCursor)) fish_->setCursor(Qt::PointingHandCursor);
  // Every other frame the fish swims the other way.
  if (p.frame % 2 == 1 && !picture.isNull()) {
    picture = QPixmap::fromImage(picture.toImage().mirrored(true, false));
  }
  fish_->setPixmap(picture);
  fish_->setEnabled(true);
  fish_->setGeometry(p.left, p.top, p.width, p.height);
  fish_->show();
  fish_->raise();
}

void MainWindow::FishClicked() {
  if (!fish_->isEnabled()) return;
  HideFish();
  FishReward(game_);
  NoticeChanges();
}

void MainWindow::ToggleVisible() {
  if (isVisible()) {
    hide();
  } else {
    show();
    raise();
    activateWindow();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (close_.Begin()) {
    // Nothing of the game runs any more; the last save goes through the
    // writer behind whatever it still has, so no older picture lands after it.
    StopTimers();
    if (ready_ && !fatal_) close_.SaveLast(*saves_);
    boss_key_->Release();
  }
  event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The text first, so that the pages place their controls for it.
  const double text = TextScaleFor(size());
  if (text != text_scale_) {
    text_scale_ = text;
    pages_->SetTextScale(text_scale_);
    ScaleFonts(this, text_scale_, battle_page());
  }
  // The top strip grows with the text; the tab control takes the rest.
  const int strip = strip_->Place(size(), text);
  tabs()->setGeometry(0, strip, width(), std::max(0, height() - strip));
  // The panel spreads with the window as the pages do.
  const double sx = std::max(1.0, width() / double(Page::kDesignSize.width()));
  const double sy = std::max(1.0, (height() - strip) / double(Page::kDesignSize.height()));
  auto spread = [sx](int x) { return static_cast<int>(x * sx); };
  info_label_->setGeometry(spread(272), static_cast<int>(strip + 29 * sy), spread(200),
                           static_cast<int>(220 * sy));
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  pictures_->Paint(painter, *event);
  if (!painted_) {
    painted_ = true;
    emit FirstPainted();
    QTimer::singleShot(0, pictures_, &WindowPictures::LoadLaterPictures);
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit Activated();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (DebugPages* debug = pages_->built_debug_pages()) debug->PageShown(tabs()->currentIndex());
}

}  // namespace tolvarn
