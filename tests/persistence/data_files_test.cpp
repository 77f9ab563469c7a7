#include "persistence/data_files.h"

#include <gtest/gtest.h>

#include "persistence/cipher.h"
#include "persistence/gbk.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

TEST(DataRows, OneRowPerLineFieldsByPosition) {
  Table skills = MakeSkillTable();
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
  ASSERT_EQ(classes.RowCount(), 3);
  EXPECT_EQ(classes.Cell(2, 0), "");
  EXPECT_EQ(classes.FindRow("法师"), 1);
}

TEST(DataRows, AnEmptyTextAddsNothing) {
  Table classes = MakeClassTable();
  AppendDataRows("", classes);
  EXPECT_EQ(classes.RowCount(), 0);
}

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
  EXPECT_EQ(game_.classes.RowCount(), 3);
  EXPECT_EQ(Cell(game_.classes, 1, "技能5"), "火球");
  EXPECT_EQ(game_.skills.RowCount(), 2);
  EXPECT_EQ(Cell(game_.skills, 0, "技能特效"), "火焰");
}

TEST_F(CompendiumTest, MissingOrDamagedFilesLeaveTheirTableEmpty) {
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
  EXPECT_EQ(DataFilesTotal(folder_.path()), -2);
  folder_.Write(kClassDataFile, std::string(40, 'a'));
  EXPECT_EQ(DataFilesTotal(folder_.path()), 39) << "a missing file never matches";
  folder_.Write(kSkillDataFile, std::string(16, 'b'));
  EXPECT_EQ(DataFilesTotal(folder_.path()), 56);
}

}  // namespace
}  // namespace tolvarn
