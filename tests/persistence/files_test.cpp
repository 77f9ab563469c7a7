#include "persistence/files.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override { SetWriteFailureAfterBytesForTesting(-1); }
  TempFolder folder_;
};

TEST_F(FilesTest, GamePathIsTheFileInTheFolder) {
  EXPECT_EQ(GamePath("/games/tolvarn", "Tolvarn备份.edb"),
            std::filesystem::path("/games/tolvarn/Tolvarn备份.edb"));
  EXPECT_EQ(GamePath("", "游戏设置.edb"), std::filesystem::path("游戏设置.edb"));
}

TEST_F(FilesTest, WritesAndReadsWholeFilesWithAnyBytes) {
  std::string bytes(
      "\0\r\n\xff"
      "存档",
      10);
  std::filesystem::path path = folder_ / "Tolvarn.edb";
  ASSERT_TRUE(WriteFileAtomic(path, bytes));
  EXPECT_EQ(ReadWholeFile(path), bytes);
  ASSERT_TRUE(WriteFileAtomic(path, "short"));
  EXPECT_EQ(ReadWholeFile(path), "short") << "overwritten whole, not in place";
  ASSERT_TRUE(WriteFileAtomic(path, ""));
  EXPECT_EQ(ReadWholeFile(path), "");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"Tolvarn.edb"}) << "no temporary left";
}

TEST_F(FilesTest, MissingOrUnreadablePathsReadAsNothing) {
  EXPECT_EQ(ReadWholeFile(folder_ / "nothing.edb"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder_.path()), std::nullopt) << "a folder is no file";
}

TEST_F(FilesTest, AWriteThatFailsHalfWayKeepsTheOldFile) {
  std::filesystem::path path = folder_ / "Tolvarn.edb";
  ASSERT_TRUE(WriteFileAtomic(path, "the previous save"));
  for (long long after : {0LL, 5LL, 100LL}) {
    SetWriteFailureAfterBytesForTesting(after);
    EXPECT_FALSE(WriteFileAtomic(path, std::string(64, 'n'))) << after;
    SetWriteFailureAfterBytesForTesting(-1);
    EXPECT_EQ(ReadWholeFile(path), "the previous save") << after;
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"Tolvarn.edb"}) << "temporary removed";
  }
}

TEST_F(FilesTest, FailsWhenTheFolderCannotTakeTheFile) {
  EXPECT_FALSE(WriteFileAtomic(folder_ / "no-such-folder" / "Tolvarn.edb", "x"));
  // A folder standing where the file should go is not replaced.
  std::filesystem::create_directory(folder_ / "Tolvarn.edb");
  EXPECT_FALSE(WriteFileAtomic(folder_ / "Tolvarn.edb", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "Tolvarn.edb"));
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"Tolvarn.edb"});
}

}  // namespace
}  // namespace tolvarn
