// The map page's location list: a double-click chooses the location and
// starts a battle there, or says why none can start.
#pragma once

#include <QObject>

namespace tolvarn {

class BattleController;
class MainWindow;

class MapController : public QObject {
  Q_OBJECT

 public:
  MapController(MainWindow& window, BattleController& battle);

  // The line of 地图表 that was double-clicked.
  void EnterLocation(int line);

 private:
  MainWindow& window_;
  BattleController& battle_;
};

}  // namespace tolvarn
