/*
 * Links each thread's GameLocks through outer_, innermost first, so LockRelease can unlock the
 * current one and lock that same one again when it ends.
 */
#include "shell/game_lock.h"

namespace tolvarn {
namespace {
thread_local GameLock* current_lock = nullptr;
}  // namespace

GameLock::GameLock(Game& game) : lock_(game.mutex), outer_(current_lock) { current_lock = this; }

GameLock::~GameLock() { current_lock = outer_; }

GameLock* GameLock::Current() { return current_lock; }

LockRelease::LockRelease() {
  GameLock* lock = GameLock::Current();
  if (lock && lock->owns()) {
    lock->Unlock();
    lock_ = lock;
  }
}

LockRelease::~LockRelease() {
  if (lock_) lock_->Lock();
}

}  // namespace tolvarn
