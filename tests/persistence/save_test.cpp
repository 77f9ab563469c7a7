/*
 * Checks the path from a Game to its save files: BuildSaveText lays out the text, BuildSave turns
 * it into enciphered GBK bytes or a failure, and SaveGameNow or WriteSave puts the bytes on disk.
 * SaveTest gives each test its own folder and game, and reads files back by reversing the steps.
 * The later fixtures build on it, one for saves at and over the limits a load accepts, the other
 * for the dated backup copies. Tests that simulate a full disk use a process-wide write limit,
 * which TearDown lifts again.
 */
#include "persistence/save.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "sample_game.h"
#include "temp_folder.h"
#include "test_platform.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

// Fourteen bars separate fifteen fields: seven for the character (name, level, class, sex,
// abilities, skill levels, experience) and eight for the equipment slots.
constexpr std::string_view kEmptyCharacterLine = "||||||||||||||\r\n";

std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class SaveTest : public ::testing::Test {
 protected:
  SaveTest() { game_.folder = folder_.path(); }
  // Lifts the limit here too, so that a test left early by a failed ASSERT does not pass it on to
  // the next one.
  void TearDown() override { SetWriteFailureAfterBytesForTesting(-1); }

  // The plain text of a save file as the game would read it back.
  std::string FileText(std::string_view name) {
    std::optional<std::string> bytes = ReadWholeFile(folder_ / name);
    if (!bytes) return "<missing>";
    // Undoes the save in reverse order: decipher first, then GBK to UTF-8. The key is the game's
    // current one, so a test must not change it between writing and reading.
    return GbkToUtf8(DecryptBytes(*bytes, game_.save_key_text));
  }
  std::string CurrentText() { return BuildSaveText(game_); }

  TempFolder folder_;
  Game game_;
};

// The four blocks are reserve, team, info and items, split by three carets. The team has a line
// for each of its nine rows even when empty, while an empty reserve or item table adds nothing.
// Info has twelve lines: four counters that default to 0 and eight blank ones.
TEST_F(SaveTest, AnEmptyGameStillHasEveryBlock) {
  std::string text = CurrentText();
  EXPECT_EQ(text, "^" + Repeat(kEmptyCharacterLine, 9) + "^0\r\n0\r\n0\r\n0\r\n" +
                      Repeat("\r\n", 8) + "^");
  EXPECT_EQ(Split(text, "^").size(), 4u);
}

TEST_F(SaveTest, TextHasTheFixedLayout) {
  testing::AddClasses(game_);
  Table& roster = game_.roster;
  testing::SetCharacter(roster, roster.AppendRow(), "阿福", "战士", "男", 7, 0);
  // Base stats and battle columns are never saved.
  SetCell(roster, 0, "血量", "999");
  // Row 4 is used so that the expected text has four empty team lines before the character and
  // four after; a team that was packed together would fail.
  SetCell(game_.battlefield, 4, "当前血量", "55");
  testing::SetCharacter(game_.battlefield, 4, "小红", "法师", "女", 9, 1);
  testing::AddItem(game_.items, "铁剑", 12);
  SetInfo(game_.info, kInfoVersion, "13");

  const std::string hero =
      "阿福|7|战士|男|1,2,3,4,5,6,7|" + std::string(kFreshSkillLevels) + "|700||||||||\r\n";
  // Equipment inside a character line keeps its commas, since the bar already separates the slots.
  // The item is named after its slot column plus the character, which gives 武器小红.
  const std::string girl = "小红|9|法师|女|1,2,3,4,5,6,7|" + std::string(kFreshSkillLevels) +
                           "|900|" + testing::ItemText("武器小红", 1) + "|||||||\r\n";
  const std::string team = Repeat(kEmptyCharacterLine, 4) + girl + Repeat(kEmptyCharacterLine, 4);
  const std::string info = "0\r\n0\r\n0\r\n0\r\n\r\n\r\n13\r\n" + Repeat("\r\n", 5);
  // In the item block the 17 fields are split by bars, and a bar also follows the last field,
  // unlike in a character line.
  const std::string items = "铁剑|3|战士|0|12|2|1|1|0|0|0|男||||77|1|\r\n";
  EXPECT_EQ(CurrentText(), hero + "^" + team + "^" + info + "^" + items);
}

