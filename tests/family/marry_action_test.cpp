/*
 * Runs the marriage action from the choice of two roster rows to the roster it leaves behind. The
 * action is built on two row indices; its Check then tells what comes next, a refusal, the yes/no
 * question, the name box or the go-ahead, and Apply removes both parents and appends the child.
 * Most tests let Perform drive these steps with scripted dialogs, while the last one takes them by
 * hand to change the game in between. Refusals, a no and parents altered since the choice must all
 * leave the roster as it was.
 */
#include "family/marry_action.h"

#include <gtest/gtest.h>

#include "family/marriage.h"
#include "model/tables.h"
#include "model/text.h"
#include "world/characters.h"

namespace tolvarn {
namespace {

class MarryAndBreedTest : public ::testing::Test {
 protected:
  // The tests address the parents by these rows: 0 甲 and 2 丙 are men, 1 乙 and 3 丁 are women. The
  // class rows are needed because a child's base stats are read from the class table.
  void SetUp() override {
    for (const char* line :
         {"战士,170,28,12,12,30,14,20,,,,,,", "牧师,140,22,9,5,32,16,22,,,,,,",
          "法师,115,35,6,8,34,14,18,,,,,,", "八神疾风,150,40,10,10,40,20,25,,,,,,"})
      game_.classes.SetRow(game_.classes.AppendRow(), Split(line, ","));
    Add("甲", "战士", "男", 1, "1,1,1,1,1,1,1");
    Add("乙", "牧师", "女", 1, "1,1,1,1,1,1,1");
    Add("丙", "法师", "男", 3, "2,2,2,2,2,2,2");
    Add("丁", "牧师", "女", 3, "2,2,2,2,2,2,2");
    // 乙 carries a weapon so that tests can see what becomes of a retiring parent's equipment.
    SetCell(game_.roster, 1, "武器", "木杖,1,,0,12,0,5,0,0,0,0,女,,,,50,0");
  }
  void Add(const std::string& name, const std::string& cls, const std::string& sex, int level,
           const std::string& abilities) {
    int r = game_.roster.AppendRow();
    SetCell(game_.roster, r, "名称", name);
    SetCell(game_.roster, r, "职业", cls);
    SetCell(game_.roster, r, "性别", sex);
    SetIntCell(game_.roster, r, "等级", level);
    SetCell(game_.roster, r, "能力值", abilities);
    // Skill levels and experience are deliberately not zero, so the zeros expected in the child's
    // row cannot be a parent's values carried over.
    SetCell(game_.roster, r, "技能等级", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
    SetIntCell(game_.roster, r, "经验", 99);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int r = 0; r < game_.roster.RowCount(); ++r)
      names.push_back(Cell(game_.roster, r, "名称"));
    return names;
  }

