// The rules' messages from the battle thread, shown by the window's thread.
// The battle waits for the answer as it would for a box of its own, but never
// past Abandon(): a window that closes must not wait on an open box.
#pragma once

#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "model/dialogs.h"

namespace tolvarn {

class BattleDialogs : public Dialogs {
 public:
  // Boxes are shown through window_dialogs on context's thread.
  BattleDialogs(QObject* context, Dialogs& window_dialogs);

  void Inform(const std::string& text) override;
  bool Ask(const std::string& text) override;
  std::optional<std::string> AskText(const std::string& prompt,
                                     const std::string& initial) override;

  // Every waiting call returns at once (a question answers "no") and later
  // calls show nothing, until Reset().
  void Abandon();
  void Reset();

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable answered;
    bool abandoned = false;
  };
  template <typename R, typename Fn>
  R Call(Fn&& fn, R fallback);

  QObject* context_;
  Dialogs& window_dialogs_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tolvarn
