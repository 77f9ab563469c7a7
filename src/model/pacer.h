// Every pause of the game (battle sweeps, hits, the save cycle) goes through a
// Pacer, so that fleeing or closing wakes it at once and tests need no sleeps.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tolvarn {

class Pacer {
 public:
  virtual ~Pacer() = default;
  // Waits ms milliseconds; false when the wait was cancelled (then at once).
  virtual bool Wait(int64_t ms) = 0;
};

// Sleeps for real on a condition variable. Cancel() wakes every waiter and
// makes further waits return false until Reset().
class RealPacer : public Pacer {
 public:
  bool Wait(int64_t ms) override;
  void Cancel();
  void Reset();
  bool cancelled() const { return cancelled_.load(); }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<bool> cancelled_{false};
};

// Returns at once and adds up the time it was asked to wait. Cancel() makes
// waits return false, like the real one.
class FastPacer : public Pacer {
 public:
  bool Wait(int64_t ms) override {
    if (cancelled_.load()) return false;
    total_ms_ += ms;
    ++waits_;
    return true;
  }
  void Cancel() { cancelled_ = true; }
  void Reset() { cancelled_ = false; }
  int64_t total_ms() const { return total_ms_.load(); }
  int64_t waits() const { return waits_.load(); }

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<int64_t> total_ms_{0};
  std::atomic<int64_t> waits_{0};
};

}  // namespace tolvarn
