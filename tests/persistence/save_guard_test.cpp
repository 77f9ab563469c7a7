// The changed-on-disk rule: a save never replaces a file that something else
// changed since the game last read or wrote it, unless the player chose so,
// and then the other file is kept aside first.
#include "persistence/save_guard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>

#include "persistence/files.h"
#include "persistence/save_writer.h"

namespace tolvarn {
namespace {
namespace fs = std::filesystem;

// Each test of this fixture starts in a new temporary folder where the save holds "read at start"
// and guard_ already watches it. Those bytes are the baseline: a test can change the file with a
// plain WriteFileAtomic, which the guard is not told of, and then see how Write treats it.
class SaveGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tolvarn-guard-" + std::to_string(rd()));
    fs::create_directories(folder_);
    ASSERT_TRUE(WriteFileAtomic(path(), "read at start"));
    // Watching comes after the write, so the baseline is the file's content and not its absence.
    guard_.Watch(path());
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path path() const { return GamePath(folder_, kSaveFile); }
  // Fills a BuiltSave by hand with short readable bytes, so the disk can be compared with them
  // directly. The overwrite flag stands for the player's consent to replace a changed file.
  BuiltSave Save(std::string bytes, bool overwrite = false) const {
    BuiltSave save;
    save.mode = 1;
    save.file = std::string(kSaveFile);
    save.path = path();
    save.bytes = std::move(bytes);
    save.overwrite_changed = overwrite;
    return save;
  }
  std::string OnDisk(const fs::path& p) const { return ReadWholeFile(p).value_or("<missing>"); }
  // The files of the folder other than the save itself.
  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path() != path()) names.push_back(Utf8OfPath(entry.path().filename()));
    return names;
  }

  fs::path folder_;
  SaveGuard guard_;
};

struct ChangeCase {
  const char* name;
  std::function<void(const fs::path&)> change;
  bool in_the_way;
};
// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ChangeCase& c) { return os << c.name; }

class SaveGuardChangeTest : public SaveGuardTest,
                            public ::testing::WithParamInterface<ChangeCase> {};

