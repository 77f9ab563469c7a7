// One writer per folder of the player's files: the game window holds the
// folder's lock for its whole life, and every command that writes takes it
// too. The lock is an advisory lock on the lock file kFolderLockFile in the
// folder, taken without waiting; the system lets it go when its holder ends,
// even by a crash or a kill, so no stale lock outlives a program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tolvarn {

inline constexpr std::string_view kFolderLockFile = ".tolvarn.lock";

class FolderLock {
 public:
  enum class State {
    kHeld,       // this object holds the folder's lock
    kBusy,       // another window or command holds it
    kUnlockable  // no lock file can be opened (a missing or read-only folder)
  };

  // Tries once to take the lock of folder, creating the (empty) lock file
  // when it is missing. The lock file is never removed.
  static FolderLock TryLock(const std::filesystem::path& folder);

  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  bool held() const { return state_ == State::kHeld; }
  // Why the lock could not be opened (kUnlockable), in the system's words.
  const std::string& reason() const { return reason_; }
  // Lets the lock go at once (the destructor does too).
  void Release();

 private:
  State state_ = State::kUnlockable;
  std::string reason_;
  std::intptr_t handle_ = -1;  // the system's handle of the open lock file
};

}  // namespace tolvarn
