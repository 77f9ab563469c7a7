// Steps the tutorial on the window's thread: a pass at once, then one every
// 500 ms (a GameTimer, so never while a box is open) until the tutorial says
// it is over. Here the tutorial's places become tabs and its targets the
// controls the balloon points at.
#pragma once

#include <QObject>

#include "world/tutorial.h"

namespace tolvarn {

class GameTimer;
class MainWindow;

class TutorialRunner : public QObject {
  Q_OBJECT

 public:
  explicit TutorialRunner(MainWindow* window);

  void Start();
  void Stop();
  bool running() const { return running_; }
  GameTimer* timer() const { return timer_; }

  // One pass (what the timer does when due).
  void Pass();

  // The tab of a place, -1 for none; the object name of a target, "" for none.
  static int PageOf(TutorialPlace place);
  static const char* ControlOf(TutorialTarget target);

 private:
  TutorialView View() const;
  void Show(const TutorialStep& step);

  MainWindow* window_;
  GameTimer* timer_;
  bool running_ = false;
};

}  // namespace tolvarn
