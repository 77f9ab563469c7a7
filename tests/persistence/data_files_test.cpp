/*
 * Follows the class and skill tables from plain text to a loaded game. The first tests append
 * comma-separated lines to a table; the fixture then enciphers such texts into a folder and loads
 * them with LoadDataCompendium, which is lenient and leaves a table empty when its file is no
 * good. The later tests cover the strict side: a text, and then the folder, must pass a check of
 * content, and LoadIntactDataCompendium joins that check with the load. Text is GBK under the
 * cipher, so the tests convert from UTF-8 before enciphering.
 */
#include "persistence/data_files.h"

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;
using testing::WriteShippedContentFile;

TEST(DataRows, OneRowPerLineFieldsByPosition) {
  Table skills = MakeSkillTable();
  // The first line has two fields more than the table has columns, the second has just two in all.
  // Position decides where a value goes, so the cells the short line does not reach read as empty.
  AppendDataRows("火球,10,1,单体,魔法,20,5,火焰,灼烧,extra,more\r\n治疗,5", skills);
  ASSERT_EQ(skills.RowCount(), 2);
  EXPECT_EQ(Cell(skills, 0, "技能效果"), "灼烧");
  EXPECT_EQ(skills.Row(0).size(), kSkillColumns.size()) << "extra fields dropped";
  EXPECT_EQ(Cell(skills, 1, "名称"), "治疗");
  EXPECT_EQ(Cell(skills, 1, "发动几率"), "5");
  EXPECT_EQ(Cell(skills, 1, "几率增幅"), "");
}

TEST(DataRows, ATrailingBreakGivesOneEmptyRow) {
  Table classes = MakeClassTable();
  AppendDataRows("战士,300\r\n法师,180\r\n", classes);
  // Splitting at line breaks leaves an empty piece after the last one, and it counts as a row.
  // Code that goes by RowCount must expect that nameless row.
  ASSERT_EQ(classes.RowCount(), 3);
  EXPECT_EQ(classes.Cell(2, 0), "");
  EXPECT_EQ(classes.FindRow("法师"), 1);
}

TEST(DataRows, AnEmptyTextAddsNothing) {
  Table classes = MakeClassTable();
  AppendDataRows("", classes);
  EXPECT_EQ(classes.RowCount(), 0);
}

// Ties a temporary folder to a game. WriteData takes the key from the game at the time of the
// call, so a test that changes the key must do so before it writes.
class CompendiumTest : public ::testing::Test {
 protected:
  CompendiumTest() { game_.folder = folder_.path(); }
  void WriteData(std::string_view name, std::string_view utf8) {
    folder_.Write(name, EncryptBytes(*Utf8ToGbk(utf8), game_.save_key_text));
  }
  TempFolder folder_;
  Game game_;
};

TEST_F(CompendiumTest, FillsBothTablesFromTheEncipheredFiles) {
  WriteData(kClassDataFile,
            "战士,300,30,5,3,90,8,20,,,,,,\r\n法师,180,18,3,3,90,8,25,火球,,,,,\r\n");
  WriteData(kSkillDataFile, "火球,10,1,单体,魔法,20,5,火焰,灼烧\r\n");
  LoadDataCompendium(game_);
  // Two classes and the empty row after the trailing break; the skills below come to 2 in the same
  // way.
  EXPECT_EQ(game_.classes.RowCount(), 3);
  EXPECT_EQ(Cell(game_.classes, 1, "技能5"), "火球");
  EXPECT_EQ(game_.skills.RowCount(), 2);
  EXPECT_EQ(Cell(game_.skills, 0, "技能特效"), "火焰");
}

TEST_F(CompendiumTest, MissingOrDamagedFilesLeaveTheirTableEmpty) {
  // Seven bytes are no whole number of cipher blocks, so deciphering refuses them. The skill file
  // is not written at all, which covers the missing case.
  folder_.Write(kClassDataFile, "damaged");
  LoadDataCompendium(game_);
  EXPECT_EQ(game_.classes.RowCount(), 0);
  EXPECT_EQ(game_.skills.RowCount(), 0);
}

TEST_F(CompendiumTest, UsesTheGamesKey) {
  game_.save_key_text = "别钥";
  WriteData(kSkillDataFile, "火球,10");
  LoadDataCompendium(game_);
  EXPECT_EQ(game_.skills.RowCount(), 1);
}

TEST_F(CompendiumTest, TotalIsTheCombinedSize) {
  // A missing file counts as -1, so two of them give -2, and 40 bytes beside one missing file give
  // 39.
  EXPECT_EQ(DataFilesTotal(folder_.path()), -2);
  folder_.Write(kClassDataFile, std::string(40, 'a'));
  EXPECT_EQ(DataFilesTotal(folder_.path()), 39) << "a missing file never matches";
  folder_.Write(kSkillDataFile, std::string(16, 'b'));
  EXPECT_EQ(DataFilesTotal(folder_.path()), 56);
}

struct IntactCase {
  const char* name;
  std::string text;  // a class table, GBK
  bool intact;
};

class DataIntactTest : public ::testing::TestWithParam<IntactCase> {};

TEST_P(DataIntactTest, TheClassTableIsCheckedByContent) {
  // The table has 14 fields to a row, and those at positions 1 to 7, after the name at 0, must be
  // numbers.
  EXPECT_EQ(DataTextIntact(GetParam().text, 14, {1, 2, 3, 4, 5, 6, 7}, 1), GetParam().intact);
}

// A name, seven numbers and six empty fields, 14 in all. The cases below spoil this row in one
// place at a time.
const std::string kWarrior = *Utf8ToGbk("战士,300,30,5,3,90,8,20,,,,,,");

