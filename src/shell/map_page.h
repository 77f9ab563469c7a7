// Page 0 "地图": the world and its locations, the play options, the boss-key
// letter and the player's counters.
#pragma once

#include <string>
#include <vector>

#include "shell/page.h"

namespace tolvarn {

class MapPage : public Page {
  Q_OBJECT

 public:
  explicit MapPage(QWidget* parent = nullptr);

  // The boss key's letter as the settings count it: 0 "A" … 25 "Z", -1 for
  // "无" (the list's first line, the key off).
  int BossKeyIndex() const;
  void SetBossKeyIndex(int index);
  // After the letter was registered (or not): the note under the list says
  // whether the key works.
  void ShowBossKeyState(bool registered);
  // The world's location lines; a world without any says so under the list.
  void ShowLocations(const std::vector<std::string>& lines);
  // Under the 自动战斗次数: PlayerInfoLines.
  void ShowPlayerLines(const std::vector<std::string>& lines);

  QComboBox* world;          // 组合框1
  QListWidget* locations;    // 地图表
  QLabel* hint;              // 透明标签3
  QLabel* empty_world;       // 空世界提示, inside the list
  QGroupBox* settings_box;   // 分组框2
  QCheckBox* auto_continue;  // 自动连续战斗
  QCheckBox* auto_pickup;    // 自动拾取装备
  QCheckBox* show_effects;   // 显示技能效果
  QLabel* boss_key_state;    // 老板键状态
  QLabel* boss_key_label;    // 透明标签9
  QComboBox* boss_key;       // 热键修改
  QGroupBox* player_box;     // 分组框3
  QLabel* counters;          // 透明标签7
  QLabel* player_lines;      // 玩家统计
  QGroupBox* location_box;   // 地点信息
  QLabel* location_info;     // 地点说明
};

inline constexpr const char* kLocationHint = "双击上方进入地图";
inline constexpr const char* kEmptyWorldHint = "该世界暂无地点";
inline constexpr const char* kChooseLocationNote = "单击左边的地点查看那里的敌人";
inline constexpr const char* kBossKeyOffNote = "老板键已关闭";
inline constexpr const char* kBossKeyFailedNote = "老板键不可用";

}  // namespace tolvarn