// Mode 2 writes two files, the backup and a dated copy in the backups folder, so three saves leave
// three files and one folder. The copy must equal the backup byte for byte.
TEST_F(SaveTest, WritesEachModeToItsFile) {
  testing::FillGame(game_, 3, 2);
  const std::string expected = CurrentText();
  for (int mode : {1, 2, 3}) {
    ASSERT_TRUE(SaveGameNow(game_, mode)) << mode;
    EXPECT_EQ(FileText(SaveFileName(mode)), expected) << mode;
  }
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"Tolvarn.edb", "Tolvarn备份.edb",
                                                       "Tolvarn手动存档.edb", "backups"}));
  // The backup's dated generation, the same file.
  std::vector<std::string> generations;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / kBackupFolder))
    generations.push_back(Utf8OfPath(entry.path().filename()));
  ASSERT_EQ(generations.size(), 1u);
  EXPECT_EQ(ReadWholeFile(folder_ / kBackupFolder / generations[0]),
            ReadWholeFile(folder_ / kBackupFile));
}

// An unknown mode has an empty file name, and the save must stop before it creates anything, the
// backups folder included.
TEST_F(SaveTest, OtherModesWriteNothing) {
  for (int mode : {0, 4, -1}) {
    EXPECT_FALSE(SaveGameNow(game_, mode));
    EXPECT_EQ(SaveFileName(mode), "");
  }
  EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(SaveTest, UsesTheGamesKey) {
  game_.save_key_text = "别钥";
  ASSERT_TRUE(SaveGameNow(game_, 1));
  std::string bytes = *ReadWholeFile(folder_ / kSaveFile);
  // A wrong key yields an empty string and not garbled text, which lets a reader tell it from a
  // real save.
  EXPECT_EQ(DecryptBytes(bytes, kDefaultSaveKeyText), "");
  EXPECT_EQ(GbkToUtf8(DecryptBytes(bytes, "别钥")), CurrentText());
}

TEST_F(SaveTest, FileIsGbk) {
  SetInfo(game_.info, kInfoReserved11, "仓库已满！");
  ASSERT_TRUE(SaveGameNow(game_, 1));
  std::string plain = DecryptBytes(*ReadWholeFile(folder_ / kSaveFile), game_.save_key_text);
  EXPECT_NE(plain.find(*Utf8ToGbk("仓库已满！")), std::string::npos);
}

// The emoji has no GBK code, so the conversion fails before the disk is touched and the earlier
// save stays as it was.
TEST_F(SaveTest, TextGbkCannotHoldKeepsTheOldFile) {
  ASSERT_TRUE(SaveGameNow(game_, 1));
  const std::string before = FileText(kSaveFile);
  testing::SetCharacter(game_.roster, game_.roster.AppendRow(), "笑脸😀", "战士", "男", 1, 0);
  EXPECT_FALSE(SaveGameNow(game_, 1));
  EXPECT_EQ(FileText(kSaveFile), before);
}

TEST_F(SaveTest, AFailedWriteKeepsThePreviousSaveReadable) {
  testing::FillGame(game_, 5, 4);
  ASSERT_TRUE(SaveGameNow(game_, 1));
  const std::string before = FileText(kSaveFile);
  // Makes the new text differ from the saved one; otherwise the comparison with before could not
  // tell which of the two was read.
  SetInfoInt(game_.info, kInfoCopper, 1);
  SetWriteFailureAfterBytesForTesting(100);  // the disk fills up half-way
  EXPECT_FALSE(SaveGameNow(game_, 1));
  SetWriteFailureAfterBytesForTesting(-1);
  // An empty notice shows that the start found nothing to tell the player about: the half-written
  // attempt left the old save in place.
  PendingSave pending = ReadPendingSave(folder_.path(), game_.save_key_text);
  EXPECT_EQ(pending.text, before);
  EXPECT_EQ(pending.notice, "");
}

// What the next start would refuse as damaged is never written, in any mode.
class SaveOverTheLoadCapsTest : public SaveTest, public ::testing::WithParamInterface<int> {
 protected:
  // A game whose save text is `plain_bytes` long: one mercenary with a long name.
  void FillToPlainBytes(std::size_t plain_bytes) {
    // The length is reached in two passes: the text is measured with an empty name, then the name
    // is filled up. An 'a' takes one byte in GBK, so a base of 200 and a target of 1000 need 800
    // of them.
    testing::AddClasses(game_);
    testing::SetCharacter(game_.roster, game_.roster.AppendRow(), "", "战士", "男", 1, 0);
    const std::size_t base = Utf8ToGbk(CurrentText())->size();
    // The sizes are unsigned, so a target below the base would wrap to a huge name length.
    ASSERT_LE(base, plain_bytes);
    SetCell(game_.roster, 0, "名称", std::string(plain_bytes - base, 'a'));
    ASSERT_EQ(Utf8ToGbk(CurrentText())->size(), plain_bytes);
  }
  // The file the mode had before, and that the failed save keeps it.
  void ExpectRefusedAndOldFileKept(int mode) {
    const std::string file(SaveFileName(mode));
    // The build alone must already refuse and carry no bytes; SaveGameNow then passes the same
    // reason on. For mode 2 this also has to happen before the dated copy is made.
    const BuiltSave built = BuildSave(game_, mode);
    EXPECT_EQ(built.failure, kSaveTooLargeReason);
    EXPECT_TRUE(built.bytes.empty());
    const WriteResult written = SaveGameNow(game_, mode);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason, kSaveTooLargeReason);
    EXPECT_EQ(ReadWholeFile(folder_ / file), "the old save") << file;
    EXPECT_FALSE(std::filesystem::exists(folder_ / kBackupFolder)) << "no generation either";
  }
};

