// The game's lock as the window takes it. A GameLock records that this thread
// holds game.mutex, so that a message box can let go of it while it is open
// (the battle and the save cycle go on while the player reads).
#pragma once

#include <mutex>

#include "model/game.h"

namespace tolvarn {

class GameLock {
 public:
  explicit GameLock(Game& game);
  ~GameLock();
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;

  // The innermost GameLock of the calling thread, or nullptr.
  static GameLock* Current();
  bool owns() const { return lock_.owns_lock(); }
  void Unlock() { lock_.unlock(); }
  void Lock() { lock_.lock(); }

 private:
  std::unique_lock<std::mutex> lock_;
  GameLock* outer_;
};

// While alive, the calling thread's GameLock (if any, and held) is released;
// taken again when it ends.
class LockRelease {
 public:
  LockRelease();
  ~LockRelease();
  LockRelease(const LockRelease&) = delete;
  LockRelease& operator=(const LockRelease&) = delete;

 private:
  GameLock* lock_ = nullptr;
};

}  // namespace tolvarn
