/*
 * Checks the settings text and its encrypted file from both ends. BuildSettingsText turns a
 * GameSettings into lines split by CRLF, and ParseSettingsText reads them back, using defaults for
 * what is missing or out of range. WriteSettings and ReadSettingsText carry that text through GBK
 * and the save cipher to kSettingsFile. A file that cannot be used reads as an empty text, which
 * parses to the defaults. Tests that touch the disk make their own TempFolder, so none depends on
 * another's file.
 */
#include "persistence/settings.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

// The reserved text is the fifth line and gets no break after it. While it is empty, the text
// simply ends in the break that closes line four.
TEST(Settings, FiveLinesWithoutAFinalBreak) {
  GameSettings s;
  s.auto_continue = true;
  s.show_effects = true;
  s.boss_key_index = 2;
  EXPECT_EQ(BuildSettingsText(s), "真\r\n假\r\n真\r\n2\r\n");
  s.reserved = "号";
  s.boss_key_index = -1;
  EXPECT_EQ(BuildSettingsText(s), "真\r\n假\r\n真\r\n-1\r\n号");
  // The index runs from 0 to 25, so 26 is the first value past the end and is written as -1, like
  // the default.
  s.boss_key_index = 26;
  EXPECT_EQ(BuildSettingsText(s), "真\r\n假\r\n真\r\n-1\r\n号") << "no such letter";
}

struct ParseCase {
  const char* name;
  const char* text;
  bool auto_continue, auto_pickup, show_effects;
  int boss_key_index;
};

class SettingsParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParseTest, ReadsWhatIsThere) {
  const ParseCase& c = GetParam();
  GameSettings s = ParseSettingsText(c.text);
  EXPECT_EQ(s.auto_continue, c.auto_continue);
  EXPECT_EQ(s.auto_pickup, c.auto_pickup);
  EXPECT_EQ(s.show_effects, c.show_effects);
  EXPECT_EQ(s.boss_key_index, c.boss_key_index);
}

