// The balloon tip: a small note that points at the control to use next.
#pragma once

#include <QLabel>

namespace tolvarn {

class Balloon : public QLabel {
  Q_OBJECT

 public:
  explicit Balloon(QWidget* window);
  // Shows text just right of control's right edge, level with its top.
  void ShowBeside(QWidget* control, const QString& text);
};

}  // namespace tolvarn
