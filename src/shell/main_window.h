// The game window: the status strip, the tab control with its pages, the fish.
// It owns the pieces that do the work (page_tabs.h, window_start.h,
// save_cycle.h, window_pictures.h, window_close.h) and wires them, and after
// every change of the game it tells the pages what changed (NoticeChanges).
#pragma once

#include <QLabel>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "model/action.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "persistence/save.h"
#include "shell/change_watch.h"
#include "shell/page_tabs.h"
#include "shell/save_cycle.h"
#include "shell/startup.h"
#include "shell/status_strip.h"
#include "shell/window_close.h"
#include "world/background_cycle.h"

class QGroupBox;
class QPushButton;
class QTabWidget;

namespace tolvarn {

class AgencyPage;
class Balloon;
class BattlePage;
class BossKey;
class CharacterPage;
class DebugPages;
class GameTimer;
class InfoPanel;
class MapPage;
class OtherPage;
class TavernPage;
class TutorialRunner;
class WindowGeometry;
class WindowPictures;

// The fish: a picture that answers a left button press.
class FishPicture : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void Pressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  enum PageIndex : int {
    kMapPage = 0,
    kCharacterPage = 1,
    kBattlePage = 2,
    kTavernPage = 3,
    kAgencyPage = 4,
    kOtherPage = 5,
    kFirstHiddenPage = WindowPages::kFirstHiddenPage,
    kPageCount = WindowPages::kPageCount,
  };

  // The window as designed, and the smallest it may be made where the screen
  // has the room.
  static constexpr QSize kDesignWindowSize{800, 600};

