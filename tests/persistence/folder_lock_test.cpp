// The folder's lock: one holder at a time, in one process or across
// processes, and never left behind by a holder that died.
#include "persistence/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

namespace tolvarn {
namespace {
namespace fs = std::filesystem;

class FolderLockTest : public ::testing::Test {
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

TEST_F(FolderLockTest, OneHolderAtATimeInOneProcess) {
  FolderLock first = FolderLock::TryLock(folder_);
  ASSERT_EQ(first.state(), FolderLock::State::kHeld);
  EXPECT_TRUE(fs::exists(folder_ / std::string(kFolderLockFile)));
  EXPECT_EQ(FolderLock::TryLock(folder_).state(), FolderLock::State::kBusy);
  // A move hands the lock over; the moved-from object lets nothing go.
  FolderLock moved = std::move(first);
  EXPECT_FALSE(first.held());
  EXPECT_EQ(FolderLock::TryLock(folder_).state(), FolderLock::State::kBusy);
  moved.Release();
  EXPECT_TRUE(FolderLock::TryLock(folder_).held());
  // Released by going out of scope too: the lock file stays for the next holder.
  EXPECT_TRUE(FolderLock::TryLock(folder_).held());
  EXPECT_TRUE(fs::exists(folder_ / std::string(kFolderLockFile)));
}

TEST_F(FolderLockTest, AnotherProcessKeepsItUntilKilled) {
  const pid_t child = ChildHoldingTheLock();
  EXPECT_EQ(FolderLock::TryLock(folder_).state(), FolderLock::State::kBusy);
  // A kill is a crash: nothing runs in the child, and still no stale lock is left.
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(FolderLock::TryLock(folder_).held());
}

TEST_F(FolderLockTest, AProgramStartedByTheHolderDoesNotKeepIt) {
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

TEST_F(FolderLockTest, AMissingFolderIsNotCreated) {
  const fs::path missing = folder_ / "missing";
  FolderLock lock = FolderLock::TryLock(missing);
  EXPECT_EQ(lock.state(), FolderLock::State::kUnlockable);
  EXPECT_FALSE(lock.reason().empty());
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(FolderLockTest, AFolderNamedWithAnyBytes) {
  const fs::path odd = folder_ / "\xff\xfe";
  fs::create_directories(odd);
  FolderLock lock = FolderLock::TryLock(odd);
  EXPECT_TRUE(lock.held());
  EXPECT_TRUE(fs::exists(odd / std::string(kFolderLockFile)));
  EXPECT_EQ(FolderLock::TryLock(odd).state(), FolderLock::State::kBusy);
}

}  // namespace
}  // namespace tolvarn
