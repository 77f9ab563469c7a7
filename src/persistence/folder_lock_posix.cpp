// The folder's lock on Linux: flock on the lock file. flock belongs to the
// open file, so two locks in one process keep each other out as two programs
// do, and it ends with the last descriptor of that open file: the descriptor
// is close-on-exec, so a program the game starts never keeps the lock alive.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "persistence/files.h"
#include "persistence/folder_lock.h"

namespace tolvarn {

FolderLock FolderLock::TryLock(const std::filesystem::path& folder) {
  FolderLock lock;
  const std::filesystem::path path = GamePath(folder, kFolderLockFile);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A lock file that cannot be written to (a shared folder) still takes a lock.
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    lock.reason_ = std::strerror(errno);
    return lock;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      lock.state_ = State::kBusy;
    } else {
      lock.reason_ = std::strerror(error);
    }
    return lock;
  }
  lock.handle_ = fd;
  lock.state_ = State::kHeld;
  return lock;
}

void FolderLock::Release() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));  // closing lets the lock go
  handle_ = -1;
  if (state_ == State::kHeld) state_ = State::kUnlockable;
}

}  // namespace tolvarn