// One trailing break is allowed, a second is not. Cutting the last character removes a comma and
// leaves 13 fields; substr(4) removes the name's four GBK bytes and leaves the field empty.
// 3000000000 is made of digits but is over the 32-bit limit of 2147483647. The byte 0xff cannot
// begin a GBK character. In Random the length 8 is given because the literal holds a zero byte
// that would otherwise end it.
INSTANTIATE_TEST_SUITE_P(
    Texts, DataIntactTest,
    ::testing::Values(IntactCase{"Good", kWarrior + "\r\n" + kWarrior, true},
                      IntactCase{"TrailingBreak", kWarrior + "\r\n", true},
                      IntactCase{"Empty", "", false},
                      IntactCase{"TwoTrailingBreaks", kWarrior + "\r\n\r\n", false},
                      IntactCase{"FieldMissing", kWarrior.substr(0, kWarrior.size() - 1), false},
                      IntactCase{"FieldTooMany", kWarrior + ",", false},
                      IntactCase{"NoName", kWarrior.substr(4), false},
                      IntactCase{"NotANumber", *Utf8ToGbk("战士,三百,30,5,3,90,8,20,,,,,,"), false},
                      IntactCase{"HugeNumber", *Utf8ToGbk("战士,3000000000,30,5,3,90,8,20,,,,,,"),
                                 false},
                      IntactCase{"NotGbk", "\xff" + kWarrior, false},
                      IntactCase{"Random", std::string("\x13\x9a\x00\x42,,,,", 8), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFilesIntactTest, RandomBytesOfTheShippedSizeAreNoTables) {
  TempFolder folder;
  const std::string skills = *Utf8ToGbk("火球,10,1,单体,魔法,20,5,火焰,灼烧");
  folder.Write(kClassDataFile, EncryptBytes(kWarrior, kDefaultSaveKeyText));
  folder.Write(kSkillDataFile, EncryptBytes(skills, kDefaultSaveKeyText));
  WriteShippedContentFile(folder.path());
  EXPECT_TRUE(DataFilesIntact(folder.path(), kDefaultSaveKeyText));
  // With another key the same files decipher to nothing usable, so they are not intact for that
  // game.
  EXPECT_FALSE(DataFilesIntact(folder.path(), "别的钥匙"));
  const std::string shipped = EncryptBytes(skills, kDefaultSaveKeyText);
  // Made exactly as long as the good file, so its size cannot give it away and the content has to.
  // The bytes follow a formula and are the same on every run.
  std::string random(shipped.size(), '\0');
  for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>(i * 37 + 11);
  folder.Write(kSkillDataFile, random);
  EXPECT_FALSE(DataFilesIntact(folder.path(), kDefaultSaveKeyText));
  std::filesystem::remove(folder / kSkillDataFile);
  EXPECT_FALSE(DataFilesIntact(folder.path(), kDefaultSaveKeyText));
}

// The start-up path of the command line: the check and the load in one reading must agree with
// DataFilesIntact and LoadDataCompendium, and load nothing from a folder that is not intact.
TEST(DataFilesIntactTest, LoadingIntactAgreesWithCheckingThenLoading) {
  TempFolder folder;
  // The trailing break gives a second, empty row, which the check allows and both ways of loading
  // must keep alike.
  folder.Write(kClassDataFile, EncryptBytes(kWarrior + "\r\n", kDefaultSaveKeyText));
  folder.Write(kSkillDataFile,
               EncryptBytes(*Utf8ToGbk("火球,10,1,单体,魔法,20,5,火焰,灼烧"), kDefaultSaveKeyText));
  WriteShippedContentFile(folder.path());
  Game apart, together;
  apart.folder = together.folder = folder.path();
  // Both halves are asserted first, since comparing the two games means something only when the
  // folder is accepted.
  ASSERT_TRUE(DataFilesIntact(folder.path(), kDefaultSaveKeyText));
  LoadDataCompendium(apart);
  ASSERT_TRUE(LoadIntactDataCompendium(together));
  EXPECT_EQ(together.classes.RowCount(), 2);
  for (int r = 0; r < apart.classes.RowCount(); ++r)
    EXPECT_EQ(together.classes.Row(r), apart.classes.Row(r));
  ASSERT_EQ(together.skills.RowCount(), apart.skills.RowCount());
  EXPECT_EQ(together.skills.Row(0), apart.skills.Row(0));
  EXPECT_EQ(together.content.locations.size(), apart.content.locations.size());

  // Each round copies the two good files and then spoils one of them.
  for (const char* broken : {kClassDataFile.data(), kSkillDataFile.data()}) {
    TempFolder damaged;
    for (std::string_view name : {kClassDataFile, kSkillDataFile})
      damaged.Write(name, *ReadWholeFile(folder / name, kMaxDataFileBytes));
    WriteShippedContentFile(damaged.path());
    // Properly enciphered, so it gets as far as the content check, where its two fields are too
    // few for either table.
    damaged.Write(broken, EncryptBytes(*Utf8ToGbk("战士,三百"), kDefaultSaveKeyText));
    Game game;
    game.folder = damaged.path();
    EXPECT_FALSE(LoadIntactDataCompendium(game)) << broken;
    // Both tables must be empty whichever file was spoiled: the good one may not be loaded before
    // the other has been checked.
    EXPECT_EQ(game.classes.RowCount(), 0) << broken;
    EXPECT_EQ(game.skills.RowCount(), 0) << broken;
  }
  Game wrong_key;
  wrong_key.folder = folder.path();
  wrong_key.save_key_text = "别的钥匙";
  EXPECT_FALSE(LoadIntactDataCompendium(wrong_key));
}

}  // namespace
}  // namespace tolvarn
