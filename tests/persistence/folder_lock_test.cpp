// The folder's lock: one holder at a time, and a missing folder never made.
// Across processes and with a folder of any bytes: folder_lock_posix_test.cpp.
#include "persistence/folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "persistence/files.h"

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

  fs::path folder_;
};

TEST_F(FolderLockTest, OneHolderAtATimeInOneProcess) {
  FolderLock first = FolderLock::TryLock(folder_);
  ASSERT_EQ(first.state(), FolderLock::State::kHeld);
  EXPECT_TRUE(fs::exists(folder_ / PathOfUtf8(kFolderLockFile)));
  EXPECT_EQ(FolderLock::TryLock(folder_).state(), FolderLock::State::kBusy);
  // A move hands the lock over; the moved-from object lets nothing go.
  FolderLock moved = std::move(first);
  EXPECT_FALSE(first.held());
  EXPECT_EQ(FolderLock::TryLock(folder_).state(), FolderLock::State::kBusy);
  moved.Release();
  EXPECT_TRUE(FolderLock::TryLock(folder_).held());
  // Released by going out of scope too: the lock file stays for the next holder.
  EXPECT_TRUE(FolderLock::TryLock(folder_).held());
  EXPECT_TRUE(fs::exists(folder_ / PathOfUtf8(kFolderLockFile)));
}

TEST_F(FolderLockTest, AMissingFolderIsNotCreated) {
  const fs::path missing = folder_ / "missing";
  FolderLock lock = FolderLock::TryLock(missing);
  EXPECT_EQ(lock.state(), FolderLock::State::kUnlockable);
  EXPECT_FALSE(lock.reason().empty());
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace tolvarn
