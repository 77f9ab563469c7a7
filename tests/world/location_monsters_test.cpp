// The monster lists of the map locations, checked against the game's table.
#include "world/location_monsters.h"

#include <gtest/gtest.h>

#include <string>

#include "model/text.h"

namespace tolvarn {
namespace {

struct LocationCase {
  int location;
  const char* front;
  const char* middle;
  const char* back;
};

class LocationMonstersTest : public ::testing::TestWithParam<LocationCase> {};

TEST_P(LocationMonstersTest, ListsAreTheTablesText) {
  const LocationCase& c = GetParam();
  const LocationMonsters* m = MonstersAt(c.location);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->front, c.front);
  EXPECT_EQ(m->middle, c.middle);
  EXPECT_EQ(m->back, c.back);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LocationMonstersTest,
    ::testing::Values(
        LocationCase{1, "史莱姆", "史莱姆", "史莱姆"},
        LocationCase{2, "史莱姆,哥布林", "果蝇,哥布林", "果蝇"},
        LocationCase{10, "暗物质", "暗物质", "暗物质"},
        LocationCase{11, "蓝瘦香菇,食人花", "蓝瘦香菇,食人花,昏睡蛾", "昏睡蛾"},
        LocationCase{19, "蓝瘦香菇精英,蓝瘦香菇首领,食人花精英,食人花首领",
                     "蓝瘦香菇精英,蓝瘦香菇首领,食人花精英,食人花首领,昏睡蛾精英", "昏睡蛾精英"},
        LocationCase{20, "感染者", "感染者,感染者", "感染者"},
        LocationCase{31, "突击兵", "智能护卫", "法兵"},
        LocationCase{39, "突击兵首领", "智能护卫首领", "法兵首领"},
        LocationCase{41, "聚合物,石像鬼,潜伏者", "聚合物,石像鬼,潜伏者", "聚合物,石像鬼,潜伏者"},
        LocationCase{47,
                     "聚合物,聚合物精英,聚合物首领,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英,"
                     "潜伏者首领",
                     "聚合物,聚合物精英,聚合物首领,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英,"
                     "潜伏者首领",
                     "聚合物,聚合物精英,聚合物首领,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英,"
                     "潜伏者首领"},
        LocationCase{50, "尤勒", "尤勒,尤勒", "尤勒"}),
    [](const ::testing::TestParamInfo<LocationCase>& info) {
      return "Location" + std::to_string(info.param.location);
    });

TEST(LocationMonsters, OnlyLocationsOneToFiftyHaveLists) {
  EXPECT_EQ(MonstersAt(0), nullptr);
  EXPECT_EQ(MonstersAt(-1), nullptr);
  EXPECT_EQ(MonstersAt(kLocationCount + 1), nullptr);
  EXPECT_NE(MonstersAt(kLocationCount), nullptr);
}

// The battle start splits a list after appending one "," and drops the last
// piece; an empty name anywhere would make it skip a draw.
TEST(LocationMonsters, NoListHoldsAnEmptyName) {
  for (int location = 1; location <= kLocationCount; ++location) {
    const LocationMonsters* m = MonstersAt(location);
    for (std::string_view list : {m->front, m->middle, m->back}) {
      for (const std::string& name : Split(list, ",")) {
        EXPECT_FALSE(name.empty()) << "location " << location << ": " << list;
      }
    }
  }
}

// Every tenth location is a boss alone; the others never meet a boss.
TEST(LocationMonsters, BossLocationsHoldOnlyTheirBoss) {
  const char* bosses[] = {"暗物质", "感染者", "死灵法师", "盖德", "尤勒"};
  for (int location = 1; location <= kLocationCount; ++location) {
    const LocationMonsters* m = MonstersAt(location);
    for (std::string_view list : {m->front, m->middle, m->back}) {
      for (const std::string& name : Split(list, ",")) {
        bool is_boss = false;
        for (const char* boss : bosses) is_boss = is_boss || name == boss;
        EXPECT_EQ(is_boss, location % 10 == 0) << "location " << location << ": " << name;
        if (location % 10 == 0) {
          EXPECT_EQ(name, bosses[location / 10 - 1]);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tolvarn
