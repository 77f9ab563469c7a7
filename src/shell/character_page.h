// Page 1 "角色/装备": the mercenaries, their panel buttons, the formation and
// the items.
#pragma once

#include <array>

#include "shell/page.h"

class QComboBox;
class QLineEdit;

namespace tolvarn {

class CharacterPage : public Page {
  Q_OBJECT

 public:
  explicit CharacterPage(QWidget* parent = nullptr);

  QListWidget* characters;                   // 角色表
  QComboBox* roster_sort;                    // 角色排序
  QComboBox* roster_class;                   // 角色职业筛选
  QLineEdit* roster_filter;                  // 角色名称筛选
  QLabel* characters_hint;                   // 透明标签13
  QPushButton* switch_view;                  // 切换显示
  QPushButton* rename;                       // 更改名称
  QPushButton* unequip;                      // 卸下装备
  QPushButton* reset_points;                 // 洗点
  QPushButton* enhance;                      // 强化装备
  QPushButton* switch_picture;               // 切换战斗图片
  QPushButton* toggle_roster;                // 查看仓库角色
  QLabel* plus_column;                       // 透明标签12
  QGroupBox* formation;                      // 阵型
  std::array<QPushButton*, 9> team_slots{};  // 参战1..参战9
  std::array<QLabel*, 3> line_labels{};      // 阵型后排, 阵型中排, 阵型前排
  QTableWidget* grid_player;                 // 表格图
  QTableWidget* grid_enemy;                  // 表格图1
  QListWidget* items;                        // 装备表
  QComboBox* item_sort;                      // 装备排序
  QComboBox* item_slot;                      // 装备部位筛选
  QLabel* items_hint;                        // 透明标签14
};

}  // namespace tolvarn
