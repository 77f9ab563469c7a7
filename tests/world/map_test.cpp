/*
 * Checks the way from the story's location list to a filled battlefield: which locations are
 * offered, when a start is refused, how many enemies may come, and what is written into their
 * rows. Most tests set a team, start a battle under a chosen clock tick and read the enemy rows
 * back. They share one game and its fake clock through the fixture, and the tick has to be set
 * before the start, because the start seeds the random numbers from it. The last test skips the
 * draws and hands finished records to PlaceEnemies.
 */
#include "world/map.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "content_fixture.h"
#include "model/text.h"
#include "world/location_monsters.h"

namespace tolvarn {
namespace {

// Turns a list into a set for membership checks. Repeated names fall together, so the result tells
// nothing about how likely a name is to be drawn.
std::set<std::string> Names(std::string_view list) {
  std::set<std::string> names;
  for (const std::string& n : Split(list, ",")) names.insert(n);
  return names;
}

// A game with a fake clock, a class table holding every monster of the map
// (with stats that tell the rows apart) and a team of `members`.
class MapTest : public ::testing::Test {
 protected:
  // The content has to be loaded first, because the class rows are made from the names found in
  // its lists. A monster added to the table thus gets a class row without a change here.
  void SetUp() override {
    // The game and the fixture share this clock, so a tick set later in StartAt reaches the game.
    game_.clock = clock_;
    testing::LoadShippedContent(game_);
    std::set<std::string> monsters;
    for (int l = 1; l <= kLocationCount; ++l) {
      const LocationMonsters* m = MonstersAt(game_, l);
      ASSERT_NE(m, nullptr) << l;
      for (std::string_view list : {m->front, m->middle, m->back})
        for (const std::string& n : Names(list)) monsters.insert(n);
    }
    int i = 0;
    for (const std::string& name : monsters) {
      int r = game_.classes.AppendRow();
      SetCell(game_.classes, r, "职业", name);
      // The stats are unique to row and column: the first monster gets 1000, 1001 and so on, the
      // second 2000, 2001. A value copied from the wrong row or the wrong column cannot match by
      // chance.
      for (std::size_t s = 0; s < kBaseStats.size(); ++s)
        SetIntCell(game_.classes, r, kBaseStats[s], 1000 * (i + 1) + static_cast<int>(s));
      ++i;
    }
  }

  // Fills the first `members` team rows and blanks the others, so a smaller team can follow a
  // larger one within a test. Both columns are written because 职业 is what makes a member, as the
  // refusal test shows.
  void SetTeam(int members) {
    for (int r = 0; r < kTeamRows; ++r) {
      SetCell(game_.battlefield, r, "名称", r < members ? "队员" + Str(r) : "");
      SetCell(game_.battlefield, r, "职业", r < members ? "战士" : "");
    }
  }

  // Enemy rows 9-17 whose 名称 is filled.
  std::vector<int> EnemyRows() const {
    std::vector<int> rows;
    for (int r = kTeamRows; r < kBattlefieldRows; ++r)
      if (!Cell(game_.battlefield, r, "名称").empty()) rows.push_back(r);
    return rows;
  }

  // Blanks the full enemy rows, not just 名称, so that EnemyRows and the field checks see only what
  // the next start writes.
  void ClearEnemies() {
    for (int r = kTeamRows; r < kBattlefieldRows; ++r)
      for (std::string_view h : kCharacterColumns) SetCell(game_.battlefield, r, h, "");
  }

  // Starts a battle at a location with the given clock tick; the flag is
  // dropped again so the next start may run.
  StartResult StartAt(int location, uint32_t ticks) {
    ClearEnemies();
    // A start while the flag is set is turned away, so without this line the second call in a loop
    // would fail.
    game_.battle_running = false;
    game_.current_location = location;
    // Must come before StartBattle, which reads the clock to seed its draws.
    clock_->ticks = ticks;
    StartResult result = StartBattle(game_);
    return result;
  }

