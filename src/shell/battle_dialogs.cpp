#include "shell/battle_dialogs.h"

#include <QMetaObject>
#include <QThread>

namespace tolvarn {

BattleDialogs::BattleDialogs(QObject* context, Dialogs& window_dialogs)
    : context_(context), window_dialogs_(window_dialogs) {}

template <typename R, typename Fn>
R BattleDialogs::Call(Fn&& fn, R fallback) {
  if (QThread::currentThread() == context_->thread()) return fn(window_dialogs_);
  struct Reply {
    bool done = false;
    R value;
  };
  auto reply = std::make_shared<Reply>();
  reply->value = fallback;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->abandoned) return fallback;
  }
  QMetaObject::invokeMethod(
      context_,
      [fn = std::forward<Fn>(fn), reply, state = state_, &dialogs = window_dialogs_] {
        {
          std::lock_guard lock(state->mutex);
          if (state->abandoned) return;
        }
        R value = fn(dialogs);
        std::lock_guard lock(state->mutex);
        reply->value = std::move(value);
        reply->done = true;
        state->answered.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(state_->mutex);
  state_->answered.wait(lock, [&] { return reply->done || state_->abandoned; });
  return reply->done ? reply->value : fallback;
}

void BattleDialogs::Inform(const std::string& text) {
  Call<bool>(
      [text](Dialogs& d) {
        d.Inform(text);
        return true;
      },
      false);
}

bool BattleDialogs::Ask(const std::string& text) {
  return Call<bool>([text](Dialogs& d) { return d.Ask(text); }, false);
}

std::optional<std::string> BattleDialogs::AskText(const std::string& prompt,
                                                  const std::string& initial) {
  return Call<std::optional<std::string>>(
      [prompt, initial](Dialogs& d) { return d.AskText(prompt, initial); }, std::nullopt);
}

void BattleDialogs::Abandon() {
  std::lock_guard lock(state_->mutex);
  state_->abandoned = true;
  state_->answered.notify_all();
}

void BattleDialogs::Reset() {
  std::lock_guard lock(state_->mutex);
  state_->abandoned = false;
}

}  // namespace tolvarn
