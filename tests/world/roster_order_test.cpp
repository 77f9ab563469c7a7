/*
 * Tests the sorting and filtering of the roster list. FourCharacters fills a roster for which each
 * of the five sorts gives an order of its own, and RosterViewRows must return matching row numbers
 * in that order. The class filter and the text filter both have to hold when given together. The
 * tests at the end cover the list of classes and damaged ability cells.
 */
#include "world/roster_order.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "model/tables.h"

namespace tolvarn {
namespace {

// Four reserve characters: name, class, level, abilities.
void FourCharacters(Game& g) {
  // Without index 3 the abilities add up to 6, 30, 12 and 54. Counting it would lift row 0 to 15,
  // above row 2's 14, and so change the order by growth.
  const std::vector<std::array<std::string, 4>> rows = {{"乙", "法师", "7", "1,1,1,9,1,1,1"},
                                                        {"甲", "圣骑士", "12", "5,5,5,0,5,5,5"},
                                                        {"丁", "法师", "12", "2,2,2,2,2,2,2"},
                                                        {"丙", "saber", "3", "9,9,9,9,9,9,9"}};
  for (const auto& [name, cls, level, abilities] : rows) {
    const int r = g.roster.AppendRow();
    SetCell(g.roster, r, "名称", name);
    SetCell(g.roster, r, "职业", cls);
    SetCell(g.roster, r, "等级", level);
    SetCell(g.roster, r, "能力值", abilities);
  }
}

struct ViewCase {
  const char* name;
  int sort;
  std::string class_name, text;
  std::vector<int> rows;
};

class RosterViewTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(RosterViewTest, ListsTheRowsInTheChosenOrder) {
  Game g;
  FourCharacters(g);
  const ViewCase& c = GetParam();
  EXPECT_EQ(RosterViewRows(g.roster, c.sort, c.class_name, c.text), c.rows);
}

// Rows 1 and 2 share level 12 and stay in roster order. With the class 法师 chosen, row 2 (level 12)
// comes before row 0 (level 7).
INSTANTIATE_TEST_SUITE_P(
    Sorts, RosterViewTest,
    ::testing::Values(ViewCase{"RosterOrder", 0, "", "", {0, 1, 2, 3}},
                      ViewCase{"ByClassKeepsTiesInRosterOrder", 1, "", "", {3, 1, 0, 2}},
                      ViewCase{"ByLevelHighestFirst", 2, "", "", {1, 2, 0, 3}},
                      // 暴击's ability (index 3) has no grade and does not count.
                      ViewCase{"ByGrowthBestFirst", 3, "", "", {3, 1, 2, 0}},
                      // Code point order: 丁 丙 乙 甲.
                      ViewCase{"ByName", 4, "", "", {2, 3, 0, 1}},
                      ViewCase{"UnknownSortIsRosterOrder", 9, "", "", {0, 1, 2, 3}},
                      ViewCase{"OneClass", 2, "法师", "", {2, 0}},
                      ViewCase{"TextInTheName", 0, "", "甲", {1}},
                      ViewCase{"TextInTheClass", 0, "", "骑士", {1}},
                      ViewCase{"ClassAndTextTogether", 0, "法师", "甲", {}},
                      ViewCase{"NoSuchClass", 0, "弓手", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// 法师 stands in rows 0 and 2 but is listed once; the empty class is skipped.
TEST(RosterClasses, EachClassOnceInFirstSeenOrder) {
  Game g;
  FourCharacters(g);
  g.roster.AppendRow();  // a damaged row without a class
  EXPECT_EQ(RosterClasses(g.roster), (std::vector<std::string>{"法师", "圣骑士", "saber"}));
  EXPECT_TRUE(RosterClasses(MakeRosterTable()).empty());
}

TEST(RosterView, DamagedAbilitiesNeitherOverflowNorCrash) {
  Game g;
  FourCharacters(g);
  SetCell(g.roster, 0, "能力值", "9223372036854775807,9223372036854775807,x");
  SetCell(g.roster, 1, "能力值", "");
  // The sum stops at INT64_MAX. Wrapped around, the two large values would give -2 and put row 0
  // behind row 1's 0.
  EXPECT_EQ(GrowthTotal(g.roster, 0), INT64_MAX);
  EXPECT_EQ(GrowthTotal(g.roster, 1), 0);
  EXPECT_EQ(RosterViewRows(g.roster, 3, "", ""), (std::vector<int>{0, 3, 2, 1}));
}

}  // namespace
}  // namespace tolvarn
