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
  // 地点说明: the enemies of the location on that line of 地图表.
  void DescribeLocation(int line);

 private:
  MainWindow& window_;
  BattleController& battle_;
};

}  // namespace tolvarn
