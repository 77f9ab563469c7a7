// One table of names run through every box where the player names someone:
// renaming a mercenary and naming the agency's child. Both must accept and
// refuse the same names with the same texts, so they cannot drift apart.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "family/marry_action.h"
#include "model/tables.h"
#include "perform_helpers.h"
#include "persistence/program_config.h"
#include "world/characters.h"
#include "world/names.h"

namespace tolvarn {
namespace {

using testing::RenameCharacter;

// kEmpty is kept apart from kIllegal because an empty answer is turned down without a message.
enum class Expect { kAccepted, kIllegal, kTooLong, kEmpty };

// `text` is a std::string and not a C string because one name contains a zero byte, which would
// end a C string early.
struct NameCase {
  const char* name;
  std::string text;
  Expect expect;
};

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Accepted and empty names both give nullopt, as neither shows a message; a test that must tell
// them apart has to look at `expect` itself.
std::optional<std::string> RefusalText(Expect e) {
  if (e == Expect::kIllegal) return std::string(kIllegalNameMessage);
  if (e == Expect::kTooLong) return std::string(kNameTooLongMessage);
  return std::nullopt;
}

class NameRuleTest : public ::testing::TestWithParam<NameCase> {
 protected:
  // The parents are a man and a woman so the marriage test can go through, with the class rows for
  // the child's stats. The five diamonds pay for the rename test.
  void SetUp() override {
    // The reserved character comes from tolvarn.ini, as in the game.
    ApplyProgramConfig(game_, ParseProgramConfig("reserved_name_char=☆\n"));
    for (const char* line : {"战士,170,28,12,12,30,14,20,,,,,,", "牧师,140,22,9,5,32,16,22,,,,,,"})
      game_.classes.SetRow(game_.classes.AppendRow(), Split(line, ","));
    Add("甲", "战士", "男");
    Add("乙", "牧师", "女");
    SetInfoInt(game_.info, kInfoDiamonds, 5);
  }
  void Add(const char* name, const char* cls, const char* sex) {
    int r = game_.roster.AppendRow();
    SetCell(game_.roster, r, "名称", name);
    SetCell(game_.roster, r, "职业", cls);
    SetCell(game_.roster, r, "性别", sex);
    SetIntCell(game_.roster, r, "等级", 1);
    SetCell(game_.roster, r, "能力值", "1,1,1,1,1,1,1");
  }
  Game game_;
};

TEST_P(NameRuleTest, TheRuleItself) {
  const NameCase& c = GetParam();
  if (c.expect == Expect::kEmpty) return;  // an empty answer never reaches the rule
  const std::optional<std::string_view> refusal = NameRefusal(game_, c.text);
  // The rule returns a string_view, so the refusal is copied into an optional string to be
  // comparable with RefusalText. An accepted name must give nullopt on both sides.
  EXPECT_EQ(refusal ? std::optional<std::string>(*refusal) : std::nullopt, RefusalText(c.expect));
}

TEST_P(NameRuleTest, Rename) {
  const NameCase& c = GetParam();
  ScriptedDialogs dialogs;
  dialogs.texts = {c.text, std::nullopt};  // a refused name: the box again, then cancel
  dialogs.answers = {true};
  const Table info = game_.info;
  const bool changed = RenameCharacter(game_, dialogs, 0, false);
  const std::string prompt(kNamePrompt);
  if (c.expect == Expect::kAccepted) {
    EXPECT_TRUE(changed);
    // A legal name leads from the box straight to the question about the price; the yes then takes
    // one diamond, leaving 5 - 1 = 4.
    EXPECT_EQ(dialogs.shown,
              (std::vector<std::string>{prompt, "是否消耗1钻将选中角色重命名为" + c.text + "?"}));
    EXPECT_EQ(Cell(game_.roster, 0, "名称"), c.text);
    EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), 4);
    return;
  }
  EXPECT_FALSE(changed);
  // An empty name ends the rename after a single box. A refused one shows box, message, box, and
  // the scripted nullopt then cancels the second box.
  std::vector<std::string> shown{prompt};
  if (std::optional<std::string> refusal = RefusalText(c.expect)) {
    shown.push_back(*refusal);
    shown.push_back(prompt);
  }
  EXPECT_EQ(dialogs.shown, shown);
  EXPECT_EQ(Cell(game_.roster, 0, "名称"), "甲");
  EXPECT_EQ(game_.info, info) << "a refused name costs nothing";
}

