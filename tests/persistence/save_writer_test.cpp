// The save writer: one worker, writes in order, the last save of a file wins,
// and every outcome (a failure with its file and reason) is reported.
#include "persistence/save_writer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

using std::chrono::milliseconds;
using testing::TempFolder;

struct Report {
  std::string file;
  bool ok;
  std::string reason;
  std::thread::id thread;
  bool asked;
};

class SaveWriterTest : public ::testing::Test {
 protected:
  SaveWriterTest() { game_.folder = folder_.path(); }

  // The copper of a save file read back, -1 when it cannot be read.
  int64_t CopperIn(std::string_view name) {
    std::optional<std::string> bytes = ReadWholeFile(folder_.path() / PathOfUtf8(name));
    if (!bytes) return -1;
    Game loaded;
    LoadGame(loaded, GbkToUtf8(DecryptBytes(*bytes, game_.save_key_text)));
    return InfoInt(loaded.info, kInfoCopper);
  }
  BuiltSave SaveWithCopper(int mode, int64_t copper) {
    SetInfoInt(game_.info, kInfoCopper, copper);
    return BuildSave(game_, mode);
  }
  std::vector<Report> Reports() {
    std::lock_guard lock(mutex_);
    return reports_;
  }

  TempFolder folder_;
  Game game_;
  std::mutex mutex_;
  std::vector<Report> reports_;
  SaveWriter writer_{[this](const BuiltSave& save, const WriteResult& result) {
    std::lock_guard lock(mutex_);
    reports_.push_back(
        {save.file, result.ok, result.reason, std::this_thread::get_id(), save.asked});
  }};
};

TEST_F(SaveWriterTest, TheLastQueuedSaveOfAFileIsTheOneWritten) {
  writer_.Hold();
  writer_.Submit(SaveWithCopper(1, 10));
  writer_.Submit(SaveWithCopper(2, 20));
  writer_.Submit(SaveWithCopper(1, 11));
  writer_.Submit(SaveWithCopper(1, 12));
  writer_.Release();
  ASSERT_TRUE(writer_.WaitIdle(milliseconds(30000)));
  EXPECT_EQ(CopperIn(kSaveFile), 12);
  EXPECT_EQ(CopperIn(kBackupFile), 20);
  std::vector<Report> reports = Reports();
  ASSERT_EQ(reports.size(), 2u);          // the replaced saves are neither written nor reported
  EXPECT_EQ(reports[0].file, kSaveFile);  // in the order the files were first handed over
  EXPECT_EQ(reports[1].file, kBackupFile);
  EXPECT_TRUE(reports[0].ok && reports[1].ok);
}

// A save of a file still queued is replaced by the newer one: the one written
// is reported as asked for when either was, and a caller waiting for the newer
// one (the closing save) is told that write's outcome.
struct MergeCase {
  const char* name;
  bool queued_asked;  // the save waiting in the queue
  bool newer_asked;
  bool newer_waits;  // handed over with SubmitAndWait
  bool reported_asked;
};

