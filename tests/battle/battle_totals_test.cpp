/*
 * Checks how BattleTotals adds up a series of battle summaries. Won and Lost build summaries with
 * fixed sweep and action counts, and each case lists some of them beside the totals expected. The
 * test feeds them in order into one BattleTotals, along with the table from Team that supplies the
 * members' names, and then compares field by field. No battle is fought here.
 */
#include "battle/battle_totals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/saturating.h"
#include "model/tables.h"

namespace tolvarn {
namespace {

// The team after the battles: 甲 in row 0, 乙 in row 6; 丙 in row 1 joins
// for the chain's last battle only (and keeps its own entry); a second 甲 in
// row 2, as two hires of one class are named alike.
Table Team() {
  // Only names are filled in. Row 6 leaves a gap after rows 0 to 2, so an entry filed by position
  // among the members instead of by row would show up.
  Table bf = MakeBattlefieldTable();
  SetCell(bf, 0, "名称", "甲");
  SetCell(bf, 6, "名称", "乙");
  SetCell(bf, 1, "名称", "丙");
  SetCell(bf, 2, "名称", "甲");
  return bf;
}

// Each win has 30 sweeps and 8 actions, so expected sums follow from the number of wins: two give
// 60 and 16. The experience is what each rewarded row receives in full, not a pot to be shared
// out.
BattleSummary Won(int64_t experience, std::vector<int> rewarded, std::vector<int> levelled = {},
                  DropOutcome drop = DropOutcome::kNone) {
  BattleSummary s;
  s.result = BattleResult::kVictory;
  s.experience = experience;
  s.rewarded_rows = std::move(rewarded);
  s.levelled_rows = std::move(levelled);
  s.drop = drop;
  if (drop == DropOutcome::kTaken) s.drop_name = "木剑";
  s.sweeps = 30;
  s.actions = 8;
  return s;
}

// Also builds flights, through result. Rewards keep their defaults, so a lost battle should add to
// the counts but not to anyone's experience.
BattleSummary Lost(BattleResult result = BattleResult::kDefeat, bool both_fell = false,
                   bool timed_out = false) {
  BattleSummary s;
  s.result = result;
  s.both_fell = both_fell;
  s.timed_out = timed_out;
  s.sweeps = timed_out ? 100000 : 20;
  s.actions = 5;
  return s;
}

// The name becomes part of the GoogleTest test name, so it must be unique in the suite and use
// only letters, digits and underscores.
struct TotalsCase {
  const char* name;
  std::vector<BattleSummary> battles;
  BattleTotals expected;
};

// Carries only the parameter; the cases share no state.
class BattleTotalsTest : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(BattleTotalsTest, CountsWhatTheBattlesCameTo) {
  const TotalsCase& c = GetParam();
  const Table team = Team();
  BattleTotals totals;
  for (const BattleSummary& s : c.battles) totals.Add(s, team);
  EXPECT_EQ(totals.battles, c.expected.battles);
  EXPECT_EQ(totals.wins, c.expected.wins);
  EXPECT_EQ(totals.losses, c.expected.losses);
  EXPECT_EQ(totals.level_ups, c.expected.level_ups);
  EXPECT_EQ(totals.items, c.expected.items);
  EXPECT_EQ(totals.sweeps, c.expected.sweeps);
  EXPECT_EQ(totals.actions, c.expected.actions);
  // Compared as a whole, so an extra entry fails as well as a missing one: a fallen member listed
  // with 0 experience would not pass.
  EXPECT_EQ(totals.experience, c.expected.experience);
}

// Fields left out of an expected value keep their defaults, and those named must follow the
// declaration order of BattleTotals. AChain traced: rows 0 and 6 get 5 + 5 + 6 = 16, row 1 only
// the last 6; sweeps are 30 + 30 + 20 + 30 = 110, actions 8 + 8 + 5 + 8 = 29, and level-ups 1 + 2
// = 3. In TwoMembersOfOneName row 0 gets 4 and row 2 gets 4 + 4 = 8; totals keyed by name would
// merge them into 12. A flight counts as a loss.
INSTANTIATE_TEST_SUITE_P(
    Runs, BattleTotalsTest,
    ::testing::Values(
        TotalsCase{"NoBattle", {}, {}},
        TotalsCase{"AWin",
                   {Won(7, {0, 6})},
                   {.battles = 1,
                    .wins = 1,
                    .sweeps = 30,
                    .actions = 8,
                    .experience = {{0, {"甲", 7}}, {6, {"乙", 7}}}}},
        // A member who fell gets nothing and has no entry.
        TotalsCase{
            "AWinWithOneFallen",
            {Won(7, {6})},
            {.battles = 1, .wins = 1, .sweeps = 30, .actions = 8, .experience = {{6, {"乙", 7}}}}},
        TotalsCase{"ALoss",
                   {Lost()},
                   {.battles = 1, .losses = 1, .sweeps = 20, .actions = 5, .experience = {}}},
        TotalsCase{"BothFell",
                   {Lost(BattleResult::kDefeat, true)},
                   {.battles = 1, .losses = 1, .sweeps = 20, .actions = 5, .experience = {}}},
        TotalsCase{"TimedOut",
                   {Lost(BattleResult::kDefeat, false, true)},
                   {.battles = 1, .losses = 1, .sweeps = 100000, .actions = 5, .experience = {}}},
        TotalsCase{"Fled",
                   {Lost(BattleResult::kFled)},
                   {.battles = 1, .losses = 1, .sweeps = 20, .actions = 5, .experience = {}}},
        // Each member that gained a level counts once for the battle.
        TotalsCase{"ALevelUp",
                   {Won(40, {0, 6}, {0, 6})},
                   {.battles = 1,
                    .wins = 1,
                    .level_ups = 2,
                    .sweeps = 30,
                    .actions = 8,
                    .experience = {{0, {"甲", 40}}, {6, {"乙", 40}}}}},
        // Only a drop taken into the item list is an item gained.
        TotalsCase{"ADropTaken",
                   {Won(3, {0}, {}, DropOutcome::kTaken)},
                   {.battles = 1,
                    .wins = 1,
                    .items = 1,
                    .sweeps = 30,
                    .actions = 8,
                    .experience = {{0, {"甲", 3}}}}},
        TotalsCase{
            "ADropNotTaken",
            {Won(3, {0}, {}, DropOutcome::kListFull), Won(3, {0}, {}, DropOutcome::kLeftBehind)},
            {.battles = 2, .wins = 2, .sweeps = 60, .actions = 16, .experience = {{0, {"甲", 6}}}}},
        TotalsCase{"AChain",
                   {Won(5, {0, 6}), Won(5, {0, 6}, {6}, DropOutcome::kTaken),
                    Lost(BattleResult::kDefeat, true), Won(6, {0, 1, 6}, {0, 1})},
                   {.battles = 4,
                    .wins = 3,
                    .losses = 1,
                    .level_ups = 3,
                    .items = 1,
                    .sweeps = 110,
                    .actions = 29,
                    .experience = {{0, {"甲", 16}}, {1, {"丙", 6}}, {6, {"乙", 16}}}}},
        // Two members of one name keep their own shares.
        TotalsCase{"TwoMembersOfOneName",
                   {Won(4, {0, 2}), Won(4, {2})},
                   {.battles = 2,
                    .wins = 2,
                    .sweeps = 60,
                    .actions = 16,
                    .experience = {{0, {"甲", 4}}, {2, {"甲", 8}}}}},
        // An edited table's experience stops at the limit instead of wrapping.
        TotalsCase{"ExperienceAtTheLimit",
                   {Won(kInt64Max, {0}), Won(kInt64Max, {0})},
                   {.battles = 2,
                    .wins = 2,
                    .sweeps = 60,
                    .actions = 16,
                    .experience = {{0, {"甲", kInt64Max}}}}}),
    [](const ::testing::TestParamInfo<TotalsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvarn
