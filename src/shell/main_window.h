// The game window: the status strip, the tab control with its pages, the fish,
// and everything that runs from start-up to closing.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "model/action.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "persistence/save.h"
#include "persistence/save_guard.h"
#include "persistence/save_writer.h"
#include "shell/performance/window_picture.h"
#include "shell/save_reports.h"
#include "shell/startup.h"
#include "world/background_cycle.h"

class QGroupBox;
class QPushButton;
class QTabWidget;
class QTimer;

namespace tolvarn {

class AgencyPage;
class Balloon;
class BattlePage;
class BossKey;
class CharacterPage;
class DebugPages;
class GameTimer;
class MapPage;
class OtherPage;
class TavernPage;
class TutorialRunner;
class WindowGeometry;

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
    kFirstHiddenPage = 6,
    kPageCount = 10,
  };

  // The window as designed, and the smallest it may be made where the screen
  // has the room.
  static constexpr QSize kDesignWindowSize{800, 600};

  MainWindow(Game& game, Dialogs& dialogs, StartupInputs inputs, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up of the opened window, step by step. Shows the window before
  // the tutorial offer. False when a fatal message ended it (the window is
  // then closed and nothing was saved).
  bool Start();
  bool ready() const { return ready_; }
  bool ended_fatally() const { return fatal_; }

  // Performs a player's action: check, the questions through the window's
  // boxes, apply; the apply's messages are shown after it.
  Outcome Perform(Action& action) { return tolvarn::Perform(game_, dialogs_, action); }

  Game& game() { return game_; }
  Dialogs& dialogs() { return dialogs_; }
  QTabWidget* tabs() const { return tabs_; }
  // The map, battle and other pages are built with the window (the battle page
  // joins it when first shown); the character, tavern, agency and hidden pages
  // when first shown or asked for here.
  MapPage* map_page() const { return map_page_; }
  CharacterPage* character_page();
  BattlePage* battle_page() const { return battle_page_; }
  TavernPage* tavern_page();
  AgencyPage* agency_page();
  OtherPage* other_page() const { return other_page_; }
  DebugPages* debug_pages();
  QLabel* copper_label() const { return copper_label_; }    // 透明标签1
  QLabel* diamond_label() const { return diamond_label_; }  // 透明标签2
  QLabel* info_label() const { return info_label_; }        // 透明标签8
  FishPicture* fish() const { return fish_; }               // 彩蛋
  Balloon* balloon() const { return balloon_; }             // 气球提示框1
  QLabel* save_note() const { return save_note_; }          // 存档提示
  QLabel* status_note() const { return status_note_; }      // 状态提示
  BossKey* boss_key() const { return boss_key_; }
  // The timer that steps the background cycle (tests drive it by Fire()).
  GameTimer* cycle_timer() const { return cycle_timer_; }
  // The unpacking has ended and the window has what the archive gave.
  bool pictures_ready() const { return pictures_ready_; }

  // The displays fed from the tables.
  void RefreshMoney();
  void ShowAutoBattleCount();
  void RefreshLocationList();

  // A short note in the status strip ("已保存", "已雇佣 …") that goes by
  // itself after kNoteMs; it never asks anything of the player.
  static constexpr int kNoteMs = 4000;
  // The window's picture is let go (only its packed bands stay) once the
  // window has not painted for this long.
  static constexpr int kBackgroundRestMs = 1000;
  void Note(const QString& text);

  void ManualSave();    // 手动保存: the save and the manual copy
  void SaveSettings();  // 保存设置
  // Builds a save of the mode from the tables now and hands it to the writer;
  // its outcome comes back to SaveWritten. asked: the player pressed for it.
  void SaveInBackground(int mode, bool asked = false);
  // The outcome of a save (or of the settings), on the window's thread: a
  // failure is told (see SaveReports), the status note follows.
  // mode: the save's mode, 0 for the settings. A save refused because its
  // file changed on disk puts the question of that file to the player (once
  // no other box is open).
  void SaveWritten(const std::string& file, const WriteResult& result, bool asked, int mode = 0);
  // Waits (bounded) until the writer has written what it was handed.
  bool WaitForSaves(std::chrono::milliseconds timeout = std::chrono::seconds(30));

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

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void ConnectControls();
  // Builds the page of tab index with its controllers, once; called before
  // the tab control shows the page.
  void BuildPage(int index);
  template <typename P>
  P* Adopt(int index, P* page);
  void LoadLaterPictures();
  void FitBackgroundSoon();  // the window's picture to the window's new size
  void RestBackground();     // a while after the last paint: only the packed picture stays
  bool EndFatally(const std::string& message);
  void PageChanged(int index);
  void ApplySettings();
  void ApplyPrivilegedMode();
  void CreateSprites();
  void StartReadingBackground();
  void DeliverPictures(QImage background);  // from a worker; null: none new
  void StartUnpacking();
  QSize ScreenFitSize() const;
  void SizeToScreen();
  void StartCycle();
  void StepCycle();
  void StopTimers();
  void Tell(const std::string& message);  // a box, once no other box is open
  void ShowTold();
  void ShowSaveNote();
  bool SaveOnClose();  // false when the player chose to quit without saving
  // Hands the battle history's two files to the writer.
  void SubmitHistory();
  // The save of a mode, to the file of its own the player chose for it when
  // they kept a changed file (redirected_).
  BuiltSave BuildFor(int mode) const;
  // The changed-on-disk question of each mode waiting in changed_modes_.
  void AskAboutChangedFiles();
  // The player's answer for a changed file: true overwrites it (it is kept
  // aside first), false keeps it and sends this mode's saves to a file of
  // their own from now on. The words to tell the player, or "".
  std::string ChooseForChangedFile(int mode, const std::string& file, bool overwrite);
  void OfferTutorial();

  Game& game_;
  Dialogs& dialogs_;
  StartupInputs inputs_;
  bool ready_ = false;
  bool fatal_ = false;
  bool closed_ = false;
  bool painted_ = false;
  bool skin_applied_ = false;
  bool privileged_ = false;
  bool pictures_ready_ = false;  // the cache holds what the archive gave
  bool battle_background_loaded_ = false;
  bool fit_pending_ = false;
  double text_scale_ = 0;  // the window's text over the design's (TextScaleFor); 0: none yet

  QGroupBox* status_box_ = nullptr;
  QLabel* copper_label_ = nullptr;
  QLabel* diamond_label_ = nullptr;
  QPushButton* save_button_ = nullptr;
  QPushButton* settings_button_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  MapPage* map_page_ = nullptr;
  CharacterPage* character_page_ = nullptr;
  BattlePage* battle_page_ = nullptr;
  TavernPage* tavern_page_ = nullptr;
  AgencyPage* agency_page_ = nullptr;
  OtherPage* other_page_ = nullptr;
  DebugPages* debug_ = nullptr;
  // What each tab holds: the page itself, or for a page built on first use an
  // empty holder it is put into then.
  std::array<QWidget*, kPageCount> holders_{};
  QLabel* info_label_ = nullptr;
  FishPicture* fish_ = nullptr;
  Balloon* balloon_ = nullptr;
  QLabel* save_note_ = nullptr;
  QLabel* status_note_ = nullptr;
  GameTimer* note_timer_ = nullptr;
  BossKey* boss_key_ = nullptr;
  TutorialRunner* tutorial_ = nullptr;
  WindowGeometry* geometry_ = nullptr;  // where the window opens; kept at closing
  WindowPicture background_;            // fitted to the window (CoverImage), the one copy held
  QTimer* background_rest_ = nullptr;
  QPixmap fish_picture_;

  std::unique_ptr<BackgroundCycle> cycle_;
  GameTimer* cycle_timer_ = nullptr;
  // The one worker that writes the saves (results come back as queued calls).
  std::unique_ptr<SaveWriter> writer_;
  SaveReports save_reports_;
  std::shared_ptr<SaveGuard> guard_;
  std::map<int, std::string> redirected_;  // mode -> the file its saves go to instead
  std::set<int> changed_modes_;            // modes whose file changed, the question pending
  GameTimer* changed_timer_ = nullptr;
  std::deque<std::string> told_;  // messages waiting for the open box to close
  GameTimer* tell_timer_ = nullptr;
  std::thread picture_thread_;  // decodes the window's picture while it is built
  std::atomic<bool> background_read_{false};
  std::thread unpack_thread_;
  std::atomic<bool> unpack_stop_{false};
};

}  // namespace tolvarn
