#include "shell/balloon.h"

namespace tolvarn {

Balloon::Balloon(QWidget* window) : QLabel(window) {
  setObjectName("气球提示框1");
  setStyleSheet(
      "QLabel#气球提示框1 { background: #fff6c8; color: #3a2a10; border: 1px solid #a8843c;"
      " border-radius: 6px; padding: 6px 10px; font-weight: bold; }");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void Balloon::ShowBeside(QWidget* control, const QString& text) {
  if (!control || !parentWidget()) return;
  setText(text);
  adjustSize();
  QPoint corner = control->mapTo(parentWidget(), QPoint(control->width(), 0));
  int left = std::min(corner.x() + 4, parentWidget()->width() - width());
  move(std::max(0, left), corner.y());
  show();
  raise();
}

}  // namespace tolvarn
