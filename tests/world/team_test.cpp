/*
 * Exercises the nine-position formation fed from the roster, where one call works in both
 * directions: on an empty position it moves the selected roster character in, on a taken one it
 * sends the member back. A character thus sits in either the roster or the battlefield table, and
 * the tests read both back, along with the captions, tips and list lines built from them. Refusals
 * are checked by comparing both tables with copies taken before the call.
 */
#include "world/team.h"

#include <gtest/gtest.h>

#include "model/tables.h"
#include "model/text.h"
#include "perform_helpers.h"

namespace tolvarn {
namespace {

using testing::JoinOrLeave;

class TeamTest : public ::testing::Test {
 protected:
  int AddRoster(const std::string& name) {
    int r = game_.roster.AppendRow();
    SetCell(game_.roster, r, "名称", name);
    SetCell(game_.roster, r, "等级", "3");
    SetCell(game_.roster, r, "职业", "剑士");
    SetCell(game_.roster, r, "血量", "100");
    SetCell(game_.roster, r, "性别", "女");
    SetCell(game_.roster, r, "能力值", "1,2,3,1,2,3,1");
    SetCell(game_.roster, r, "技能等级", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    SetCell(game_.roster, r, "经验", "17");
    SetCell(game_.roster, r, "项链", "项链,1,,1,2,3,4,5,6,7,8,女,,,,10,0,");
    return r;
  }
  // Sets the class as well as the name, because a row without a class does not count towards the
  // team size.
  void FillTeam(std::initializer_list<int> rows) {
    for (int row : rows) {
      SetCell(game_.battlefield, row, "名称", "队员" + Str(row));
      SetCell(game_.battlefield, row, "职业", "法师");
    }
  }

  Game game_;
  ScriptedDialogs dialogs_;
};

TEST_F(TeamTest, JoinCopiesTheRecordAndKeepsTheCurrentHealthCell) {
  AddRoster("甲");
  AddRoster("乙");
  // Copied before the join, because joining removes the row from the roster.
  std::vector<std::string> record = game_.roster.Row(1);
  SetCell(game_.battlefield, 4, "当前血量", "77");
  SetCell(game_.battlefield, 4, "BUFF", "old");
  SetCell(game_.battlefield, 4, "战场属性", "1|2|");
  ASSERT_TRUE(JoinOrLeave(game_, dialogs_, 4, 1, false));
  // The record fills the first 22 columns cell for cell. Of the old cells planted above, the
  // current health survives the join, while the battle attributes and the buff are emptied.
  for (int c = 0; c < 22; ++c) EXPECT_EQ(game_.battlefield.Cell(4, c), record[c]) << c;
  EXPECT_EQ(Cell(game_.battlefield, 4, "当前血量"), "77");
  for (std::string_view col : {"进攻进度条", "战场属性", "BUFF", "DEBUFF"})
    EXPECT_EQ(Cell(game_.battlefield, 4, col), "") << col;
  ASSERT_EQ(game_.roster.RowCount(), 1);
  EXPECT_EQ(Cell(game_.roster, 0, "名称"), "甲");
  EXPECT_EQ(TeamSize(game_), 1);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(TeamTest, RetreatAppendsToTheRosterAndEmptiesTheRow) {
  AddRoster("甲");
  AddRoster("乙");
  std::vector<std::string> record = game_.roster.Row(0);
  ASSERT_TRUE(JoinOrLeave(game_, dialogs_, 7, 0, false));
  SetCell(game_.battlefield, 7, "当前血量", "5");
  ASSERT_TRUE(JoinOrLeave(game_, dialogs_, 7, -1, false));  // the selection plays no part
  ASSERT_EQ(game_.roster.RowCount(), 2);
  // 甲 left row 0, so 乙 moved up into it; on its return 甲 is appended as row 1, not put back in its
  // old place.
  EXPECT_EQ(Cell(game_.roster, 0, "名称"), "乙");
  EXPECT_EQ(game_.roster.Row(1), record);
  // Unlike a join, a retreat also clears the current health, here the 5 set above.
  for (int c = 0; c < game_.battlefield.ColumnCount(); ++c)
    EXPECT_EQ(game_.battlefield.Cell(7, c), "") << c;
  EXPECT_EQ(FormationCaptions(game_)[7], "参战");
  EXPECT_EQ(TeamSize(game_), 0);
}

TEST_F(TeamTest, SixthJoinIsRefusedWithFreeSlotsLeft) {
  FillTeam({0, 2, 4, 6, 8});
  AddRoster("甲");
  Table roster = game_.roster, team = game_.battlefield;
  // Position 1 is free, so the refusal comes from the limit of five members and not from a lack of
  // room.
  EXPECT_FALSE(JoinOrLeave(game_, dialogs_, 1, 0, false));
  EXPECT_EQ(dialogs_.informed, std::vector<std::string>{"参战人数已满！"});
  EXPECT_EQ(game_.roster, roster);
  EXPECT_EQ(game_.battlefield, team);
}

TEST_F(TeamTest, MembershipCountsTheClassCell) {
  FillTeam({0, 1, 2, 3});
  SetCell(game_.battlefield, 5, "名称", "无职业");  // named but no class: not a member
  EXPECT_EQ(TeamSize(game_), 4);
  AddRoster("甲");
  // Counting names instead of classes would already give five members here, and this join would be
  // refused.
  EXPECT_TRUE(JoinOrLeave(game_, dialogs_, 8, 0, false));
  EXPECT_EQ(TeamSize(game_), 5);
}

struct JoinRefusalCase {
  const char* name;
  int selection;
  bool team_view;
  int roster_rows;
  const char* message;
};

class JoinRefusalTest : public TeamTest, public ::testing::WithParamInterface<JoinRefusalCase> {};

TEST_P(JoinRefusalTest, RefusedJoinChangesNothing) {
  const JoinRefusalCase& c = GetParam();
  for (int i = 0; i < c.roster_rows; ++i) AddRoster("角色" + Str(i));
  // One member keeps the team below its limit and position 3 stays empty, so the call is a join
  // and the selection is the only ground for refusal.
  FillTeam({0});
  Table roster = game_.roster, team = game_.battlefield;
  EXPECT_FALSE(JoinOrLeave(game_, dialogs_, 3, c.selection, c.team_view));
  EXPECT_EQ(dialogs_.informed, std::vector<std::string>{c.message});
  EXPECT_EQ(game_.roster, roster);
  EXPECT_EQ(game_.battlefield, team);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoinRefusalTest,
    ::testing::Values(JoinRefusalCase{"NoSelection", -1, false, 2, "请选择左边角色！"},
                      // in the team view the line is a team position, never a roster row
                      JoinRefusalCase{"TeamViewSelection", 0, true, 2, "请选择左边角色！"},
                      JoinRefusalCase{"TeamViewEmptyRoster", 3, true, 0, "请选择左边角色！"},
                      JoinRefusalCase{"LinePastTheRoster", 2, false, 2, "请选择左边角色！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamTest, NoSelectionIsTestedBeforeTheFullTeam) {
  // With five members and no selection both refusals apply, and the message shows which test comes
  // first. The tavern has it the other way round: there the full roster wins.
  FillTeam({0, 1, 2, 3, 4});
  EXPECT_FALSE(JoinOrLeave(game_, dialogs_, 5, -1, false));
  EXPECT_EQ(dialogs_.informed, std::vector<std::string>{"请选择左边角色！"});
}

TEST_F(TeamTest, RowsOutsideTheFormationDoNothing) {
  AddRoster("甲");
  Table roster = game_.roster, team = game_.battlefield;
  for (int row : {-1, 9, 17}) EXPECT_FALSE(JoinOrLeave(game_, dialogs_, row, 0, false));
  EXPECT_EQ(game_.roster, roster);
  EXPECT_EQ(game_.battlefield, team);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(TeamTest, CharacterListViewsAndCaptions) {
  AddRoster("甲");
  AddRoster("乙");
  EXPECT_EQ(CharacterListLines(game_, false), (std::vector<std::string>{"甲", "乙"}));
  ASSERT_TRUE(JoinOrLeave(game_, dialogs_, 0, 1, false));
  std::vector<std::string> team = CharacterListLines(game_, true);
  ASSERT_EQ(team.size(), 9u);
  EXPECT_EQ(team[0], "乙");
  // Positions are numbered from 1 in the text, so index 2 reads 3.
  EXPECT_EQ(team[2], "出战位置3为空!");
  EXPECT_EQ(team[8], "出战位置9为空!");
  std::array<std::string, 9> captions = FormationCaptions(game_);
  // Who stands there, name over class; what a press does in the tip.
  EXPECT_EQ(captions[0], "乙\n" + Cell(game_.battlefield, 0, "职业"));
  for (int i = 1; i < 9; ++i) EXPECT_EQ(captions[i], "参战") << i;
  std::array<std::string, 9> tips = FormationTips(game_);
  EXPECT_EQ(tips[0], "撤退：乙");
  EXPECT_EQ(tips[1], "参战");
  // The map page's lines: the counters, then each member with its line.
  SetCell(game_.battlefield, 7, "名称", "丙");
  SetCell(game_.battlefield, 7, "职业", "法师");
  SetCell(game_.battlefield, 7, "等级", "4");
  const std::vector<std::string> info = PlayerInfoLines(game_);
  ASSERT_EQ(info.size(), 7u);
  EXPECT_EQ(info[1], "出战角色:2/5");
  EXPECT_EQ(info[2], "仓库角色:1");
  EXPECT_EQ(info[4], "出战队伍:");
  // Searching backwards from 0 can match only at the very start, so this is a prefix test.
  // Position 0 is listed as back row and position 7 as front row.
  EXPECT_EQ(info[5].rfind("  后排 乙（", 0), 0u) << info[5];
  EXPECT_EQ(info[6], "  前排 丙（法师）Lv.4");
  EXPECT_EQ(CharacterListLines(game_, false), (std::vector<std::string>{"甲"}));
}

}  // namespace
}  // namespace tolvarn