class MergedSaveTest : public SaveWriterTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergedSaveTest, TheOneWriteKeepsWhatBothSavesWereFor) {
  const MergeCase& c = GetParam();
  writer_.Hold();
  BuiltSave queued = SaveWithCopper(1, 1);
  queued.asked = c.queued_asked;
  writer_.Submit(std::move(queued));
  BuiltSave newer = SaveWithCopper(1, 2);
  newer.asked = c.newer_asked;
  if (c.newer_waits) {
    // The worker is let go only once the caller below waits on the queue.
    std::thread release([this] {
      std::this_thread::sleep_for(milliseconds(300));
      writer_.Release();
    });
    WriteResult result = writer_.SubmitAndWait(std::move(newer), milliseconds(20000));
    release.join();
    EXPECT_TRUE(result) << result.reason;
  } else {
    writer_.Submit(std::move(newer));
    writer_.Release();
  }
  ASSERT_TRUE(writer_.WaitIdle(milliseconds(30000)));
  EXPECT_EQ(CopperIn(kSaveFile), 2);
  std::vector<Report> reports = Reports();
  ASSERT_EQ(reports.size(), 1u) << "written once";
  EXPECT_TRUE(reports[0].ok);
  EXPECT_EQ(reports[0].asked, c.reported_asked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergedSaveTest,
    ::testing::Values(MergeCase{"AutomaticAfterAManualSave", true, false, false, true},
                      MergeCase{"ManualAfterAnAutomaticSave", false, true, false, true},
                      MergeCase{"TwoAutomaticSaves", false, false, false, false},
                      MergeCase{"ClosingSaveOverAQueuedAutomaticOne", false, false, true, false},
                      MergeCase{"ClosingSaveOverAQueuedManualOne", true, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveWriterTest, EveryWriteRunsOnTheOneWorkerInTurn) {
  constexpr int kSaves = 30;
  for (int i = 0; i < kSaves; ++i) writer_.Submit(SaveWithCopper(1 + i % 3, i));
  ASSERT_TRUE(writer_.WaitIdle(milliseconds(30000)));
  std::vector<Report> reports = Reports();
  ASSERT_FALSE(reports.empty());
  ASSERT_LE(reports.size(), static_cast<std::size_t>(kSaves));
  for (const Report& r : reports) {
    EXPECT_TRUE(r.ok) << r.file << " " << r.reason;
    EXPECT_EQ(r.thread, reports.front().thread);  // one thread: no two writes at once
    EXPECT_NE(r.thread, std::this_thread::get_id());
  }
  // Whatever was coalesced, each file holds its last save.
  EXPECT_EQ(CopperIn(kSaveFile), 27);
  EXPECT_EQ(CopperIn(kBackupFile), 28);
  EXPECT_EQ(CopperIn(kManualSaveFile), 29);
}

TEST_F(SaveWriterTest, AFailureIsReportedWithTheFileAndTheReason) {
  // A folder where the save goes: the rename over it fails.
  std::filesystem::create_directory(folder_.path() / PathOfUtf8(kSaveFile));
  writer_.Submit(SaveWithCopper(1, 5));
  writer_.Submit(SaveWithCopper(3, 5));
  ASSERT_TRUE(writer_.WaitIdle(milliseconds(30000)));
  std::vector<Report> reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].file, kSaveFile);
  EXPECT_FALSE(reports[0].ok);
  EXPECT_FALSE(reports[0].reason.empty());
  EXPECT_EQ(reports[1].file, kManualSaveFile);
  EXPECT_TRUE(reports[1].ok);
}

TEST_F(SaveWriterTest, SubmitAndWaitGivesItsOwnOutcomeOrATimeOut) {
  EXPECT_TRUE(writer_.SubmitAndWait(SaveWithCopper(1, 7), milliseconds(30000)));
  EXPECT_EQ(CopperIn(kSaveFile), 7);
  writer_.Hold();
  WriteResult late = writer_.SubmitAndWait(SaveWithCopper(1, 8), milliseconds(0));
  EXPECT_FALSE(late);
  EXPECT_EQ(late.reason, "写入超时");
  writer_.Release();
  ASSERT_TRUE(writer_.WaitIdle(milliseconds(30000)));
  EXPECT_EQ(CopperIn(kSaveFile), 8);  // still written once the worker could
}

TEST_F(SaveWriterTest, ASaveThatCouldNotBeBuiltFailsWithItsReason) {
  SetCell(game_.roster, game_.roster.AppendRow(), "名称", "\xF0\x9F\x98\x80");  // no GBK for it
  BuiltSave save = BuildSave(game_, 1);
  EXPECT_EQ(save.failure, kUnstorableTextReason);
  WriteResult result = writer_.SubmitAndWait(std::move(save), milliseconds(30000));
  EXPECT_EQ(result.reason, kUnstorableTextReason);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / PathOfUtf8(kSaveFile)));
  EXPECT_EQ(SaveGameNow(game_, 1).reason, kUnstorableTextReason);
  EXPECT_FALSE(SaveGameNow(game_, 4));
}

}  // namespace
}  // namespace tolvarn
