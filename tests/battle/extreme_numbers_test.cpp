// Modded tables can push a unit's numbers to the 64-bit limits: a heal or a
// hit of that size lands at the target's bounds instead of wrapping round.
// A build with -fsanitize=undefined shows the overflow itself, if any.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "battle/battle_view.h"
#include "battle_fixture.h"
#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn {
namespace {

using testing::AddClass;
using testing::AddSkill;
using testing::FleeingPacer;
using testing::Hp;
using testing::MakeBattleGame;
using testing::PutPreparedUnit;
using testing::RecordingView;
using testing::SetHp;
using testing::SkillRow;
using testing::UnitSpec;

constexpr int64_t kHuge = std::numeric_limits<int64_t>::max() / 2;

TEST(ExtremeNumbersTest, AHealOfTheLargestPowerFillsTheTargetUpToItsMaximum) {
  auto game = MakeBattleGame();
  AddClass(*game, "伤员", {1000, 0, 0, 0, 0, 0, 0});
  PutPreparedUnit(*game, 0, {"伤员"});
  SetHp(*game, 0, 500);
  // A nine-digit power on an attack near the limit: the heal's power
  // saturates at the largest 64-bit number.
  AddSkill(*game, SkillRow("神愈")
                      .Area("己方")
                      .Targeting("血量最少")
                      .Power("999999999")
                      .Sfx("治")
                      .Effect("治疗术"));
  AddClass(*game, "圣者", {kHuge, kHuge, 0, 0, 100, 0, 0}, {"神愈"});
  PutPreparedUnit(*game, 6, UnitSpec("圣者", 1, "0,0,0,0,1,0,0,0,0,0"));
  RecordingView view;
  FleeingPacer pacer;
  ScriptedDialogs dialogs;
  ASSERT_TRUE(testing::Act(*game, 6, view, pacer, dialogs));
  ASSERT_EQ(view.hits.size(), 1u);
  EXPECT_TRUE(view.hits[0].heal);
  EXPECT_EQ(view.hits[0].target_row, 0);
  EXPECT_EQ(Hp(*game, 0), 1020);  // the maximum, trunc(1000 × 1.02)
  EXPECT_EQ(view.hits[0].target_hp, 1020);
}

// Every enemy hit for the largest damage: the action's damage total saturates.
TEST(ExtremeNumbersTest, AStrikeOfTheLargestPowerOnEveryEnemyFellsThemAll) {
  auto game = MakeBattleGame();
  AddClass(*game, "软靶", {1000, 0, -5, 0, 0, 0, 0});
  for (int row : {9, 10, 11}) PutPreparedUnit(*game, row, {"软靶"});
  AddSkill(*game, SkillRow("神击").Targeting("全体").Power("999999999").Sfx("剑"));
  AddClass(*game, "神兵", {1000, kHuge, 0, 0, 100, 0, 0}, {"神击"});
  PutPreparedUnit(*game, 6, UnitSpec("神兵", 1, "0,0,0,0,1,0,0,0,0,0"));
  RecordingView view;
  FleeingPacer pacer;
  ScriptedDialogs dialogs;
  ASSERT_TRUE(testing::Act(*game, 6, view, pacer, dialogs));
  ASSERT_EQ(view.hits.size(), 3u);
  for (int row : {9, 10, 11}) EXPECT_EQ(Hp(*game, row), 0) << row;
}

}  // namespace
}  // namespace tolvarn