// The same names at the child's box, where the player cannot back out. A name that is turned down
// is followed by the legal 好名, so the marriage succeeds in every case and only the prompts,
// messages and final name differ.
TEST_P(NameRuleTest, ChildOfTheMarriage) {
  const NameCase& c = GetParam();
  ScriptedDialogs dialogs;
  dialogs.answers = {true};
  dialogs.texts = {c.text, std::string("好名")};  // the child's box has no cancel
  MarryAndBreed action(game_, 0, 1);
  ASSERT_TRUE(Perform(game_, dialogs, action).changed);
  const bool accepted = c.expect == Expect::kAccepted;
  // An empty name also takes two prompts: the box returns, but unlike after a refusal no message
  // is expected. In the rename it would have ended the action.
  EXPECT_EQ(dialogs.prompts.size(), accepted ? 1u : 2u);
  std::vector<std::string> informed;
  if (std::optional<std::string> refusal = RefusalText(c.expect)) informed.push_back(*refusal);
  EXPECT_EQ(dialogs.informed, informed);
  // Both parents have left the roster by now, so the row has to come from the action.
  EXPECT_EQ(Cell(game_.roster, action.child_row(), "名称"), accepted ? c.text : "好名");
}

// Exactly at the limit: twelve characters are accepted although they take 36 bytes, so the length
// is counted in characters. One more character makes the name too long.
const std::string kTwelve = "一二三四五六七八九十壹贰";  // 36 bytes

// Length is tested on both sides of the limit, with 12 and 13 characters in both scripts. The Nul
// case passes its length, 3 + 1 + 3 = 7 bytes, because a string built from the bare literal would
// stop at the zero byte. IllegalBeforeLong has thirteen characters and a tab, so it breaks two
// rules at once; expecting kIllegal fixes that the character check is reported before the length.
INSTANTIATE_TEST_SUITE_P(
    Names, NameRuleTest,
    ::testing::Values(NameCase{"Empty", "", Expect::kEmpty},
                      NameCase{"One", "王", Expect::kAccepted},
                      NameCase{"TwelveCharactersOf36Bytes", kTwelve, Expect::kAccepted},
                      NameCase{"TwelveLetters", "abcdefghijkl", Expect::kAccepted},
                      NameCase{"ThirteenCharacters", kTwelve + "叁", Expect::kTooLong},
                      NameCase{"ThirteenLetters", "abcdefghijklm", Expect::kTooLong},
                      NameCase{"A120000Characters", Repeat("王", 120000), Expect::kTooLong},
                      NameCase{"SpaceInside", "Tom 2", Expect::kAccepted},
                      NameCase{"FullWidth", "ＡＢＣ１２３", Expect::kAccepted},
                      NameCase{"TwelveFullWidth", Repeat("Ｚ", 12), Expect::kAccepted},
                      NameCase{"ControlU0001", "阿\x01强", Expect::kIllegal},
                      NameCase{"Nul", std::string("阿\0强", 7), Expect::kIllegal},
                      NameCase{"Tab", "阿\t强", Expect::kIllegal},
                      NameCase{"LineBreak", "阿\r\n强", Expect::kIllegal},
                      NameCase{"Del", "阿\x7F强", Expect::kIllegal},
                      NameCase{"C1Next", "阿\xC2\x85强", Expect::kIllegal},
                      NameCase{"RightToLeftOverride", "阿\xE2\x80\xAE强", Expect::kIllegal},
                      NameCase{"LeftToRightEmbedding", "阿\xE2\x80\xAA强", Expect::kIllegal},
                      NameCase{"RightToLeftIsolate", "阿\xE2\x81\xA7强", Expect::kIllegal},
                      NameCase{"PopDirectionalIsolate", "阿\xE2\x81\xA9强", Expect::kIllegal},
                      NameCase{"RightToLeftMark", "阿\xE2\x80\x8F强", Expect::kIllegal},
                      NameCase{"LeftToRightMark", "阿\xE2\x80\x8E强", Expect::kIllegal},
                      NameCase{"ReservedCharacterOfTheIni", "☆王", Expect::kIllegal},
                      NameCase{"DefaultReservedWhenTheIniNamesAnother", "★王", Expect::kAccepted},
                      NameCase{"SaveSeparator", "阿|强", Expect::kIllegal},
                      NameCase{"ListSeparator", "阿,强", Expect::kIllegal},
                      NameCase{"BlockSeparator", "阿^强", Expect::kIllegal},
                      NameCase{"Emoji", "阿\xF0\x9F\x98\x80", Expect::kIllegal},
                      NameCase{"OutsideGbk", "\xE0\xB8\x81", Expect::kIllegal},
                      NameCase{"NoUtf8", "\xFF\xFE", Expect::kIllegal},
                      NameCase{"OverlongSlash", "\xC0\xAF", Expect::kIllegal},
                      NameCase{"IllegalBeforeLong", kTwelve + "\t", Expect::kIllegal}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvarn
