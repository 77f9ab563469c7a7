#include "shell/balloon.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <vector>

namespace tolvarn {
namespace {

constexpr int kGap = 4;

qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// The controls of the window a player can use, as the window shows them now.
std::vector<QRect> UsableControls(QWidget* window, const QWidget* except) {
  std::vector<QRect> rects;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w == except || !w->isVisible()) continue;
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) &&
        !qobject_cast<QAbstractItemView*>(w))
      continue;
    rects.emplace_back(w->mapTo(window, QPoint(0, 0)), w->size());
  }
  return rects;
}

}  // namespace

Balloon::Balloon(QWidget* window) : QLabel(window) {
  setObjectName("气球提示框1");
  setStyleSheet(
      "QLabel#气球提示框1 { background: #fff6c8; color: #3a2a10; border: 1px solid #a8843c;"
      " border-radius: 6px; padding: 6px 10px; font-weight: bold; }");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void Balloon::ShowBeside(QWidget* control, const QString& text) {
  QWidget* window = parentWidget();
  if (!control || !window) return;
  setText(text);
  adjustSize();
  const QRect target(control->mapTo(window, QPoint(0, 0)), control->size());
  const QSize size = this->size();
  // Beside the target: right, left, below, above, each at a few places along
  // that side, in the order a reader looks.
  std::vector<QPoint> places;
  const int right = target.right() + 1 + kGap, left = target.left() - kGap - size.width();
  for (int x : {right, left}) {
    places.emplace_back(x, target.top());
    places.emplace_back(x, target.center().y() - size.height() / 2);
    places.emplace_back(x, target.bottom() + 1 - size.height());
  }
  const int below = target.bottom() + 1 + kGap, above = target.top() - kGap - size.height();
  for (int y : {below, above}) {
    places.emplace_back(target.left(), y);
    places.emplace_back(target.center().x() - size.width() / 2, y);
  }
  const std::vector<QRect> controls = UsableControls(window, control);
  const QRect inside = window->rect();
  QPoint best = places.front();
  qint64 best_cost = -1;
  for (QPoint p : places) {
    QRect at(p, size);
    // Kept inside the window; a place that cannot be is a poor one.
    at.moveLeft(std::clamp(at.left(), 0, std::max(0, inside.width() - size.width())));
    at.moveTop(std::clamp(at.top(), 0, std::max(0, inside.height() - size.height())));
    qint64 cost = 1000 * Area(at.intersected(target));
    for (const QRect& c : controls) cost += Area(at.intersected(c));
    if (best_cost < 0 || cost < best_cost) {
      best_cost = cost;
      best = at.topLeft();
    }
    if (cost == 0) break;
  }
  move(best);
  show();
  raise();
}

}  // namespace tolvarn
