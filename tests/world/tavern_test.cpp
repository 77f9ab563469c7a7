/*
 * Exercises the tavern page and its hire action against a class table whose numbers reveal their
 * row and column. Opening the page seeds the game's random generator from the sign-in day, or with
 * 1 when there is no readable date, and rebuilds the hire list; hiring then copies one line of
 * that list into the roster. The page therefore has to be opened before a hire, and results are
 * read back from the shared game tables. Dialogs are scripted, so a refusal shows up as a recorded
 * message.
 */
#include "world/tavern.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/datetime.h"
#include "model/grades.h"
#include "model/tables.h"
#include "model/text.h"
#include "perform_helpers.h"

namespace tolvarn {
namespace {

using testing::HireSelected;

// Eight base classes (and one that is not offered) with distinct base values.
class TavernTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* names[] = {"剑士", "法师", "弓手", "牧师", "骑士", "刺客", "saber", "枪兵", "小丑"};
    // Counts from 1, so a value tells its class and column: 弓手 is third and gets 103 in the first
    // stat and 53 in the last.
    int n = 0;
    for (const char* name : names) {
      ++n;
      int r = game_.classes.AppendRow();
      game_.classes.SetRow(r, {name, Str(100 + n), Str(20 + n), Str(10 + n), Str(n), Str(30 + n),
                               Str(40 + n), Str(50 + n), "技A", "技B"});
    }
  }
  // Fills only the name, since the refusal tests depend on how many rows the roster has, not on
  // what they hold.
  void AddRosterRows(int count) {
    for (int i = 0; i < count; ++i) SetCell(game_.roster, game_.roster.AppendRow(), "名称", "x");
  }

  Game game_;
  ScriptedDialogs dialogs_;
};

TEST_F(TavernTest, BeforeTheFirstSignInTheSeedIs1) {
  // Seven draws in [1, 3], then one in [1, 2], recruit by recruit, from seed 1.
  const std::pair<const char*, const char*> expected[] = {
      {"3,3,2,2,3,2,1", "男"}, {"2,3,3,3,2,1,2", "女"}, {"2,3,1,1,1,1,3", "女"},
      {"2,2,1,3,3,3,3", "男"}, {"3,1,1,2,3,2,2", "男"}, {"3,1,3,1,1,3,1", "女"},
      {"3,2,3,3,2,1,1", "女"}, {"3,1,2,2,2,3,3", "男"}};
  std::vector<std::string> lines = OpenTavernPage(game_);
  EXPECT_EQ(lines, (std::vector<std::string>{"剑士", "法师", "弓手", "牧师", "骑士", "刺客",
                                             "saber", "枪兵"}));
  ASSERT_EQ(game_.hire_list.RowCount(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Cell(game_.hire_list, i, "能力值"), expected[i].first) << i;
    EXPECT_EQ(Cell(game_.hire_list, i, "性别"), expected[i].second) << i;
  }
}

TEST_F(TavernTest, TheDayOfTheMonthIsTheSeed) {
  // The last minute of the day: the time of day must not push the seed on to 16.
  SetInfo(game_.info, kInfoSignIn, "2026年3月15日23时59分0秒");
  OpenTavernPage(game_);
  EXPECT_EQ(Cell(game_.hire_list, 0, "能力值"), "1,3,3,2,3,3,1");
  EXPECT_EQ(Cell(game_.hire_list, 7, "能力值"), "2,3,2,1,3,1,1");
  EXPECT_EQ(Cell(game_.hire_list, 7, "性别"), "男");
  // another month and year, the same day: the same offer
  Table first = game_.hire_list;
  SetInfo(game_.info, kInfoSignIn, "2019-07-15 01:00:00");
  OpenTavernPage(game_);
  EXPECT_EQ(game_.hire_list, first);
  // another day: another offer
  SetInfo(game_.info, kInfoSignIn, "2026年3月31日0时0分0秒");
  OpenTavernPage(game_);
  EXPECT_EQ(Cell(game_.hire_list, 0, "能力值"), "2,2,2,3,1,3,2");
}

TEST_F(TavernTest, UnreadableDateSeedsLikeNoSignIn) {
  OpenTavernPage(game_);
  Table unsigned_offer = game_.hire_list;
  // 2026年2月30日 contains a legible 30, but no such day exists, so it must fall back instead of
  // seeding with 30.
  for (const char* bad : {"garbage", "2026年2月30日", "2026-13-01"}) {
    SetInfo(game_.info, kInfoSignIn, bad);
    OpenTavernPage(game_);
    EXPECT_EQ(game_.hire_list, unsigned_offer) << bad;
  }
}

TEST_F(TavernTest, VisitsAreRepeatableAndLaterDrawsFollowTheReseed) {
  OpenTavernPage(game_);
  Table first = game_.hire_list;
  // Draws once right after the page is built. The same number must follow the second visit, which
  // shows that the page reseeds instead of going on from 999.
  int next_draw = game_.rng.Next();
  game_.rng.Seed(999);  // e.g. a battle reseeded in between
  EXPECT_EQ(OpenTavernPage(game_).size(), 8u);
  EXPECT_EQ(game_.hire_list, first);
  EXPECT_EQ(game_.rng.Next(), next_draw);
}

TEST_F(TavernTest, RecruitsCopyTheirClassRow) {
  OpenTavernPage(game_);
  for (int i = 0; i < 8; ++i) {
    const Table& h = game_.hire_list;
    EXPECT_EQ(Cell(h, i, "名称"), Cell(game_.classes, i, "职业"));
    EXPECT_EQ(Cell(h, i, "职业"), Cell(game_.classes, i, "职业"));
    EXPECT_EQ(Cell(h, i, "等级"), "1");
    for (std::string_view stat : kBaseStats)
      EXPECT_EQ(Cell(h, i, stat), Cell(game_.classes, i, stat)) << i << stat;
    std::vector<std::string> growth = Split(Cell(h, i, "能力值"), ",");
    ASSERT_EQ(growth.size(), 7u);
    for (const std::string& g : growth) EXPECT_TRUE(g == "1" || g == "2" || g == "3") << g;
  }
}

