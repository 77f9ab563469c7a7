/*
 * Checks what a won battle gives the team and when a battle counts as won. One table of cases
 * feeds the bare experience formula; a second sends a gain through GiveVictoryRewards to test the
 * level threshold. The other tests build small battlefields, set HP to 0 where someone has to be
 * fallen, and read the result from the cells and the info table.
 */
#include "battle/rewards.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "model/saturating.h"

namespace tolvarn {
namespace {

using testing::MakeBattleGame;
using testing::PutPreparedUnit;
using testing::SetHp;
using testing::UnitSpec;

// The product is divided before 1 is added: levels 10 at location 3 give trunc(30 / 5) + 1 = 7,
// and levels 4 at location 1 give trunc(4 / 5) + 1 = 1. A gain is therefore at least 1, even for
// enemy levels of 0.
struct GainCase {
  int64_t levels;
  int location;
  int64_t expected;
};

class ExperienceGainTest : public ::testing::TestWithParam<GainCase> {};

TEST_P(ExperienceGainTest, IsTruncatedFifthOfLevelsTimesLocationPlusOne) {
  EXPECT_EQ(ExperienceGain(GetParam().levels, GetParam().location), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExperienceGainTest,
                         ::testing::Values(GainCase{10, 3, 7}, GainCase{1, 1, 1}, GainCase{4, 1, 1},
                                           GainCase{5, 1, 2}, GainCase{0, 7, 1},
                                           GainCase{33, 50, 331},
                                           // The levels of an edited table: no wrap past the limit.
                                           GainCase{kInt64Max, 50, kInt64Max}));

// A member's state before and after one victory. Level 2 has the threshold 3 × 2² = 12: experience
// 10 + 3 = 13 passes it, while 9 + 3 = 12 does not. On passing, the experience goes back to 0 and
// the surplus is lost: a gain of 500 at level 1 still ends at level 2 with 0.
struct LevelCase {
  const char* label;
  int64_t level, experience, gain;
  int64_t level_after, experience_after;
};

class LevelUpTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelUpTest, NeedsMoreThanThreeTimesLevelSquared) {
  const LevelCase& c = GetParam();
  auto game = MakeBattleGame();
  PutPreparedUnit(*game, 0, UnitSpec("剑士", c.level));
  SetIntCell(game->battlefield, 0, "经验", c.experience);
  // One enemy of level gain at location 5 gives trunc(gain × 5 / 5) + 1.
  PutPreparedUnit(*game, 9, UnitSpec("史莱姆", c.gain - 1));
  SetHp(*game, 9, 0);
  Rewards r = GiveVictoryRewards(*game, 5);
  // Confirms that the enemy yields the gain the case asks for, so a change to the gain formula
  // fails here and not as a puzzling level below.
  EXPECT_EQ(r.experience, c.gain);
  EXPECT_EQ(IntCell(game->battlefield, 0, "等级"), c.level_after);
  EXPECT_EQ(IntCell(game->battlefield, 0, "经验"), c.experience_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUpTest,
    ::testing::Values(LevelCase{"past_the_threshold", 2, 10, 3, 3, 0},
                      LevelCase{"exactly_the_threshold_stays", 2, 9, 3, 2, 12},
                      LevelCase{"one_level_at_most", 1, 0, 500, 2, 0},
                      LevelCase{"level_one_needs_four", 1, 0, 4, 2, 0},
                      LevelCase{"level_one_at_three", 1, 0, 3, 1, 3},
                      // The highest level a save holds is the last: the
                      // experience starts again, the level stays.
                      LevelCase{"highest_level_gains_none", 10000, 300000000, 3, 10000, 0},
                      LevelCase{"highest_level_gathers", 10000, 5, 3, 10000, 8},
                      LevelCase{"up_to_the_highest_level", 9999, 1000000000000, 3, 10000, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// The gain is trunc(10 × 3 / 5) + 1 = 7, far below the 75 of level 5, so no level-up hides it. The
// fallen member keeps its "0", while the empty row must stay "": a "0" there would mean that a row
// without a unit had been written.
TEST(RewardsTest, FallenMembersAndEmptyRowsGetNothing) {
  auto game = MakeBattleGame();
  PutPreparedUnit(*game, 0, UnitSpec("剑士", 5));
  PutPreparedUnit(*game, 4, UnitSpec("剑士", 5));
  SetHp(*game, 4, 0);
  PutPreparedUnit(*game, 9, UnitSpec("史莱姆", 10));
  SetHp(*game, 9, 0);
  Rewards r = GiveVictoryRewards(*game, 3);
  EXPECT_EQ(r.experience, 7);
  EXPECT_EQ(r.rewarded_rows, (std::vector<int>{0}));
  EXPECT_EQ(IntCell(game->battlefield, 0, "经验"), 7);
  EXPECT_EQ(Cell(game->battlefield, 4, "经验"), "0");
  EXPECT_EQ(Cell(game->battlefield, 5, "经验"), "");
}

// Replaying an earlier location must not set the story back: 3 leaves the 7 alone, 8 raises it.
TEST(RewardsTest, StoryKeepsTheHighestLocationWon) {
  auto game = MakeBattleGame();
  PutPreparedUnit(*game, 0, {"剑士"});
  SetInfoInt(game->info, kInfoStory, 7);
  GiveVictoryRewards(*game, 3);
  EXPECT_EQ(InfoInt(game->info, kInfoStory), 7);
  GiveVictoryRewards(*game, 8);
  EXPECT_EQ(InfoInt(game->info, kInfoStory), 8);
}

// The enemy stands in row 17, the last of its side, so a check that stopped before the back line
// would report a victory too early.
TEST(RewardsTest, VictoryNeedsTheTeamAliveAndEveryEnemyLineEmpty) {
  auto game = MakeBattleGame();
  PutPreparedUnit(*game, 0, {"剑士"});
  PutPreparedUnit(*game, 17, {"史莱姆"});
  EXPECT_FALSE(IsVictory(game->battlefield));
  SetHp(*game, 17, 0);
  EXPECT_TRUE(IsVictory(game->battlefield));
  SetHp(*game, 0, 0);
  EXPECT_FALSE(IsVictory(game->battlefield));  // both sides empty: a defeat
}

}  // namespace
}  // namespace tolvarn
