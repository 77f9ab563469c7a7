// A timer of the game on the window's thread. It never runs while one of the
// game's boxes is open: a timer that comes due while a modal box is shown
// waits until the box has closed, then runs. Nothing then changes behind a
// question the player is reading, and nothing opens a second box over it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tolvarn {

class GameTimer : public QObject {
  Q_OBJECT

 public:
  GameTimer(QObject* parent, std::function<void()> due);

  // Comes due once, ms from now (replacing any earlier schedule).
  void Start(int ms);
  void Stop();
  // Scheduled, or due and waiting for a box to close.
  bool active() const { return timer_.isActive() || waiting_; }
  bool waiting_for_box() const { return waiting_; }
  int interval() const { return timer_.interval(); }

  // What the timer does when it comes due: runs at once, or, while a box is
  // open, once it has closed. Tests call it to drive the timer without a clock.
  void Fire();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BoxClosed();

  std::function<void()> due_;
  QTimer timer_;
  bool waiting_ = false;
  QPointer<QWidget> box_;
};

}  // namespace tolvarn