  Game game_;
  // Held as a FakeClock so that StartAt can set its ticks.
  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
};

TEST_F(MapTest, LocationListFollowsStoryProgress) {
  // One more location than the story value is open, up to 50: "48" gives 49 and "120" stops at 50.
  // An empty story counts as 0 and still opens the first location.
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"", 1}, {"0", 1}, {"5", 6}, {"48", 49}, {"49", 50}, {"120", 50}};
  for (const auto& [story, count] : cases) {
    SetInfo(game_.info, kInfoStory, story);
    std::vector<std::string> lines = LocationListLines(game_, 0);
    ASSERT_EQ(lines.size(), count) << story;
    EXPECT_EQ(lines.front(), "地点1");
    EXPECT_EQ(lines.back(), "地点" + Str(static_cast<int64_t>(count)));
    EXPECT_TRUE(LocationListLines(game_, 1).empty()) << "the second world has no locations";
  }
}

TEST_F(MapTest, ChooseLocationCountsFiftyPerWorld) {
  const std::vector<std::tuple<int, int, int>> cases = {
      {0, 0, 1}, {0, 24, 25}, {0, 49, 50}, {1, 0, 51}, {0, -1, 0}};
  for (const auto& [world, line, location] : cases) {
    ChooseLocation(game_, world, line);
    EXPECT_EQ(game_.current_location, location) << world << "/" << line;
  }
}

// A refused start must leave the battlefield, the random state and the running flag as they were.
// Each case breaks one condition, yet all of them get the same message.
TEST_F(MapTest, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    int members;
    int location;
    bool name_only;  // rows with 名称 but no 职业 are no members
  };
  const std::vector<Case> cases = {{"no team", 0, 1, false},
                                   {"names without classes", 3, 1, true},
                                   {"no location", 2, 0, false},
                                   {"fled location", 2, -1, false},
                                   {"beyond the map", 2, 51, false}};
  for (const Case& c : cases) {
    SetTeam(c.members);
    // Comes after SetTeam, which would fill 职业 again. Three names remain, but the team counts as
    // empty.
    if (c.name_only)
      for (int r = 0; r < kTeamRows; ++r) SetCell(game_.battlefield, r, "职业", "");
    game_.current_location = c.location;
    // A known state makes a stray draw or reseed visible: after the refusal it must still read 99.
    game_.rng.Seed(99);
    const Table before = game_.battlefield;
    StartResult result = StartBattle(game_);
    EXPECT_FALSE(result.started) << c.what;
    EXPECT_EQ(result.refusal, "请在角色界面设定出战队伍或选中左边地图！") << c.what;
    EXPECT_EQ(game_.battlefield, before) << c.what;
    EXPECT_EQ(game_.rng.state(), 99u) << c.what << ": no reseed";
    EXPECT_FALSE(game_.battle_running) << c.what;
  }
}

// Team and location are valid here, so only the flag can stop the start. This refusal is silent:
// its text is empty, unlike the message for a missing team or location.
TEST_F(MapTest, NoSecondStartWhileABattleRuns) {
  SetTeam(2);
  game_.current_location = 3;
  game_.battle_running = true;
  const Table before = game_.battlefield;
  StartResult result = StartBattle(game_);
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.refusal, "");
  EXPECT_EQ(game_.battlefield, before);
}

TEST_F(MapTest, StartMarksTheBattleRunning) {
  SetTeam(1);
  StartResult result = StartAt(1, 500);
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.refusal, "");
  EXPECT_TRUE(game_.battle_running);
}

TEST_F(MapTest, EnteringALocationChoosesItAndStarts) {
  SetTeam(1);
  game_.current_location = 7;
  ScriptedDialogs dialogs;
  EnterLocationAction enter(0, 1);
  EXPECT_TRUE(Perform(game_, dialogs, enter).changed);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(game_.current_location, 2);
  EXPECT_TRUE(game_.battle_running);
  EXPECT_FALSE(EnemyRows().empty());
}

// The same entry without a team: the player is informed once, and the location is 7 again or
// still, not the 2 that was asked for.
TEST_F(MapTest, ARefusedEntryKeepsTheLocationChosenBefore) {
  game_.current_location = 7;
  ScriptedDialogs dialogs;
  EnterLocationAction enter(0, 1);  // no team
  EXPECT_FALSE(Perform(game_, dialogs, enter).changed);
  EXPECT_EQ(dialogs.informed, std::vector<std::string>{std::string(kNoTeamOrLocationMessage)});
  EXPECT_EQ(game_.current_location, 7);
  EXPECT_FALSE(game_.battle_running);
}

