// Page 4 "婚介所": two mercenaries of opposite sex and the marriage button.
#pragma once

#include "shell/page.h"

namespace tolvarn {

class AgencyPage : public Page {
  Q_OBJECT

 public:
  explicit AgencyPage(QWidget* parent = nullptr);

  QListWidget* left;         // 角色表1
  QListWidget* right;        // 角色表2
  QPushButton* switch_view;  // 切换显示1
  QPushButton* marry;        // 结婚生子
};

}  // namespace tolvarn