  MainWindow(Game& game, Dialogs& dialogs, StartupInputs inputs, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up of the opened window, step by step (window_start.h). Shows
  // the window before the tutorial offer. False when a fatal message ended it
  // (the window is then closed and nothing was saved).
  bool Start();
  bool ready() const { return ready_; }
  bool ended_fatally() const { return fatal_; }
  bool closed() const { return close_.closed(); }
  bool painted() const { return painted_; }

  // Performs a player's action: check, the questions through the window's
  // boxes, apply; the apply's messages are shown after it. The pages then
  // hear what it changed.
  Outcome Perform(Action& action) {
    const Outcome outcome = tolvarn::Perform(game_, dialogs_, action);
    NoticeChanges();
    return outcome;
  }
  // Compares what the window shows with the tables and emits one signal for
  // each table and value that changed since it last looked (the first look
  // tells them all). Called after every change of the game the window makes
  // or hears of: an action, a battle's start and end, an import, the fish,
  // the tutorial.
  void NoticeChanges();

  Game& game() { return game_; }
  Dialogs& dialogs() { return dialogs_; }
  QTabWidget* tabs() const { return pages_->tabs(); }
  // The map, battle and other pages are built with the window (the battle page
  // joins it when first shown); the character, tavern, agency and hidden pages
  // when first shown or asked for here.
  MapPage* map_page() const { return pages_->map_page(); }
  CharacterPage* character_page() { return pages_->character_page(); }
  BattlePage* battle_page() const { return pages_->battle_page(); }
  TavernPage* tavern_page() { return pages_->tavern_page(); }
  AgencyPage* agency_page() { return pages_->agency_page(); }
  OtherPage* other_page() const { return pages_->other_page(); }
  DebugPages* debug_pages() { return pages_->debug_pages(); }
  QLabel* copper_label() const { return strip_->copper(); }     // 透明标签1
  QLabel* diamond_label() const { return strip_->diamonds(); }  // 透明标签2
  QLabel* info_label() const { return info_label_; }            // 透明标签8
  InfoPanel* info_panel() const { return info_panel_; }      // the text written into 透明标签8
  FishPicture* fish() const { return fish_; }                // 彩蛋
  Balloon* balloon() const { return balloon_; }              // 气球提示框1
  QLabel* save_note() const { return strip_->save_note(); }  // 存档提示
  QLabel* status_note() const { return strip_->status_note(); }  // 状态提示
  BossKey* boss_key() const { return boss_key_; }
  // The timer that steps the background cycle (tests drive it by Fire()).
  GameTimer* cycle_timer() const { return cycle_timer_; }
  // The unpacking has ended and the window has what the archive gave.
  bool pictures_ready() const;
  SaveCycle& saves() { return *saves_; }

  // A short note in the status strip ("已保存", "已雇佣 …") that goes by
  // itself after kNoteMs; it never asks anything of the player.
  static constexpr int kNoteMs = SaveCycle::kNoteMs;
  void Note(const QString& text) { saves_->Note(text); }

  void ManualSave() { saves_->ManualSave(); }  // 手动保存: the save and the manual copy
  void SaveSettings();                         // 保存设置
  // Builds a save of the mode from the tables now and hands it to the writer;
  // its outcome comes back to SaveWritten. asked: the player pressed for it.
  void SaveInBackground(int mode, bool asked = false) { saves_->SaveInBackground(mode, asked); }
  // The outcome of a save (or of the settings), on the window's thread: a
  // failure is told (see SaveReports), the status note follows.
  // mode: the save's mode, 0 for the settings. A save refused because its
  // file changed on disk puts the question of that file to the player (once
  // no other box is open).
  void SaveWritten(const std::string& file, const WriteResult& result, bool asked, int mode = 0) {
    saves_->SaveWritten(file, result, asked, mode);
  }
  // Waits (bounded) until the writer has written what it was handed.
  bool WaitForSaves(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    return saves_->WaitForSaves(timeout);
  }

  // An imported save has replaced the game's tables (save_transfer.h): the
  // window shows them as a start does (the pace and the hidden pages follow
  // the save) and saves the game at once.
  void ShowReplacedGame(const LoadResult& loaded);

  void FishClicked();
  void ToggleVisible();  // the boss key
  void ShowFish(const FishPlacement& placement);
  void HideFish();

 signals:
  void FirstPainted();
  void Activated();           // the window became active (the battle page redraws its slots)
  void BattleStateChanged();  // a battle began or ended: the pages look at the tables again
  // What NoticeChanges found changed, each at most once a look, in this order.
  void RosterChanged();       // the reserve (角色表)
  void TeamChanged();         // the battle team's positions (and a battle's units)
  void ItemsChanged();        // the item table
  void TavernChanged();       // the recruits of the tavern
  void MoneyChanged();        // copper or diamonds
  void AutoBattlesChanged();  // the automatic battles left
  void LocationsChanged();    // the story's progress: the locations open on the map
  // A save replaced the game that was shown (an import): what belonged to the
  // old game (the last battle's result, the sign-in's gate) goes with it.
  void GameReplaced();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class WindowStart;

  void BuildControls();
  void ConnectControls();
  bool EndFatally(const std::string& message);
  void ApplySettings();
  void ShowMoney();
  QSize ScreenFitSize() const;
  void SizeToScreen();
  void StartCycle();
  void StepCycle();
  void StopTimers();

  Game& game_;
  Dialogs& dialogs_;
  StartupInputs inputs_;
  bool ready_ = false;
  bool fatal_ = false;
  bool painted_ = false;
  bool skin_applied_ = false;
  double text_scale_ = 0;  // the window's text over the design's (TextScaleFor); 0: none yet
  std::optional<ShownStamps> shown_;  // what the pages were last told of; none: nothing yet

  std::unique_ptr<StatusStrip> strip_;
  WindowPages* pages_ = nullptr;
  QLabel* info_label_ = nullptr;
  InfoPanel* info_panel_ = nullptr;
  FishPicture* fish_ = nullptr;
  Balloon* balloon_ = nullptr;
  BossKey* boss_key_ = nullptr;
  TutorialRunner* tutorial_ = nullptr;
  WindowGeometry* geometry_ = nullptr;  // where the window opens; kept at closing
  WindowPictures* pictures_ = nullptr;
  SaveCycle* saves_ = nullptr;
  WindowClose close_;

  std::unique_ptr<BackgroundCycle> cycle_;
  GameTimer* cycle_timer_ = nullptr;
};

}  // namespace tolvarn
