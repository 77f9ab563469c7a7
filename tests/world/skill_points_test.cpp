/*
 * Tests how a reserve character's skill points are spent, reset and offered. The fixture keeps one
 * character in roster row 0; tests set its level, skill list or the diamonds, call AddSkillPoint
 * or ResetSkills, then compare the tables and what the scripted dialogs recorded. Answers must be
 * queued before the call, since the question is put inside it. Entries count from 1 to 10, the
 * last six being class skills that wait for a level. SpendableEntries and PlusMarks, which show
 * where a point may go, are checked at the end.
 */
#include "world/skill_points.h"

#include <gtest/gtest.h>

#include "model/panel.h"
#include "model/tables.h"
#include "model/text.h"
#include "perform_helpers.h"

namespace tolvarn {
namespace {

using testing::AddSkillPoint;
using testing::ResetSkills;

class SkillPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int c = game_.classes.AppendRow();
    // The last six cells name the class skills and belong to the entries 5 to 10: 重击 is entry 5,
    // 冲锋 entry 8 and 剑舞 entry 10. The questions take their wording from here.
    game_.classes.SetRow(c, {"剑士", "100", "20", "15", "5", "30", "10", "8", "重击", "旋风",
                             "格挡", "冲锋", "怒吼", "剑舞"});
    row_ = game_.roster.AppendRow();
    SetCell(game_.roster, row_, "名称", "甲");
    SetCell(game_.roster, row_, "职业", "剑士");
    // High enough for every class skill, and worth 150 / 5 = 30 points, so a test that keeps this
    // level is not stopped by either.
    SetCell(game_.roster, row_, "等级", "150");
    SetCell(game_.roster, row_, "技能等级", std::string(kFreshSkillLevels));
  }
  void SetLevel(int level) { SetIntCell(game_.roster, row_, "等级", level); }
  std::string Skills() { return Cell(game_.roster, row_, "技能等级"); }

  Game game_;
  ScriptedDialogs dialogs_;
  int row_ = 0;
};

struct EntryCase {
  int line;
  const char* question;
  const char* skills_after;
};

class SkillEntryTest : public SkillPointsTest, public ::testing::WithParamInterface<EntryCase> {};

