#include "shell/game_timer.h"

#include <QApplication>
#include <QEvent>

namespace tolvarn {

GameTimer::GameTimer(QObject* parent, std::function<void()> due)
    : QObject(parent), due_(std::move(due)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &GameTimer::Fire);
}

void GameTimer::Start(int ms) {
  waiting_ = false;
  timer_.start(ms < 0 ? 0 : ms);
}

void GameTimer::Stop() {
  timer_.stop();
  waiting_ = false;
}

void GameTimer::Fire() {
  timer_.stop();
  QWidget* box = QApplication::activeModalWidget();
  if (!box) {
    waiting_ = false;
    due_();
    return;
  }
  waiting_ = true;
  if (box_ != box) {
    if (box_) box_->removeEventFilter(this);
    box_ = box;
    box->installEventFilter(this);
    connect(box, &QObject::destroyed, this, &GameTimer::BoxClosed, Qt::UniqueConnection);
  }
}

bool GameTimer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_ && event->type() == QEvent::Hide) BoxClosed();
  return false;
}

void GameTimer::BoxClosed() {
  if (box_) box_->removeEventFilter(this);
  box_ = nullptr;
  // Looked at again once the box's own event loop has gone: another box may
  // have opened meanwhile, and the one that closed may still be on the stack.
  QTimer::singleShot(0, this, [this] {
    if (waiting_) Fire();
  });
}

}  // namespace tolvarn
