// The folder's lock across processes on Linux: held by another process until
// it is killed (no stale lock), never kept by a program the holder starts,
// and taken on a folder whose name is any bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "persistence/files.h"
#include "persistence/folder_lock.h"

namespace tolvarn {
namespace {
namespace fs = std::filesystem;

class FolderLockAcrossProcessesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tolvarn-lock-" + std::to_string(rd()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A child process that takes the lock, says so through a pipe and then
  // waits to be killed. Its pid.
  pid_t ChildHoldingTheLock() {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      FolderLock lock = FolderLock::TryLock(folder_);
      const char said = lock.held() ? 'y' : 'n';
      (void)!::write(ready[1], &said, 1);
      while (true) ::pause();
    }
    ::close(ready[1]);
    char said = 0;
    EXPECT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(said, 'y');
    return child;
  }

  fs::path folder_;
};

TEST_F(FolderLockAcrossProcessesTest, AnotherProcessKeepsItUntilKilled) {
  const pid_t child = ChildHoldingTheLock();
  EXPECT_EQ(FolderLock::TryLock(folder_).state(), FolderLock::State::kBusy);
  // A kill is a crash: nothing runs in the child, and still no stale lock is left.
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(FolderLock::TryLock(folder_).held());
}

TEST_F(FolderLockAcrossProcessesTest, AProgramStartedByTheHolderDoesNotKeepIt) {
  FolderLock lock = FolderLock::TryLock(folder_);
  ASSERT_TRUE(lock.held());
  // The pipe closes in the child as the program starts (close-on-exec too).
  int started[2];
  ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(started[1]);
  char byte;
  EXPECT_EQ(::read(started[0], &byte, 1), 0);
  ::close(started[0]);
  lock.Release();
  EXPECT_TRUE(FolderLock::TryLock(folder_).held());
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST_F(FolderLockAcrossProcessesTest, AFolderNamedWithAnyBytes) {
  const fs::path odd = folder_ / "\xff\xfe";
  fs::create_directories(odd);
  FolderLock lock = FolderLock::TryLock(odd);
  EXPECT_TRUE(lock.held());
  EXPECT_TRUE(fs::exists(odd / PathOfUtf8(kFolderLockFile)));
  EXPECT_EQ(FolderLock::TryLock(odd).state(), FolderLock::State::kBusy);
}

}  // namespace
}  // namespace tolvarn
