#include "shell/map_controller.h"

#include <QComboBox>
#include <QListWidget>
#include <algorithm>

#include "shell/battle_controller.h"
#include "shell/main_window.h"
#include "shell/map_page.h"
#include "world/map.h"

namespace tolvarn {

MapController::MapController(MainWindow& window, BattleController& battle)
    : QObject(&window), window_(window), battle_(battle) {
  QListWidget* list = window.map_page()->locations;
  connect(list, &QListWidget::itemDoubleClicked, this,
          [this, list](QListWidgetItem* item) { EnterLocation(list->row(item)); });
}

void MapController::EnterLocation(int line) {
  // One battle at a time: the location of a running one stays as it is.
  if (line < 0 || window_.game().battle_running.load()) return;
  int world = std::max(0, window_.map_page()->world->currentIndex());
  StartResult start = ([world, line](Game& g, Dialogs&) {
    ChooseLocation(g, world, line);
    return StartBattle(g);
  })(window_.game(), window_.dialogs());
  // The refusal is shown once the game is no longer locked.
  if (!start.refusal.empty()) window_.dialogs().Inform(start.refusal);
  if (start.started) battle_.Begin();
}

}  // namespace tolvarn
