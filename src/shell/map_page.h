// Page 0 "地图": the world and its locations, the play options, the boss-key
// letter and the player's counters.
#pragma once

#include "shell/page.h"

namespace tolvarn {

class MapPage : public Page {
  Q_OBJECT

 public:
  explicit MapPage(QWidget* parent = nullptr);

  QComboBox* world;          // 组合框1
  QListWidget* locations;    // 地图表
  QLabel* hint;              // 透明标签3
  QGroupBox* settings_box;   // 分组框2
  QCheckBox* auto_continue;  // 自动连续战斗
  QCheckBox* auto_pickup;    // 自动拾取装备
  QCheckBox* show_effects;   // 显示技能效果
  QLabel* boss_key_label;    // 透明标签9
  QComboBox* boss_key;       // 热键修改
  QGroupBox* player_box;     // 分组框3
  QLabel* counters;          // 透明标签7
};

}  // namespace tolvarn