// The whole list is compared, so a point that lands in a neighbouring entry fails too. After a
// raise each number is followed by a comma, the last one included.
TEST_P(SkillEntryTest, EachLineRaisesItsEntry) {
  dialogs_.answers = {true};
  EXPECT_TRUE(AddSkillPoint(game_, dialogs_, row_, false, GetParam().line));
  EXPECT_EQ(dialogs_.asked, std::vector<std::string>{GetParam().question});
  EXPECT_EQ(Skills(), GetParam().skills_after);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SkillEntryTest,
    ::testing::Values(EntryCase{1, "是否要提升攻击等级?", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
                      EntryCase{2, "是否要提升防御等级?", "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
                      EntryCase{3, "是否要提升命中等级?", "0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
                      EntryCase{4, "是否要提升闪避等级?", "0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
                      EntryCase{5, "是否要提升重击等级?", "0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
                      EntryCase{8, "是否要提升冲锋等级?", "0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,"},
                      EntryCase{10, "是否要提升剑舞等级?",
                                "0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,"}));

// Each call reads back the list the last one wrote. If the trailing comma were taken for one more
// entry, the list would grow with every point.
TEST_F(SkillPointsTest, RepeatedPointsKeepOneTrailingComma) {
  dialogs_.answers = {true, true, true};
  for (int i = 0; i < 3; ++i) AddSkillPoint(game_, dialogs_, row_, false, 2);
  EXPECT_EQ(Skills(), "0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
  // Level 150 gives 30 points, of which three are spent.
  EXPECT_EQ(AvailableSkillPoints(game_.roster, row_), 30 - 3);
}

struct LevelCase {
  int level;
  int line;
  const char* refusal;  // "" when allowed
};

class SkillLevelTest : public SkillPointsTest, public ::testing::WithParamInterface<LevelCase> {};

// A refusal must come before the question and leave the list alone. Entry n from 5 to 10 needs
// level 25 * (n - 4), so entry 7 needs 75; the pairs such as 24 and 25 test both sides of the
// limit.
TEST_P(SkillLevelTest, ClassSkillsNeedTheirLevel) {
  const LevelCase& c = GetParam();
  SetLevel(c.level);
  dialogs_.answers = {true};
  std::string before = Skills();
  const bool changed = AddSkillPoint(game_, dialogs_, row_, false, c.line);
  if (std::string(c.refusal).empty()) {
    EXPECT_TRUE(changed);
    EXPECT_TRUE(dialogs_.informed.empty());
  } else {
    EXPECT_FALSE(changed);
    EXPECT_EQ(dialogs_.informed, std::vector<std::string>{c.refusal});
    EXPECT_TRUE(dialogs_.asked.empty());
    EXPECT_EQ(Skills(), before);
  }
}

// The last case takes the first entry at level 5, which needs no class skill level, just the one
// point that 5 / 5 gives.
INSTANTIATE_TEST_SUITE_P(Levels, SkillLevelTest,
                         ::testing::Values(LevelCase{24, 5, "需要25级才能学习该技能！"},
                                           LevelCase{25, 5, ""},
                                           LevelCase{49, 6, "需要50级才能学习该技能！"},
                                           LevelCase{50, 6, ""},
                                           LevelCase{74, 7, "需要75级才能学习该技能！"},
                                           LevelCase{99, 8, "需要100级才能学习该技能！"},
                                           LevelCase{124, 9, "需要125级才能学习该技能！"},
                                           LevelCase{149, 10, "需要150级才能学习该技能！"},
                                           LevelCase{150, 10, ""}, LevelCase{5, 1, ""}));

// The limit is 10. The first call is refused without a question, so no answer has to be queued
// until the second.
TEST_F(SkillPointsTest, FullEntryIsRefused) {
  SetCell(game_.roster, row_, "技能等级", "10,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  AddSkillPoint(game_, dialogs_, row_, false, 1);
  EXPECT_EQ(dialogs_.informed, std::vector<std::string>{"该技能已满级！"});
  EXPECT_TRUE(dialogs_.asked.empty());
  dialogs_.answers = {true};
  AddSkillPoint(game_, dialogs_, row_, false, 2);  // 9 may still rise to 10
  EXPECT_EQ(Skills(), "10,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
}

// Both refusals would fit here, level 24 and an entry at 10; the player is told the level.
TEST_F(SkillPointsTest, LevelIsTestedBeforeTheFullEntry) {
  SetLevel(24);
  SetCell(game_.roster, row_, "技能等级", "0,0,0,0,10");
  AddSkillPoint(game_, dialogs_, row_, false, 5);
  EXPECT_EQ(dialogs_.informed, std::vector<std::string>{"需要25级才能学习该技能！"});
}

TEST_F(SkillPointsTest, TeamCharactersCannotTrain) {
  // In the team view every line is refused, even the empty first one.
  for (int line : {0, 1, 5}) {
    ScriptedDialogs dialogs;
    Table roster = game_.roster;
    EXPECT_FALSE(AddSkillPoint(game_, dialogs, 0, true, line));
    EXPECT_EQ(dialogs.informed, std::vector<std::string>{"参战角色禁止加点！"}) << line;
    EXPECT_EQ(game_.roster, roster);
  }
  ScriptedDialogs dialogs;
  // The roster has a single row, so row 1 is just past its end and gets the same refusal as the
  // team view.
  AddSkillPoint(game_, dialogs, 1, false, 1);  // past the roster
  EXPECT_EQ(dialogs.informed, std::vector<std::string>{"参战角色禁止加点！"});
}

// Only 1 to 10 are entries. The values just outside (0 and 11) and further off must neither change
// the roster nor show a message.
TEST_F(SkillPointsTest, LinesWithoutAnEntryDoNothing) {
  for (int entry : {0, -1, 11, 40}) {
    Table roster = game_.roster;
    EXPECT_FALSE(AddSkillPoint(game_, dialogs_, row_, false, entry)) << entry;
    EXPECT_EQ(game_.roster, roster) << entry;
  }
  EXPECT_TRUE(dialogs_.shown.empty());
}

// The question comes before the write, so a no leaves the list exactly as it was, without even the
// trailing comma a raise would add.
TEST_F(SkillPointsTest, DecliningChangesNothing) {
  dialogs_.answers = {false};
  EXPECT_FALSE(AddSkillPoint(game_, dialogs_, row_, false, 3));
  EXPECT_EQ(Skills(), std::string(kFreshSkillLevels));
}

// Zeros are added just as far as the raised entry: two numbers become six, not the full eighteen.
TEST_F(SkillPointsTest, ShortListIsPaddedToTheEntry) {
  SetCell(game_.roster, row_, "技能等级", "1,1");
  dialogs_.answers = {true};
  AddSkillPoint(game_, dialogs_, row_, false, 6);
  EXPECT_EQ(Skills(), "1,1,0,0,0,1,");
}

TEST_F(SkillPointsTest, RowIsReadAgainAfterTheQuestion) {
  // While the question is open the window lets other work run.
  struct Meddling : ScriptedDialogs {
    Game* game = nullptr;
    // Changes the row before the answer is returned, so what AddSkillPoint read before the
    // question is out of date when it goes on. Writing from the old list would lose this change,
    // and raising the new one would take entry 1 to 11.
    bool Ask(const std::string& text) override {
      SetCell(game->roster, 0, "技能等级", "10,0");
      return ScriptedDialogs::Ask(text);
    }
  };
  Meddling dialogs;
  dialogs.game = &game_;
  dialogs.answers = {true};
  EXPECT_FALSE(AddSkillPoint(game_, dialogs, row_, false, 1));
  // The other change stays as it was made, and the player is told that the target changed.
  EXPECT_EQ(Skills(), "10,0");
  EXPECT_EQ(dialogs.informed, std::vector<std::string>{std::string(kTargetChangedMessage)});
}

// Level 30 gives 6 points, of which 1 + 2 + 1 = 4 are spent. The reset frees them all, so 6 are
// available again, and 12 - 10 leaves 2 diamonds.
TEST_F(SkillPointsTest, ResetCostsTenDiamonds) {
  SetLevel(30);
  SetCell(game_.roster, row_, "技能等级", "1,2,0,0,1,0,0,0,0,0,");
  SetInfoInt(game_.info, kInfoDiamonds, 12);
  dialogs_.answers = {true};
  EXPECT_TRUE(ResetSkills(game_, dialogs_, row_, false));
  EXPECT_EQ(dialogs_.asked, std::vector<std::string>{"是否消耗10钻重置技能点?"});
  // A reset writes the list without the trailing comma that a raise leaves.
  EXPECT_EQ(Skills(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), 2);
  EXPECT_EQ(AvailableSkillPoints(game_.roster, row_), 6);
}

// One reset that must not happen, with the message expected for it. Selections without a reserve
// character and a declined question end without a message.
struct ResetRefusalCase {
  const char* name;
  const char* skills;
  int selection;
  bool team_view;
  int64_t diamonds;
  std::deque<bool> answers;
  std::vector<std::string> informed;
};

class ResetRefusalTest : public SkillPointsTest,
                         public ::testing::WithParamInterface<ResetRefusalCase> {};

TEST_P(ResetRefusalTest, NothingChanges) {
  const ResetRefusalCase& c = GetParam();
  SetCell(game_.roster, row_, "技能等级", c.skills);
  SetInfoInt(game_.info, kInfoDiamonds, c.diamonds);
  dialogs_.answers = c.answers;
  // Copies of both tables: the roster shows that no points were reset, the info that no diamonds
  // were taken.
  Table roster = game_.roster, info = game_.info;
  EXPECT_FALSE(ResetSkills(game_, dialogs_, c.selection, c.team_view));
  EXPECT_EQ(dialogs_.informed, c.informed);
  EXPECT_EQ(game_.roster, roster);
  EXPECT_EQ(game_.info, info);
}

// Nine diamonds is one short of the price. Most cases queue a yes, so a missing check would let
// the reset through and show up in the tables.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResetRefusalTest,
    ::testing::Values(
        ResetRefusalCase{"NoSelection", "3,0", -1, false, 50, {true}, {}},
        ResetRefusalCase{"TeamView", "3,0", 0, true, 50, {true}, {}},
        ResetRefusalCase{"PastTheRoster", "3,0", 1, false, 50, {true}, {}},
        ResetRefusalCase{"Declined", "3,0", 0, false, 50, {false}, {}},
        ResetRefusalCase{"TooFewDiamonds", "3,0", 0, false, 9, {true}, {"所持钻不足"}},
        ResetRefusalCase{"NothingSpent", "0,0,0,", 0, false, 50, {true}, {"没有可重置的技能点"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillPointsTest, ResetAsksNothingWhenNoPointWasSpent) {
  // An empty list and a list of zeros alike: nothing is offered, nothing charged.
  for (const char* skills : {"", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}) {
    SetCell(game_.roster, row_, "技能等级", skills);
    SetInfoInt(game_.info, kInfoDiamonds, 50);
    ScriptedDialogs dialogs;
    // A yes is queued, so if the question were put after all, the reset would go ahead and 40
    // diamonds would be left instead of 50.
    dialogs.answers = {true};
    EXPECT_FALSE(ResetSkills(game_, dialogs, row_, false));
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"没有可重置的技能点"});
    EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), 50);
  }
}

// Which "+" marks show: a reserve character with a point left, each entry
// whose level is reached and which is below 10.
struct SpendableCase {
  const char* name;
  int level;
  const char* skills;
  int selection;
  bool team_view;
  const char* marks;  // entries 1-10, "+" or "."
};

class SpendableTest : public SkillPointsTest,
                      public ::testing::WithParamInterface<SpendableCase> {};

TEST_P(SpendableTest, MarksOnlyWhereAPointCanBeSpent) {
  const SpendableCase& c = GetParam();
  SetLevel(c.level);
  SetCell(game_.roster, row_, "技能等级", c.skills);
  // An empty list counts as no points spent, so many cases leave it empty and set just the level.
  std::array<bool, kSkillEntries> entries = SpendableEntries(game_, c.selection, c.team_view);
  std::string marks;
  for (bool e : entries) marks += e ? "+" : ".";
  EXPECT_EQ(marks, c.marks);
  // AnySpendable must agree with the marks in every case, those without a single mark included.
  EXPECT_EQ(AnySpendable(entries), marks.find('+') != std::string::npos);
}

// Level 4 gives no point yet (4 / 5 = 0). At level 25 the list "5,0" has used all five points. At
// level 150 the list "10,0,0,10" leaves 30 - 20 = 10, so all entries but the two full ones are
// marked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpendableTest,
    ::testing::Values(SpendableCase{"BelowLevelFiveNoPoint", 4, "", 0, false, ".........."},
                      SpendableCase{"LevelTwentyFourPassivesOnly", 24, "", 0, false, "++++......"},
                      SpendableCase{"LevelTwentyFiveFirstClassSkill", 25, "", 0, false,
                                    "+++++....."},
                      SpendableCase{"AllSpent", 25, "5,0", 0, false, ".........."},
                      SpendableCase{"FullEntryHasNoMark", 150, "10,0,0,10", 0, false, ".++.++++++"},
                      SpendableCase{"TeamViewShowsNone", 150, "", 0, true, ".........."},
                      SpendableCase{"NoSelection", 150, "", -1, false, ".........."},
                      SpendableCase{"PastTheRoster", 150, "", 1, false, ".........."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlusMarksTest, EmptyFirstLineThenAMarkOrAnEmptyLinePerEntry) {
  std::array<bool, kSkillEntries> entries{};
  entries[0] = entries[4] = true;
  // Eleven line ends: the empty first line, then one for each of the ten entries. Entry n thus
  // stands on line n counted from 0, which is how AddSkillPoint numbers its lines.
  EXPECT_EQ(PlusMarks(entries), "\r\n+\r\n\r\n\r\n\r\n+\r\n\r\n\r\n\r\n\r\n\r\n");
}

}  // namespace
}  // namespace tolvarn