TEST_P(SaveOverTheLoadCapsTest, ASaveOverTheFileCapIsRefusedAndTheOldFileStays) {
  folder_.Write(SaveFileName(GetParam()), "the old save");
  // Four bytes of length before the text: one byte more and the file is 8 over.
  FillToPlainBytes(kMaxSaveBytes - 3);
  ExpectRefusedAndOldFileKept(GetParam());
}

TEST_P(SaveOverTheLoadCapsTest, ARosterOverTheLineCapIsRefusedAndTheOldFileStays) {
  folder_.Write(SaveFileName(GetParam()), "the old save");
  // The loop runs to the cap inclusive and so adds one row too many. Blank rows are enough, since
  // each still becomes a line.
  for (int i = 0; i <= kMaxRosterLines; ++i) game_.roster.AppendRow();
  ExpectRefusedAndOldFileKept(GetParam());
}

TEST_P(SaveOverTheLoadCapsTest, ItemsOverTheLineCapAreRefusedAndTheOldFileStays) {
  folder_.Write(SaveFileName(GetParam()), "the old save");
  for (int i = 0; i <= kMaxItemLines; ++i) game_.items.AppendRow();
  ExpectRefusedAndOldFileKept(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, SaveOverTheLoadCapsTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Mode" + std::to_string(info.param);
                         });

// Reuses FillToPlainBytes in a plain TEST_F. The test must not call GetParam, which has no value
// outside a parameterized test.
class SaveAtTheLoadCapsTest : public SaveOverTheLoadCapsTest {};

TEST_F(SaveAtTheLoadCapsTest, ASaveRightAtTheCapsIsWrittenAndLoadsBack) {
  // Four bytes of length plus this text make exactly kMaxSaveBytes, so the cap itself is still
  // allowed.
  FillToPlainBytes(kMaxSaveBytes - 4);
  ASSERT_TRUE(SaveGameNow(game_, 1));
  EXPECT_EQ(std::filesystem::file_size(folder_ / kSaveFile), kMaxSaveBytes);
  PendingSave pending = ReadPendingSave(folder_.path(), game_.save_key_text);
  EXPECT_EQ(pending.notice, "");
  EXPECT_EQ(pending.text, CurrentText());

  // A second game saves over the first one's file, with both line counts at their caps at once.
  Game lines;
  lines.folder = folder_.path();
  for (int i = 0; i < kMaxRosterLines; ++i) lines.roster.AppendRow();
  for (int i = 0; i < kMaxItemLines; ++i) lines.items.AppendRow();
  ASSERT_TRUE(SaveGameNow(lines, 1));
  EXPECT_EQ(ReadPendingSave(folder_.path(), lines.save_key_text).text, BuildSaveText(lines));
}

