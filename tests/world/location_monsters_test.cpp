// The monster lists of the map locations: the content table (data/locations.csv
// and the built data file) against the lists as they were in code.
#include "world/location_monsters.h"

#include <gtest/gtest.h>

#include <string>

#include "content_fixture.h"
#include "model/text.h"
#include "persistence/content_tables.h"
#include "persistence/data_files.h"

namespace tolvarn {
namespace {

using testing::LoadShippedContent;

// One row of the snapshot below. Each member is one line's names joined by commas, and a name may
// stand twice in a list, as in "感染者,感染者". A row carries no location number: its place in the array
// gives it, so inserting or dropping a row shifts the ones after it.
struct OldLists {
  const char *front, *middle, *back;
};
// The lists exactly as the game held them in code before they became
// data/locations.csv: the table must give back every one unchanged.
constexpr OldLists kBefore[kLocationCount] = {
    // 1-9: the meadow of slimes, goblins and fruit flies.
    {"史莱姆", "史莱姆", "史莱姆"},
    {"史莱姆,哥布林", "果蝇,哥布林", "果蝇"},
    {"史莱姆,史莱姆精英,哥布林,哥布林精英", "史莱姆精英,哥布林精英,哥布林", "果蝇"},
    {"史莱姆,史莱姆精英,哥布林,哥布林精英", "史莱姆精英,哥布林精英,哥布林", "果蝇,果蝇精英"},
    {"史莱姆,史莱姆精英,哥布林,哥布林精英,史莱姆首领", "史莱姆精英,哥布林精英,哥布林",
     "果蝇,果蝇精英"},
    {"史莱姆,史莱姆精英,哥布林,哥布林精英,史莱姆首领", "史莱姆精英,哥布林精英,哥布林",
     "果蝇,果蝇精英,果蝇首领"},
    {"史莱姆精英,哥布林,哥布林精英,史莱姆首领", "史莱姆精英,哥布林精英", "果蝇,果蝇精英,果蝇首领"},
    {"史莱姆精英,哥布林精英,史莱姆首领", "史莱姆精英,哥布林精英", "果蝇精英,果蝇首领"},
    {"史莱姆精英,哥布林精英,史莱姆首领", "史莱姆精英,哥布林精英", "果蝇精英,果蝇首领"},
    {"暗物质", "暗物质", "暗物质"},
    // 11-19: the mushroom wood.
    {"蓝瘦香菇,食人花", "蓝瘦香菇,食人花,昏睡蛾", "昏睡蛾"},
    {"蓝瘦香菇,蓝瘦香菇精英,食人花", "蓝瘦香菇,蓝瘦香菇精英,食人花,昏睡蛾", "昏睡蛾"},
    {"蓝瘦香菇,蓝瘦香菇精英,食人花,食人花精英", "蓝瘦香菇,蓝瘦香菇精英,食人花,食人花精英,昏睡蛾",
     "昏睡蛾"},
    {"蓝瘦香菇,蓝瘦香菇精英,食人花,食人花精英",
     "蓝瘦香菇,蓝瘦香菇精英,食人花,食人花精英,昏睡蛾,昏睡蛾精英", "昏睡蛾,昏睡蛾精英"},
    {"蓝瘦香菇,蓝瘦香菇精英,蓝瘦香菇首领,食人花,食人花精英",
     "蓝瘦香菇,蓝瘦香菇精英,蓝瘦香菇首领,食人花,食人花精英,昏睡蛾,昏睡蛾精英", "昏睡蛾,昏睡蛾精英"},
    {"蓝瘦香菇,蓝瘦香菇精英,蓝瘦香菇首领,食人花,食人花精英,食人花首领",
     "蓝瘦香菇,蓝瘦香菇精英,蓝瘦香菇首领,食人花,食人花精英,食人花首领,昏睡蛾,昏睡蛾精英",
     "昏睡蛾,昏睡蛾精英"},
    {"蓝瘦香菇,蓝瘦香菇精英,蓝瘦香菇首领,食人花,食人花精英,食人花首领",
     "蓝瘦香菇,蓝瘦香菇精英,蓝瘦香菇首领,食人花,食人花精英,食人花首领,昏睡蛾精英", "昏睡蛾精英"},
    {"蓝瘦香菇精英,蓝瘦香菇首领,食人花,食人花精英,食人花首领",
     "蓝瘦香菇精英,蓝瘦香菇首领,食人花,食人花精英,食人花首领,昏睡蛾精英", "昏睡蛾精英"},
    {"蓝瘦香菇精英,蓝瘦香菇首领,食人花精英,食人花首领",
     "蓝瘦香菇精英,蓝瘦香菇首领,食人花精英,食人花首领,昏睡蛾精英", "昏睡蛾精英"},
    {"感染者", "感染者,感染者", "感染者"},
    // 21-29: the poison marsh.
    {"魔化蚁,剧毒蛙", "魔化蚁,剧毒蛙,杀人蜂", "杀人蜂"},
    {"魔化蚁,剧毒蛙,剧毒蛙精英", "魔化蚁,剧毒蛙,剧毒蛙精英,杀人蜂", "杀人蜂"},
    {"魔化蚁,魔化蚁精英,剧毒蛙,剧毒蛙精英", "魔化蚁,魔化蚁精英,剧毒蛙,剧毒蛙精英,杀人蜂", "杀人蜂"},
    {"魔化蚁,魔化蚁精英,剧毒蛙,剧毒蛙精英", "魔化蚁,魔化蚁精英,剧毒蛙,剧毒蛙精英,杀人蜂,杀人蜂精英",
     "杀人蜂,杀人蜂精英"},
    {"魔化蚁,魔化蚁精英,剧毒蛙,剧毒蛙精英,剧毒蛙首领",
     "魔化蚁,魔化蚁精英,剧毒蛙,剧毒蛙精英,剧毒蛙首领,杀人蜂,杀人蜂精英", "杀人蜂,杀人蜂精英"},
    {"魔化蚁,魔化蚁精英,魔化蚁首领,剧毒蛙,剧毒蛙精英,剧毒蛙首领",
     "魔化蚁,魔化蚁精英,魔化蚁首领,剧毒蛙,剧毒蛙精英,剧毒蛙首领,杀人蜂,杀人蜂精英",
     "杀人蜂,杀人蜂精英"},
    {"魔化蚁,魔化蚁精英,魔化蚁首领,剧毒蛙,剧毒蛙精英,剧毒蛙首领",
     "魔化蚁,魔化蚁精英,魔化蚁首领,剧毒蛙,剧毒蛙精英,剧毒蛙首领,杀人蜂,杀人蜂精英,杀人蜂首领",
     "杀人蜂,杀人蜂精英,杀人蜂首领"},
    {"魔化蚁精英,魔化蚁首领,剧毒蛙精英,剧毒蛙首领",
     "魔化蚁精英,魔化蚁首领,剧毒蛙精英,剧毒蛙首领,杀人蜂,杀人蜂精英,杀人蜂首领",
     "杀人蜂,杀人蜂精英,杀人蜂首领"},
    {"魔化蚁精英,魔化蚁首领,剧毒蛙精英,剧毒蛙首领",
     "魔化蚁精英,魔化蚁首领,剧毒蛙精英,剧毒蛙首领,杀人蜂精英,杀人蜂首领", "杀人蜂精英,杀人蜂首领"},
    {"死灵法师", "死灵法师,死灵法师", "死灵法师"},
    // 31-39: the machine fortress.
    {"突击兵", "智能护卫", "法兵"},
    {"突击兵,突击兵精英", "智能护卫", "法兵"},
    {"突击兵,突击兵精英", "智能护卫,智能护卫精英", "法兵"},
    {"突击兵,突击兵精英", "智能护卫,智能护卫精英", "法兵,法兵精英"},
    {"突击兵,突击兵精英,突击兵首领", "智能护卫,智能护卫精英", "法兵,法兵精英"},
    {"突击兵,突击兵精英,突击兵首领", "智能护卫,智能护卫精英,智能护卫首领", "法兵,法兵精英"},
    {"突击兵,突击兵精英,突击兵首领", "智能护卫,智能护卫精英,智能护卫首领",
     "法兵,法兵精英,法兵首领"},
    {"突击兵精英,突击兵首领", "智能护卫精英,智能护卫首领", "法兵精英,法兵首领"},
    {"突击兵首领", "智能护卫首领", "法兵首领"},
    {"盖德", "盖德,盖德", "盖德"},
    // 41-49: the ruins, where every line draws from the same crowd.
    {"聚合物,石像鬼,潜伏者", "聚合物,石像鬼,潜伏者", "聚合物,石像鬼,潜伏者"},
    {"聚合物,石像鬼,石像鬼精英,潜伏者", "聚合物,石像鬼,石像鬼精英,潜伏者",
     "聚合物,石像鬼,石像鬼精英,潜伏者"},
    {"聚合物,聚合物精英,石像鬼,石像鬼精英,潜伏者", "聚合物,聚合物精英,石像鬼,石像鬼精英,潜伏者",
     "聚合物,聚合物精英,石像鬼,石像鬼精英,潜伏者"},
    {"聚合物,聚合物精英,石像鬼,石像鬼精英,潜伏者,潜伏者精英",
     "聚合物,聚合物精英,石像鬼,石像鬼精英,潜伏者,潜伏者精英",
     "聚合物,聚合物精英,石像鬼,石像鬼精英,潜伏者,潜伏者精英"},
    {"聚合物,聚合物精英,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英",
     "聚合物,聚合物精英,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英",
     "聚合物,聚合物精英,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英"},
    {"聚合物,聚合物精英,聚合物首领,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英",
     "聚合物,聚合物精英,聚合物首领,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英",
     "聚合物,聚合物精英,聚合物首领,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英"},
    {"聚合物,聚合物精英,聚合物首领,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英,潜伏者首领",
     "聚合物,聚合物精英,聚合物首领,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英,潜伏者首领",
     "聚合物,聚合物精英,聚合物首领,石像鬼,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英,潜伏者首领"},
    {"聚合物精英,聚合物首领,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英,潜伏者首领",
     "聚合物精英,聚合物首领,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英,潜伏者首领",
     "聚合物精英,聚合物首领,石像鬼精英,石像鬼首领,潜伏者,潜伏者精英,潜伏者首领"},
    {"聚合物精英,聚合物首领,石像鬼精英,石像鬼首领,潜伏者精英,潜伏者首领",
     "聚合物精英,聚合物首领,石像鬼精英,石像鬼首领,潜伏者精英,潜伏者首领",
     "聚合物精英,聚合物首领,石像鬼精英,石像鬼首领,潜伏者精英,潜伏者首领"},
    {"尤勒", "尤勒,尤勒", "尤勒"},
};

// Loads the content along two paths, the shipped table and the built data file, and holds both
// games against the same snapshot. A data file built from an older table therefore shows up here
// even when the table itself is right.
TEST(LocationMonsters, EveryListIsAsItWasInCode) {
  Game from_csv;
  LoadShippedContent(from_csv);
  Game from_file;
  // The load call gets nothing but the game, so the folder has to be set before it.
  from_file.folder = TOLVARN_PROGRAM_DIR;
  LoadDataCompendium(from_file);
  for (const Game* game : {&from_csv, &from_file}) {
    // The size is checked before the rows, and a wrong one ends the whole test. When the first
    // game fails here, the second is not looked at.
    ASSERT_EQ(game->content.locations.size(), static_cast<std::size_t>(kLocationCount));
    for (int location = 1; location <= kLocationCount; ++location) {
      // Locations count from 1 and the array from 0, so location 50 is compared with kBefore[49].
      const LocationMonsters* m = MonstersAt(*game, location);
      ASSERT_NE(m, nullptr) << location;
      const OldLists& before = kBefore[location - 1];
      // The whole text is compared, not the set of names: a changed order or a lost repeat fails
      // too. At location 20 the middle list "感染者,感染者" must not shrink to "感染者".
      EXPECT_EQ(m->front, before.front) << "location " << location;
      EXPECT_EQ(m->middle, before.middle) << "location " << location;
      EXPECT_EQ(m->back, before.back) << "location " << location;
    }
  }
}

// Fixture for the tests that walk the table as a whole. GoogleTest builds a new object for each
// test, so the content is loaded afresh every time.
class LocationMonstersTable : public ::testing::Test {
 protected:
  void SetUp() override { LoadShippedContent(game_); }
  // Hands the number on unchecked, so that the range test below can reach MonstersAt with 0, -1
  // and 51.
  const LocationMonsters* At(int location) const { return MonstersAt(game_, location); }
  Game game_;
};

// One parameter of the suite below. Unlike OldLists it names its location, so the rows can be
// sparse and stand in any order.
struct LocationCase {
  int location;
  const char* front;
  const char* middle;
  const char* back;
};

// Needs a fixture of its own, because TEST_P takes its value from TestWithParam, while the tests
// written with TEST_F run without one.
class LocationMonstersTest : public ::testing::TestWithParam<LocationCase> {
 protected:
  void SetUp() override { LoadShippedContent(game_); }
  Game game_;
};

// Runs once for each LocationCase. It repeats part of the snapshot test on purpose small ground: a
// wrong row fails under its own location's name, while the others still run.
TEST_P(LocationMonstersTest, ListsAreTheTablesText) {
  const LocationCase& c = GetParam();
  const LocationMonsters* m = MonstersAt(game_, c.location);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->front, c.front);
  EXPECT_EQ(m->middle, c.middle);
  EXPECT_EQ(m->back, c.back);
}

// Eleven samples: the first locations, both sides of the steps from 10 to 11 and 19 to 20, a few
// from the later areas, and the last one. In the row for 47 the neighbouring string literals join
// into one text, so the comma before each break must stay.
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
      // Gives names such as "Location20". GoogleTest wants the names in a suite to be unique, so a
      // second case for the same location would clash.
      return "Location" + std::to_string(info.param.location);
    });

