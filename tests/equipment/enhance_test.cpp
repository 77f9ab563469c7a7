#include "equipment/enhance.h"

#include <gtest/gtest.h>

#include <limits>

#include "economy/diamonds.h"
#include "equipment_fixture.h"
#include "model/text.h"

namespace tolvarn {
namespace {

using testing::AddItem;
using testing::Fields;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

struct AttemptCase {
  const char* name;
  Fields item;          // the weapon's fields before the attempt
  int64_t diamonds;     // before
  std::string prompt;   // the question asked
  std::string message;  // shown after the attempt
  Fields after;         // fields after the attempt
  int64_t diamonds_after;
};

class EnhanceAttemptTest : public ::testing::TestWithParam<AttemptCase> {};

TEST_P(EnhanceAttemptTest, FollowsTheLuckAndBonusRules) {
  const AttemptCase& c = GetParam();
  Game g;
  AddItem(g, "帽子");
  AddItem(g, "武器", c.item);
  SetInfoInt(g.info, kInfoDiamonds, c.diamonds);
  ScriptedDialogs d;
  d.answers = {true};
  EnhanceItem enhance(g, 1);
  EXPECT_TRUE(Perform(g, d, enhance).changed);
  EXPECT_EQ(d.asked, (std::vector<std::string>{c.prompt}));
  EXPECT_EQ(d.informed, (std::vector<std::string>{c.message}));
  for (const auto& [header, value] : c.after) EXPECT_EQ(Cell(g.items, 1, header), value) << header;
  EXPECT_EQ(InfoInt(g.info, kInfoDiamonds), c.diamonds_after);
  EXPECT_EQ(Cell(g.items, 0, "强化"), "");  // the other item is untouched
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, EnhanceAttemptTest,
    ::testing::Values(
        // A fresh item whose luck adds up to 110 succeeds at once.
        AttemptCase{
            "FreshItemWithLuck70And40Succeeds",
            {{"攻击", "4"}, {"命中", "2"}, {"人品", "70。。40"}},
            5,
            "是否消耗1钻强化武器?",
            "强化成功！",
            {{"强化", "1"}, {"攻击", "5"}, {"命中", "3"}, {"血量", ""}, {"人品", "0。。40"}},
            4},
        // The next attempt at level 1: gain 38, luck 0 + 38 - 1.
        AttemptCase{"SecondAttemptFailsAt37And38",
                    {{"攻击", "5"}, {"命中", "3"}, {"人品", "0。。40"}, {"强化", "1"}},
                    4,
                    "是否消耗2钻强化武器?",
                    "强化失败！",
                    {{"强化", "1"}, {"攻击", "5"}, {"命中", "3"}, {"人品", "37。。38"}},
                    2},
        // The gain never falls below 2; from level 3 luck only shrinks.
        AttemptCase{"GainStaysAtItsFloorOf2",
                    {{"人品", "50。。2"}, {"强化", "3"}},
                    4,
                    "是否消耗4钻强化武器?",
                    "强化失败！",
                    {{"强化", "3"}, {"人品", "49。。2"}},
                    0},
        AttemptCase{"GainFallsToTheFloorFromAbove",
                    {{"人品", "10。。5"}, {"强化", "2"}},
                    3,
                    "是否消耗3钻强化武器?",
                    "强化失败！",
                    {{"人品", "10。。2"}},
                    0},
        // Luck may go below zero; it has no lower bound.
        AttemptCase{"LuckGoesNegative",
                    {{"人品", "0。。2"}, {"强化", "4"}},
                    5,
                    "是否消耗5钻强化武器?",
                    "强化失败！",
                    {{"人品", "-2。。2"}},
                    0},
        // A bonus of 10 at level 2: trunc(10 × 1.2 + 1).
        AttemptCase{"BonusOf10AtLevel2Becomes13",
                    {{"攻击", "10"}, {"暴击伤害", "1"}, {"人品", "100。。6"}, {"强化", "2"}},
                    9,
                    "是否消耗3钻强化武器?",
                    "强化成功！",
                    {{"强化", "3"}, {"攻击", "13"}, {"暴击伤害", "2"}, {"人品", "0。。2"}},
                    6},
        // An edited item near the 64-bit limits stops there instead of wrapping.
        AttemptCase{"HugeNumbersSaturate",
                    {{"攻击", "9223372036854775000"},
                     {"血量", "9223372036854775807"},
                     {"人品", "9223372036854775807。。9223372036854775807"},
                     {"强化", "5"}},
                    6,
                    "是否消耗6钻强化武器?",
                    "强化成功！",
                    {{"强化", "6"},
                     {"攻击", Str(kMax)},
                     {"血量", Str(kMax)},
                     {"人品", "0。。9223372036854775797"}},
                    0}),
    [](const ::testing::TestParamInfo<AttemptCase>& info) { return info.param.name; });

TEST(EnhanceItem, EveryAttemptCostsOneMoreThanTheLevel) {
  // Attempts on one item until it fails: 1 diamond for the success, then 2.
  Game g;
  AddItem(g, "鞋子", {{"速度", "1"}, {"闪避", "6"}, {"人品", "70。。40"}});
  SetInfoInt(g.info, kInfoDiamonds, 3);
  ScriptedDialogs d;
  d.answers = {true, true, true};
  for (int i = 0; i < 3; ++i) {
    EnhanceItem enhance(g, 0);
    Perform(g, d, enhance);
  }
  EXPECT_EQ(d.asked, (std::vector<std::string>{"是否消耗1钻强化鞋子?", "是否消耗2钻强化鞋子?",
                                               "是否消耗2钻强化鞋子?"}));
  EXPECT_EQ(d.informed, (std::vector<std::string>{"强化成功！", "强化失败！", "所持钻不足"}));
  EXPECT_EQ(Cell(g.items, 0, "人品"), "37。。38");
  EXPECT_EQ(InfoInt(g.info, kInfoDiamonds), 0);
}

TEST(EnhancedBonus, IsTheTruncatedProductPlusOne) {
  EXPECT_EQ(EnhancedBonus(4, 0), 5);
  EXPECT_EQ(EnhancedBonus(10, 2), 13);
  EXPECT_EQ(EnhancedBonus(7, 3), 10);  // trunc(7 × 1.3 + 1) = trunc(10.1)
  EXPECT_EQ(EnhancedBonus(kMax, 0), kMax);
  // Past 2^53 a double cannot hold the value; it still never shrinks.
  EXPECT_EQ(EnhancedBonus((int64_t{1} << 53) + 1, 0), (int64_t{1} << 53) + 2);
}

}  // namespace
}  // namespace tolvarn
