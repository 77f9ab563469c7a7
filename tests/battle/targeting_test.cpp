/*
 * Checks which battlefield rows a targeting word strikes. PlanTargets turns the actor, the word
 * and the first row of the side aimed at (0 or 9) into a plan with a number of hits; TargetOfHit
 * then resolves each hit, counted from 1, to a row or to none. Rows 0-8 are the player's and 9-17
 * the enemy's, both in lines of three. Where chance decides, a test runs many clock seeds and
 * compares the set of outcomes.
 */
#include "battle/targeting.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/battlefield.h"
#include "battle/units.h"
#include "battle_fixture.h"

namespace tolvarn {
namespace {

using testing::ClockOf;
using testing::GameDice;
using testing::MakeBattleGame;
using testing::PutPreparedUnit;
using testing::SetHp;

// Each test starts with a new game. The messages of its picks gather in messages_ and are not
// cleared between calls within a test.
class TargetingTest : public ::testing::Test {
 protected:
  void SetUp() override { game_ = MakeBattleGame(); }

  void Fill(std::initializer_list<int> rows) {
    for (int row : rows) PutPreparedUnit(*game_, row, {row < 9 ? "剑士" : "史莱姆"});
  }
  // The rows every hit of word strikes over many seeds.
  std::set<int> TargetsOver(int actor, const char* word, int base, int seeds = 200) {
    // A set tells which rows can be struck, not how often or in what order. The default of 200
    // seeds makes it very unlikely that a possible row is missed; callers pass fewer where a
    // single row is expected.
    std::set<int> rows;
    for (int seed = 0; seed < seeds; ++seed) {
      // The clock has to move, not just the generator: a line pick reseeds from the clock, so at a
      // fixed tick it would choose the same row in every round.
      ClockOf(*game_).ticks = 1000 + seed * 37;
      SeedFromClock(*game_);
      TargetPlan plan = PlanTargets(game_->rng, BattleUnits(*game_), actor, word, base);
      for (int h = 1; h <= plan.hits; ++h) {
        HitTarget t = TargetOfHit(GameDice(*game_), BattleUnits(*game_), plan, h, &messages_);
        if (t.row) rows.insert(*t.row);
      }
    }
    return rows;
  }

