/*
 * Checks dismissing, renaming and switching the form of reserve characters, both when the action
 * succeeds and when it is refused. The tests share a fixture with two sabers and five diamonds;
 * scripted dialogs supply the player's answers and record what was shown. Refusals are run from
 * tables of cases that compare copies of the game's tables taken before the action. One group
 * changes the game between the last answer and the apply, to show that a late refusal takes no
 * diamond. The rules for legal names are tested directly, without dialogs.
 */
#include "world/characters.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/action.h"
#include "model/panel.h"
#include "model/tables.h"
#include "perform_helpers.h"
#include "world/team.h"

namespace tolvarn {
namespace {

using testing::DismissCharacter;
using testing::RenameCharacter;
using testing::SwitchForm;

// GoogleTest builds a new fixture for each test, so changes to the game or to the scripted answers
// do not reach the next one.
class CharactersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"甲", "乙"}) {
      int r = game_.roster.AppendRow();
      SetCell(game_.roster, r, "名称", name);
      SetCell(game_.roster, r, "职业", "saber");
      // Both carry a weapon, so that a dismissal has an item to take away.
      SetCell(game_.roster, r, "武器", "武器,1,,0,12,0,5,0,0,0,0,男,,,,50,0,");
    }
    // Enough for several renames at 1 each, so a test about a shortage must lower the balance
    // itself.
    SetInfoInt(game_.info, kInfoDiamonds, 5);
  }
  // Reads the table at each call, so after a dismissal or a swap it gives whoever stands on that
  // row now.
  std::string Name(int row) { return Cell(game_.roster, row, "名称"); }

  Game game_;
  ScriptedDialogs dialogs_;
};

// Row 0 is dismissed and 乙 moves up into its place, so a selection kept across a dismissal may
// point to another character.
TEST_F(CharactersTest, DismissDeletesTheRowWithItsItems) {
  dialogs_.answers = {true};
  EXPECT_TRUE(DismissCharacter(game_, dialogs_, 0, false));
  EXPECT_EQ(dialogs_.asked, std::vector<std::string>{"确定解雇甲吗?"});
  ASSERT_EQ(game_.roster.RowCount(), 1);
  EXPECT_EQ(Name(0), "乙");
  EXPECT_EQ(game_.items.RowCount(), 0);  // the weapon went with its wearer
}

// Goes from row 1 down to row 0, so the first dismissal does not shift the second target. Each one
// asks its own question, hence two answers.
TEST_F(CharactersTest, DismissingTheLastLeavesAnEmptyListAndPanel) {
  dialogs_.answers = {true, true};
  ASSERT_TRUE(DismissCharacter(game_, dialogs_, 1, false));
  ASSERT_TRUE(DismissCharacter(game_, dialogs_, 0, false));
  EXPECT_TRUE(CharacterListLines(game_, false).empty());
  // Selection 0 no longer has a row behind it; the panel must cope with that and give an empty
  // text.
  PanelSource source = MainPanelSource(game_, 0, false);
  EXPECT_EQ(CharacterPanelText(game_, *source.table, source.row, PanelTab::kAttributes), "");
}

// One refused dismissal. A selection of -1 means none, and informed lists only the messages told,
// not the question.
struct DismissRefusalCase {
  const char* name;
  int selection;
  bool team_view;
  std::deque<bool> answers;
  std::vector<std::string> informed;
};

// CharactersTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class DismissRefusalTest : public CharactersTest,
                           public ::testing::WithParamInterface<DismissRefusalCase> {};

TEST_P(DismissRefusalTest, NothingChanges) {
  const DismissRefusalCase& c = GetParam();
  dialogs_.answers = c.answers;
  // A full copy, so that any changed cell shows, not just a missing row.
  Table roster = game_.roster;
  EXPECT_FALSE(DismissCharacter(game_, dialogs_, c.selection, c.team_view));
  EXPECT_EQ(dialogs_.informed, c.informed);
  EXPECT_EQ(game_.roster, roster);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DismissRefusalTest,
    ::testing::Values(DismissRefusalCase{"NoSelectionIsSilent", -1, false, {true}, {}},
                      DismissRefusalCase{"NoSelectionInTeamView", -1, true, {true}, {}},
                      DismissRefusalCase{"TeamView", 0, true, {true}, {"请撤销参战再解雇！"}},
                      DismissRefusalCase{"PastTheRoster", 2, false, {true}, {"请撤销参战再解雇！"}},
                      DismissRefusalCase{"Declined", 1, false, {false}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Renames row 1 and not row 0, so an action that ignored the selection would fail. The balance
// goes from 5 to 4.
TEST_F(CharactersTest, RenameCostsOneDiamond) {
  dialogs_.texts = {"新名字"};
  dialogs_.answers = {true};
  EXPECT_TRUE(RenameCharacter(game_, dialogs_, 1, false));
  EXPECT_EQ(dialogs_.prompts, std::vector<std::string>{"请问该角色名称是?"});
  EXPECT_EQ(dialogs_.asked, std::vector<std::string>{"是否消耗1钻将选中角色重命名为新名字?"});
  EXPECT_EQ(Name(1), "新名字");
  EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), 4);
}

// The edge of the price check: a balance equal to the cost is enough, and it ends at 0 without a
// word about a shortage.
TEST_F(CharactersTest, RenameWithExactlyItsCostLeavesNothing) {
  SetInfoInt(game_.info, kInfoDiamonds, kRenameCost);
  dialogs_.texts = {"新名字"};
  dialogs_.answers = {true};
  EXPECT_TRUE(RenameCharacter(game_, dialogs_, 0, false));
  EXPECT_EQ(dialogs_.informed, std::vector<std::string>{});
  EXPECT_EQ(Name(0), "新名字");
  EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), 0);
}

