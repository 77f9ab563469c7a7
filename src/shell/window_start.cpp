#include "shell/window_start.h"

#include <QTabWidget>

#include "shell/boss_key.h"
#include "shell/keyboard.h"
#include "shell/main_window.h"
#include "shell/map_page.h"
#include "shell/skin.h"
#include "shell/tutorial_runner.h"
#include "shell/window_pictures.h"
#include "world/tutorial.h"

namespace tolvarn {

bool WindowStart::Run(MainWindow& w) {
  Dialogs& dialogs = w.dialogs_;
  const StartupInputs& inputs = w.inputs_;
  // The game was opened before the window was built (startup.h): the data
  // files, the save with its version rules, the history, the new game's gift.
  // The history is the game's own file: a damaged one is told, never fatal.
  if (!inputs.history_notice.empty()) w.saves_->Tell(inputs.history_notice);
  // 1. A new game starts with 100 diamonds: the first look shows them.
  w.NoticeChanges();
  // 2.
  w.tabs()->setCurrentIndex(MainWindow::kMapPage);
  // 3. The boss key, with the letter the list shows now.
  MapPage* map = w.map_page();
  map->ShowBossKeyState(w.boss_key_->Register(map->BossKeyIndex()));
  // 4. to 6., and the load of 11.: OpenGame, before the window was built.
  // 7.
  w.SizeToScreen();
  // 8. The skin was put on when the window was built.
  if (!w.skin_applied_) {
    dialogs.Inform(std::string(kSkinErrorMessage));
    if (w.closed()) return false;
  }
  // 9. and 11. What the load has to tell, then whether the game may start.
  if (!inputs.save_notice.empty()) {
    dialogs.Inform(inputs.save_notice);
    if (w.closed()) return false;
  }
  if (!inputs.fatal.empty()) return w.EndFatally(inputs.fatal);
  // 10.
  w.pictures_->CreateSprites();
  if (inputs.privileged) w.pages_->SetPrivileged(true);
  w.ApplySettings();
  w.NoticeChanges();
  // 12. Unpacking writes a few hundred files; it runs beside the window, which
  // takes the pictures as soon as they are read.
  w.pictures_->StartUnpacking();
  // 13. The slot grids are filled when the character page is built.
  // 14.
  w.setWindowTitle(QString::fromStdString(WindowCaption(w.game_.client_version)));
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
