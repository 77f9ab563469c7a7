/*
 * Carries a question from another thread to the window's thread and brings the answer back. Call
 * queues a Request and sleeps, Deliver shows it and wakes the caller, and Abandon releases the
 * sleepers with their fallback. The mutex guards the queue, each request's done and abandoned_,
 * but is not held while a box is open.
 */
#include "shell/battle_dialogs.h"

#include <QMetaObject>
#include <QThread>

namespace tolvarn {

BattleDialogs::BattleDialogs(QObject* context, const char* wake_method, Dialogs& window_dialogs)
    : context_(context), wake_method_(wake_method), window_dialogs_(window_dialogs) {}

template <typename R, typename Fn>
R BattleDialogs::Call(Fn&& fn, R fallback) {
  // On context's own thread, queueing would deadlock: the thread would sleep waiting for a Deliver
  // that it has to run itself.
  if (QThread::currentThread() == context_->thread()) return fn(window_dialogs_);
  // Shared with the request, because after Abandon the caller may return while its box is still
  // open and has yet to write the answer.
  auto reply = std::make_shared<R>(fallback);
  auto request = std::make_shared<Request>();
  // The reply is written on the window's thread, under the lock.
  request->show = [fn = std::forward<Fn>(fn), reply](Dialogs& d) { *reply = fn(d); };
  {
    std::lock_guard lock(mutex_);
    if (abandoned_) return fallback;
    waiting_.push_back(request);
  }
  QMetaObject::invokeMethod(context_, wake_method_, Qt::QueuedConnection);
  std::unique_lock lock(mutex_);
  answered_.wait(lock, [&] { return request->done || abandoned_; });
  // An answer already marked done wins over an abandonment.
  return request->done ? *reply : fallback;
}

void BattleDialogs::Deliver() {
  // One wake may serve several requests; the wakes left over find the queue empty and return.
  while (true) {
    std::shared_ptr<Request> request;
    {
      std::lock_guard lock(mutex_);
      if (waiting_.empty() || abandoned_) return;
      request = waiting_.front();
      waiting_.pop_front();
    }
    // Shown without the lock: the box may stay open for as long as the player likes.
    request->show(window_dialogs_);
    std::lock_guard lock(mutex_);
    request->done = true;
    answered_.notify_all();
  }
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
  std::lock_guard lock(mutex_);
  abandoned_ = true;
  waiting_.clear();
  answered_.notify_all();
}

void BattleDialogs::Reset() {
  std::lock_guard lock(mutex_);
  abandoned_ = false;
}

}  // namespace tolvarn