// The dated generations of the automatic backup.
class GenerationTest : public SaveTest {
 protected:
  // 2027-01-02 at hour:00:00, local time.
  static std::time_t At(int day, int hour) {
    std::tm local{};
    local.tm_year = 2027 - 1900;
    local.tm_mon = 0;
    local.tm_mday = day;
    local.tm_hour = hour;
    // A negative value lets mktime work out whether daylight saving applies, so the hour stays the
    // local hour that was asked for.
    local.tm_isdst = -1;
    return std::mktime(&local);
  }
  std::vector<std::string> Generations() {
    std::vector<std::string> names;
    // With an error code a missing backups folder gives an empty list instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / kBackupFolder, ec))
      names.push_back(Utf8OfPath(entry.path().filename()));
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(GenerationTest, TheNewestFiveAreKeptNamedByDate) {
  std::filesystem::create_directories(folder_ / kBackupFolder);
  // Not the automatic kind: never counted, never removed.
  for (std::string_view name :
       {"20200101-000000-升级前.edb", "mine.edb", "20200101-000000.edb.bak"})
    folder_.Write(std::string(kBackupFolder) + "/" + std::string(name), "the player's");
  const BuiltSave backup = BuildSave(game_, 2);
  // Seven copies are written and the five latest hours stay: 5, 7, 9, 10 and 11. Hour 1 is dropped
  // although it was written sixth, so the order of writing does not count.
  for (int hour : {9, 3, 11, 5, 7, 1, 10}) {  // in no order: the dates decide
    const BuiltSave generation = BackupGeneration(backup, At(2, hour));
    EXPECT_TRUE(generation.generation);
    ASSERT_TRUE(WriteSave(generation)) << hour;
  }
  EXPECT_EQ(Generations(), (std::vector<std::string>{
                               "20200101-000000-升级前.edb", "20200101-000000.edb.bak",
                               "20270102-050000.edb", "20270102-070000.edb", "20270102-090000.edb",
                               "20270102-100000.edb", "20270102-110000.edb", "mine.edb"}));
  EXPECT_EQ(ReadWholeFile(folder_ / kBackupFolder / "20270102-110000.edb"), backup.bytes);
  // The name comes from the given time, padded with zeros, so sorting by name is sorting by date.
  EXPECT_EQ(BackupGeneration(backup, At(2, 1)).file,
            std::string(kBackupFolder) + "/20270102-010000.edb");
}

// The linked folder holds a file named like a dated copy and older than the new ones. Seven
// attempts exceed the five that are kept, so cleaning up through the link would delete that file.
TEST_F(GenerationTest, AFolderThatIsNotOursIsRefusedAndNothingIsWrittenThere) {
  if (!testing::CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
  TempFolder elsewhere;
  elsewhere.Write("20200101-000000.edb", "someone else's");
  std::filesystem::create_directory_symlink(elsewhere.path(), folder_ / kBackupFolder);
  const BuiltSave backup = BuildSave(game_, 2);
  for (int hour = 0; hour < 7; ++hour) {
    const WriteResult written = WriteSave(BackupGeneration(backup, At(3, hour)));
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason, "“backups”不是普通文件夹");
  }
  EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{"20200101-000000.edb"});
  // Removing the link leaves its target alone, and frees the name for the second case, a plain
  // file in the folder's place.
  std::filesystem::remove(folder_ / kBackupFolder);
  folder_.Write(kBackupFolder, "a file");
  EXPECT_FALSE(WriteSave(BackupGeneration(backup, At(3, 1))));
  EXPECT_EQ(ReadWholeFile(folder_ / kBackupFolder), "a file");
}

TEST_F(GenerationTest, AFailedGenerationWriteIsToldAndKeepsTheOlderOnes) {
  const BuiltSave backup = BuildSave(game_, 2);
  ASSERT_TRUE(WriteSave(BackupGeneration(backup, At(2, 1))));
  // The second copy breaks off after ten bytes. It must leave no partial file in the list and must
  // not cost the older copy its place.
  SetWriteFailureAfterBytesForTesting(10);
  const WriteResult written = WriteSave(BackupGeneration(backup, At(2, 2)));
  EXPECT_FALSE(written);
  EXPECT_EQ(written.reason, kNoSpaceReason);
  EXPECT_EQ(Generations(), std::vector<std::string>{"20270102-010000.edb"});
}

}  // namespace
}  // namespace tolvarn
