#include "shell/window_start.h"

#include <QTabWidget>

#include "data_totals.h"
#include "persistence/data_files.h"
#include "persistence/save.h"
#include "shell/boss_key.h"
#include "shell/keyboard.h"
#include "shell/main_window.h"
#include "shell/map_page.h"
#include "shell/skin.h"
#include "shell/tutorial_runner.h"
#include "shell/window_pictures.h"
#include "world/new_game.h"
#include "world/tutorial.h"

namespace tolvarn {

bool WindowStart::Run(MainWindow& w) {
  Game& game = w.game_;
  Dialogs& dialogs = w.dialogs_;
  StartupInputs& inputs = w.inputs_;
  // The history is the game's own file: a damaged one is told, never fatal.
  // It comes first, so that it counts the new game's diamonds.
  game.history = std::move(inputs.history.history);
  if (!inputs.history.notice.empty()) w.saves_->Tell(inputs.history.notice);
  // 1. A new game starts with 100 diamonds.
  if (inputs.pending.text.empty()) StartNewGame(game);
  w.NoticeChanges();
  // 2.
  w.tabs()->setCurrentIndex(MainWindow::kMapPage);
  // 3. The boss key, with the letter the list shows now.
  MapPage* map = w.map_page();
  map->ShowBossKeyState(w.boss_key_->Register(map->BossKeyIndex()));
  // 4.
  game.battle_tick_delay = kBattleTickDelayMs;
  game.drop_chance = kDropChancePercent;
  // 5. Read once: the check of step 9 is known from the same reading.
  const bool data_intact = LoadIntactDataCompendium(game);
  // 6.
  game.client_version = kClientVersion;
  // 7.
  w.SizeToScreen();
  // 8. The skin was put on when the window was built.
  if (!w.skin_applied_) {
    dialogs.Inform(std::string(kSkinErrorMessage));
    if (w.closed()) return false;
  }
  // 9.
  if (DataFilesTotal(game.ReadOnlyFolder()) != ExpectedDataTotal() || !data_intact) {
    return w.EndFatally(std::string(kDataErrorMessage));
  }
  // 10.
  w.pictures_->CreateSprites();
  // 11.
  if (!inputs.pending.notice.empty()) {
    dialogs.Inform(inputs.pending.notice);
    if (w.closed()) return false;
  }
  LoadResult loaded = LoadGame(game, inputs.pending.text);
  if (loaded.too_new) return w.EndFatally(std::string(kTooNewMessage));
  if (loaded.privileged) w.pages_->SetPrivileged(true);
  w.ApplySettings();
  w.NoticeChanges();
  // 12. Unpacking writes a few hundred files; it runs beside the window, which
  // takes the pictures as soon as they are read.
  w.pictures_->StartUnpacking();
  // 13. The slot grids are filled when the character page is built.
  // 14.
  w.setWindowTitle(QString::fromStdString(WindowCaption(game.client_version)));
  // 15.
  w.StartCycle();
  w.ready_ = true;
  w.show();
  FocusPage(map);  // the keys start in the location list
  // 16.
  OfferTutorial(w);
  return !w.closed();
}

void WindowStart::OfferTutorial(MainWindow& w) {
  Game& game = w.game_;
  Dialogs& dialogs = w.dialogs_;
  if (InfoInt(game.info, kInfoTutorial) >= kTutorialDoneStage) return;
  if (dialogs.Ask(std::string(kTutorialOffer))) {
    if (w.closed()) return;
    dialogs.Inform(std::string(kTutorialStartMessage));
    if (!w.closed()) w.tutorial_->Start();
  } else {
    SetInfoInt(game.info, kInfoTutorial, kTutorialDoneStage);
  }
}

}  // namespace tolvarn
