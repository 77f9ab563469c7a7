#include "shell/character_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "equipment/item_order.h"
#include "model/tables.h"
#include "world/roster_order.h"

namespace tolvarn {
namespace {

QStringList Captions(const auto& texts) {
  QStringList list;
  for (std::string_view t : texts) list << QString::fromUtf8(t.data(), qsizetype(t.size()));
  return list;
}

}  // namespace

CharacterPage::CharacterPage(QWidget* parent) : Page(parent) {
  // Each list has a strip of its own order and filter above it; the list
  // starts below the strip.
  characters = Place(MakeList(this, "角色表"), {10, 54, 256, 465});
  roster_sort =
      Place(MakeCombo(this, "角色排序", Captions(kRosterSortCaptions)), {10, 30, 84, 22}, kLine);
  roster_class = Place(MakeCombo(this, "角色职业筛选", {QString::fromUtf8(kAllClassesCaption)}),
                       {96, 30, 84, 22}, kLine);
  roster_filter = new QLineEdit(this);
  roster_filter->setObjectName("角色名称筛选");
  roster_filter->setPlaceholderText("名称筛选");
  roster_filter->setClearButtonEnabled(true);
  Place(roster_filter, {182, 30, 84, 22}, kLine);
  for (QComboBox* c : {roster_sort, roster_class}) c->setCurrentIndex(0);
  roster_sort->setToolTip("角色表的排列顺序");
  roster_class->setToolTip("只列出这个职业的角色");
  roster_filter->setToolTip("只列出名称或职业含有这些字的角色");
  // The two-line hints get the height two lines need.
  characters_hint = Place(MakeLabel(this, "透明标签13", "单击查看角色信息\n选中角色右击解雇"),
                          {10, 520, 150, 32}, kLine);

  // Three columns of three places; the right-hand column is the line that
  // faces the enemy.
  formation = Place(MakeGroup(this, "阵型", "阵型"), {265, 374, 170, 195});
  const char* lines[3][2] = {{"阵型后排", "后排"}, {"阵型中排", "中排"}, {"阵型前排", "前排"}};
  for (int column = 0; column < 3; ++column) {
    QLabel* l = MakeLabel(formation, lines[column][0], lines[column][1]);
    l->setAlignment(Qt::AlignCenter);
    line_labels[static_cast<std::size_t>(column)] = Place(l, {10 + 50 * column, 15, 50, 16});
  }
  for (int n = 1; n <= 9; ++n) {
    WrapButton* b = MakeWrapButton(formation, QString("参战%1").arg(n), "参战");
    // A long name ends in "…"; its tooltip names it in full.
    b->SetElideLines(true);
    int column = (n - 1) / 3, row = (n - 1) % 3;
    team_slots[static_cast<std::size_t>(n - 1)] =
        Place(b, {10 + 50 * column, 31 + 50 * row, 50, 50});
  }

  switch_view =
      Place(MakeButton(this, "切换显示", "人物属性(点击切换)"), {265, 253, 168, 32}, kButton);
  rename = Place(MakeButton(this, "更改名称", "更改名称"), {265, 285, 168, 32}, kButton);
  unequip = Place(MakeButton(this, "卸下装备", "卸下装备"), {264, 317, 168, 32}, kButton);
  reset_points = Place(MakeButton(this, "洗点", "洗点"), {264, 348, 168, 32}, kButton);
  // The formation box covers the lower end of the button column, so these
  // three stand in the free strip to its right, one above the other.
  enhance = Place(MakeWrapButton(this, "强化装备", "强化选中装备"), {437, 376, 82, 52}, kButton);
  switch_picture =
      Place(MakeWrapButton(this, "切换战斗图片", "切换战斗图片"), {437, 431, 82, 52}, kButton);
  toggle_roster = Place(MakeWrapButton(this, "查看仓库角色", "查看仓库角色(点击切换)"),
                        {437, 486, 82, 60}, kButton);

  // Level with the panel's lines, whatever the page's size.
  plus_column = Place(MakeLabel(this, "透明标签12", ""), {425, 32, 100, 220});
  SetDesignFont(plus_column, 16, true);
  QStringList plus;
  for (int i = 0; i < 10; ++i) plus << "+";
  plus_column->setText(plus.join('\n'));

  grid_player = Place(MakeSlotGrid(this, "表格图"), {434, 381, 154, 154}, Growth{1.0, 1.0});
  grid_enemy = Place(MakeSlotGrid(this, "表格图1"), {588, 381, 154, 154}, Growth{1.0, 1.0});

  items = Place(MakeList(this, "装备表"), {520, 53, 256, 465});
  item_sort =
      Place(MakeCombo(this, "装备排序", Captions(kItemSortCaptions)), {520, 29, 127, 22}, kLine);
  QStringList slot_names = {QString::fromUtf8(kAllSlotsCaption)};
  slot_names << Captions(kSlotColumns);
  item_slot = Place(MakeCombo(this, "装备部位筛选", slot_names), {649, 29, 127, 22}, kLine);
  for (QComboBox* c : {item_sort, item_slot}) c->setCurrentIndex(0);
  item_sort->setToolTip("装备表的排列顺序");
  item_slot->setToolTip("只列出这个部位的装备");
  items_hint =
      Place(MakeLabel(this, "透明标签14", "选中查看装备信息;选中后右击使用装备;\n双击丢弃装备"),
            {528, 520, 248, 32}, kLine);
  // The formation's title stays readable over the end of the button above it.
  formation->raise();
  for (QPushButton* b : team_slots) b->setToolTip("参战");
  // The debug grids of privileged mode stay beneath the buttons the player uses.
  for (QPushButton* b : {enhance, switch_picture, toggle_roster}) b->raise();
}

}  // namespace tolvarn
