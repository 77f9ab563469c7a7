/*
 * Checks the texts shown for an item: its one-line summary, the outlook for enhancing it, the
 * comparison with what a character wears, and the panel that joins the last two to the item's
 * info. Case tables give each function fixed inputs and exact strings, line ends included. One
 * test plays the outlook against EnhanceItem, because the two must share the same luck arithmetic
 * or the named attempt and cost would be wrong. Rows and characters that do not exist are passed
 * in too, and give an empty text or a damaged outlook.
 */
#include "equipment/item_texts.h"

#include <gtest/gtest.h>

#include <limits>

#include "equipment_fixture.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {
namespace {

using testing::AddItem;
using testing::Fields;

struct SummaryCase {
  const char* name;
  std::string item;
  Fields fields;
  std::string summary;
};

class ItemSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

// The same item is read by row through ItemSummary and through the list built for the whole game,
// so the two cannot drift apart in format.
TEST_P(ItemSummaryTest, ShowsNameLevelAndEveryBonusNotZero) {
  Game g;
  AddItem(g, GetParam().item, GetParam().fields);
  EXPECT_EQ(ItemSummary(g.items, 0), GetParam().summary);
  EXPECT_EQ(ItemSummaryLines(g), std::vector<std::string>{GetParam().summary});
}

// An empty 强化 reads as +0. A bonus of 0 is left out, while a negative one stays and brings its own
// sign, so -3 gives 闪避-3 with no plus. The two critical fields get shorter labels and a percent
// sign.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemSummaryTest,
    ::testing::Values(
        SummaryCase{"FreshWeapon", "武器", {{"攻击", "4"}, {"命中", "2"}}, "武器+0 攻击+4 命中+2"},
        SummaryCase{"EnhancedArmour",
                    "衣服",
                    {{"血量", "120"}, {"防御", "9"}, {"强化", "3"}},
                    "衣服+3 血量+120 防御+9"},
        SummaryCase{"PercentFields",
                    "戒指",
                    {{"暴击率", "2"}, {"暴击伤害", "5"}},
                    "戒指+0 暴击+2% 暴伤+5%"},
        SummaryCase{"NoBonusAtAll", "项链", {}, "项链+0"},
        SummaryCase{"ZeroAndNegativeFromAnEditedSave",
                    "鞋子",
                    {{"速度", "0"}, {"闪避", "-3"}},
                    "鞋子+0 闪避-3"},
        SummaryCase{"EveryField",
                    "武器",
                    {{"血量", "1"},
                     {"攻击", "2"},
                     {"防御", "3"},
                     {"命中", "4"},
                     {"闪避", "5"},
                     {"速度", "6"},
                     {"暴击率", "7"},
                     {"暴击伤害", "8"}},
                    "武器+0 血量+1 攻击+2 防御+3 命中+4 闪避+5 速度+6 暴击+7% 暴伤+8%"}),
    [](const auto& info) { return std::string(info.param.name); });

// attempts and diamonds carry numbers for kSucceeds; the cases of the other kinds expect 0 in
// both.
struct OutlookCase {
  const char* name;
  int64_t gathered, gain, level;
  EnhanceOutlook::Kind kind;
  int64_t attempts, diamonds;
  std::string text;
};

class EnhanceOutlookTest : public ::testing::TestWithParam<OutlookCase> {};

TEST_P(EnhanceOutlookTest, ReadsTheLuckAsTheNextAttempts) {
  const OutlookCase& c = GetParam();
  const EnhanceOutlook o = OutlookFor(Luck{c.gathered, c.gain}, c.level);
  EXPECT_EQ(o.kind, c.kind);
  EXPECT_EQ(o.attempts, c.attempts);
  EXPECT_EQ(o.diamonds, c.diamonds);
  EXPECT_EQ(OutlookText(o), c.text);
}

