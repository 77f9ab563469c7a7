// Runs the tutorial beside the window: its own thread makes a pass every
// 500 ms; what the window shows reaches it through a copy kept current by the
// window's thread, and what it shows goes back as queued calls, so the thread
// never waits for the window and stops at once when the game closes.
#pragma once

#include <QObject>
#include <mutex>
#include <thread>

#include "model/dialogs.h"
#include "model/game.h"
#include "model/pacer.h"
#include "world/tutorial.h"

namespace tolvarn {

class MainWindow;

class TutorialRunner : public QObject, public TutorialWindow {
  Q_OBJECT

 public:
  explicit TutorialRunner(MainWindow* window);
  ~TutorialRunner() override;

  void Start();
  void Stop();  // cancels the pauses and waits for the thread
  bool running() const { return thread_.joinable(); }

  TutorialView Observe() override;
  void Show(const TutorialStep& step) override;

 private:
  // Dialogs for the tutorial's thread: a message is passed to the window's
  // thread and shown there; the thread goes on at once.
  class QueuedDialogs : public Dialogs {
   public:
    explicit QueuedDialogs(TutorialRunner* runner) : runner_(runner) {}
    void Inform(const std::string& text) override;
    bool Ask(const std::string&) override { return false; }
    std::optional<std::string> AskText(const std::string&, const std::string&) override {
      return std::nullopt;
    }

   private:
    TutorialRunner* runner_;
  };

  void UpdateView();  // window's thread
  void ShowOnWindow(const TutorialStep& step);

  MainWindow* window_;
  QueuedDialogs dialogs_{this};
  RealPacer pacer_;
  std::mutex view_mutex_;
  TutorialView view_;
  std::thread thread_;
};

}  // namespace tolvarn
