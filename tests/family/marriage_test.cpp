/*
 * Checks how a child is planned from two roster rows, and how the agency's two lists lead back to
 * those rows. Most tests append parents with AddParent, pass the returned rows to PlanChild and
 * read the plan; some also render it with MarriageQuestion. Two sums drive the plan: S, the
 * ability values of both parents, and V, their levels. V measured against S picks the tier and so
 * the child's values, while the parity of S picks the parent whose class is inherited. An S
 * divisible by ten lets certain ordered pairs give a special class instead.
 */
#include "family/marriage.h"

#include <gtest/gtest.h>

#include "model/panel.h"
#include "model/tables.h"

namespace tolvarn {
namespace {

// Returns the new row's index because PlanChild takes rows, not names. `abilities` goes into the
// cell as given, so tests can also store short or damaged lists.
int AddParent(Table& roster, const std::string& name, const std::string& cls,
              const std::string& sex, int level, const std::string& abilities) {
  int r = roster.AppendRow();
  SetCell(roster, r, "名称", name);
  SetCell(roster, r, "职业", cls);
  SetCell(roster, r, "性别", sex);
  SetIntCell(roster, r, "等级", level);
  SetCell(roster, r, "能力值", abilities);
  return r;
}

TEST(MarriageTest, TwoFreshRecruitsGiveAWeakSonOfAsClass) {
  // S = 14, V = 2: low tier; each value is the mean of the parents'.
  Table roster = MakeRosterTable();
  int a = AddParent(roster, "甲", "战士", "男", 1, "1,1,1,1,1,1,1");
  int b = AddParent(roster, "乙", "牧师", "女", 1, "1,1,1,1,1,1,1");
  ChildPlan plan = PlanChild(roster, a, b);
  EXPECT_EQ(plan.growth_sum, 14);
  EXPECT_EQ(plan.level_sum, 2);
  EXPECT_EQ(plan.tier, ChildTier::kLow);
  EXPECT_EQ(plan.abilities, "1,1,1,1,1,1,1");
  EXPECT_EQ(plan.child_class, "战士");
  EXPECT_EQ(plan.sex, "男");
  // The whole text is compared, which fixes the order of its parts and the \r\n breaks. It shows
  // six grades although the plan carries seven ability values.
  EXPECT_EQ(MarriageQuestion(plan),
            "你们此时生的孩子可能是一个窝囊废!建议多锻炼才能优生优育(升级)!强制结婚生子请按'是'"
            "\r\n注意:结婚生子后就会退休了(解雇)"
            "\r\n注意:退休的时候该角色身上所有装备会一起带走,请先卸载装备,装备丢失概不负责!"
            "\r\n"
            "\r\n生育后代的职业为:战士"
            "\r\n生育后代的性别:男"
            "\r\n血量成长:F\r\n攻击成长:F\r\n防御成长:F\r\n命中成长:F\r\n闪避成长:F\r\n"
            "速度成长:F");
}

TEST(MarriageTest, LevelledMageAndWarlockGiveADaughterYagamiHayate) {
  // Levels 20 and 20 with S = 20: 40 > 30 is the high tier, and the pair
  // (法师, 术士) with S a multiple of 10 is special.
  Table roster = MakeRosterTable();
  int a = AddParent(roster, "甲", "法师", "男", 20, "2,2,1,1,2,1,1");
  int b = AddParent(roster, "乙", "术士", "女", 20, "1,1,2,2,1,2,1");
  ChildPlan plan = PlanChild(roster, a, b);
  EXPECT_EQ(plan.growth_sum, 20);
  EXPECT_EQ(plan.tier, ChildTier::kHigh);
  EXPECT_EQ(plan.child_class, "八神疾风");
  EXPECT_EQ(plan.sex, "女");
  // hi + lo / 10 + 6: 2 + 0.1 + 6 and 1 + 0.1 + 6.
  EXPECT_EQ(plan.abilities, "8,8,8,8,8,8,7");
  EXPECT_TRUE(MarriageQuestion(plan).starts_with(kHighTierVerdict));
}

TEST(MarriageTest, ThreeAndNineInTheMiddleAndHighTiers) {
  EXPECT_EQ(ChildGrowth(ChildTier::kMiddle, 3, 9), 12);  // 9 + 0.15 + 3
  // The larger value counts in full whichever parent has it, so swapping the arguments must not
  // change the result.
  EXPECT_EQ(ChildGrowth(ChildTier::kMiddle, 9, 3), 12);
  EXPECT_EQ(ChildGrowth(ChildTier::kHigh, 3, 9), 15);  // 9 + 0.3 + 6
  EXPECT_EQ(ChildGrowth(ChildTier::kLow, 3, 9), 6);
  EXPECT_EQ(ChildGrowth(ChildTier::kLow, 3, 4), 3);  // 3.5 truncated

  // S = 84: levels 50 + 50 sit in the middle (84 < 100 <= 126), 70 + 70 above.
  struct Case {
    int level;
    ChildTier tier;
    const char* abilities;
    const char* grade;
  };
  // S is 7 * 3 + 7 * 9 = 84 in both cases, so only the level moves the tier: V is 100 at level 50
  // and 140 at level 70, against a limit of 126.
  for (Case c : {Case{50, ChildTier::kMiddle, "12,12,12,12,12,12,12", "C"},
                 Case{70, ChildTier::kHigh, "15,15,15,15,15,15,15", "B"}}) {
    Table roster = MakeRosterTable();
    int a = AddParent(roster, "甲", "战士", "男", c.level, "3,3,3,3,3,3,3");
    int b = AddParent(roster, "乙", "牧师", "女", c.level, "9,9,9,9,9,9,9");
    ChildPlan plan = PlanChild(roster, a, b);
    EXPECT_EQ(plan.tier, c.tier) << c.level;
    EXPECT_EQ(plan.abilities, c.abilities);
    EXPECT_TRUE(MarriageQuestion(plan).ends_with(std::string("速度成长:") + c.grade)) << c.level;
    // ends_with above covers the last grade. Here the text that follows the first grade is part of
    // the search, so a longer grade beginning with the same letter would not match.
    EXPECT_NE(MarriageQuestion(plan).find(std::string("\r\n血量成长:") + c.grade + "\r\n攻击成长:"),
              std::string::npos);
  }
}

// TierOf takes the level sum first and the growth sum second. Both limits belong to the lower
// tier. For S = 21 the upper limit is 31.5; rounding it up to 32 would wrongly leave V = 32 in the
// middle tier.
TEST(MarriageTest, TierBoundariesAreOnTheRealNumbers) {
  EXPECT_EQ(TierOf(14, 14), ChildTier::kLow);     // V = S
  EXPECT_EQ(TierOf(15, 14), ChildTier::kMiddle);  // V just above S
  EXPECT_EQ(TierOf(21, 14), ChildTier::kMiddle);  // V = 1.5 S exactly
  EXPECT_EQ(TierOf(22, 14), ChildTier::kHigh);
  EXPECT_EQ(TierOf(31, 21), ChildTier::kMiddle);  // 1.5 S = 31.5
  EXPECT_EQ(TierOf(32, 21), ChildTier::kHigh);
}

TEST(MarriageTest, EachSpecialPairGivesItsClassAndSex) {
  // S = 7 + 13 = 20 for every pair, a multiple of 10.
  struct Case {
    const char* a;
    const char* b;
    const char* child;
    const char* sex;
  };
  const Case cases[] = {
      {"圣骑士", "战士", "saber", "女"},
      {"法师", "术士", "八神疾风", "女"},
      {"法师", "战士", "菲特", "女"},
      {"法师", "法师", "奈叶", "女"},
      {"战士", "侠客", "亚丝娜", "女"},
      {"战士", "萨满", "莉法", "女"},
      {"术士", "盗贼", "蕾米莉亚", "女"},
      {"盗贼", "侠客", "鸣人", "男"},
      {"盗贼", "盗贼", "小丑", "男"},
      // The pair is ordered; other pairs keep the class of the parity (S even: A's, 男).
      {"战士", "圣骑士", "战士", "男"},
      {"术士", "法师", "术士", "男"},
      {"牧师", "牧师", "牧师", "男"},
  };
  // B's last value of 7 brings S to 20. As S is even, an ordinary pair yields A's class and 男, so
  // a special class in the result can only come from the pair.
  for (const Case& c : cases) {
    Table roster = MakeRosterTable();
    int a = AddParent(roster, "甲", c.a, "男", 1, "1,1,1,1,1,1,1");
    int b = AddParent(roster, "乙", c.b, "女", 1, "1,1,1,1,1,1,7");
    ChildPlan plan = PlanChild(roster, a, b);
    EXPECT_EQ(plan.child_class, c.child) << c.a << "+" << c.b;
    EXPECT_EQ(plan.sex, c.sex) << c.a << "+" << c.b;
  }
}

// The same two classes give 八神疾风 when S is 20. Here B's values add up to 15, so S = 7 + 15 = 22
// and the pair counts as an ordinary one.
TEST(MarriageTest, ASpecialPairNeedsAGrowthSumThatIsAMultipleOfTen) {
  // S = 22: even, so A's class, and no special class.
  Table roster = MakeRosterTable();
  int a = AddParent(roster, "甲", "法师", "男", 1, "1,1,1,1,1,1,1");
  int b = AddParent(roster, "乙", "术士", "女", 1, "1,1,1,1,1,1,9");
  ChildPlan plan = PlanChild(roster, a, b);
  EXPECT_EQ(plan.child_class, "法师");
  EXPECT_EQ(plan.sex, "男");
}

TEST(MarriageTest, AnInheritedSpecialClassKeepsItsSex) {
  struct Case {
    const char* a;
    const char* b;
    const char* b_abilities;  // with A's 7: S even (A's class) or odd (B's)
    const char* child;
    const char* sex;
  };
  // No S here is a multiple of ten, so the class is inherited and not made by the pair. The sexes
  // are chosen against parity, which would give 男 for an even S and 女 for an odd one; the class
  // has to win.
  const Case cases[] = {
      {"莉法", "牧师", "1,1,1,1,1,1,3", "莉法", "女"},      // S = 16, even: A's class, not 男
      {"saberA", "战士", "1,1,1,1,1,1,3", "saberA", "女"},  // S = 16
      {"牧师", "鸣人", "1,1,1,1,1,1,2", "鸣人", "男"},      // S = 15, odd: B's class, not 女
      {"牧师", "小丑", "1,1,1,1,1,1,4", "小丑", "男"},      // S = 17
  };
  for (const Case& c : cases) {
    Table roster = MakeRosterTable();
    int a = AddParent(roster, "甲", c.a, "男", 1, "1,1,1,1,1,1,1");
    int b = AddParent(roster, "乙", c.b, "女", 1, c.b_abilities);
    ChildPlan plan = PlanChild(roster, a, b);
    EXPECT_EQ(plan.child_class, c.child) << c.a << "+" << c.b;
    EXPECT_EQ(plan.sex, c.sex) << c.a << "+" << c.b;
  }
}

// A has one readable value, one damaged and five missing; B has none at all. S is therefore 4, and
// with V = 2 the tier is low, so the first value is (4 + 0) / 2 = 2. The plan still has seven
// fields.
TEST(MarriageTest, MissingOrDamagedGrowthValuesReadAsZero) {
  Table roster = MakeRosterTable();
  int a = AddParent(roster, "甲", "战士", "男", 1, "4,x");
  int b = AddParent(roster, "乙", "牧师", "女", 1, "");
  ChildPlan plan = PlanChild(roster, a, b);
  EXPECT_EQ(plan.growth_sum, 4);
  EXPECT_EQ(plan.abilities, "2,0,0,0,0,0,0");
}

TEST(MarriageTest, TheRightListHoldsTheOtherSexMappedToRosterRows) {
  Game game;
  AddParent(game.roster, "甲", "战士", "男", 1, "");
  AddParent(game.roster, "乙", "牧师", "女", 1, "");
  AddParent(game.roster, "丙", "法师", "男", 1, "");
  AddParent(game.roster, "丁", "术士", "女", 1, "");
  EXPECT_EQ(AgencyLeftLines(game), (std::vector<std::string>{"甲", "乙", "丙", "丁"}));
  EXPECT_EQ(AgencyRightLines(game, 2), (std::vector<std::string>{"乙", "丁"}));
  EXPECT_EQ(AgencyRightLines(game, 1), (std::vector<std::string>{"甲", "丙"}));
  // The last argument is a position in the right list, not a roster row. For 丙 (row 2) that list
  // is 乙, 丁, so position 1 is 丁 in row 3. For 乙 (row 1) it is 甲, 丙, so position 1 is row 2.
  EXPECT_EQ(MarriagePartnerRow(game, 2, 1), 3);
  EXPECT_EQ(MarriagePartnerRow(game, 1, 1), 2);
  // Without a valid left choice there is no sex to oppose: -1 is no selection and 4 is one past
  // the four rows.
  EXPECT_TRUE(AgencyRightLines(game, -1).empty());
  EXPECT_TRUE(AgencyRightLines(game, 4).empty());
}

}  // namespace
}  // namespace tolvarn