// The change runs after SetUp, on a file the guard already knows. Content decides, not size: "READ
// AT START" is 13 bytes long like the baseline and still blocks the save, while a rewrite of the
// same bytes does not. A removed file blocks nothing, since there is nothing to lose.
TEST_P(SaveGuardChangeTest, WhatCountsAsAChange) {
  GetParam().change(path());
  // Asked before Write, because a successful Write makes its own bytes the new baseline.
  EXPECT_EQ(guard_.Unchanged(path()), !GetParam().in_the_way);
  const std::string before = OnDisk(path());
  const WriteResult result = guard_.Write(Save("this game"));
  if (GetParam().in_the_way) {
    EXPECT_TRUE(ChangedOnDisk(result));
    EXPECT_EQ(OnDisk(path()), before);  // nothing overwritten
  } else if (fs::is_directory(path())) {
    EXPECT_EQ(result.reason, kNotRegularReason);  // the write itself says why
  } else {
    EXPECT_TRUE(result) << result.reason;
    EXPECT_EQ(OnDisk(path()), "this game");
  }
  // Without overwrite_changed no copy is put aside, and a refused or failed write must leave no
  // stray file either.
  EXPECT_TRUE(Others().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SaveGuardChangeTest,
    ::testing::Values(
        ChangeCase{"untouched", [](const fs::path&) {}, false},
        ChangeCase{"rewritten_with_the_same_bytes",
                   [](const fs::path& p) { ASSERT_TRUE(WriteFileAtomic(p, "read at start")); },
                   false},
        ChangeCase{"removed", [](const fs::path& p) { fs::remove(p); }, false},
        ChangeCase{"a_folder_in_its_way",
                   [](const fs::path& p) {
                     // A folder cannot be created under a name that a file still holds, so the
                     // file goes first.
                     fs::remove(p);
                     fs::create_directory(p);
                   },
                   false},
        ChangeCase{"other_bytes_of_the_same_size",
                   [](const fs::path& p) { ASSERT_TRUE(WriteFileAtomic(p, "READ AT START")); },
                   true},
        ChangeCase{"written_by_another_program",
                   [](const fs::path& p) { ASSERT_TRUE(WriteFileAtomic(p, "bought 1")); }, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// After the first Write the disk no longer holds "read at start", so the second passes only if
// Write moves the baseline to the bytes it wrote.
TEST_F(SaveGuardTest, ItsOwnWritesAreNeverInTheWay) {
  ASSERT_TRUE(guard_.Write(Save("first")));
  ASSERT_TRUE(guard_.Write(Save("second")));
  EXPECT_EQ(OnDisk(path()), "second");
  // A file the game never saw at start is written freely, then watched.
  const fs::path other = GamePath(folder_, kManualSaveFile);
  BuiltSave manual = Save("manual");
  // Only the path is redirected; mode and file still carry the main save's values.
  manual.path = other;
  ASSERT_TRUE(guard_.Write(manual));
  ASSERT_TRUE(WriteFileAtomic(other, "edited"));
  EXPECT_TRUE(ChangedOnDisk(guard_.Write(manual)));
}

TEST_F(SaveGuardTest, OverwritingKeepsTheOtherFileAsideFirst) {
  ASSERT_TRUE(WriteFileAtomic(path(), "bought 1"));
  ASSERT_TRUE(ChangedOnDisk(guard_.Write(Save("this game"))));
  ASSERT_TRUE(guard_.Write(Save("this game", true)));
  EXPECT_EQ(OnDisk(path()), "this game");
  // Taking the name also clears it, so it is stored here for the checks below; the second call
  // returns "".
  const std::string kept = guard_.TakeKeptAside(path());
  ASSERT_EQ(Others(), std::vector<std::string>{kept});
  // rfind with position 0 tests for a prefix: it gives 0 only when the name begins with this text.
  EXPECT_EQ(kept.rfind("Tolvarn.edb.外部改动-", 0), 0u) << kept;
  EXPECT_EQ(OnDisk(folder_ / PathOfUtf8(kept)), "bought 1");
  EXPECT_EQ(guard_.TakeKeptAside(path()), "");  // told once
  // From then on the file is the game's again.
  EXPECT_TRUE(guard_.Write(Save("later")));
}

TEST_F(SaveGuardTest, NoOverwriteWhenTheCopyCannotBeKept) {
  ASSERT_TRUE(WriteFileAtomic(path(), "bought 1"));
  // A disk that takes no more bytes: the copy fails, so the save is not written either.
  SetWriteFailureAfterBytesForTesting(0);
  const WriteResult result = guard_.Write(Save("this game", true));
  // The limit outlasts the call and this fixture's TearDown does not lift it, so it is lifted here
  // before it can fail later writes.
  SetWriteFailureAfterBytesForTesting(-1);
  EXPECT_EQ(result.reason, kKeepAsideFailedReason);
  EXPECT_EQ(OnDisk(path()), "bought 1");
}

TEST_F(SaveGuardTest, TheWriterReportsAChangedFileAndKeepsTheChoiceOfAReplacedSave) {
  ASSERT_TRUE(WriteFileAtomic(path(), "bought 1"));
  auto guard = std::make_shared<SaveGuard>();
  guard->Watch(path());
  ASSERT_TRUE(WriteFileAtomic(path(), "bought 2"));
  std::vector<std::string> reasons;
  // Guards reasons, which the writer's callback fills and which the test reads at the end.
  std::mutex mutex;
  SaveWriter writer(
      [&](const BuiltSave&, const WriteResult& r) {
        std::lock_guard lock(mutex);
        reasons.push_back(r ? "ok" : r.reason);
      },
      guard);
  writer.Submit(Save("cycle"));
  ASSERT_TRUE(writer.WaitIdle(std::chrono::seconds(10)));
  EXPECT_EQ(OnDisk(path()), "bought 2");
  // The player's "yes" is not lost when a newer save of the file replaces it in the queue.
  writer.Hold();
  // While the writer is held both saves wait, and "newer" takes the place of "asked". It has no
  // consent of its own, so it can be written only because the queue carries the earlier flag over.
  // The replaced save reports nothing, hence two reasons for three submits.
  writer.Submit(Save("asked", true));
  writer.Submit(Save("newer"));
  writer.Release();
  ASSERT_TRUE(writer.WaitIdle(std::chrono::seconds(10)));
  EXPECT_EQ(OnDisk(path()), "newer");
  EXPECT_EQ(OnDisk(folder_ / PathOfUtf8(guard->TakeKeptAside(path()))), "bought 2");
  std::lock_guard lock(mutex);
  EXPECT_EQ(reasons, (std::vector<std::string>{std::string(kChangedOnDiskReason), "ok"}));
}

TEST(SaveGuardTexts, TheQuestionNamesBothChoices) {
  const std::string q = ChangedFileQuestion("Tolvarn.edb");
  EXPECT_NE(q.find("存档“Tolvarn.edb”在游戏运行期间被其他程序改动过"), std::string::npos);
  EXPECT_NE(q.find("选“是”"), std::string::npos);
  EXPECT_NE(q.find("选“否”"), std::string::npos);
}

}  // namespace
}  // namespace tolvarn