// Performs an action whose game changes after its last question was answered
// and before it applies (another box, a drop, the battle): what the window
// meets when the tables move under an open action.
class ChangedBeforeApply : public Action {
 public:
  // Wraps another action without owning it; the inner one must outlive the wrapper.
  ChangedBeforeApply(Action& inner, std::function<void(Game&)> change)
      : inner_(inner), change_(std::move(change)) {}
  // Check and both answers are passed on unchanged, so Perform leads the player through the same
  // boxes as for the inner action.
  Verdict Check(const Game& game) const override { return inner_.Check(game); }
  void Answer(bool yes) override { inner_.Answer(yes); }
  void AnswerText(std::optional<std::string> text) override { inner_.AnswerText(std::move(text)); }

 protected:
  // Checked and said go: the tables move, then the action's own apply checks again.
  Outcome Execute(Game& game) override {
    // The change must come before the inner apply, which then meets a game other than the one its
    // answers were given for.
    change_(game);
    return inner_.Apply(game);
  }

 private:
  Action& inner_;
  std::function<void(Game&)> change_;
};

// The change made before the apply and what must be left after it: the message, who stands on row
// 0, and the balance.
struct RenameReCheckCase {
  const char* name;
  std::function<void(Game&)> change;
  std::string told;
  std::string name_after;  // of roster row 0
  int64_t diamonds_after;  // from 5
};

class RenameReCheckTest : public CharactersTest,
                          public ::testing::WithParamInterface<RenameReCheckCase> {};

// The apply checks again before it takes the diamond: a refusal then costs nothing.
TEST_P(RenameReCheckTest, ARefusedApplyChargesNothing) {
  const RenameReCheckCase& c = GetParam();
  dialogs_.texts = {"新名字"};
  dialogs_.answers = {true};
  // Made while 甲 is still on row 0, so 甲 is the target that the apply has to find again.
  RenameAction rename(game_, 0, false);
  ChangedBeforeApply action(rename, c.change);
  EXPECT_FALSE(Perform(game_, dialogs_, action).changed);
  EXPECT_EQ(dialogs_.informed, std::vector<std::string>{c.told});
  EXPECT_EQ(Name(0), c.name_after);
  // The roster holds just two names, so row 1 must have the one that row 0 lacks; this also shows
  // that the new name was written to neither.
  EXPECT_EQ(Name(1), c.name_after == "甲" ? "乙" : "甲");
  EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), c.diamonds_after);
}

