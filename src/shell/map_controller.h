// The map page at work: the location list of the world chosen (a
// double-click chooses the location and starts a battle there, or says why
// none can start), the automatic battles left and the player's lines, shown
// again whenever the window tells of a change they show.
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
  // 地图表: the locations open in the world chosen.
  void ShowLocations();
  // 透明标签7: the automatic battles left.
  void ShowAutoBattles();
  // 玩家统计: the story, the team and the counts of characters and items.
  void ShowPlayerLines();

 private:
  MainWindow& window_;
  BattleController& battle_;
};

}  // namespace tolvarn
