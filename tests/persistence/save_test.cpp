#include "persistence/save.h"

#include <gtest/gtest.h>

#include <thread>

#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "sample_game.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

constexpr std::string_view kEmptyCharacterLine = "||||||||||||||\r\n";

std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class SaveTest : public ::testing::Test {
 protected:
  SaveTest() { game_.folder = folder_.path(); }
  void TearDown() override { SetWriteFailureAfterBytesForTesting(-1); }

  // The plain text of a save file as the game would read it back.
  std::string FileText(std::string_view name) {
    std::optional<std::string> bytes = ReadWholeFile(folder_ / name);
    if (!bytes) return "<missing>";
    return GbkToUtf8(DecryptBytes(*bytes, game_.save_key_text));
  }
  std::string CurrentText() { return BuildSaveText(game_); }

  TempFolder folder_;
  Game game_;
};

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
  SetCell(game_.battlefield, 4, "当前血量", "55");
  testing::SetCharacter(game_.battlefield, 4, "小红", "法师", "女", 9, 1);
  testing::AddItem(game_.items, "铁剑", 12);
  SetInfo(game_.info, kInfoVersion, "13");

  const std::string hero =
      "阿福|7|战士|男|1,2,3,4,5,6,7|" + std::string(kFreshSkillLevels) + "|700||||||||\r\n";
  const std::string girl = "小红|9|法师|女|1,2,3,4,5,6,7|" + std::string(kFreshSkillLevels) +
                           "|900|" + testing::ItemText("武器小红", 1) + "|||||||\r\n";
  const std::string team = Repeat(kEmptyCharacterLine, 4) + girl + Repeat(kEmptyCharacterLine, 4);
  const std::string info = "0\r\n0\r\n0\r\n0\r\n\r\n\r\n13\r\n" + Repeat("\r\n", 5);
  const std::string items = "铁剑|3|战士|0|12|2|1|1|0|0|0|男||||77|1|\r\n";
  EXPECT_EQ(CurrentText(), hero + "^" + team + "^" + info + "^" + items);
}

TEST_F(SaveTest, WritesEachModeToItsFile) {
  testing::FillGame(game_, 3, 2);
  const std::string expected = CurrentText();
  for (int mode : {1, 2, 3}) {
    ASSERT_TRUE(SaveGameNow(game_, mode)) << mode;
    EXPECT_EQ(FileText(SaveFileName(mode)), expected) << mode;
  }
  EXPECT_EQ(folder_.Names(),
            (std::vector<std::string>{"Tolvarn.edb", "Tolvarn备份.edb", "Tolvarn手动存档.edb"}));
}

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
  EXPECT_EQ(DecryptBytes(bytes, kDefaultSaveKeyText), "");
  EXPECT_EQ(GbkToUtf8(DecryptBytes(bytes, "别钥")), CurrentText());
}

TEST_F(SaveTest, FileIsGbk) {
  SetInfo(game_.info, kInfoReserved11, "仓库已满！");
  ASSERT_TRUE(SaveGameNow(game_, 1));
  std::string plain = DecryptBytes(*ReadWholeFile(folder_ / kSaveFile), game_.save_key_text);
  EXPECT_NE(plain.find(*Utf8ToGbk("仓库已满！")), std::string::npos);
}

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
  SetInfoInt(game_.info, kInfoCopper, 1);
  SetWriteFailureAfterBytesForTesting(100);  // the disk fills up half-way
  EXPECT_FALSE(SaveGameNow(game_, 1));
  SetWriteFailureAfterBytesForTesting(-1);
  PendingSave pending = ReadPendingSave(folder_.path(), game_.save_key_text);
  EXPECT_EQ(pending.text, before);
  EXPECT_EQ(pending.notice, "");
}

}  // namespace
}  // namespace tolvarn
