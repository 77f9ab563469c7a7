// The game window: the status strip, the tab control with its pages, the fish,
// and everything that runs from start-up to closing.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "model/action.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/pacer.h"
#include "shell/background_cycle.h"
#include "shell/game_lock.h"
#include "shell/startup.h"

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
class MapPage;
class OtherPage;
class TavernPage;
class TutorialRunner;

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

  MainWindow(Game& game, Dialogs& dialogs, StartupInputs inputs, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up of the opened window, step by step. Shows the window before
  // the tutorial offer. False when a fatal message ended it (the window is
  // then closed and nothing was saved).
  bool Start();
  bool ready() const { return ready_; }
  bool ended_fatally() const { return fatal_; }

  // Runs one of the game's operations with the game locked (a message box it
  // opens lets go of the lock while open): op(Game&, Dialogs&).
  template <typename Op>
  decltype(auto) Operate(Op&& op) {
    GameLock lock(game_);
    return op(game_, dialogs_);
  }

  // Performs a player's action: check, the questions through the window's
  // boxes, apply; the apply's messages are shown after it.
  Outcome Perform(Action& action) {
    GameLock lock(game_);
    return tolvarn::Perform(game_, dialogs_, action);
  }

  Game& game() { return game_; }
  Dialogs& dialogs() { return dialogs_; }
  QTabWidget* tabs() const { return tabs_; }
  MapPage* map_page() const { return map_page_; }
  CharacterPage* character_page() const { return character_page_; }
  BattlePage* battle_page() const { return battle_page_; }
  TavernPage* tavern_page() const { return tavern_page_; }
  AgencyPage* agency_page() const { return agency_page_; }
  OtherPage* other_page() const { return other_page_; }
  DebugPages* debug_pages() const { return debug_; }
  QLabel* copper_label() const { return copper_label_; }    // 透明标签1
  QLabel* diamond_label() const { return diamond_label_; }  // 透明标签2
  QLabel* info_label() const { return info_label_; }        // 透明标签8
  FishPicture* fish() const { return fish_; }               // 彩蛋
  Balloon* balloon() const { return balloon_; }             // 气球提示框1
  BossKey* boss_key() const { return boss_key_; }

  // The displays fed from the tables.
  void RefreshMoney();
  void ShowAutoBattleCount();
  void RefreshLocationList();

  void ManualSave();
  void SaveSettings();
  void FishClicked();
  void ToggleVisible();  // the boss key
  // Waits for the manual saves under way.
  void JoinSaveThreads();
  // A whole turn of the background cycle, hooks and all, at once (for tests).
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
  bool EndFatally(const std::string& message);
  void PageChanged(int index);
  void ApplySettings();
  void ApplyPrivilegedMode();
  void CreateSprites();
  void StartUnpacking();
  void SizeToScreen();
  void StartThreads();
  void StopThreads();
  void OfferTutorial();
  void RememberBounds();

  Game& game_;
  Dialogs& dialogs_;
  StartupInputs inputs_;
  bool ready_ = false;
  bool fatal_ = false;
  bool closed_ = false;
  bool painted_ = false;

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
  QLabel* info_label_ = nullptr;
  FishPicture* fish_ = nullptr;
  Balloon* balloon_ = nullptr;
  BossKey* boss_key_ = nullptr;
  TutorialRunner* tutorial_ = nullptr;
  QPixmap background_;
  QPixmap fish_picture_;

  RealPacer cycle_pacer_;
  std::unique_ptr<BackgroundCycle> cycle_;
  std::vector<std::thread> save_threads_;
  std::thread unpack_thread_;
  // Read by the cycle's thread when it places the fish.
  std::atomic<int> window_width_{800}, window_height_{600}, fish_width_{80};
};

}  // namespace tolvarn
