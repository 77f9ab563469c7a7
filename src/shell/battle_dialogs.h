// The rules' messages from the battle thread, shown by the window's thread.
// The battle waits for the answer as it would for a box of its own, but never
// past Abandon(): a window that closes must not wait on an open box.
#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "model/dialogs.h"

namespace tolvarn {

class BattleDialogs : public Dialogs {
 public:
  // Boxes are shown through window_dialogs on context's thread: a question
  // waiting there queues context's invokable wake_method, which is to call
  // Deliver.
  BattleDialogs(QObject* context, const char* wake_method, Dialogs& window_dialogs);

  void Inform(const std::string& text) override;
  bool Ask(const std::string& text) override;
  std::optional<std::string> AskText(const std::string& prompt,
                                     const std::string& initial) override;

  // On context's thread: shows what waits, in order.
  void Deliver();
  // Every waiting call returns at once (a question answers "no") and later
  // calls show nothing, until Reset().
  void Abandon();
  void Reset();

 private:
  struct Request {
    std::function<void(Dialogs&)> show;  // fills the reply
    bool done = false;
  };
  template <typename R, typename Fn>
  R Call(Fn&& fn, R fallback);

  QObject* context_;
  const char* wake_method_;
  Dialogs& window_dialogs_;
  std::mutex mutex_;
  std::condition_variable answered_;
  std::deque<std::shared_ptr<Request>> waiting_;
  bool abandoned_ = false;
};

}  // namespace tolvarn