// Out-of-range numbers give a null pointer, and 50 is still inside while 51 is not. This catches a
// lookup that is one off at either end.
TEST_F(LocationMonstersTable, OnlyLocationsOneToFiftyHaveLists) {
  EXPECT_EQ(At(0), nullptr);
  EXPECT_EQ(At(-1), nullptr);
  EXPECT_EQ(At(kLocationCount + 1), nullptr);
  EXPECT_NE(At(kLocationCount), nullptr);
}

// The battle start splits a list after appending one "," and drops the last
// piece; an empty name anywhere would make it skip a draw.
TEST_F(LocationMonstersTable, NoListHoldsAnEmptyName) {
  for (int location = 1; location <= kLocationCount; ++location) {
    const LocationMonsters* m = At(location);
    for (std::string_view list : {m->front, m->middle, m->back}) {
      for (const std::string& name : Split(list, ",")) {
        EXPECT_FALSE(name.empty()) << "location " << location << ": " << list;
      }
    }
  }
}

// Every tenth location is a boss alone; the others never meet a boss.
TEST_F(LocationMonstersTable, BossLocationsHoldOnlyTheirBoss) {
  // Ordered by location: index 0 belongs to location 10, index 4 to location 50. The check on the
  // name further down depends on this order.
  const char* bosses[] = {"暗物质", "感染者", "死灵法师", "盖德", "尤勒"};
  for (int location = 1; location <= kLocationCount; ++location) {
    const LocationMonsters* m = At(location);
    for (std::string_view list : {m->front, m->middle, m->back}) {
      for (const std::string& name : Split(list, ",")) {
        bool is_boss = false;
        for (const char* boss : bosses) is_boss = is_boss || name == boss;
        // Works in both directions. At location 20 each name has to be a boss, and at location 21
        // a single boss in any of the three lists fails.
        EXPECT_EQ(is_boss, location % 10 == 0) << "location " << location << ": " << name;
        if (location % 10 == 0) {
          // The check above would accept the wrong boss, so the name is also tied to its place:
          // location 30 gives index 30 / 10 - 1 = 2, which is "死灵法师".
          EXPECT_EQ(name, bosses[location / 10 - 1]);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tolvarn
