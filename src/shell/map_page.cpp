#include "shell/map_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

namespace tolvarn {

MapPage::MapPage(QWidget* parent) : Page(parent) {
  world = Place(MakeCombo(this, "组合框1", {"基础世界", "宝可梦世界"}), {10, 30, 150, 20}, kLine);
  world->setCurrentIndex(0);
  locations = Place(MakeList(this, "地图表"), {10, 70, 150, 440});
  hint = Place(MakeLabel(this, "透明标签3", kLocationHint), {10, 509, 150, 20}, kLine);
  // Said inside the list too, where the player looks for the locations.
  empty_world = MakeLabel(locations->viewport(), "空世界提示", kEmptyWorldHint);
  empty_world->setGeometry(4, 4, 400, 20);
  empty_world->setWordWrap(false);
  empty_world->setAttribute(Qt::WA_TransparentForMouseEvents);
  empty_world->hide();

  settings_box = Place(MakeGroup(this, "分组框2", "游戏设置"), {160, 30, 168, 480});
  auto_continue =
      Place(MakeCheck(settings_box, "自动连续战斗", "自动连续战斗"), {5, 20, 100, 40}, kLine);
  auto_pickup =
      Place(MakeCheck(settings_box, "自动拾取装备", "自动拾取装备"), {5, 60, 100, 40}, kLine);
  show_effects =
      Place(MakeCheck(settings_box, "显示技能效果", "显示技能效果"), {5, 100, 100, 40}, kLine);
  boss_key_state = Place(MakeLabel(settings_box, "老板键状态", ""), {5, 426, 160, 20}, kLine);
  boss_key_label = Place(MakeLabel(settings_box, "透明标签9", "老板键：ALT+"), {5, 448, 75, 24},
                         kLine);  // room for the "+"
  // Against the letter it names, however wide the box grows.
  boss_key_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  boss_key_label->setWordWrap(false);
  QStringList letters = {"无"};
  for (char c = 'A'; c <= 'Z'; ++c) letters << QString(QChar(c));
  boss_key = Place(MakeCombo(settings_box, "热键修改", letters), {80, 450, 85, 20}, kLine);
  SetBossKeyIndex(-1);

  // The box is as tall as its lines (the counters and a full team).
  player_box = Place(MakeGroup(this, "分组框3", "玩家信息"), {336, 30, 440, 196});
  counters = Place(MakeLabel(player_box, "透明标签7", "自动战斗次数"), {8, 18, 424, 18}, kLine);
  player_lines = Place(MakeLabel(player_box, "玩家统计", ""), {8, 36, 424, 154});
  // Under it, what waits at the location chosen in the list.
  location_box = Place(MakeGroup(this, "地点信息", "地点信息"), {336, 232, 440, 278});
  location_info =
      Place(MakeLabel(location_box, "地点说明", kChooseLocationNote), {8, 18, 424, 252});
}

int MapPage::BossKeyIndex() const { return std::max(-1, boss_key->currentIndex() - 1); }

void MapPage::SetBossKeyIndex(int index) {
  boss_key->setCurrentIndex(index >= 0 && index < 26 ? index + 1 : 0);
}

void MapPage::ShowBossKeyState(bool registered) {
  if (BossKeyIndex() < 0) {
    boss_key_state->setText(kBossKeyOffNote);
  } else if (!registered) {
    boss_key_state->setText(kBossKeyFailedNote);
  } else {
    boss_key_state->setText(QString("按ALT+%1隐藏或显示窗口").arg(boss_key->currentText()));
  }
}

void MapPage::ShowPlayerLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  player_lines->setText(text.join('\n'));
}

void MapPage::ShowLocations(const std::vector<std::string>& lines) {
  // The location chosen stays chosen (and described) across the refill: a
  // list without a current line would take its first one on the next focus,
  // and the description with it.
  const int kept = locations->currentRow();
  locations->clear();
  for (const std::string& line : lines) locations->addItem(QString::fromStdString(line));
  if (kept >= 0 && kept < locations->count()) locations->setCurrentRow(kept);
  hint->setText(lines.empty() ? kEmptyWorldHint : kLocationHint);
  empty_world->setVisible(lines.empty());
}

}  // namespace tolvarn
