// Page 5 "其他": the daily sign-in, the release notes, and the saves a player
// carries (导出存档, 导入存档).
#pragma once

#include "shell/page.h"

namespace tolvarn {

class OtherPage : public Page {
  Q_OBJECT

 public:
  explicit OtherPage(QWidget* parent = nullptr);

  QPushButton* sign_in;      // 签到
  QLabel* notes;             // 透明标签11
  QPushButton* export_save;  // 导出存档
  QPushButton* import_save;  // 导入存档
};

}  // namespace tolvarn
