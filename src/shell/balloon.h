// The balloon tip: a small note that points at the control to use next.
#pragma once

#include <QLabel>

namespace tolvarn {

class Balloon : public QLabel {
  Q_OBJECT

 public:
  explicit Balloon(QWidget* window);
  // Shows text beside control: right of it where that covers no other
  // control the player may use next, else at another side, never over the
  // control itself unless the window has no room anywhere else.
  void ShowBeside(QWidget* control, const QString& text);
};

}  // namespace tolvarn
