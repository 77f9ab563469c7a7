#include "shell/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <ctime>
#include <functional>

#include "economy/diamonds.h"
#include "economy/shop.h"
#include "model/text.h"
#include "persistence/battle_history_file.h"
#include "persistence/files.h"
#include "persistence/picture_archive.h"
#include "persistence/save.h"
#include "persistence/settings.h"
#include "shell/agency_controller.h"
#include "shell/agency_page.h"
#include "shell/balloon.h"
#include "shell/battle_controller.h"
#include "shell/battle_page.h"
#include "shell/boss_key.h"
#include "shell/character_controller.h"
#include "shell/character_page.h"
#include "shell/debug_pages.h"
#include "shell/equipment_controller.h"
#include "shell/game_timer.h"
#include "shell/history_panel.h"
#include "shell/keyboard.h"
#include "shell/map_controller.h"
#include "shell/map_page.h"
#include "shell/other_page.h"
#include "shell/performance/heap.h"
#include "shell/picture_reader.h"
#include "shell/qt_dialogs.h"
#include "shell/save_transfer_controller.h"
#include "shell/shop_controller.h"
#include "shell/sign_in_controller.h"
#include "shell/skin.h"
#include "shell/tavern_controller.h"
#include "shell/tavern_page.h"
#include "shell/tutorial_runner.h"
#include "shell/window_geometry.h"
#include "world/map.h"
#include "world/names.h"
#include "world/team.h"
#include "world/tutorial.h"

namespace tolvarn {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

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

QWidget* MakeHolder() {
  auto* holder = new QWidget;
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  return holder;
}

bool Opaque(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(line[x]) != 255) return false;
  }
  return true;
}

