#include "shell/map_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace tolvarn {

MapPage::MapPage(QWidget* parent) : Page(parent) {
  world = Place(MakeCombo(this, "组合框1", {"基础世界", "宝可梦世界"}), {10, 30, 150, 20});
  world->setCurrentIndex(0);
  locations = Place(MakeList(this, "地图表"), {10, 70, 150, 440});
  hint = Place(MakeLabel(this, "透明标签3", "双击上方进入地图"), {10, 509, 150, 20});

  settings_box = Place(MakeGroup(this, "分组框2", "游戏设置"), {160, 30, 168, 480});
  auto_continue = MakeCheck(settings_box, "自动连续战斗", "自动连续战斗");
  auto_continue->setGeometry(5, 20, 100, 40);
  auto_pickup = MakeCheck(settings_box, "自动拾取装备", "自动拾取装备");
  auto_pickup->setGeometry(5, 60, 100, 40);
  show_effects = MakeCheck(settings_box, "显示技能效果", "显示技能效果");
  show_effects->setGeometry(5, 100, 100, 40);
  boss_key_label = MakeLabel(settings_box, "透明标签9", "老板键：ALT+");
  boss_key_label->setGeometry(5, 448, 75, 24);  // room for the "+"
  boss_key_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  boss_key_label->setWordWrap(false);
  QStringList letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters << QString(QChar(c));
  boss_key = MakeCombo(settings_box, "热键修改", letters);
  boss_key->setGeometry(80, 450, 85, 20);

  player_box = Place(MakeGroup(this, "分组框3", "玩家信息"), {336, 37, 440, 472});
  counters = MakeLabel(player_box, "透明标签7", "自动战斗次数");
  counters->setGeometry(8, 16, 424, 448);
}

}  // namespace tolvarn