// A flag is true only for exactly 真: "是" or a trailing space reads as false. An empty index gives
// -1, but "C" gives 0. Only CRLF splits lines, so the text with bare newlines is one long line
// that equals no flag and has no fourth line.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsParseTest,
    ::testing::Values(ParseCase{"Empty", "", false, false, false, -1},
                      ParseCase{"Full", "真\r\n真\r\n假\r\n25\r\n", true, true, false, 25},
                      ParseCase{"TwoLines", "假\r\n真", false, true, false, -1},
                      ParseCase{"OnlyTrueCounts", "true\r\n是\r\n真 \r\n0", false, false, false, 0},
                      ParseCase{"IndexTooBig", "真\r\n真\r\n真\r\n26", true, true, true, -1},
                      ParseCase{"IndexNegative", "真\r\n真\r\n真\r\n-3", true, true, true, -1},
                      ParseCase{"IndexEmpty", "真\r\n真\r\n真\r\n\r\n", true, true, true, -1},
                      ParseCase{"IndexGarbage", "真\r\n真\r\n真\r\nC", true, true, true, 0},
                      ParseCase{"BareNewlines", "真\n真\n真\n2", false, false, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, SurviveARestart) {
  TempFolder folder;
  GameSettings s;
  s.auto_continue = true;
  s.auto_pickup = true;
  s.boss_key_index = 2;  // "C"
  ASSERT_TRUE(WriteSettings(folder.path(), kDefaultSaveKeyText, s));
  std::string text = ReadSettingsText(folder.path(), kDefaultSaveKeyText);
  EXPECT_EQ(text, "真\r\n真\r\n假\r\n2\r\n");
  GameSettings back = ParseSettingsText(text);
  EXPECT_TRUE(back.auto_continue);
  EXPECT_TRUE(back.auto_pickup);
  EXPECT_FALSE(back.show_effects);
  EXPECT_EQ(back.boss_key_index, 2);
  // The file is the save cipher over GBK text.
  std::string bytes = *ReadWholeFile(folder / kSettingsFile);
  EXPECT_EQ(DecryptBytes(bytes, kDefaultSaveKeyText), *Utf8ToGbk(text));
}

// The battle speed rides on a sixth line: the five keep their meaning, an old
// file reads as 1x, and a writer that does not choose the speed keeps it.
TEST(Settings, TheBattleSpeedIsAnOptionalSixthLine) {
  GameSettings s;
  s.boss_key_index = 2;
  s.battle_speed = 4;
  EXPECT_EQ(BuildSettingsText(s), "假\r\n假\r\n假\r\n2\r\n\r\n4");
  // 0 and 2 are taken as speeds, while 3 and 44 read as no speed; 44 must not pass for its first
  // digit. A bad speed leaves the other lines as read.
  for (const auto& [text, speed] : std::vector<std::pair<std::string, std::optional<int>>>{
           {"真\r\n假\r\n真\r\n2\r\n", std::nullopt},
           {"真\r\n假\r\n真\r\n2\r\n号\r\n0", 0},
           {"真\r\n假\r\n真\r\n2\r\n号\r\n2", 2},
           {"真\r\n假\r\n真\r\n2\r\n号\r\n3", std::nullopt},
           {"真\r\n假\r\n真\r\n2\r\n号\r\n44", std::nullopt}}) {
    GameSettings back = ParseSettingsText(text);
    EXPECT_EQ(back.battle_speed, speed) << text;
    EXPECT_TRUE(back.auto_continue && back.show_effects && !back.auto_pickup) << text;
    EXPECT_EQ(back.boss_key_index, 2) << text;
  }
  TempFolder folder;
  ASSERT_TRUE(WriteSettings(folder.path(), kDefaultSaveKeyText, s));
  GameSettings without_speed;  // as 保存设置 writes it
  without_speed.auto_pickup = true;
  // This write names no speed, so the 4 is carried over from the file already there. Nothing else
  // is: the index goes from 2 back to -1.
  ASSERT_TRUE(WriteSettings(folder.path(), kDefaultSaveKeyText, without_speed));
  EXPECT_EQ(ReadSettingsText(folder.path(), kDefaultSaveKeyText), "假\r\n真\r\n假\r\n-1\r\n\r\n4");
}

TEST(Settings, MissingOrDamagedFileReadsEmpty) {
  TempFolder folder;
  EXPECT_EQ(ReadSettingsText(folder.path(), kDefaultSaveKeyText), "");
  folder.Write(kSettingsFile, "1234567");
  EXPECT_EQ(ReadSettingsText(folder.path(), kDefaultSaveKeyText), "");
  ASSERT_TRUE(WriteSettings(folder.path(), kDefaultSaveKeyText, GameSettings{}));
  EXPECT_EQ(ReadSettingsText(folder.path(), "别的"), "") << "another key";
}

TEST(Settings, AReservedValueGbkCannotHoldIsNotWritten) {
  TempFolder folder;
  GameSettings s;
  s.reserved = "😀";
  // The emoji has no GBK form, so the write fails before any file, even a partial one, is left in
  // the folder.
  EXPECT_FALSE(WriteSettings(folder.path(), kDefaultSaveKeyText, s));
  EXPECT_TRUE(folder.Names().empty());
}

TEST(Settings, ADamagedByteReadsAsAQuestionMarkSoTheSettingsCanBeSavedAgain) {
  TempFolder folder;
  folder.Write(kSettingsFile,
               EncryptBytes("\xd5\xe6\r\n\xbc\xd9\r\n\xd5\xe6\r\n3\r\n\xff", kDefaultSaveKeyText));
  // The lone 0xff is no GBK character. It becomes "?", which GBK can hold, so the reserved line no
  // longer blocks the next write.
  const std::string text = ReadSettingsText(folder.path(), kDefaultSaveKeyText);
  EXPECT_EQ(text, "真\r\n假\r\n真\r\n3\r\n?");
  EXPECT_TRUE(WriteSettings(folder.path(), kDefaultSaveKeyText, ParseSettingsText(text)));
}

TEST(Settings, AFileOverTheCapReadsEmpty) {
  TempFolder folder;
  folder.Write(kSettingsFile,
               EncryptBytes(std::string(kMaxSettingsBytes, 'x'), kDefaultSaveKeyText));
  EXPECT_EQ(ReadSettingsText(folder.path(), kDefaultSaveKeyText), "");
}

TEST(Settings, SettingsTheNextStartWouldReadAsMissingAreNotWritten) {
  TempFolder folder;
  ASSERT_TRUE(WriteSettings(folder.path(), kDefaultSaveKeyText, GameSettings{}));
  const std::optional<std::string> before = ReadWholeFile(folder / kSettingsFile);
  GameSettings s;
  // The four lines before it add 16 bytes in GBK (three of 4, then "-1" and its break), so the
  // whole text is over the cap.
  s.reserved = std::string(kMaxSettingsBytes, 'x');  // from a save's info line
  const WriteResult written = WriteSettings(folder.path(), kDefaultSaveKeyText, s);
  EXPECT_FALSE(written);
  EXPECT_EQ(written.reason, "设置过大，超过了读取上限");
  EXPECT_EQ(ReadWholeFile(folder / kSettingsFile), before) << "the old file stays";
}

}  // namespace
}  // namespace tolvarn