// The window's picture scaled to cover size, centred with the overflow cut off,
// as the window shows it: a paint then scales nothing. Kept for the whole run,
// so an opaque one is kept in three bytes a pixel, not four (a quarter less
// memory; painting converts as it copies, at the same look).
QImage CoverImage(const QImage& picture, QSize size) {
  if (picture.isNull() || size.isEmpty()) return picture;
  QImage scaled = picture.scaled(picture.size().scaled(size, Qt::KeepAspectRatioByExpanding),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPoint corner((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2);
  QImage fitted =
      scaled.copy(QRect(corner, size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return Opaque(fitted) ? fitted.convertToFormat(QImage::Format_RGB888) : fitted;
}

}  // namespace

void FishPicture::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit Pressed();
}

MainWindow::MainWindow(Game& game, Dialogs& dialogs, StartupInputs inputs, QWidget* parent)
    : QWidget(parent), game_(game), dialogs_(dialogs), inputs_(std::move(inputs)) {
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
  BuildControls();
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
  // The writer reports from its worker; the report is handled on this thread.
  guard_ = inputs_.guard ? inputs_.guard : std::make_shared<SaveGuard>();
  writer_ = std::make_unique<SaveWriter>(
      [this](const BuiltSave& save, const WriteResult& result) {
        QMetaObject::invokeMethod(
            this,
            [this, file = save.file, result, asked = save.asked, mode = save.mode] {
              SaveWritten(file, result, asked, mode);
            },
            Qt::QueuedConnection);
      },
      guard_);
  // A game timer: the question waits until no other box is open.
  changed_timer_ = new GameTimer(this, [this] { AskAboutChangedFiles(); });
  cycle_timer_ = new GameTimer(this, [this] { StepCycle(); });
  note_timer_ = new GameTimer(this, [this] { status_note_->hide(); });
  tell_timer_ = new GameTimer(this, [this] { ShowTold(); });
  // Not a game timer: it only lets a picture go, and may do so behind a box.
  background_rest_ = new QTimer(this);
  background_rest_->setSingleShot(true);
  background_rest_->setInterval(kBackgroundRestMs);
  connect(background_rest_, &QTimer::timeout, this, &MainWindow::RestBackground);
  background_.SetBandFolder(GamePath(game_.PictureCacheFolder(), kPictureCacheFolder));
  geometry_ = new WindowGeometry(this, game_.folder);
  StartReadingBackground();
}

MainWindow::~MainWindow() {
  StopTimers();
  // The hidden pages' holders outside privileged mode belong to nobody else.
  for (int i = kFirstHiddenPage; i < kPageCount; ++i) {
    QWidget*& holder = holders_[static_cast<std::size_t>(i)];
    if (!holder->parent()) delete holder;
  }
  writer_.reset();  // bounded: a dead disk does not hold the program open
  if (unpack_thread_.joinable()) unpack_thread_.join();  // it joined the picture thread
  if (picture_thread_.joinable()) picture_thread_.join();
  // Never shown: it goes with the tab control, before the battle's controller,
  // as a page that was shown does.
  if (!battle_page_->parent()) battle_page_->setParent(holders_[kBattlePage]);
}

void MainWindow::BuildControls() {
  status_box_ = MakeGroup(this, "分组框1", "");
  status_box_->setGeometry(0, -6, 792, 35);
  copper_label_ = MakeLabel(status_box_, "透明标签1", "");
  copper_label_->setGeometry(8, 8, 300, 25);
  diamond_label_ = MakeLabel(status_box_, "透明标签2", "");
  diamond_label_->setGeometry(408, 8, 300, 25);
  for (QLabel* l : {copper_label_, diamond_label_}) {
    // Centred, so the texts stay clear of the two buttons at the left.
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(false);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }

  save_button_ = MakeButton(this, "保存", "手动保存");
  save_button_->setGeometry(4, 2, 56, 24);
  settings_button_ = MakeButton(this, "保存设置", "保存设置");
  settings_button_->setGeometry(60, 2, 56, 24);

  auto* tabs = new PageTabs(this, [this](int index) { BuildPage(index); });
  tabs_ = tabs;
  tabs_->setObjectName("高级选择夹1");
  tabs_->setGeometry(0, 27, 799, 571);
  // The map page is the first one shown and the other page is a button and a
  // text. The battle page is built now, for its controller holds its canvas
  // from the start, but joins the window only when first shown: until then
  // nothing styles or lays out its few dozen controls, and its log is built
  // only when it is first shown. The rest are built when first shown.
  QWidget* pages = tabs->PagesParent();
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
  tabs->TabsAdded();

  fish_ = new FishPicture(this);
  fish_->setObjectName("彩蛋");
  fish_->setGeometry(688, 56, 80, 60);
  fish_->setScaledContents(true);
  fish_->hide();
  fish_->setEnabled(false);

  // Saves that keep failing are noted here rather than in box after box.
  save_note_ = MakeLabel(status_box_, "存档提示", "");
  save_note_->setGeometry(712, 8, 78, 25);
  save_note_->setAlignment(Qt::AlignCenter);
  QPalette red = save_note_->palette();
  red.setColor(QPalette::WindowText, QColor(0xb0, 0, 0));
  save_note_->setPalette(red);
  QFont bold = save_note_->font();
  bold.setBold(true);
  save_note_->setFont(bold);
  save_note_->hide();
  // A short word on what the last action did; it fades after a few seconds.
  status_note_ = MakeLabel(status_box_, "状态提示", "");
  status_note_->setGeometry(560, 8, 150, 25);
  status_note_->setAlignment(Qt::AlignCenter);
  status_note_->setWordWrap(false);
  status_note_->setStyleSheet(QStringLiteral("color: #1d5a1d; font-weight: bold;"));
  status_note_->hide();

  info_label_ = MakeLabel(this, "透明标签8", ".");
  info_label_->setGeometry(272, 56, 200, 220);
  info_label_->hide();

  balloon_ = new Balloon(this);
  boss_key_ = new BossKey(this);
  tutorial_ = new TutorialRunner(this);

  save_button_->raise();
  settings_button_->raise();
  info_label_->raise();
  fish_->raise();
}

void MainWindow::ConnectControls() {
  connect(save_button_, &QPushButton::clicked, this, &MainWindow::ManualSave);
  connect(settings_button_, &QPushButton::clicked, this, &MainWindow::SaveSettings);
  connect(fish_, &FishPicture::Pressed, this, &MainWindow::FishClicked);
  connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::PageChanged);
  connect(map_page_->world, &QComboBox::currentIndexChanged, this,
          &MainWindow::RefreshLocationList);
  connect(map_page_->auto_continue, &QCheckBox::toggled, this,
          [this](bool on) { game_.options.auto_continue = on; });
  connect(map_page_->auto_pickup, &QCheckBox::toggled, this,
          [this](bool on) { game_.options.auto_pickup = on; });
  connect(map_page_->show_effects, &QCheckBox::toggled, this,
          [this](bool on) { game_.options.show_effects = on; });
  connect(map_page_->boss_key, &QComboBox::currentIndexChanged, this,
          [this] { map_page_->ShowBossKeyState(boss_key_->Register(map_page_->BossKeyIndex())); });
  connect(boss_key_, &BossKey::Pressed, this, &MainWindow::ToggleVisible);
  InstallWindowShortcuts(this, tabs_, save_button_, settings_button_);
  NameControls(this);
}

bool MainWindow::EndFatally(const std::string& message) {
  fatal_ = true;
  dialogs_.Fatal(message);
  close();
  return false;
}

bool MainWindow::Start() {
  // The game was opened before the window was built (startup.h): the data
  // files, the save with its version rules, the history, the new game's gift.
  // The history is the game's own file: a damaged one is told, never fatal.
  if (!inputs_.history_notice.empty()) Tell(inputs_.history_notice);
  // 1. A new game starts with 100 diamonds.
  if (inputs_.new_game) RefreshMoney();
  // 2.
  tabs_->setCurrentIndex(kMapPage);
  // 3. The boss key, with the letter the list shows now.
  map_page_->ShowBossKeyState(boss_key_->Register(map_page_->BossKeyIndex()));
  // 4. to 6., and the load of 11.: OpenGame, before the window was built.
  // 7.
  SizeToScreen();
  // 8. The skin was put on when the window was built.
  if (!skin_applied_) {
    dialogs_.Inform(std::string(kSkinErrorMessage));
    if (closed_) return false;
  }
  // 9. and 11. What the load has to tell, then whether the game may start.
  if (!inputs_.save_notice.empty()) {
    dialogs_.Inform(inputs_.save_notice);
    if (closed_) return false;
  }
  if (!inputs_.fatal.empty()) return EndFatally(inputs_.fatal);
  // 10.
  CreateSprites();
  if (inputs_.privileged) ApplyPrivilegedMode();
  ApplySettings();
  RefreshLocationList();
  RefreshMoney();
  ShowAutoBattleCount();
  // 12. Unpacking writes a few hundred files; it runs beside the window, which
  // takes the pictures as soon as they are read.
  StartUnpacking();
  // 13. The slot grids are filled when the character page is built.
  // 14.
  setWindowTitle(Q(WindowCaption(game_.client_version)));
  // 15.
  StartCycle();
  ready_ = true;
  show();
  FocusPage(map_page_);  // the keys start in the location list
  // 16.
  OfferTutorial();
  return !closed_;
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

void MainWindow::CreateSprites() {
  std::vector<int> ids;
  for (int i = 0; i < kSpriteRows; ++i) ids.push_back(battle_page_->canvas->CreateSprite());
  for (int id : ids) {
    int row = game_.sprite_ids.AppendRow();
    game_.sprite_ids.SetCell(row, 0, Str(id));
  }
}

CharacterPage* MainWindow::character_page() {
  BuildPage(kCharacterPage);
  return character_page_;
}

TavernPage* MainWindow::tavern_page() {
  BuildPage(kTavernPage);
  return tavern_page_;
}

AgencyPage* MainWindow::agency_page() {
  BuildPage(kAgencyPage);
  return agency_page_;
}

DebugPages* MainWindow::debug_pages() {
  BuildPage(kFirstHiddenPage);
  return debug_;
}

template <typename P>
P* MainWindow::Adopt(int index, P* page) {
  holders_[static_cast<std::size_t>(index)]->layout()->addWidget(page);
  // The battle keeps the design's text whatever the window's size: its
  // canvas is the picture's size and its controls are placed around it.
  if (static_cast<QWidget*>(page) != battle_page_) ScaleFonts(page, text_scale_);
  NameControls(page);
  page->show();  // with its holder
  return page;
}

void MainWindow::BuildPage(int index) {
  if (index == kBattlePage && !battle_page_->parent()) {
    Adopt(index, battle_page_);
  } else if (index == kCharacterPage && !character_page_) {
    character_page_ = Adopt(index, new CharacterPage);
    FillSlotGrid(character_page_->grid_player, 0);
    FillSlotGrid(character_page_->grid_enemy, 9);
    character_page_->grid_player->setVisible(privileged_);
    character_page_->grid_enemy->setVisible(privileged_);
    new CharacterController(this);
    new EquipmentController(this);
    // Built while a battle runs: the page takes the battle's locks at once.
    if (game_.battle_running) emit BattleStateChanged();
  } else if (index == kTavernPage && !tavern_page_) {
    tavern_page_ = Adopt(index, new TavernPage);
    new TavernController(this);
    new ShopController(this);
  } else if (index == kAgencyPage && !agency_page_) {
    agency_page_ = Adopt(index, new AgencyPage);
    new AgencyController(this);
  } else if (index >= kFirstHiddenPage && index < kPageCount && !debug_) {
    // Only privileged mode shows these tabs.
    debug_ = new DebugPages(game_, this);
    for (int i = 0; i < 4; ++i)
      Adopt(kFirstHiddenPage + i, debug_->pages[static_cast<std::size_t>(i)]);
    if (privileged_) debug_->BuildTables();
  }
}

void MainWindow::ApplyPrivilegedMode() {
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
}

void MainWindow::ShowReplacedGame(const LoadResult& loaded) {
  if (loaded.privileged) {
    ApplyPrivilegedMode();
  } else if (privileged_) {
    privileged_ = false;
    if (tabs_->currentIndex() >= kFirstHiddenPage) tabs_->setCurrentIndex(kOtherPage);
    for (int i = kFirstHiddenPage; i < kPageCount; ++i) tabs_->setTabVisible(i, false);
    if (character_page_) {
      character_page_->grid_player->hide();
      character_page_->grid_enemy->hide();
    }
  }
  RefreshLocationList();
  RefreshMoney();
  ShowAutoBattleCount();
  // Through the writer, behind whatever it still has of the game replaced.
  SaveInBackground(1, true);
}

void MainWindow::ApplySettings() {
  if (inputs_.settings_text.empty()) return;
  GameSettings s = ParseSettingsText(inputs_.settings_text);
  map_page_->auto_continue->setChecked(s.auto_continue);
  map_page_->auto_pickup->setChecked(s.auto_pickup);
  map_page_->show_effects->setChecked(s.show_effects);
  map_page_->SetBossKeyIndex(s.boss_key_index);
}

void MainWindow::DeliverPictures(QImage background) {
  QMetaObject::invokeMethod(
      this,
      [this, background = std::move(background)] {
        if (!background.isNull()) {
          background_.Set(background);
          update();
        }
        pictures_ready_ = true;
        LoadLaterPictures();
      },
      Qt::QueuedConnection);
}

void MainWindow::StartReadingBackground() {
  // The pictures of the last start are on disk already. Only the window's own
  // is decoded now, the one the first paint shows, while the window is built;
  // the others are read when they are first needed.
  picture_thread_ = std::thread([this, folder = PicturesOf(game_), size = ScreenFitSize()] {
    QImage background = CoverImage(LoadPicture(folder, "背景.png", size, PictureFit::kCover), size);
    background_read_ = !background.isNull();
    if (background_read_) DeliverPictures(std::move(background));
  });
}

void MainWindow::StartUnpacking() {
  const PictureFolders folder = PicturesOf(game_);
  std::filesystem::path archive = GamePath(game_.ReadOnlyFolder(), kPictureArchive);
  unpack_thread_ = std::thread([this, folder, archive, size = size()] {
    if (picture_thread_.joinable()) picture_thread_.join();
    const bool shown = background_read_;
    UnpackResult unpacked = UnpackPictureArchive(archive, folder.cache, &unpack_stop_);
    if (unpacked.stopped) return;
    // Pictures unpacked beside the player's files by an older version, once
    // the cache folder has its own: only the game ever wrote or read them.
    if (folder.cache != folder.own && unpacked.message.empty() && !unpacked.write_failed) {
      std::error_code ec;
      std::filesystem::remove_all(GamePath(folder.own, kPictureCacheFolder), ec);
    }
    // Whatever was missing before is there now, as far as the archive has it.
    DeliverPictures(
        shown ? QImage()
              : CoverImage(LoadPicture(folder, "背景.png", size, PictureFit::kCover), size));
    if (unpacked.write_failed) {
      // A full disk is told once, in the status line: the saves that follow
      // tell their own failures.
      QMetaObject::invokeMethod(
          this,
          [this, note = unpacked.note, message = unpacked.message] {
            // It stays until another note takes its place: a player busy
            // with the tutorial's box must still find it.
            Note(Q(note));
            note_timer_->Stop();
            status_note_->setToolTip(Q(message));
          },
          Qt::QueuedConnection);
    } else if (!unpacked.message.empty()) {
      QMetaObject::invokeMethod(
          this, [this, message = unpacked.message] { dialogs_.Inform(message); },
          Qt::QueuedConnection);
    }
  });
}

// The pictures no first paint needs: the battle's background once the battle
// page is shown (the fish's is read when it first swims).
void MainWindow::LoadLaterPictures() {
  if (!pictures_ready_ || !painted_) return;
  if (!battle_background_loaded_ && tabs_->currentIndex() == kBattlePage) {
    battle_background_loaded_ =
        battle_page_->canvas->SetBackground([folder = PicturesOf(game_)](QSize size) {
          return LoadPicture(folder, "战斗背景.png", size, PictureFit::kStretch);
        });
  }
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
  unpack_stop_ = true;  // the unpack stops within one entry or 64 KB
  tutorial_->Stop();
  cycle_timer_->Stop();
  tell_timer_->Stop();
  changed_timer_->Stop();
  note_timer_->Stop();
}

void MainWindow::OfferTutorial() {
  if (InfoInt(game_.info, kInfoTutorial) >= kTutorialDoneStage) return;
  if (dialogs_.Ask(std::string(kTutorialOffer))) {
    if (closed_) return;
    dialogs_.Inform(std::string(kTutorialStartMessage));
    if (!closed_) tutorial_->Start();
  } else {
    SetInfoInt(game_.info, kInfoTutorial, kTutorialDoneStage);
  }
}

void MainWindow::RefreshMoney() {
  copper_label_->setText(Q(CopperLabel(game_)));
  diamond_label_->setText(Q(DiamondLabel(game_)));
}

void MainWindow::ShowAutoBattleCount() {
  map_page_->counters->setText(Q(AutoBattleLabel(game_)));
  map_page_->ShowPlayerLines(PlayerInfoLines(game_));
}

void MainWindow::RefreshLocationList() {
  int world = std::max(0, map_page_->world->currentIndex());
  map_page_->ShowLocations(LocationListLines(game_, world));
}

void MainWindow::PageChanged(int index) {
  if (index == kMapPage) {
    RefreshLocationList();
    ShowAutoBattleCount();
  } else if (index == kTavernPage) {
    tavern_page_->FillShopList(ShopCatalogue(game_));
  } else if (index == kBattlePage) {
    LoadLaterPictures();
  }
  if (debug_) debug_->PageShown(index);
}

void MainWindow::ManualSave() {
  for (int mode : {1, 3}) SaveInBackground(mode, true);
}

BuiltSave MainWindow::BuildFor(int mode) const {
  BuiltSave save = BuildSave(game_, mode);
  if (auto it = redirected_.find(mode); it != redirected_.end()) {
    save.file = it->second;
    save.path = GamePath(game_.folder, save.file);
  }
  return save;
}

void MainWindow::SaveInBackground(int mode, bool asked) {
  BuiltSave save = BuildFor(mode);
  save.asked = asked;
  if (!save.failure.empty()) {
    // Nothing to write: told like a failed write, and the old file stays.
    SaveWritten(save.file, WriteFailed(save.failure), asked, mode);
    return;
  }
  // Each automatic backup is kept in its dated generation too, written after it.
  std::optional<BuiltSave> generation;
  if (mode == 2) generation = BackupGeneration(save, std::time(nullptr));
  // The battle history is written with the save itself, each file atomically.
  if (mode == 1) SubmitHistory();
  writer_->Submit(std::move(save));
  if (generation) writer_->Submit(std::move(*generation));
}

void MainWindow::SaveWritten(const std::string& file, const WriteResult& result, bool asked,
                             int mode) {
  if (closed_) return;  // the close has its own question
  if (mode != 0 && ChangedOnDisk(result)) {
    // Not a failure to count: the file waits for the player's word.
    changed_modes_.insert(mode);
    if (!changed_timer_->active()) changed_timer_->Start(0);
    return;
  }
  if (result && mode != 0) {
    const std::string kept = guard_->TakeKeptAside(GamePath(game_.folder, file));
    if (!kept.empty()) Tell(KeptAsideMessage(file, kept));
  }
  SaveReports::Telling telling = save_reports_.Record(file, result, asked);
  ShowSaveNote();
  if (asked && result) Note(file == kSettingsFile ? "设置已保存" : "已保存");
  if (telling.box) Tell(telling.message);
}

std::string MainWindow::ChooseForChangedFile(int mode, const std::string& file, bool overwrite) {
  if (overwrite) return std::string();
  const std::string own = OwnCopyName(GamePath(game_.folder, file));
  if (own.empty()) return std::string();  // no free name: asked again at the next save
  redirected_[mode] = own;
  return SavingElsewhereMessage(file, own);
}

void MainWindow::AskAboutChangedFiles() {
  while (!changed_modes_.empty() && !closed_) {
    const int mode = *changed_modes_.begin();
    changed_modes_.erase(changed_modes_.begin());
    const std::string file = BuildFor(mode).file;
    const bool overwrite = dialogs_.Ask(ChangedFileQuestion(file));
    if (closed_) return;
    const std::string told = ChooseForChangedFile(mode, file, overwrite);
    if (!told.empty()) dialogs_.Inform(told);
    // The answer is carried out at once, with the game as it is now.
    BuiltSave save = BuildFor(mode);
    save.asked = true;
    save.overwrite_changed = overwrite;
    if (!save.failure.empty()) {
      SaveWritten(save.file, WriteFailed(save.failure), true, mode);
      continue;
    }
    writer_->Submit(std::move(save));
  }
}

bool MainWindow::WaitForSaves(std::chrono::milliseconds timeout) {
  return writer_->WaitIdle(timeout);
}

void MainWindow::ShowSaveNote() {
  save_note_->setText(Q(save_reports_.Note()));
  save_note_->setToolTip(Q(save_reports_.Detail()));
  save_note_->setVisible(save_reports_.failing());
}

void MainWindow::Note(const QString& text) {
  status_note_->setText(text);
  status_note_->setToolTip(text);
  status_note_->show();
  note_timer_->Start(kNoteMs);
}

void MainWindow::Tell(const std::string& message) {
  told_.push_back(message);
  if (!tell_timer_->active()) tell_timer_->Start(0);
}

void MainWindow::ShowTold() {
  while (!told_.empty() && !closed_) {
    std::string message = std::move(told_.front());
    told_.pop_front();
    dialogs_.Inform(message);
  }
}

void MainWindow::SaveSettings() {
  GameSettings s;
  s.auto_continue = map_page_->auto_continue->isChecked();
  s.auto_pickup = map_page_->auto_pickup->isChecked();
  s.show_effects = map_page_->show_effects->isChecked();
  s.boss_key_index = map_page_->BossKeyIndex();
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
  if (fish_picture_.isNull() && pictures_ready_)
    fish_picture_ = QPixmap::fromImage(LoadPicture(
        PicturesOf(game_), "彩蛋.png", QSize(kMaxFishWidth, kMaxFishHeight), PictureFit::kStretch));
  if (!fish_->testAttribute(Qt::WA_SetCursor)) fish_->setCursor(Qt::PointingHandCursor);
  // Every other frame the fish swims the other way.
  QPixmap picture = fish_picture_;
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
  if (FishReward(game_) == FishPrize::kDiamond) {
    RefreshMoney();
  } else {
    ShowAutoBattleCount();
  }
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
  if (!closed_) {
    closed_ = true;
    // Nothing of the game runs any more; the last save goes through the
    // writer behind whatever it still has, so no older picture lands after it.
    StopTimers();
    if (ready_ && !fatal_) SaveOnClose();
    boss_key_->Release();
  }
  event->accept();
}

void MainWindow::SubmitHistory() {
  writer_->Submit(BuildHistoryFile(game_.folder, game_.history));
  writer_->Submit(BuildStatsFile(game_.folder, game_.history));
  game_.history.changed = false;
}

bool MainWindow::SaveOnClose() {
  constexpr std::chrono::seconds kCloseWait{30};
  bool overwrite = false;
  // Written in order before the save the close waits for.
  SubmitHistory();
  while (true) {
    BuiltSave save = BuildFor(1);
    save.overwrite_changed = overwrite;
    std::string file = save.file;
    WriteResult result = writer_->SubmitAndWait(std::move(save), kCloseWait);
    if (result) {
      const std::string kept = guard_->TakeKeptAside(GamePath(game_.folder, file));
      if (!kept.empty()) dialogs_.Inform(KeptAsideMessage(file, kept));
      return true;
    }
    if (ChangedOnDisk(result)) {
      overwrite = dialogs_.Ask(ChangedFileQuestion(file));
      const std::string told = ChooseForChangedFile(1, file, overwrite);
      if (!told.empty()) dialogs_.Inform(told);
      continue;
    }
    if (!dialogs_.Ask(CloseSaveQuestion(file, result.reason))) return false;
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The text first, so that the pages place their controls for it.
  const double text = TextScaleFor(size());
  if (text != text_scale_) {
    text_scale_ = text;
    ScaleFonts(this, text_scale_, battle_page_);
  }
  // The top strip grows with the text; the tab control takes the rest.
  auto grow = [text](int v) { return static_cast<int>(v * text); };
  const int strip = grow(27);
  tabs_->setGeometry(0, strip, width(), std::max(0, height() - strip));
  // The status strip and the panel spread with the window as the pages do.
  const double sx = std::max(1.0, width() / double(Page::kDesignSize.width()));
  const double sy = std::max(1.0, (height() - strip) / double(Page::kDesignSize.height()));
  auto spread = [sx](int x) { return static_cast<int>(x * sx); };
  save_button_->setGeometry(grow(4), grow(2), grow(56), grow(24));
  settings_button_->setGeometry(grow(60), grow(2), grow(56), grow(24));
  status_box_->setGeometry(0, grow(-6), spread(792), grow(35));
  copper_label_->setGeometry(spread(8), grow(8), grow(300), grow(25));
  diamond_label_->setGeometry(spread(408), grow(8), grow(300), grow(25));
  status_note_->setGeometry(spread(560), grow(8), grow(150), grow(25));
  save_note_->setGeometry(spread(712), grow(8), grow(78), grow(25));
  info_label_->setGeometry(spread(272), static_cast<int>(strip + 29 * sy), spread(200),
                           static_cast<int>(220 * sy));
}

void MainWindow::FitBackgroundSoon() {
  if (fit_pending_) return;
  fit_pending_ = true;
  // Once the resizing has stopped for a moment.
  QTimer::singleShot(150, this, [this] {
    fit_pending_ = false;
    if (background_.size() == size()) return;
    QImage fitted =
        CoverImage(LoadPicture(PicturesOf(game_), "背景.png", size(), PictureFit::kCover), size());
    if (!fitted.isNull()) background_.Set(std::move(fitted));
    update();
  });
}

void MainWindow::RestBackground() {
  // A battle under way paints again within moments: the picture rests once the
  // window does (the battle's last paint starts the timer again).
  if (game_.battle_running) return;
  if (!background_.Rest()) return;
  ReturnFreeHeapPages();  // the decoded rows sat among other blocks of the heap
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (background_.isNull()) {
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(236, 222, 190));
    g.setColorAt(1, QColor(196, 172, 128));
    painter.fillRect(rect(), g);
  } else if (background_.size() == size()) {
    const QRect part = event->rect() & rect();
    painter.drawImage(part.topLeft(), background_.Rows(part), part);
    background_rest_->start();
  } else {
    // Resized: stretched until the picture is fitted again.
    painter.drawImage(rect(), background_.Whole());
    background_rest_->start();
    FitBackgroundSoon();
  }
  if (!painted_) {
    painted_ = true;
    emit FirstPainted();
    QTimer::singleShot(0, this, &MainWindow::LoadLaterPictures);
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit Activated();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (debug_) debug_->PageShown(tabs_->currentIndex());
}

}  // namespace tolvarn
