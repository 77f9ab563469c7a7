/*
 * Fills the map page from the game's tables and turns a chosen line into a battle. Changing the
 * world refills the location list and then the description; the window's change signals and a
 * return to the map tab lead to the same Show methods. These keep no copy of the game and read the
 * tables again on each call, so a repeated call is harmless. A double-click and the list's keys
 * both end in EnterLocation, which lets the window perform the action before the battle controller
 * begins.
 */
#include "shell/map_controller.h"

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <algorithm>

#include "economy/diamonds.h"
#include "model/text.h"
#include "shell/battle_controller.h"
#include "shell/keyboard.h"
#include "shell/list_selection.h"
#include "shell/main_window.h"
#include "shell/map_page.h"
#include "world/location_monsters.h"
#include "world/map.h"
#include "world/team.h"

namespace tolvarn {
namespace {

// Joins comma-separated names with "、" and passes over empty ones: "a,,b" becomes "a、b", and an
// empty text stays empty.
std::string Listed(std::string_view names) {
  std::string out;
  for (const std::string& name : Split(std::string(names), ",")) {
    if (name.empty()) continue;
    if (!out.empty()) out += "、";
    out += name;
  }
  return out;
}

// What the player meets at a location before choosing to go there.
QString LocationDescription(const Game& game, int location) {
  // A location without a monster entry gets the same prompt as no choice at all, so the lines
  // below may use the pointer freely.
  const LocationMonsters* monsters = MonstersAt(game, location);
  if (!monsters) return QString::fromUtf8(kChooseLocationNote);
  const EnemyRanges ranges = EnemyRangesAt(location);
  const EnemyCountBounds bounds = EnemyBoundsAt(game, location);
  // Locations 10, 20 and so on carry the boss mark. Bounds of 2 and 4 read "2-4", while 3 and 3
  // read just "3".
  std::vector<std::string> lines = {
      "地点" + Str(location) + (location % 10 == 0 ? "（首领）" : ""),
      "敌人等级:" + Str(ranges.level_low) + "-" + Str(ranges.level_high),
      "敌人数量:" + Str(bounds.min) + (bounds.max > bounds.min ? "-" + Str(bounds.max) : ""),
      "前排:" + Listed(monsters->front),
      "中排:" + Listed(monsters->middle),
      "后排:" + Listed(monsters->back),
      "",
      "双击地点进入战斗",
  };
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  return text.join('\n');
}

}  // namespace

// The window is the QObject parent and deletes the controller with itself; the connections take
// this as context and end with it.
MapController::MapController(MainWindow& window, BattleController& battle)
    : QObject(&window), window_(window), battle_(battle) {
  QListWidget* list = window.map_page()->locations;
  // The list first: the description reads the line the list has then.
  connect(window.map_page()->world, &QComboBox::currentIndexChanged, this,
          &MapController::ShowLocations);
  connect(list, &QListWidget::itemDoubleClicked, this,
          [this, list](QListWidgetItem* item) { EnterLocation(list->row(item)); });
  new ListKeys(list, [this, list] { EnterLocation(SelectedLine(list)); });
  connect(list, &QListWidget::currentRowChanged, this, &MapController::DescribeLocation);
  // The same line number means another location in another world, so the description is made anew
  // from the current row.
  connect(window.map_page()->world, &QComboBox::currentIndexChanged, this,
          [this] { DescribeLocation(window_.map_page()->locations->currentRow()); });
  // The index is that of the page just shown; changes to other tabs are ignored.
  connect(window.tabs(), &QTabWidget::currentChanged, this, [this](int index) {
    if (index != MainWindow::kMapPage) return;
    ShowLocations();
    ShowAutoBattles();
    ShowPlayerLines();
  });
  connect(&window, &MainWindow::LocationsChanged, this, &MapController::ShowLocations);
  connect(&window, &MainWindow::AutoBattlesChanged, this, &MapController::ShowAutoBattles);
  // The player's lines count the story, the team, the characters and the items.
  for (auto signal : {&MainWindow::LocationsChanged, &MainWindow::RosterChanged,
                      &MainWindow::TeamChanged, &MainWindow::ItemsChanged})
    connect(&window, signal, this, &MapController::ShowPlayerLines);
}

// A combo box without a choice has index -1, which is read here as the first world.
void MapController::ShowLocations() {
  MapPage* page = window_.map_page();
  const int world = std::max(0, page->world->currentIndex());
  page->ShowLocations(LocationListLines(window_.game(), world));
}

void MapController::ShowAutoBattles() {
  window_.map_page()->counters->setText(QString::fromStdString(AutoBattleLabel(window_.game())));
}

void MapController::ShowPlayerLines() {
  window_.map_page()->ShowPlayerLines(PlayerInfoLines(window_.game()));
}

// Qt reports row -1 when the list has no current line. With three lines shown, only 0 to 2 reach
// LocationOf; -1 and 3 give the prompt.
void MapController::DescribeLocation(int line) {
  MapPage* page = window_.map_page();
  const int world = std::max(0, page->world->currentIndex());
  page->location_info->setText(line < 0 || line >= page->locations->count()
                                   ? QString::fromUtf8(kChooseLocationNote)
                                   : LocationDescription(window_.game(), LocationOf(world, line)));
}

// The line goes unchecked into the action, -1 included. Perform has already told the pages of the
// change when it returns, so Begin runs after they are refreshed, and only if the action changed
// something.
void MapController::EnterLocation(int line) {
  EnterLocationAction enter(std::max(0, window_.map_page()->world->currentIndex()), line);
  if (window_.Perform(enter).changed) battle_.Begin();
}

}  // namespace tolvarn
