// Page 5 "其他": the daily sign-in and the release notes.
#pragma once

#include "shell/page.h"

namespace tolvarn {

class OtherPage : public Page {
  Q_OBJECT

 public:
  explicit OtherPage(QWidget* parent = nullptr);

  QPushButton* sign_in;  // 签到
  QLabel* notes;         // 透明标签11
};

}  // namespace tolvarn