TEST_F(MapTest, EnemyBoundsByLocationAndTeam) {
  struct Case {
    int location, members, min, max;
  };
  // Location 1 and the boss locations give exactly one enemy. Elsewhere the minimum is the team
  // size and the maximum twice that, capped at 9: four members give 4 to 8, five give 5 to 9
  // instead of 10. An empty team gives 0 to 0.
  const std::vector<Case> cases = {{1, 5, 1, 1},  {10, 5, 1, 1}, {20, 1, 1, 1},
                                   {50, 9, 1, 1}, {2, 1, 1, 2},  {2, 5, 5, 9},
                                   {25, 4, 4, 8}, {49, 9, 9, 9}, {11, 0, 0, 0}};
  for (const Case& c : cases) {
    SetTeam(c.members);
    EnemyCountBounds b = EnemyBoundsAt(game_, c.location);
    EXPECT_EQ(b.min, c.min) << c.location << "/" << c.members;
    EXPECT_EQ(b.max, c.max) << c.location << "/" << c.members;
  }
  // The count is the team size, by 职业 as everywhere else: a name alone is
  // no member.
  SetTeam(2);
  // Row 6 lies in the team's half but gets no 职业. If it counted, the team would be three and the
  // bounds 3 to 6 instead of 2 to 4.
  SetCell(game_.battlefield, 6, "名称", "空位名");
  EnemyCountBounds b = EnemyBoundsAt(game_, 5);
  EXPECT_EQ(b.min, 2);
  EXPECT_EQ(b.max, 4);
}