using Kind = EnhanceOutlook::Kind;
// Each attempt first lowers the gain by twice the level, but not below 2, then adds the gain minus
// the level to the luck; 100 is enough to succeed. An attempt costs the level plus one. At level 3
// from 0 and 40 the steps are 31, 25, 19, 13, 7 and 1, which peak at 96, and after that each
// attempt loses 1. In the TooMany case luck rises by 1 from -5000 and would need 5100 attempts.
INSTANTIATE_TEST_SUITE_P(
    Lucks, EnhanceOutlookTest,
    ::testing::Values(
        // 70 + 40 = 110: the first attempt succeeds.
        OutlookCase{"NextSucceeds", 70, 40, 0, Kind::kSucceeds, 1, 1, "下次强化成功率:100%\r\n"},
        OutlookCase{"ExactlyAHundred", 60, 40, 0, Kind::kSucceeds, 1, 1, "下次强化成功率:100%\r\n"},
        // 10 + 40 + 40 + 40 = 130 at the third attempt, one diamond each.
        OutlookCase{"ThirdAtLevelZero", 10, 40, 0, Kind::kSucceeds, 3, 3,
                    "下次强化成功率:0%\r\n第3次强化必成,共需3钻\r\n"},
        // Level 1: gains 38-1, 36-1, 34-1: 37, 72, 105.
        OutlookCase{"ThirdAtLevelOne", 0, 40, 1, Kind::kSucceeds, 3, 6,
                    "下次强化成功率:0%\r\n第3次强化必成,共需6钻\r\n"},
        // Level 2 with the gain at its floor: each attempt loses 0 luck.
        OutlookCase{"NeverAtTheFloor", 50, 2, 2, Kind::kNever, 0, 0,
                    "下次强化成功率:0%\r\n再强化也不会成功\r\n"},
        // Level 3: gains 40-6-3=31, 34-6-3=25, ... run out before 100.
        OutlookCase{"NeverOnceTheGainRunsOut", 0, 40, 3, Kind::kNever, 0, 0,
                    "下次强化成功率:0%\r\n再强化也不会成功\r\n"},
        // Level 1 at the floor gathers 1 an attempt: far too many.
        OutlookCase{"TooMany", -5000, 2, 1, Kind::kTooMany, 0, 0,
                    "下次强化成功率:0%\r\n要强化999次以上\r\n"},
        OutlookCase{"NegativeLevel", 90, 40, -1, Kind::kDamaged, 0, 0,
                    "人品数据已损坏,无法强化\r\n"},
        OutlookCase{"HugeNumbersSaturate", 0, std::numeric_limits<int64_t>::max(), 0,
                    Kind::kSucceeds, 1, 1, "下次强化成功率:100%\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The outlook is the enhancement's own arithmetic: attempts made one after
// the other fail until the one it names, which costs what it says.
TEST(EnhanceOutlookAgreesWithEnhancing, AttemptsFailUntilTheNamedOne) {
  // The pairs cover different ends: 80。。60 at level 2 succeeds at once (80 + 56 - 2 = 134), 99。。2
  // at level 1 lands exactly on 100, 37。。38 at level 1 goes to 72 and then 105, and 50。。2 at level
  // 2 never moves.
  const std::vector<std::pair<std::string, std::string>> items = {
      {"10。。40", ""}, {"0。。40", "1"}, {"37。。38", "1"}, {"80。。60", "2"},
      {"1。。35", "0"}, {"50。。2", "2"}, {"99。。2", "1"}};
  for (const auto& [luck, level] : items) {
    SCOPED_TRACE(luck + " at level " + level);
    Game g;
    AddItem(g, "武器", {{"攻击", "10"}, {"人品", luck}, {"强化", level}});
    // The stock must outlast every run. An attempt refused for lack of diamonds would leave the
    // level as it was and pass for a failed one.
    SetInfoInt(g.info, kInfoDiamonds, 100000);
    const EnhanceOutlook o = ItemOutlook(g.items, 0);
    const int64_t level_before = IntCell(g.items, 0, "强化");
    // Trying cannot prove kNever, so 60 failures in a row stand for it.
    const int64_t tries = o.kind == Kind::kSucceeds ? o.attempts : 60;
    for (int64_t attempt = 1; attempt <= tries; ++attempt) {
      ScriptedDialogs d;
      d.answers = {true};
      EnhanceItem enhance(g, 0);
      Perform(g, d, enhance);
      const bool succeeded = IntCell(g.items, 0, "强化") > level_before;
      // Checked on every attempt, so a success that comes too early fails the test just as a
      // missing one does.
      ASSERT_EQ(succeeded, o.kind == Kind::kSucceeds && attempt == o.attempts) << attempt;
      // A success raises the level and resets the luck, so one more attempt would spend diamonds
      // outside the outlook's count.
      if (succeeded) break;
    }
    if (o.kind == Kind::kSucceeds) {
      EXPECT_EQ(100000 - InfoInt(g.info, kInfoDiamonds), o.diamonds);
    }
  }
}

TEST(EnhanceOutlook, LuckWithoutItsSeparatorIsDamaged) {
  Game g;
  AddItem(g, "武器", {{"人品", "4546"}});
  EXPECT_EQ(ItemOutlook(g.items, 0).kind, Kind::kDamaged);
  // The table holds one row, so row 5 does not exist; it gives the same kind as unreadable luck.
  EXPECT_EQ(ItemOutlook(g.items, 5).kind, Kind::kDamaged);
}

struct CompareCase {
  const char* name;
  Fields item;
  std::string worn;  // the character's 武器 cell, in slot form ("" = nothing)
  std::string text;
};

class ItemComparisonTest : public ::testing::TestWithParam<CompareCase> {};

// The difference is the item's value minus the worn one, with an empty field counting as 0: 攻击 9
// against 5 gives ▲+4, 命中 1 against 3 gives ▼-2, and a worn 暴击率 of 7 against nothing gives ▼-7%.
// Equal stats get no line. The level in the heading belongs to the worn item.
TEST_P(ItemComparisonTest, MarksGainsAndLossesStatByStat) {
  Game g;
  AddItem(g, "武器", GetParam().item);
  const int r = testing::AddCharacter(g, "甲");
  SetCell(g.roster, r, "武器", GetParam().worn);
  EXPECT_EQ(ItemComparisonText(g.items, 0, g.roster, r), GetParam().text);
}

// 名称,等级,职业,血量,攻击,防御,命中,闪避,速度,暴击率,暴击伤害,性别,特效,特效2,特效3,人品,强化,
INSTANTIATE_TEST_SUITE_P(Slots, ItemComparisonTest,
                         ::testing::Values(CompareCase{"NothingWorn",
                                                       {{"攻击", "4"}, {"命中", "2"}},
                                                       "",
                                                       "甲未穿戴武器:\r\n▲攻击+4\r\n▲命中+2\r\n"},
                                           CompareCase{"BetterAndWorse",
                                                       {{"攻击", "9"}, {"命中", "1"}},
                                                       "武器,,,,5,,3,,,,,,,,,10。。40,2,",
                                                       "对比甲的武器+2:\r\n▲攻击+4\r\n▼命中-2\r\n"},
                                           CompareCase{"ABonusOnlyTheWornHas",
                                                       {{"攻击", "5"}},
                                                       "武器,,,,5,,,,,7,,,,,,10。。40,,",
                                                       "对比甲的武器+0:\r\n▼暴击-7%\r\n"},
                                           CompareCase{"TheSame",
                                                       {{"攻击", "5"}},
                                                       "武器,,,,5,,,,,,,,,,,1。。1,,",
                                                       "对比甲的武器+0:\r\n属性与身上的相同\r\n"},
                                           CompareCase{"AnEmptyCellIsNoItem",
                                                       {{"攻击", "5"}},
                                                       ",,,",
                                                       "甲未穿戴武器:\r\n▲攻击+5\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemComparison, NoCharacterOrNoSlotGivesNoComparison) {
  Game g;
  AddItem(g, "武器", {{"攻击", "4"}});
  AddItem(g, "石头", {{"攻击", "4"}});
  testing::AddCharacter(g, "甲");
  // Row -1 means no character, and row 1 lies just past the single one added. In the third call
  // the character exists, but 石头 names no slot.
  EXPECT_EQ(ItemComparisonText(g.items, 0, g.roster, -1), "");
  EXPECT_EQ(ItemComparisonText(g.items, 0, g.roster, 1), "");
  EXPECT_EQ(ItemComparisonText(g.items, 1, g.roster, 0), "");
  // An empty battle position is nobody.
  EXPECT_EQ(ItemComparisonText(g.items, 0, g.battlefield, 3), "");
}

TEST(ItemPanelText, KeepsTheGameInfoThenAddsOutlookAndComparison) {
  Game g;
  // 45 + 46 is 91, so the first attempt fails; the second reaches 137. At level 0 each costs 1,
  // hence the 2 diamonds in the text.
  AddItem(g, "武器", {{"攻击", "4"}, {"人品", "45。。46"}});
  testing::AddCharacter(g, "甲");
  EXPECT_EQ(ItemPanelText(g, 0, &g.roster, 0),
            "名称:武器+0\r\n攻击:4\r\n人品:45。。46\r\n下次强化成功率:0%\r\n"
            "第2次强化必成,共需2钻\r\n甲未穿戴武器:\r\n▲攻击+4\r\n");
  // Without a character table the comparison is dropped but the outlook stays, since it depends on
  // the item alone.
  EXPECT_EQ(ItemPanelText(g, 0, nullptr, -1),
            ItemInfoText(g, 0) + "下次强化成功率:0%\r\n第2次强化必成,共需2钻\r\n");
  EXPECT_EQ(ItemPanelText(g, 3, &g.roster, 0), "");
}

}  // namespace
}  // namespace tolvarn
