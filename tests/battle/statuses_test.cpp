/*
 * Checks how statuses are kept as text in the BUFF and DEBUFF cells: a name, the uses left and a
 * comma, as in "守护3,". Placing, ticking and labelling are tested as plain functions from text to
 * text. Dispelling and hit statuses work on BattleUnits, which is made after the cells are set up
 * and flushed to the battlefield before they are read again.
 */
#include "battle/statuses.h"

#include <gtest/gtest.h>

#include "battle/battlefield.h"
#include "battle_fixture.h"

namespace tolvarn {
namespace {

using testing::MakeBattleGame;
using testing::PutPreparedUnit;
using testing::SetHp;

// A cell's text before one tick, the status that is ticked, and the text expected after it.
struct TickCase {
  const char* label;
  const char* cell;
  const char* name;
  const char* expected;
};

class TickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickTest, SpendsOneUse) {
  EXPECT_EQ(TickedStatus(GetParam().cell, GetParam().name), GetParam().expected);
}

// A count of 0 is not stored: at 1 the entry goes, together with its comma, and its neighbours
// keep their counts and order. A name that is absent leaves the text as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickTest,
    ::testing::Values(TickCase{"three_to_two", "守护3,", "守护", "守护2,"},
                      TickCase{"two_to_one", "守护2,", "守护", "守护1,"},
                      TickCase{"one_goes", "守护1,", "守护", ""},
                      TickCase{"others_stay", "灼伤2,守护1,诅咒3,", "守护", "灼伤2,诅咒3,"},
                      TickCase{"absent_changes_nothing", "灼伤2,", "守护", "灼伤2,"},
                      TickCase{"empty", "", "恐吓", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(StatusTest, ThreeTicksUseUpAFreshStatus) {
  std::string cell = PlacedStatus("", "守护");
  EXPECT_EQ(cell, "守护3,");
  for (int i = 0; i < 3; ++i) cell = TickedStatus(cell, "守护");
  EXPECT_EQ(cell, "");
  // One more tick on the used-up status finds nothing and leaves the cell empty.
  EXPECT_EQ(TickedStatus(cell, "守护"), "");
}

// Renewing sets the count to 3 and does not add to it: 1 becomes 3, not 4. A status the cell does
// not hold yet is appended after the others.
TEST(StatusTest, PlacingRenewsInsteadOfHoldingTwice) {
  EXPECT_EQ(PlacedStatus("守护1,", "守护"), "守护3,");
  EXPECT_EQ(PlacedStatus("灼伤2,守护1,", "守护"), "灼伤2,守护3,");
  EXPECT_EQ(PlacedStatus("守护3,", "守护"), "守护3,");
  EXPECT_EQ(PlacedStatus("灼伤1,", "淬毒"), "灼伤1,淬毒3,");
}

TEST(StatusTest, DispelClearsEveryHarmfulStatusAndLeavesBuffs) {
  auto game = MakeBattleGame();
  PutPreparedUnit(*game, 9, {"史莱姆"});
  SetCell(game->battlefield, 9, "BUFF", "守护2,心灵之火3,");
  SetCell(game->battlefield, 9, "DEBUFF", "灼伤3,诅咒1,淬毒2,");
  BattleUnits units(*game);
  DispelStatuses(units, 9);
  units.Flush(game->battlefield);
  EXPECT_EQ(Cell(game->battlefield, 9, "DEBUFF"), "");
  EXPECT_EQ(Cell(game->battlefield, 9, "BUFF"), "守护2,心灵之火3,");
}

// Beneficial statuses come before harmful ones, and the counts are dropped. The cut goes by
// characters, not bytes: a Chinese character takes three bytes in UTF-8, so taking two bytes would
// break it.
TEST(StatusLabelTest, ShowsTheFirstTwoCharactersOfEveryEntry) {
  EXPECT_EQ(StatusLabel("守护3,", "灼伤2,"), "守护灼伤");
  EXPECT_EQ(StatusLabel("吸血鬼之夜3,祖灵庇佑1,", ""), "吸血祖灵");
  EXPECT_EQ(StatusLabel("", "恐吓1,"), "恐吓");
  EXPECT_EQ(StatusLabel("", ""), "");
}

TEST(PlaceHitStatusesTest, HarmfulOnTheTargetBeneficialOnLivingAllies) {
  auto game = MakeBattleGame();
  PutPreparedUnit(*game, 0, {"剑士"});
  PutPreparedUnit(*game, 4, {"剑士"});
  PutPreparedUnit(*game, 8, {"剑士"});
  SetHp(*game, 8, 0);  // fallen: never chosen
  PutPreparedUnit(*game, 12, {"史莱姆"});
  SetCell(game->battlefield, 12, "DEBUFF", "灼伤1,");
  BattleUnits units(*game);
  // The skill's text separates names with the full-width comma, while the cells use the ASCII one.
  // Row 0 acts and row 12 is hit; its burn with 1 use left is renewed to 3.
  PlaceHitStatuses(units, game->rng, StatusesIn("灼伤，守护，恐吓，吸血鬼之夜，"), 0, 12);
  units.Flush(game->battlefield);
  EXPECT_EQ(Cell(game->battlefield, 12, "DEBUFF"), "灼伤3,恐吓3,");
  EXPECT_EQ(Cell(game->battlefield, 12, "BUFF"), "");
  // Which living ally receives a beneficial status is drawn at random, so the two cells are joined
  // and searched: both statuses may be on one member or split between the two.
  std::string buffs = Cell(game->battlefield, 0, "BUFF") + Cell(game->battlefield, 4, "BUFF");
  EXPECT_NE(buffs.find("守护3,"), std::string::npos);
  EXPECT_NE(buffs.find("吸血鬼之夜3,"), std::string::npos);
  EXPECT_EQ(Cell(game->battlefield, 8, "BUFF"), "");
}

// With no living ally to receive it, the beneficial status is dropped, while the harmful one still
// lands. The loop covers the whole battlefield, to show that it did not end up on the enemy
// either.
TEST(PlaceHitStatusesTest, NoBeneficialStatusWhenTheOwnSideHasFallen) {
  auto game = MakeBattleGame();
  PutPreparedUnit(*game, 0, {"剑士"});
  SetHp(*game, 0, 0);  // the actor died in its own action
  PutPreparedUnit(*game, 9, {"史莱姆"});
  BattleUnits units(*game);
  PlaceHitStatuses(units, game->rng, StatusesIn("守护，诅咒，"), 0, 9);
  units.Flush(game->battlefield);
  EXPECT_EQ(Cell(game->battlefield, 9, "DEBUFF"), "诅咒3,");
  for (int row = 0; row < kBattlefieldRows; ++row)
    EXPECT_EQ(Cell(game->battlefield, row, "BUFF"), "") << row;
}

}  // namespace
}  // namespace tolvarn
