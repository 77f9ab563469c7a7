/*
 * Checks how drops are generated, and how items are written to slot text, read back and listed.
 * The drop tests rely on seeded generators: a test replays the same rolls on its own Rng, or runs
 * thousands of seeds, and compares the resulting row. This makes the order and number of rolls
 * part of what is tested, so an added or moved roll in GenerateDrop shifts every later value. The
 * remaining tests build rows by hand and check exact strings and round trips.
 */
#include "equipment/items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "model/text.h"

namespace tolvarn {
namespace {

// The slot words in the order of their share of the slot roll.
const std::vector<std::pair<int, std::string>> kSlotBounds = {
    {12, "武器"}, {24, "衣服"}, {36, "帽子"}, {48, "护腕"},
    {60, "鞋子"}, {72, "腰带"}, {84, "戒指"}, {100, "项链"}};

// Each bound is the highest roll of its slot, and the first one not below r wins: 12 is still 武器,
// 13 is 衣服. The first seven slots take 12 rolls each, and 项链 takes the 16 from 85 to 100. Rolls
// above 100 give an empty name.
std::string SlotOfRoll(int64_t r) {
  for (const auto& [bound, slot] : kSlotBounds)
    if (r <= bound) return slot;
  return "";
}

// A game at a location whose drops always land.
struct DropGame : Game {
  // The drop roll runs from 1 to 100 and succeeds when it does not exceed the chance, so 100 lets
  // every roll through. Pickup must be ticked as well, or the item is left behind.
  explicit DropGame(int location) {
    current_location = location;
    drop_chance = 100;
    options.auto_pickup = true;
  }
};

// The two leading rolls a seed gives: the slot roll and the drop roll.
std::pair<int64_t, int64_t> LeadingRolls(uint32_t seed) {
  // A separate generator with the same seed predicts the rolls without using up the game's own.
  // The slot roll must be drawn first, as GenerateDrop does.
  Rng copy;
  copy.Seed(seed);
  int64_t slot = copy.Rand(1, 100);
  return {slot, copy.Rand(1, 100)};
}

// Runs GenerateDrop on many seeds and returns the dropped rows of one slot.
std::vector<std::vector<std::string>> DropsOf(int location, const std::string& slot,
                                              int seeds = 4000) {
  std::vector<std::vector<std::string>> rows;
  for (int s = 1; s <= seeds; ++s) {
    DropGame game(location);
    game.rng.Seed(static_cast<uint32_t>(s));
    GenerateDrop(game);
    if (game.items.RowCount() != 1) ADD_FAILURE() << "no drop at seed " << s;
    if (Cell(game.items, 0, "名称") == slot) rows.push_back(game.items.Row(0));
  }
  return rows;
}

int64_t Field(const std::vector<std::string>& row, std::string_view header) {
  // The empty table is there only to turn a header into a column number, so the tests do not
  // depend on fixed positions.
  Table t = MakeItemTable();
  return ToInt(row[t.FindColumn(header)]);
}

// The sum is truncated, not the quotient: 25 gives 3.5 and so 3, while -5 gives 0.5 and so 0.
// Truncating -5 / 10 before adding one would give 1.
TEST(ItemTier, TruncatesLocationOverTenPlusOne) {
  const std::vector<std::pair<int, int64_t>> cases = {{0, 1},  {1, 1},  {9, 1},   {10, 2},
                                                      {25, 3}, {50, 6}, {99, 10}, {-5, 0}};
  for (const auto& [location, tier] : cases) EXPECT_EQ(ItemTier(location), tier) << location;
}

TEST(GenerateDrop, SlotFollowsTheFirstRoll) {
  std::set<int64_t> rolls_seen;
  // Seeds are tried until all 100 slot rolls have turned up. The upper limit keeps the loop
  // finite, and the count after it fails if some roll was missed.
  for (uint32_t s = 1; s < 20000 && rolls_seen.size() < 100; ++s) {
    DropGame game(5);
    game.rng.Seed(s);
    GenerateDrop(game);
    int64_t roll = LeadingRolls(s).first;
    rolls_seen.insert(roll);
    ASSERT_EQ(game.items.RowCount(), 1);
    EXPECT_EQ(Cell(game.items, 0, "名称"), SlotOfRoll(roll)) << "roll " << roll;
  }
  EXPECT_EQ(rolls_seen.size(), 100u);  // every boundary was crossed
}

TEST(GenerateDrop, DropRollMustNotExceedTheChance) {
  // With a chance of 5, a roll of 5 still drops and 6 does not. The seed is searched for because
  // the drop roll is the second number drawn.
  for (int wanted : {5, 6}) {
    uint32_t seed = 1;
    while (LeadingRolls(seed).second != wanted) ++seed;
    DropGame game(1);
    game.drop_chance = 5;
    game.rng.Seed(seed);
    EXPECT_EQ(GenerateDrop(game), wanted <= 5 ? DropOutcome::kTaken : DropOutcome::kNone);
    EXPECT_EQ(game.items.RowCount(), wanted <= 5 ? 1 : 0) << "drop roll " << wanted;
  }
}

TEST(GenerateDrop, FullTableOrUntickedPickupGivesNothing) {
  DropGame full(1);
  // 30 rows are the limit for drops: at 30 nothing is added, and at 29 one more still fits.
  for (int i = 0; i < 30; ++i) full.items.AppendRow();
  EXPECT_EQ(GenerateDrop(full), DropOutcome::kListFull);
  EXPECT_EQ(full.items.RowCount(), 30);

  DropGame room(1);
  for (int i = 0; i < 29; ++i) room.items.AppendRow();
  EXPECT_EQ(GenerateDrop(room), DropOutcome::kTaken);
  EXPECT_EQ(room.items.RowCount(), 30);

  DropGame unticked(1);
  unticked.options.auto_pickup = false;
  EXPECT_EQ(GenerateDrop(unticked), DropOutcome::kLeftBehind);
  EXPECT_EQ(unticked.items.RowCount(), 0);
}

// The item is left behind, yet the generator must stand exactly two rolls further on. Skipping or
// adding a roll here would change whatever the same generator yields next.
TEST(GenerateDrop, NothingMadeStillSpendsTheTwoRolls) {
  DropGame game(1);
  game.options.auto_pickup = false;
  game.rng.Seed(77);
  GenerateDrop(game);
  Rng expected;
  expected.Seed(77);
  expected.Rand(1, 100);
  expected.Rand(1, 100);
  EXPECT_EQ(game.rng.state(), expected.state());
}

struct BonusCase {
  const char* name;
  int location;
  std::string slot;
  std::string field;
  int64_t low, high;
};

class DropBonusTest : public testing::TestWithParam<BonusCase> {};

TEST_P(DropBonusTest, RollsWithinTheTierBounds) {
  const BonusCase& c = GetParam();
  std::set<int64_t> seen;
  for (const auto& row : DropsOf(c.location, c.slot)) {
    int64_t v = Field(row, c.field);
    EXPECT_GE(v, c.low);
    EXPECT_LE(v, c.high);
    seen.insert(v);
  }
  // Both ends of the range are reachable.
  ASSERT_FALSE(seen.empty());
  // Staying within bounds is not enough, as a range that is too narrow would pass. The lowest and
  // highest values seen must be the bounds themselves.
  EXPECT_EQ(*seen.begin(), c.low);
  EXPECT_EQ(*seen.rbegin(), c.high);
}

// Location 25 is tier 3. There 命中 and 防御 run from 3 to 18, one to six times the tier, and 血量 from
// 15 to 75, five to 25 times.
INSTANTIATE_TEST_SUITE_P(
    Tiers, DropBonusTest,
    testing::Values(BonusCase{"Loc0WeaponAttack", 0, "武器", "攻击", 1, 6},
                    BonusCase{"Loc0WeaponHit", 0, "武器", "命中", 1, 6},
                    BonusCase{"Loc0ShoeSpeed", 0, "鞋子", "速度", 1, 1},
                    BonusCase{"Loc0ShoeDodge", 0, "鞋子", "闪避", 1, 6},
                    BonusCase{"Loc25ArmourHp", 25, "衣服", "血量", 15, 75},
                    BonusCase{"Loc25ArmourDefence", 25, "衣服", "防御", 3, 18},
                    BonusCase{"Loc25HatHp", 25, "帽子", "血量", 15, 75},
                    BonusCase{"Loc25BeltHp", 25, "腰带", "血量", 15, 75},
                    BonusCase{"Loc25BracerHit", 25, "护腕", "命中", 3, 18},
                    BonusCase{"Loc25RingCrit", 25, "戒指", "暴击率", 1, 2},
                    BonusCase{"Loc99NecklaceCritDamage", 99, "项链", "暴击伤害", 3, 4},
                    BonusCase{"Loc99ShoeSpeed", 99, "鞋子", "速度", 3, 4}),
    [](const testing::TestParamInfo<BonusCase>& info) { return info.param.name; });

TEST(GenerateDrop, OnlyTheSlotsFieldsAndLuckAreFilled) {
  const std::map<std::string, std::set<std::string>> fields = {
      {"武器", {"攻击", "命中"}}, {"衣服", {"血量", "防御"}}, {"帽子", {"血量"}},
      {"护腕", {"命中"}},         {"鞋子", {"速度", "闪避"}}, {"腰带", {"血量"}},
      {"戒指", {"暴击率"}},       {"项链", {"暴击伤害"}}};
  Table headers = MakeItemTable();
  for (int s = 1; s <= 400; ++s) {
    DropGame game(37);
    game.rng.Seed(static_cast<uint32_t>(s));
    GenerateDrop(game);
    ASSERT_EQ(game.items.RowCount(), 1);
    const std::string slot = Cell(game.items, 0, "名称");
    int bonus_count = 0;
    for (int c = 0; c < headers.ColumnCount(); ++c) {
      const std::string& h = headers.Header(c);
      const std::string& cell = game.items.Cell(0, c);
      // The name and the luck are filled on every drop and are no bonuses, so they stay out of the
      // count.
      if (h == "名称" || h == "人品") continue;
      if (fields.at(slot).count(h)) {
        ++bonus_count;
        EXPECT_GT(ToInt(cell), 0);
      } else {
        EXPECT_EQ(cell, "") << slot << " " << h;
      }
    }
    EXPECT_LE(bonus_count, 2);
    std::vector<std::string> luck = Split(Cell(game.items, 0, "人品"), "。。");
    ASSERT_EQ(luck.size(), 2u);
    EXPECT_GE(ToInt(luck[0]), 1);
    EXPECT_LE(ToInt(luck[0]), 80);
    EXPECT_GE(ToInt(luck[1]), 35);
    EXPECT_LE(ToInt(luck[1]), 60);
  }
}

// Location -5 has tier 0, so both bonuses come out as 0. Their cells must be empty, not "0", while
// the luck is rolled as usual.
TEST(GenerateDrop, BonusesRolledAsZeroStayEmpty) {
  // Below location 0 the tier is 0: a weapon rolls 0 and 0.
  for (const auto& row : DropsOf(-5, "武器", 400)) {
    Table t = MakeItemTable();
    EXPECT_EQ(row[t.FindColumn("攻击")], "");
    EXPECT_EQ(row[t.FindColumn("命中")], "");
    EXPECT_NE(row[t.FindColumn("人品")], "");
  }
}

TEST(GenerateDrop, RollsComeInTheTablesOrder) {
  // A weapon: slot, drop, 攻击, 命中, then the two luck parts.
  uint32_t seed = 1;
  while (SlotOfRoll(LeadingRolls(seed).first) != "武器") ++seed;
  DropGame game(40);  // tier 5
  game.rng.Seed(seed);
  GenerateDrop(game);
  Rng r;
  r.Seed(seed);
  r.Rand(1, 100);
  r.Rand(1, 100);
  // Declarators in one declaration are evaluated from left to right, so attack takes the earlier
  // roll. Tier 5 gives both the range 5 to 30, and swapping them would compare each with the wrong
  // field.
  const int64_t attack = r.Rand(5, 30), hit = r.Rand(5, 30);
  const int64_t luck = r.Rand(1, 80), gain = r.Rand(35, 60);
  EXPECT_EQ(IntCell(game.items, 0, "攻击"), attack);
  EXPECT_EQ(IntCell(game.items, 0, "命中"), hit);
  EXPECT_EQ(Cell(game.items, 0, "人品"), Str(luck) + "。。" + Str(gain));
}

TEST(ItemSlotText, WeaponInCommaForm) {
  Table items = MakeItemTable();
  int row = items.AppendRow();
  SetCell(items, row, "名称", "武器");
  SetCell(items, row, "攻击", "4");
  SetCell(items, row, "命中", "2");
  SetCell(items, row, "人品", "10。。40");
  const std::string text = ItemSlotText(items, row);
  EXPECT_EQ(text, "武器,,,,4,,2,,,,,,,,,10。。40,,");
  EXPECT_EQ(std::count(text.begin(), text.end(), ','), 17);
  EXPECT_TRUE(IsItemCell(text));

  // Back into the table unchanged.
  int back = AppendItemFromSlot(items, text);
  // Whole rows are compared, so empty fields must come back empty and the comma after the last
  // field must not shift or add a value.
  EXPECT_EQ(items.Row(back), items.Row(row));
}

TEST(ItemSlotText, GeneratedDropRoundTrips) {
  for (int s = 1; s <= 50; ++s) {
    DropGame game(25);
    game.rng.Seed(static_cast<uint32_t>(s));
    GenerateDrop(game);
    const std::string text = ItemSlotText(game.items, 0);
    EXPECT_TRUE(IsItemCell(text));
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 17);
    const int back = AppendItemFromSlot(game.items, text);
    EXPECT_EQ(game.items.Row(back), game.items.Row(0));
  }
}

// The limit lies well below the full form, whose 17 commas make 18 parts. Empty parts count, so
// the number of commas decides, not the number of filled fields.
TEST(IsItemCell, NeedsMoreThanTenParts) {
  EXPECT_FALSE(IsItemCell(""));
  EXPECT_FALSE(IsItemCell("武器,,,,,,,,,"));  // 9 commas: 10 parts
  EXPECT_TRUE(IsItemCell("武器,,,,,,,,,,"));  // 10 commas: 11 parts
}

TEST(ItemInfoText, HeaderNameLevelThenFilledFields) {
  Game game;
  int row = game.items.AppendRow();
  SetCell(game.items, row, "名称", "武器");
  SetCell(game.items, row, "攻击", "4");
  SetCell(game.items, row, "命中", "2");
  SetCell(game.items, row, "人品", "10。。40");
  // The name line always shows a level, +0 when 强化 is empty. Once 强化 is filled it appears twice,
  // in the name and on its own line, and the fields follow column order, so 特效 comes before 人品
  // although it was set later.
  EXPECT_EQ(ItemInfoText(game, row), "名称:武器+0\r\n攻击:4\r\n命中:2\r\n人品:10。。40\r\n");

  SetCell(game.items, row, "强化", "3");
  SetCell(game.items, row, "特效", "吸血");
  EXPECT_EQ(ItemInfoText(game, row),
            "名称:武器+3\r\n攻击:4\r\n命中:2\r\n特效:吸血\r\n人品:10。。40\r\n强化:3\r\n");

  EXPECT_EQ(ItemInfoText(game, -1), "");
  EXPECT_EQ(ItemInfoText(game, 1), "");
}

TEST(ItemListLines, OneNamePerRowInTableOrder) {
  Game game;
  EXPECT_TRUE(ItemListLines(game).empty());
  for (const char* name : {"戒指", "武器", ""})
    SetCell(game.items, game.items.AppendRow(), "名称", name);
  // The unnamed row keeps its empty line. Dropping it would break the match between a line's
  // position and its table row, which actions that take a list line depend on.
  EXPECT_EQ(ItemListLines(game), (std::vector<std::string>{"戒指", "武器", ""}));
}

}  // namespace
}  // namespace tolvarn
