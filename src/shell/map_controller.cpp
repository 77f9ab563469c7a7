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
  EnterLocationAction enter(std::max(0, window_.map_page()->world->currentIndex()), line);
  if (window_.Perform(enter).changed) battle_.Begin();
}

}  // namespace tolvarn