// The swap leaves 乙 on row 0 and all 5 diamonds. In the second case the rows stay put and the
// balance is 0 because the change emptied it, not because the rename was charged.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenameReCheckTest,
    ::testing::Values(RenameReCheckCase{"TheCharacterMoved",
                                        [](Game& g) {
                                          std::vector<std::string> first = g.roster.Row(0);
                                          g.roster.SetRow(0, g.roster.Row(1));
                                          g.roster.SetRow(1, std::move(first));
                                        },
                                        std::string(kTargetChangedMessage), "乙", 5},
                      RenameReCheckCase{"TheDiamondsWereSpent",
                                        [](Game& g) { SetInfoInt(g.info, kInfoDiamonds, 0); },
                                        "所持钻不足", "甲", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One refused rename; diamonds is the balance it starts with, and shown lists prompts, questions
// and messages together in order.
struct RenameRefusalCase {
  const char* name;
  int selection;
  bool team_view;
  int64_t diamonds;
  std::deque<std::optional<std::string>> texts;
  std::deque<bool> answers;
  std::vector<std::string> shown;
};

class RenameRefusalTest : public CharactersTest,
                          public ::testing::WithParamInterface<RenameRefusalCase> {};

TEST_P(RenameRefusalTest, NameAndBalanceUnchanged) {
  const RenameRefusalCase& c = GetParam();
  SetInfoInt(game_.info, kInfoDiamonds, c.diamonds);
  dialogs_.texts = c.texts;
  dialogs_.answers = c.answers;
  // Copied after the balance is set, so that the case's own balance is the one that must remain.
  Table roster = game_.roster, info = game_.info;
  EXPECT_FALSE(RenameCharacter(game_, dialogs_, c.selection, c.team_view));
  EXPECT_EQ(dialogs_.shown, c.shown);
  EXPECT_EQ(game_.roster, roster);
  EXPECT_EQ(game_.info, info);
}

// In the first three cases the text x is never read: the refusal comes before the name box opens.
// An empty name and a cancel both end quietly after the prompt, while an illegal name brings the
// box back, so that case needs a nullopt to finish.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenameRefusalTest,
    ::testing::Values(
        RenameRefusalCase{
            "TeamView", 0, true, 5, {"x"}, {true}, {"没有选中更换名称角色或该角色正在战斗列表"}},
        RenameRefusalCase{"NoSelection",
                          -1,
                          false,
                          5,
                          {"x"},
                          {true},
                          {"没有选中更换名称角色或该角色正在战斗列表"}},
        RenameRefusalCase{"PastTheRoster",
                          2,
                          false,
                          5,
                          {"x"},
                          {true},
                          {"没有选中更换名称角色或该角色正在战斗列表"}},
        RenameRefusalCase{
            "EmptyNameCostsNothing", 0, false, 5, {""}, {true}, {"请问该角色名称是?"}},
        RenameRefusalCase{
            "CancelCostsNothing", 0, false, 5, {std::nullopt}, {true}, {"请问该角色名称是?"}},
        RenameRefusalCase{"TooFewDiamonds",
                          0,
                          false,
                          0,
                          {"丙"},
                          {true},
                          {"请问该角色名称是?", "是否消耗1钻将选中角色重命名为丙?", "所持钻不足"}},
        RenameRefusalCase{"Declined",
                          0,
                          false,
                          5,
                          {"丙"},
                          {false},
                          {"请问该角色名称是?", "是否消耗1钻将选中角色重命名为丙?"}},
        RenameRefusalCase{"IllegalThenCancel",
                          0,
                          false,
                          5,
                          {"★王", std::nullopt},
                          {true},
                          {"请问该角色名称是?", "名称含有非法字符", "请问该角色名称是?"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One yes is enough for two names, because the price is asked only once a legal name has been
// entered.
TEST_F(CharactersTest, IllegalNameAsksAgain) {
  dialogs_.texts = {"a|b", "丙"};
  dialogs_.answers = {true};
  EXPECT_TRUE(RenameCharacter(game_, dialogs_, 0, false));
  EXPECT_EQ(dialogs_.shown,
            (std::vector<std::string>{"请问该角色名称是?", "名称含有非法字符", "请问该角色名称是?",
                                      "是否消耗1钻将选中角色重命名为丙?"}));
  EXPECT_EQ(Name(0), "丙");
}

TEST_F(CharactersTest, NamesThatWouldBreakTheSaveAreIllegal) {
  // Besides the reserved star these hold separators, line breaks, characters that GBK cannot
  // encode, and bytes that are not valid UTF-8.
  for (const char* bad : {"★", "王★", "a|b", "a^b", "a,b", "a\r\nb", "a\nb", "a\rb",
                          "\xF0\x9F\x98\x80" /* 😀 */, "\xE0\xB8\x81" /* Thai */, "\xFF\xFE"})
    EXPECT_FALSE(IsLegalName(game_, bad)) << bad;
  // Spaces, Latin letters and the traditional 龍 are all allowed; the hollow star differs from the
  // reserved filled one.
  for (const char* good : {"阿甲", "saber", "Tom 2", "龍", "☆"})
    EXPECT_TRUE(IsLegalName(game_, good)) << good;
}

// Reserving ☆ frees ★, so the check must read the game's setting and not a fixed character.
TEST_F(CharactersTest, TheReservedCharacterIsASetting) {
  game_.reserved_name_char = "☆";
  EXPECT_FALSE(IsLegalName(game_, "☆"));
  EXPECT_TRUE(IsLegalName(game_, "★"));
  game_.reserved_name_char = "";  // no reserved character: nothing extra refused
  EXPECT_TRUE(IsLegalName(game_, "王"));
}

// Two switches bring back the first class name. Row 1 then gets a class without a second form,
// which must be refused and left as it is.
TEST_F(CharactersTest, SwitchFormTogglesTheSaberPictures) {
  EXPECT_TRUE(SwitchForm(game_, 0, false));
  EXPECT_EQ(Cell(game_.roster, 0, "职业"), "saberA");
  EXPECT_TRUE(SwitchForm(game_, 0, false));
  EXPECT_EQ(Cell(game_.roster, 0, "职业"), "saber");
  SetCell(game_.roster, 1, "职业", "剑士");
  EXPECT_FALSE(SwitchForm(game_, 1, false));
  EXPECT_EQ(Cell(game_.roster, 1, "职业"), "剑士");
}

TEST_F(CharactersTest, SwitchFormOnlyForReserveCharacters) {
  // The team member is a saber as well, so the refusal in the team view cannot be put down to the
  // class. The selections -1 and 2 then test both sides of the roster's range.
  SetCell(game_.battlefield, 0, "名称", "队员");
  SetCell(game_.battlefield, 0, "职业", "saber");
  Table roster = game_.roster, team = game_.battlefield;
  EXPECT_FALSE(SwitchForm(game_, 0, true));
  EXPECT_FALSE(SwitchForm(game_, -1, false));
  EXPECT_FALSE(SwitchForm(game_, 2, false));
  EXPECT_EQ(game_.roster, roster);
  EXPECT_EQ(game_.battlefield, team);
}

}  // namespace
}  // namespace tolvarn
