/*
 * Checks the marry verb from its command-line arguments to the roster. The first number picks a
 * line of the full list, the second a line of the list that is left once the first choice is
 * known. RunVerb returns no outcome for malformed arguments and an unchanged one for a marriage
 * that does not come about; in both cases the four characters must still be there.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/act.h"
#include "cli/terminal_dialogs.h"
#include "family/marriage.h"
#include "family/verbs.h"
#include "model/tables.h"
#include "world/characters.h"

namespace tolvarn::cli {
namespace {

class ActMarryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sexes alternate, so a line number in the filtered right list differs from the row in the
    // roster and a mix-up of the two shows.
    for (auto [name, sex] : {std::pair{"甲", "男"}, {"乙", "女"}, {"丙", "男"}, {"丁", "女"}}) {
      int r = game_.roster.AppendRow();
      SetCell(game_.roster, r, "名称", name);
      SetCell(game_.roster, r, "性别", sex);
      SetCell(game_.roster, r, "职业", "战士");
      SetCell(game_.roster, r, "等级", "1");
      SetCell(game_.roster, r, "能力值", "1,1,1,1,1,1,1");
    }
  }
  std::optional<Outcome> Run(std::vector<std::string> args) { return Marry(args, dialogs_); }
  // Takes the dialogs as a parameter so that a test can put the terminal's own in place of the
  // scripted ones.
  std::optional<Outcome> Marry(const std::vector<std::string>& args, Dialogs& dialogs) {
    const std::span<const Verb> verbs = FamilyVerbs();
    EXPECT_EQ(verbs.size(), 1u);
    EXPECT_EQ(verbs[0].name, "marry");
    return RunVerb(verbs[0], args, game_, dialogs, http_, out_, err_);
  }

  Game game_;
  ScriptedDialogs dialogs_;
  FakeHttpGet http_;
  std::ostringstream out_, err_;
};

TEST_F(ActMarryTest, TheRightLineCountsOnlyTheOtherSex) {
  // Left line 3 is 丙; the right list is then 乙, 丁, so line 2 is 丁.
  dialogs_.answers = {true};
  dialogs_.texts = {std::string("小丙")};
  std::optional<Outcome> outcome = Run({"3", "2"});
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->changed);
  // Both partners leave the roster and the child is appended: 4 - 2 + 1 = 3. 甲 and 乙 move up to
  // rows 0 and 1.
  ASSERT_EQ(game_.roster.RowCount(), 3);
  EXPECT_EQ(Cell(game_.roster, 0, "名称"), "甲");
  EXPECT_EQ(Cell(game_.roster, 1, "名称"), "乙");
  EXPECT_EQ(Cell(game_.roster, 2, "名称"), "小丙");
}

TEST_F(ActMarryTest, ANameThatCannotBeCancelledStopsWhenTheInputsRunOut) {
  std::ostringstream err;
  TerminalDialogs dialogs(err, true, {});
  std::optional<Outcome> outcome = Marry({"1", "1"}, dialogs);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->changed);
  // The partners are still there: they must not be removed before the child has a name.
  EXPECT_EQ(game_.roster.RowCount(), 4);
  // The prompt is shown once, not again and again.
  const std::string text = err.str();
  EXPECT_EQ(text.find(kNamePrompt), text.rfind(kNamePrompt)) << text;
}

TEST_F(ActMarryTest, ALinePastItsListIsNoSelection) {
  // The left list has four lines, so 5 is past it. For 甲 the right list holds just 乙 and 丁, so 3
  // is past that one although the roster has a third row.
  for (std::vector<std::string> args : {std::vector<std::string>{"5", "1"}, {"1", "3"}}) {
    // New dialogs for each round, so that the message of the round before is not counted again.
    ScriptedDialogs dialogs;
    dialogs_ = dialogs;
    std::optional<Outcome> outcome = Run(args);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->changed);
    EXPECT_EQ(dialogs_.informed, std::vector<std::string>{std::string(kNoPartnerMessage)});
    EXPECT_EQ(game_.roster.RowCount(), 4);
  }
}

// Lines count from 1, so 0 and -1 are malformed, whereas a 5 is well formed and merely selects no
// one. The arguments are refused before anything is shown.
TEST_F(ActMarryTest, ArgumentsThatAreNotTwoLineNumbersAreAUsageError) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{}, {"1"}, {"1", "2", "3"}, {"0", "1"}, {"1", "x"}, {"-1", "1"}}) {
    EXPECT_FALSE(Run(args)) << args.size();
  }
  EXPECT_EQ(game_.roster.RowCount(), 4);
  EXPECT_TRUE(dialogs_.shown.empty());
}

}  // namespace
}  // namespace tolvarn::cli
