/*
 * Pauses a thread until its time is up or another thread cancels the wait.
 */
#include "model/pacer.h"

#include <chrono>

namespace tolvarn {

bool RealPacer::Wait(int64_t ms) {
  std::unique_lock lock(mutex_);
  if (cancelled_) return false;
  wake_.wait_for(lock, std::chrono::milliseconds(ms < 0 ? 0 : ms), [&] { return cancelled_.load(); });
  return !cancelled_;
}

void RealPacer::Cancel() {
  {
    // The flag changes under the mutex, so a waiter cannot check it and then miss the notification
    // before it sleeps.
    std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  wake_.notify_all();
}

void RealPacer::Reset() {
  std::lock_guard lock(mutex_);
  cancelled_ = false;
}

}  // namespace tolvarn