  Game game_;
  ScriptedDialogs dialogs_;
};

TEST_F(MarryAndBreedTest, YesRetiresBothParentsAndAppendsTheNamedChild) {
  dialogs_.answers = {true};
  dialogs_.texts = {std::string("小甲")};
  // Computed before Perform, since both parents' rows are gone afterwards and the plan could no
  // longer be made.
  const std::string question = MarriageQuestion(PlanChild(game_.roster, 0, 1));
  MarryAndBreed action(game_, 0, 1);
  EXPECT_TRUE(Perform(game_, dialogs_, action).changed);
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(dialogs_.asked[0], question);
  EXPECT_TRUE(dialogs_.asked[0].starts_with(kLowTierVerdict));
  EXPECT_EQ(dialogs_.prompts, std::vector<std::string>{std::string(kNamePrompt)});
  EXPECT_EQ(Names(), (std::vector<std::string>{"丙", "丁", "小甲"}));
  // Four rows less two parents leave 丙 and 丁 in rows 0 and 1, so the appended child is in row 2.
  ASSERT_EQ(action.child_row(), 2);
  const int c = action.child_row();
  EXPECT_EQ(Cell(game_.roster, c, "等级"), "1");
  EXPECT_EQ(Cell(game_.roster, c, "职业"), "战士");
  EXPECT_EQ(Cell(game_.roster, c, "性别"), "男");
  EXPECT_EQ(Cell(game_.roster, c, "能力值"), "1,1,1,1,1,1,1");
  EXPECT_EQ(Cell(game_.roster, c, "技能等级"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(Cell(game_.roster, c, "经验"), "0");
  // The base stats are the class table's.
  EXPECT_EQ(Cell(game_.roster, c, "血量"), "170");
  EXPECT_EQ(Cell(game_.roster, c, "速度"), "20");
  // The mother's staff left with her.
  for (std::string_view slot : kSlotColumns) EXPECT_EQ(Cell(game_.roster, c, slot), "");
  // The equipment is lost with the parent and is not moved to the items table.
  EXPECT_EQ(game_.items.RowCount(), 0);
}

TEST_F(MarryAndBreedTest, TheQuestionIsThePlanOfTheTwoChosen) {
  MarryAndBreed action(game_, 2, 3);
  Verdict v = action.Check(game_);
  EXPECT_EQ(v.kind, Verdict::Kind::kAsk);
  EXPECT_EQ(v.text, MarriageQuestion(PlanChild(game_.roster, 2, 3)));
}

// Row numbers shift when a row is deleted. Removing row 1 first would move 丙 up to row 1, and
// deleting row 2 after that would take 丁 instead.
TEST_F(MarryAndBreedTest, AParentLaterInTheRosterLeavesTheRestInOrder) {
  // Parents 丙 (row 2) and 乙 (row 1): 甲 and 丁 keep their order.
  dialogs_.answers = {true};
  dialogs_.texts = {std::string("小丙")};
  MarryAndBreed action(game_, 2, 1);
  ASSERT_TRUE(Perform(game_, dialogs_, action).changed);
  EXPECT_EQ(Names(), (std::vector<std::string>{"甲", "丁", "小丙"}));
}

TEST_F(MarryAndBreedTest, TheNameCannotBeCancelledAndMustBeLegal) {
  dialogs_.answers = {true};
  // A cancel and an empty text bring the box back without a message; the two illegal names bring a
  // message each as well. That makes five prompts but only two messages. ★ is refused here without
  // any configuration having been applied.
  dialogs_.texts = {std::nullopt, std::string(""), std::string("坏|名"), std::string("★星"),
                    std::string("好名")};
  MarryAndBreed action(game_, 0, 1);
  EXPECT_TRUE(Perform(game_, dialogs_, action).changed);
  EXPECT_EQ(dialogs_.prompts.size(), 5u);
  EXPECT_EQ(dialogs_.required_prompts, dialogs_.prompts) << "every name box has no cancel";
  EXPECT_EQ(dialogs_.informed, (std::vector<std::string>{std::string(kIllegalNameMessage),
                                                         std::string(kIllegalNameMessage)}));
  EXPECT_EQ(Names().back(), "好名");
}

TEST_F(MarryAndBreedTest, RefusalsComeInTheGameOrderAndChangeNothing) {
  // A fifth row, so index 5 is one past the end, and another man who stands later in the roster
  // than 甲.
  Add("戊", "法师", "男", 1, "");
  struct Case {
    const char* name;
    int a, b;
    std::string_view message;
  };
  // The order shows where two reasons hold at once: 0 with 0 is also two men and 1 with 1 also two
  // women, but the message about choosing the same person comes first.
  const Case cases[] = {
      {"no left selection", -1, 1, kNoPartnerMessage},
      {"no right selection", 0, -1, kNoPartnerMessage},
      {"neither", -1, -1, kNoPartnerMessage},
      {"past the roster", 0, 5, kNoPartnerMessage},
      {"the same man on both sides", 0, 0, kSamePartnerMessage},
      {"the same woman on both sides", 1, 1, kSamePartnerMessage},
      {"two men", 0, 2, kTwoMenMessage},
      {"two men, the other way", 4, 0, kTwoMenMessage},
      {"two women", 1, 3, kTwoWomenMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Table roster = game_.roster, items = game_.items, info = game_.info;
    ScriptedDialogs dialogs;
    // A yes and a legal name are ready, so a pair that slipped past the checks would really be
    // married and the tables would differ.
    dialogs.answers = {true};
    dialogs.texts = {std::string("孩子")};
    MarryAndBreed action(game_, c.a, c.b);
    EXPECT_FALSE(Perform(game_, dialogs, action).changed);
    // `shown` holds the message alone, so neither the question nor the name box was opened.
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{std::string(c.message)});
    EXPECT_TRUE(game_.roster == roster);
    EXPECT_TRUE(game_.items == items);
    EXPECT_TRUE(game_.info == info);
  }
}

TEST_F(MarryAndBreedTest, NoChangesNothingAndAsksNoName) {
  const Table roster = game_.roster;
  dialogs_.answers = {false};
  // A name is on hand although none should be asked for; the empty prompts show that the no ended
  // the action.
  dialogs_.texts = {std::string("孩子")};
  MarryAndBreed action(game_, 0, 1);
  EXPECT_FALSE(Perform(game_, dialogs_, action).changed);
  EXPECT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_TRUE(dialogs_.prompts.empty());
  EXPECT_TRUE(game_.roster == roster);
}

TEST_F(MarryAndBreedTest, AParentThatChangedSinceTheChoiceIsNotMarried) {
  struct Case {
    const char* name;
    void (*change)(Game&);
  };
  // Deleting row 0 is the subtle case: rows 1 and 2 then hold 丙 and 丁, still a man and a woman and
  // so a valid pair, but not the two that were chosen.
  const Case cases[] = {
      {"a parent renamed", [](Game& g) { SetCell(g.roster, 1, "名称", "改名"); }},
      {"a row before them removed", [](Game& g) { g.roster.DeleteRow(0); }},
      {"a parent levelled", [](Game& g) { SetIntCell(g.roster, 2, "等级", 9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    // The roster is copied into a new game for each case, so one case's change does not carry over
    // to the next.
    for (int r = 0; r < game_.roster.RowCount(); ++r)
      game.roster.SetRow(game.roster.AppendRow(), game_.roster.Row(r));
    MarryAndBreed action(game, 1, 2);  // 乙 and 丙
    c.change(game);
    // Copied after the change, so the comparison shows only what the action does.
    const Table roster = game.roster;
    ScriptedDialogs dialogs;
    dialogs.answers = {true};
    dialogs.texts = {std::string("孩子")};
    EXPECT_FALSE(Perform(game, dialogs, action).changed);
    EXPECT_TRUE(game.roster == roster);
  }
}

// The calls must alternate: Check asks the question, Answer settles it, Check asks for the name,
// AnswerText supplies it, and only then does Check give kGo.
TEST_F(MarryAndBreedTest, TheApplyReChecksThePair) {
  // Agreed and named, then the roster changes before the apply runs.
  MarryAndBreed action(game_, 0, 1);
  ASSERT_EQ(action.Check(game_).kind, Verdict::Kind::kAsk);
  action.Answer(true);
  ASSERT_EQ(action.Check(game_).kind, Verdict::Kind::kAskRequiredText);
  action.AnswerText(std::string("孩子"));
  ASSERT_EQ(action.Check(game_).kind, Verdict::Kind::kGo);
  // Name, class, sex and level stay as they were; only the weapon is gone. Apply must still
  // notice, so the comparison with the chosen parents includes their equipment.
  SetCell(game_.roster, 1, "武器", "");
  const Table roster = game_.roster;
  EXPECT_FALSE(action.Apply(game_).changed);
  EXPECT_TRUE(game_.roster == roster);
  // -1 means no child was made, so callers can tell this from a real row.
  EXPECT_EQ(action.child_row(), -1);
}

}  // namespace
}  // namespace tolvarn
