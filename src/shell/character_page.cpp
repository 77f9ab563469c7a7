#include "shell/character_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace tolvarn {

CharacterPage::CharacterPage(QWidget* parent) : Page(parent) {
  characters = Place(MakeList(this, "角色表"), {10, 30, 256, 489});
  // The two-line hints get the height two lines need.
  characters_hint = Place(MakeLabel(this, "透明标签13", "单击查看角色信息\n选中角色右击解雇"),
                          {10, 520, 150, 32});

  formation = Place(MakeGroup(this, "阵型", "阵型"), {265, 374, 170, 175});
  for (int n = 1; n <= 9; ++n) {
    QPushButton* b = MakeButton(formation, QString("参战%1").arg(n), "参战");
    int column = (n - 1) / 3, row = (n - 1) % 3;
    b->setGeometry(10 + 50 * column, 15 + 50 * row, 50, 50);
    team_slots[n - 1] = b;
  }

  switch_view = Place(MakeButton(this, "切换显示", "人物属性(点击切换)"), {265, 253, 168, 32});
  rename = Place(MakeButton(this, "更改名称", "更改名称"), {265, 285, 168, 32});
  unequip = Place(MakeButton(this, "卸下装备", "卸下装备"), {264, 317, 168, 32});
  reset_points = Place(MakeButton(this, "洗点", "洗点"), {264, 348, 168, 32});
  // The formation box covers the lower end of the button column, so these
  // three stand in the free strip to its right, one above the other.
  enhance = Place(MakeWrapButton(this, "强化装备", "强化选中装备"), {437, 376, 82, 52});
  switch_picture = Place(MakeWrapButton(this, "切换战斗图片", "切换战斗图片"), {437, 431, 82, 52});
  toggle_roster =
      Place(MakeWrapButton(this, "查看仓库角色", "查看仓库角色(点击切换)"), {437, 486, 82, 60});

  plus_column = Place(MakeLabel(this, "透明标签12", ""), {425, 32, 100, 220});
  QFont bold = plus_column->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  plus_column->setFont(bold);
  QStringList plus;
  for (int i = 0; i < 10; ++i) plus << "+";
  plus_column->setText(plus.join('\n'));

  grid_player = Place(MakeSlotGrid(this, "表格图"), {434, 381, 154, 154});
  grid_enemy = Place(MakeSlotGrid(this, "表格图1"), {588, 381, 154, 154});

  items = Place(MakeList(this, "装备表"), {520, 29, 256, 489});
  items_hint =
      Place(MakeLabel(this, "透明标签14", "选中查看装备信息;选中后右击使用装备;\n双击丢弃装备"),
            {528, 520, 248, 32});
  // The formation's title stays readable over the end of the button above it.
  formation->raise();
  // The debug grids of privileged mode stay beneath the buttons the player uses.
  for (QPushButton* b : {enhance, switch_picture, toggle_roster}) b->raise();
}

}  // namespace tolvarn