TEST_F(MapTest, RangesTruncateTheLocationFractions) {
  struct Case {
    int location;
    EnemyRanges r;
  };
  // Fractions are cut, not rounded. At location 9 a fifth is 1.8 and gives growth from 1, a tenth
  // is 0.9 and gives skills from 0. At 3001 the levels still follow the number, while growth and
  // skills are 0.
  const std::vector<Case> cases = {{1, {1, 4, 0, 0, 0, 0}},
                                   {9, {9, 12, 1, 1, 0, 1}},
                                   {25, {25, 28, 5, 7, 2, 3}},
                                   {50, {50, 53, 10, 15, 5, 7}},
                                   {3001, {3001, 3004, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    EnemyRanges r = EnemyRangesAt(c.location);
    EXPECT_EQ(r.level_low, c.r.level_low) << c.location;
    EXPECT_EQ(r.level_high, c.r.level_high) << c.location;
    EXPECT_EQ(r.growth_low, c.r.growth_low) << c.location;
    EXPECT_EQ(r.growth_high, c.r.growth_high) << c.location;
    EXPECT_EQ(r.skill_low, c.r.skill_low) << c.location;
    EXPECT_EQ(r.skill_high, c.r.skill_high) << c.location;
  }
}

TEST_F(MapTest, BossesAndLocationOneGetOneEnemyWhateverTheTeam) {
  SetTeam(5);
  for (int location : {1, 10, 20, 30, 40, 50}) {
    // Forty different ticks per location, so that a single lucky draw cannot hide a larger group.
    // At an ordinary location a team of five could bring up to nine.
    for (uint32_t t = 0; t < 40; ++t) {
      ASSERT_TRUE(StartAt(location, 1000 + 37 * t).started);
      EXPECT_EQ(EnemyRows().size(), 1u) << location;
    }
  }
}

TEST_F(MapTest, EnemyCountRangesWithTheTeam) {
  struct Case {
    int members;
    std::size_t low, high;
  };
  // The low end for five members is 1, below the 5 of EnemyBoundsAt, because filled rows are
  // counted here: turns that draw the same position share one row.
  for (const Case& c : std::vector<Case>{{1, 1, 2}, {5, 1, 9}}) {
    SetTeam(c.members);
    std::set<std::size_t> counts;
    for (uint32_t t = 0; t < 400; ++t) {
      ASSERT_TRUE(StartAt(25, 7 * t).started);
      counts.insert(EnemyRows().size());
    }
    EXPECT_GE(*counts.begin(), c.low);
    EXPECT_LE(*counts.rbegin(), c.high);
    // The set is sorted, so its last value is the largest group seen. It has to reach the limit,
    // while the smallest one only has to stay above its own.
    EXPECT_EQ(*counts.rbegin(), c.high) << "the largest group occurs";
  }
}

TEST_F(MapTest, EnemiesComeFromTheirLinesList) {
  SetTeam(5);
  for (int location : {2, 11, 25, 33, 41, 47}) {
    const LocationMonsters* m = MonstersAt(game_, location);
    const std::array<std::set<std::string>, 3> lists = {Names(m->front), Names(m->middle),
                                                        Names(m->back)};
    const EnemyRanges ranges = EnemyRangesAt(location);
    for (uint32_t t = 0; t < 60; ++t) {
      ASSERT_TRUE(StartAt(location, 31 * t + location).started);
      for (int r : EnemyRows()) {
        const std::string name = Cell(game_.battlefield, r, "名称");
        // Three rows make a line: 9-11 front, 12-14 middle, 15-17 back. Row 13 gives (13 - 9) / 3
        // = 1, the middle list.
        EXPECT_EQ(lists[(r - kTeamRows) / 3].count(name), 1u) << location << " row " << r << name;
        EXPECT_EQ(Cell(game_.battlefield, r, "职业"), name);
        EXPECT_EQ(Cell(game_.battlefield, r, "性别"), "");
        const int64_t level = IntCell(game_.battlefield, r, "等级");
        EXPECT_GE(level, ranges.level_low);
        EXPECT_LE(level, ranges.level_high);
        const int class_row = game_.classes.FindRow(name);
        // Stats are taken from the class row as text, without scaling by level.
        for (std::string_view stat : kBaseStats)
          EXPECT_EQ(Cell(game_.battlefield, r, stat), Cell(game_.classes, class_row, stat));
        std::vector<std::string> growth = Split(Cell(game_.battlefield, r, "能力值"), ",");
        // The number of values is checked as well as their range, since a short list of good
        // values would pass the loop.
        ASSERT_EQ(growth.size(), 7u);
        for (const std::string& g : growth) {
          EXPECT_GE(ToInt(g), ranges.growth_low);
          EXPECT_LE(ToInt(g), ranges.growth_high);
        }
        std::vector<std::string> skills = Split(Cell(game_.battlefield, r, "技能等级"), ",");
        ASSERT_EQ(skills.size(), 17u);
        for (const std::string& k : skills) {
          EXPECT_GE(ToInt(k), ranges.skill_low);
          EXPECT_LE(ToInt(k), ranges.skill_high);
        }
      }
    }
  }
}

// All three lists of location 1 hold the same single name, and its growth and skill ranges are 0
// to 0. Whatever the tick draws, only the row and the level may differ.
TEST_F(MapTest, LocationOneEnemyIsAPlainSlime) {
  SetTeam(3);
  for (uint32_t t = 0; t < 50; ++t) {
    ASSERT_TRUE(StartAt(1, 100 + t).started);
    ASSERT_EQ(EnemyRows().size(), 1u);
    const int r = EnemyRows()[0];
    EXPECT_EQ(Cell(game_.battlefield, r, "名称"), "史莱姆");
    EXPECT_EQ(Cell(game_.battlefield, r, "能力值"), "0,0,0,0,0,0,0");
    EXPECT_EQ(Cell(game_.battlefield, r, "技能等级"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  }
}

TEST_F(MapTest, DrawsFollowTheRecordOrder) {
  // A team of one at location 25: two turns, each drawing position, name,
  // level, seven growth values and seventeen skill levels, in that order.
  SetTeam(1);
  game_.rng.Seed(4242);  // the start reseeds from the clock whatever came before
  ASSERT_TRUE(StartAt(25, 777).started);

  Rng rng;
  Rng seeder;
  // Seeding takes two steps: one generator turns the ticks into a state, and a second one is
  // seeded with that state and does the drawing. Both start fresh, as the game's seed 4242 must
  // not matter.
  seeder.SeedFromTicks(777);  // the first clock seeding of a fresh game
  rng.Seed(seeder.state());
  const LocationMonsters* m = MonstersAt(game_, 25);
  std::map<int, std::string> expected_name, expected_record;
  for (int turn = 0; turn < 2; ++turn) {
    const int p = static_cast<int>(rng.Rand(1, 9));
    std::string_view list = p <= 3 ? m->front : p <= 6 ? m->middle : m->back;
    std::vector<std::string> names = Split(list, ",");
    // The draw counts from 1, hence the -1 for the index. A list with one name still uses up a
    // draw, so skipping it would shift everything drawn afterwards.
    const std::string name = names[rng.Rand(1, static_cast<int64_t>(names.size())) - 1];
    std::string record = Str(rng.Rand(25, 28));
    std::vector<std::string> growth, skills;
    for (int i = 0; i < 7; ++i) growth.push_back(Str(rng.Rand(5, 7)));
    for (int i = 0; i < 17; ++i) skills.push_back(Str(rng.Rand(2, 3)));
    // Keyed by position: if the second turn draws the same one, it replaces the first monster, and
    // only one row is expected.
    expected_name[p] = name;
    expected_record[p] = record + "|" + Join(growth, ",") + "|" + Join(skills, ",");
  }
  std::size_t rows = 0;
  for (const auto& [p, name] : expected_name) {
    // Position 1 is row 9 and position 9 is row 17.
    const int r = p + 8;
    EXPECT_EQ(Cell(game_.battlefield, r, "名称"), name);
    EXPECT_EQ(Cell(game_.battlefield, r, "等级") + "|" + Cell(game_.battlefield, r, "能力值") +
                  "|" + Cell(game_.battlefield, r, "技能等级"),
              expected_record[p]);
    ++rows;
  }
  // The loop looks only at the expected rows. This count catches an enemy written anywhere else.
  EXPECT_EQ(EnemyRows().size(), rows);
}

TEST_F(MapTest, TheClockDecidesTheGroup) {
  SetTeam(4);
  game_.rng.Seed(1);
  ASSERT_TRUE(StartAt(17, 9000).started);
  const Table first = game_.battlefield;

  // A second game with the same tables and ticks but another earlier seed, 555 against 1, must end
  // with the same battlefield.
  Game other;
  other.classes = game_.classes;
  other.content = game_.content;
  other.battlefield = game_.battlefield;
  auto clock = std::make_shared<FakeClock>();
  clock->ticks = 9000;
  other.clock = clock;
  other.rng.Seed(555);
  // The copied battlefield already holds the first group. Without blanking it, the comparison
  // could pass on leftovers.
  for (int r = kTeamRows; r < kBattlefieldRows; ++r)
    for (std::string_view h : kCharacterColumns) SetCell(other.battlefield, r, h, "");
  other.current_location = 17;
  ASSERT_TRUE(StartBattle(other).started);
  EXPECT_EQ(other.battlefield, first);
}

// A monster is written into its row as its record text would split at "|": a stat text that
// holds one (a modded class table) shifts the fields after it, as it always did.
TEST_F(MapTest, AStatTextWithABarSplitsAsTheRecordDoes) {
  SetTeam(1);
  const int slime = game_.classes.FindRow("史莱姆");
  ASSERT_GE(slime, 0);
  // The class table still holds one cell, but the record gets one field more: 攻击 takes "7", 防御
  // takes "8", and the real 防御 moves on to 暴击.
  SetCell(game_.classes, slime, "攻击", "7|8");
  ASSERT_TRUE(StartAt(1, 9000).started);  // location 1: one 史莱姆
  const std::vector<int> rows = EnemyRows();
  ASSERT_EQ(rows.size(), 1u);
  const int r = rows[0];
  EXPECT_EQ(Cell(game_.battlefield, r, "攻击"), "7");
  EXPECT_EQ(Cell(game_.battlefield, r, "防御"), "8");
  EXPECT_EQ(Cell(game_.battlefield, r, "暴击"), Cell(game_.classes, slime, "防御"));
  // 速度 is the last stat, so its value slides into 性别, and the empty 性别 slides into 能力值.
  EXPECT_EQ(Cell(game_.battlefield, r, "性别"), Cell(game_.classes, slime, "速度"));
  EXPECT_EQ(Cell(game_.battlefield, r, "能力值"), "");
}

// Monsters take their stats by header from whichever class table the game holds: one whose
// stat columns come in another order (职业 stays first: rows are found by it), and the usual
// one again after it.
TEST_F(MapTest, MonsterStatsFollowTheClassTablesHeadersWhateverTheirOrder) {
  SetTeam(1);
  const Table usual = game_.classes;
  ASSERT_EQ(usual.Header(0), "职业");
  // Reverses the headers but leaves out the first, 职业, which the next line puts back in front.
  // This relies on the check just above that it really is column 0.
  std::vector<std::string> headers(usual.Headers().rbegin(), usual.Headers().rend() - 1);
  headers.insert(headers.begin(), "职业");
  Table reordered(headers);
  for (int r = 0; r < usual.RowCount(); ++r) {
    const int to = reordered.AppendRow();
    // Copied by header, so the two tables differ in column order only.
    for (std::string_view h : kClassColumns) SetCell(reordered, to, h, Cell(usual, r, h));
  }
  // The orders alternate, and each table is assigned into the same game member. Column positions
  // remembered from the table before would read the wrong stats on the next turn.
  const Table* const kinds[] = {&usual, &reordered, &usual, &reordered};
  for (const Table* classes : kinds) {
    game_.classes = *classes;
    ASSERT_TRUE(StartAt(1, 9000).started);  // location 1: one monster
    const std::vector<int> rows = EnemyRows();
    ASSERT_EQ(rows.size(), 1u);
    const int monster = game_.classes.FindRow(Cell(game_.battlefield, rows[0], "职业"));
    ASSERT_GE(monster, 0);
    for (std::string_view stat : kBaseStats)
      EXPECT_EQ(Cell(game_.battlefield, rows[0], stat), Cell(game_.classes, monster, stat))
          << stat << (classes == &usual ? " (usual order)" : " (reversed order)");
  }
}

TEST_F(MapTest, PlaceEnemiesWritesByHeaderAndSkipsEmptySlots) {
  // A battlefield whose columns come in another order.
  std::vector<std::string> headers(game_.battlefield.Headers().rbegin(),
                                   game_.battlefield.Headers().rend());
  game_.battlefield = Table(headers);
  // The rebuilt table starts without rows, so they have to be added before a cell can be set.
  for (int r = 0; r < kBattlefieldRows; ++r) game_.battlefield.AppendRow();
  SetCell(game_.battlefield, 12, "名称", "旧的");

  EnemySlots slots;
  // A record runs: name, level, class, seven stats, 性别, 能力值, 技能等级. The "||" is the empty 性别;
  // dropping it would move the last two fields. Slot 0 goes to row 9 and slot 8 to row 17, the two
  // ends of the enemy half.
  slots[0] = "史莱姆|3|史莱姆|10|2|1|0|5|5|9||0,0,0,0,0,0,0|0,0";
  slots[8] = "果蝇|4|果蝇|8|3|0|0|6|7|12||1,1,1,1,1,1,1|1,1";
  PlaceEnemies(game_, slots);

  EXPECT_EQ(Cell(game_.battlefield, 9, "名称"), "史莱姆");
  EXPECT_EQ(Cell(game_.battlefield, 9, "等级"), "3");
  EXPECT_EQ(Cell(game_.battlefield, 9, "速度"), "9");
  EXPECT_EQ(Cell(game_.battlefield, 9, "能力值"), "0,0,0,0,0,0,0");
  EXPECT_EQ(Cell(game_.battlefield, 9, "技能等级"), "0,0");
  EXPECT_EQ(Cell(game_.battlefield, 17, "名称"), "果蝇");
  EXPECT_EQ(Cell(game_.battlefield, 17, "闪避"), "7");
  EXPECT_EQ(Cell(game_.battlefield, 12, "名称"), "旧的");  // an empty slot writes nothing
  EXPECT_EQ(Cell(game_.battlefield, 10, "名称"), "");
}

}  // namespace
}  // namespace tolvarn