TEST_F(TavernTest, CandidateViewShowsTheGrades) {
  OpenTavernPage(game_);
  // Under seed 1 the first recruit's growth is 3,3,2,2,3,2,1. A 3 reads E, a 2 or 1 reads F, and
  // the fourth number is not shown: 3,3,2 give E,E,F and the last 3,2,1 give E,F,F.
  EXPECT_EQ(ShowHireGrades(game_, 0),
            "职业:剑士\r\n性别:男\r\n血量成长:E\r\n攻击成长:E\r\n防御成长:F\r\n命中成长:E\r\n"
            "闪避成长:F\r\n速度成长:F\r\n");
}

TEST_F(TavernTest, HireCopiesTheRecruitWithFreshSkillsAndNoEquipment) {
  OpenTavernPage(game_);
  ASSERT_TRUE(HireSelected(game_, dialogs_, 3));
  ASSERT_EQ(game_.roster.RowCount(), 1);
  // The bound is the hire list's width but the header comes from the roster, so the match goes by
  // column name; skill levels, experience and slots are checked separately below.
  for (int c = 0; c < game_.hire_list.ColumnCount(); ++c)
    EXPECT_EQ(game_.roster.Cell(0, c), Cell(game_.hire_list, 3, game_.roster.Header(c)));
  EXPECT_EQ(Cell(game_.roster, 0, "技能等级"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(Cell(game_.roster, 0, "经验"), "0");
  for (std::string_view slot : kSlotColumns) EXPECT_EQ(Cell(game_.roster, 0, slot), "");
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(TavernTest, CopyGoesByHeaderNotPosition) {
  // A hire list whose columns come in another order still lands by name.
  OpenTavernPage(game_);
  std::vector<std::string> headers = game_.hire_list.Headers();
  std::reverse(headers.begin(), headers.end());
  Table shuffled(headers);
  int r = shuffled.AppendRow();
  for (const std::string& h : headers) SetCell(shuffled, r, h, Cell(game_.hire_list, 2, h));
  game_.hire_list = shuffled;
  ASSERT_TRUE(HireSelected(game_, dialogs_, 0));
  EXPECT_EQ(Cell(game_.roster, 0, "名称"), "弓手");
  EXPECT_EQ(Cell(game_.roster, 0, "血量"), "103");
  EXPECT_EQ(Cell(game_.roster, 0, "速度"), "53");
}

TEST_F(TavernTest, HiringTwiceGivesTwoIdenticalRowsAndKeepsTheOffer) {
  OpenTavernPage(game_);
  Table offer = game_.hire_list;
  ASSERT_TRUE(HireSelected(game_, dialogs_, 5));
  ASSERT_TRUE(HireSelected(game_, dialogs_, 5));
  ASSERT_EQ(game_.roster.RowCount(), 2);
  EXPECT_EQ(game_.roster.Row(0), game_.roster.Row(1));
  EXPECT_EQ(game_.hire_list, offer);
}

struct RefusalCase {
  const char* name;
  int roster_rows;
  int selected;
  const char* message;  // "" when the hire goes through
};

class HireRefusalTest : public TavernTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HireRefusalTest, FullRosterIsTestedFirst) {
  const RefusalCase& c = GetParam();
  OpenTavernPage(game_);
  AddRosterRows(c.roster_rows);
  // Taken after the filler rows are added, so the comparison measures the hire alone.
  Table roster = game_.roster, hire = game_.hire_list;
  bool hired = HireSelected(game_, dialogs_, c.selected);
  if (std::string(c.message).empty()) {
    EXPECT_TRUE(hired);
    EXPECT_EQ(game_.roster.RowCount(), c.roster_rows + 1);
    EXPECT_TRUE(dialogs_.shown.empty());
  } else {
    EXPECT_FALSE(hired);
    EXPECT_EQ(dialogs_.informed, std::vector<std::string>{c.message});
    EXPECT_EQ(game_.roster, roster);  // a refusal changes nothing
  }
  EXPECT_EQ(game_.hire_list, hire);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HireRefusalTest,
    ::testing::Values(RefusalCase{"TwentyFiveRowsStillHire", 25, 0, ""},
                      RefusalCase{"TwentySixRowsAreFull", 26, 0, "仓库已满！"},
                      RefusalCase{"FullWinsOverNoSelection", 26, -1, "仓库已满！"},
                      RefusalCase{"NoSelection", 0, -1, "请选择左边需要雇佣的角色！"},
                      RefusalCase{"LinePastTheList", 0, 8, "请选择左边需要雇佣的角色！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowHireGradesTest, ClassSexAndGrades) {
  Game game;
  Table& hire = game.hire_list;
  for (int i = 0; i < 2; ++i) hire.AppendRow();
  SetCell(hire, 1, "职业", "法师");
  SetCell(hire, 1, "性别", "女");
  SetCell(hire, 1, "能力值", "3,2,1,3,2,3,1");
  EXPECT_EQ(ShowHireGrades(game, 1),
            "职业:法师\r\n性别:女\r\n血量成长:E\r\n攻击成长:F\r\n防御成长:F\r\n命中成长:F\r\n"
            "闪避成长:E\r\n速度成长:F\r\n");
  EXPECT_EQ(ShowHireGrades(game, -1), "");
  EXPECT_EQ(ShowHireGrades(game, 2), "");
}

}  // namespace
}  // namespace tolvarn