  std::unique_ptr<Game> game_;
  std::vector<std::string> messages_;
};

// A line is passed over when it has no HP, not just when its rows are empty: once 12 and 13 fall,
// the pick moves on to the back line and 16. No message appears as long as some line still has a
// living unit.
TEST_F(TargetingTest, FrontSingleSkipsAWipedOutFrontLine) {
  Fill({0, 12, 13, 16});  // line 7 (rows 9-11) is empty
  EXPECT_EQ(TargetsOver(0, "前单", 9), (std::set<int>{12, 13}));
  SetHp(*game_, 12, 0);
  SetHp(*game_, 13, 0);
  EXPECT_EQ(TargetsOver(0, "前单", 9), (std::set<int>{16}));
  EXPECT_TRUE(messages_.empty());
}

// The sides mirror each other: the player's back line is rows 0-2, the enemy's is rows 15-17.
TEST_F(TargetingTest, BackSingleByAnEnemyStrikesPlayerLineOneFirst) {
  Fill({1, 2, 7, 9});
  EXPECT_EQ(TargetsOver(9, "后单", 0), (std::set<int>{1, 2}));
  // And the other way round: a player's back pick is enemy line 9.
  Fill({10, 15});
  EXPECT_EQ(TargetsOver(1, "后单", 9), (std::set<int>{15}));
}

// Seen from the enemy, the player's front line is rows 6-8, so 7 is struck although 0 and 3 are
// alive as well.
TEST_F(TargetingTest, FrontSingleByAnEnemyStrikesPlayerLineThreeFirst) {
  Fill({0, 3, 7, 9});
  EXPECT_EQ(TargetsOver(9, "前单", 0), (std::set<int>{7}));
}

TEST_F(TargetingTest, LinePickWithNoOpposingHpSaysSoAndStrikesNoOne) {
  Fill({0});
  std::optional<int> row =
      PickLineTarget(GameDice(*game_), BattleUnits(*game_), LineMode::kFront, 0, &messages_);
  EXPECT_FALSE(row);
  EXPECT_EQ(messages_, (std::vector<std::string>{"选择数据溢出"}));
}

TEST_F(TargetingTest, LinePickReseedsFromTheClock) {
  // Two games whose generators differ but whose clocks agree pick alike.
  auto other = MakeBattleGame();
  for (Game* g : {game_.get(), other.get()}) {
    for (int row : {0, 9, 10, 11}) PutPreparedUnit(*g, row, {row < 9 ? "剑士" : "史莱姆"});
    ClockOf(*g).ticks = 777;
  }
  // Different seeds on purpose: picks that drew from the state they found would be free to differ.
  game_->rng.Seed(1);
  other->rng.Seed(424242);
  std::optional<int> a =
      PickLineTarget(GameDice(*game_), BattleUnits(*game_), LineMode::kFront, 0, &messages_);
  std::optional<int> b =
      PickLineTarget(GameDice(*other), BattleUnits(*other), LineMode::kFront, 0, &messages_);
  EXPECT_EQ(a, b);
  // The stronger check: with three living enemies, two unrelated picks agree one time in three by
  // chance, but equal generator states show that both were reseeded alike.
  EXPECT_EQ(game_->rng.state(), other->rng.state());
}

// The plan has nine hits however few units stand there, and hit h maps to row 8 + h, so rows
// without a unit are returned too.
TEST_F(TargetingTest, AllStrikesEveryRowOfTheSide) {
  Fill({0, 9, 13, 17});
  TargetPlan plan = PlanTargets(game_->rng, BattleUnits(*game_), 0, "全体", 9);
  EXPECT_EQ(plan.hits, 9);
  for (int h = 1; h <= 9; ++h)
    EXPECT_EQ(*TargetOfHit(GameDice(*game_), BattleUnits(*game_), plan, h, &messages_).row, 8 + h);
}

TEST_F(TargetingTest, LowestHpOnTheOwnSidePicksTheWeakestLivingMember) {
  Fill({0, 2, 4, 6, 9});
  SetHp(*game_, 0, 50);
  SetHp(*game_, 2, 30);
  SetHp(*game_, 4, 30);  // equal HP: the lower row
  SetHp(*game_, 6, 0);   // fallen
  SetHp(*game_, 9, 1);   // the enemy is weaker but on the other side
  // Base 0 aims the word at the actor's own side and base 9 at the enemy's. Row 6 has the lowest
  // HP of the team, but 0 means fallen and is not a candidate.
  EXPECT_EQ(TargetsOver(0, "血量最少", 0, 5), (std::set<int>{2}));
  EXPECT_EQ(TargetsOver(0, "血量最少", 9, 5), (std::set<int>{9}));
}

// The base of 9 points to the enemy side and has no effect on this word.
TEST_F(TargetingTest, SelfStrikesTheActor) {
  Fill({4, 9});
  EXPECT_EQ(TargetsOver(4, "自己", 9, 3), (std::set<int>{4}));
}

struct RowsCase {
  const char* label;
  const char* word;
  int actor;
  std::vector<int> rows;  // of hits 1-3
};

// These words go by the actor's side, not by the base, which is 9 in every case: actor 0 stands in
// the back line, yet "前排" gives rows 6-8. The battlefield holds no units, so the rows come from
// position alone and not from HP.
class OwnLineTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(OwnLineTest, StrikesTheActorsOwnRows) {
  auto game = MakeBattleGame();
  std::vector<std::string> messages;
  TargetPlan plan =
      PlanTargets(game->rng, BattleUnits(*game), GetParam().actor, GetParam().word, 9);
  ASSERT_EQ(plan.hits, 3);
  for (int h = 1; h <= 3; ++h)
    EXPECT_EQ(*TargetOfHit(GameDice(*game), BattleUnits(*game), plan, h, &messages).row,
              GetParam().rows[h - 1])
        << h;
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnLineTest,
                         ::testing::Values(RowsCase{"front_player", "前排", 0, {6, 7, 8}},
                                           RowsCase{"front_enemy", "前排", 15, {9, 10, 11}},
                                           RowsCase{"back_player", "后排", 7, {0, 1, 2}},
                                           RowsCase{"back_enemy", "后排", 9, {15, 16, 17}}),
                         [](const auto& info) { return std::string(info.param.label); });

// The rows of a column lie 3 apart, as in 0, 3, 6. The column stays the same for the three hits of
// a plan; if it were drawn anew for each hit, mixed columns would turn up in the sets. The base is
// 9 for both actors, and each still gets its own side.
TEST_F(TargetingTest, StraightLineStrikesOneOwnColumn) {
  std::set<std::vector<int>> player_columns, enemy_columns;
  for (int seed = 0; seed < 100; ++seed) {
    ClockOf(*game_).ticks = seed * 13;
    SeedFromClock(*game_);
    for (int actor : {0, 9}) {
      TargetPlan plan = PlanTargets(game_->rng, BattleUnits(*game_), actor, "直线", 9);
      std::vector<int> rows;
      for (int h = 1; h <= plan.hits; ++h)
        rows.push_back(
            *TargetOfHit(GameDice(*game_), BattleUnits(*game_), plan, h, &messages_).row);
      (actor == 0 ? player_columns : enemy_columns).insert(rows);
    }
  }
  EXPECT_EQ(player_columns, (std::set<std::vector<int>>{{0, 3, 6}, {1, 4, 7}, {2, 5, 8}}));
  EXPECT_EQ(enemy_columns, (std::set<std::vector<int>>{{9, 12, 15}, {10, 13, 16}, {11, 14, 17}}));
}

// Row 14 is fallen and must not come up, though its unit is still on the field. With base 0 the
// same kind of word draws from the player's side.
TEST_F(TargetingTest, RandomWordsPickOnlyLivingRowsOfTheSide) {
  Fill({0, 1, 9, 14, 17});
  SetHp(*game_, 14, 0);
  EXPECT_EQ(TargetsOver(0, "随单", 9), (std::set<int>{9, 17}));
  EXPECT_EQ(TargetsOver(0, "随机攻击多次", 9), (std::set<int>{9, 17}));
  EXPECT_EQ(TargetsOver(0, "多段攻击", 0), (std::set<int>{0, 1}));
}

// Comparing whole sets checks both ends: a count outside the range fails, and so does one that is
// never drawn in 200 seeds.
TEST_F(TargetingTest, HitCountsOfTheRandomWords) {
  std::set<int> several, multi;
  for (int seed = 0; seed < 200; ++seed) {
    ClockOf(*game_).ticks = seed;
    SeedFromClock(*game_);
    several.insert(PlanTargets(game_->rng, BattleUnits(*game_), 0, "随机攻击多次", 9).hits);
    multi.insert(PlanTargets(game_->rng, BattleUnits(*game_), 0, "多段攻击", 9).hits);
  }
  EXPECT_EQ(several, (std::set<int>{2, 3}));
  EXPECT_EQ(multi, (std::set<int>{3, 4, 5}));
}

TEST_F(TargetingTest, RandomPickOnAnEmptySideStopsTheHits) {
  Fill({0});
  TargetPlan plan = PlanTargets(game_->rng, BattleUnits(*game_), 0, "多段攻击", 9);
  HitTarget t = TargetOfHit(GameDice(*game_), BattleUnits(*game_), plan, 1, &messages_);
  EXPECT_FALSE(t.row);
  // An empty row alone means that this hit has no target; stop also says that the remaining hits
  // of the plan are not worth trying.
  EXPECT_TRUE(t.stop);
}

TEST_F(TargetingTest, DefaultRuleGoesByClass) {
  Fill({0, 9, 17});
  // The units in rows 1 and 2 are actors in the checks below, and also targets when the elite in
  // row 10 strikes the player's side.
  PutPreparedUnit(*game_, 1, {"盗贼"});
  PutPreparedUnit(*game_, 2, {"果蝇"});
  testing::AddClass(*game_, "果蝇精英", {30, 8, 1, 0, 40, 10, 30});
  PutPreparedUnit(*game_, 10, {"果蝇精英"});
  EXPECT_EQ(TargetsOver(0, "", 9), (std::set<int>{9, 10}));      // front line 7
  EXPECT_EQ(TargetsOver(0, "冲锋", 9), (std::set<int>{9, 10}));  // an unknown word too
  EXPECT_EQ(TargetsOver(1, "", 9), (std::set<int>{17}));         // the thief: back line
  EXPECT_EQ(TargetsOver(2, "", 9), (std::set<int>{9, 10, 17}));  // the fly: anyone
  EXPECT_EQ(TargetsOver(10, "", 0), (std::set<int>{0, 1, 2}));   // an elite fly too
}

}  // namespace
}  // namespace tolvarn
