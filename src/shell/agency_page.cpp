/*
 * Places two tall lists at the sides, with the view switch and the marriage button one above the
 * other in the gap between them.
 */
#include "shell/agency_page.h"

#include <QListWidget>
#include <QPushButton>

namespace tolvarn {

AgencyPage::AgencyPage(QWidget* parent) : Page(parent) {
  left = Place(MakeList(this, "角色表1"), {8, 32, 256, 489});
  right = Place(MakeList(this, "角色表2"), {528, 32, 256, 489});
  switch_view =
      Place(MakeButton(this, "切换显示1", "人物属性(点击切换)"), {304, 328, 168, 32}, kButton);
  marry = Place(MakeButton(this, "结婚生子", "结婚生子"), {304, 359, 168, 32}, kButton);
}

}  // namespace tolvarn
