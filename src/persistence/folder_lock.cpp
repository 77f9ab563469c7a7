// What the folder's lock does the same on every system; taking and letting
// go are folder_lock_posix.cpp and folder_lock_windows.cpp.
#include "persistence/folder_lock.h"

#include <utility>

namespace tolvarn {

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : state_(other.state_), reason_(std::move(other.reason_)), handle_(other.handle_) {
  other.handle_ = -1;
  other.state_ = State::kUnlockable;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    state_ = other.state_;
    reason_ = std::move(other.reason_);
    handle_ = other.handle_;
    other.handle_ = -1;
    other.state_ = State::kUnlockable;
  }
  return *this;
}

}  // namespace tolvarn
