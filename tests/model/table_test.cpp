/*
 * Checks a string table, the ready-made game tables and a random number generator through their
 * public calls alone. The table tests build a small table, write cells and then compare texts,
 * reading the revision number to see whether a write counted as a change. The generator tests seed
 * with fixed values, so exact numbers or bounds can be asserted. Each test builds its own objects,
 * so none depends on what another left behind.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "model/rng.h"
#include "model/tables.h"

namespace tolvarn {
namespace {

TEST(TableTest, FindColumnLastMatchWinsAndMissingIsZero) {
  Table t({"a", "b", "a"});
  // "a" heads columns 0 and 2, and the later one is found. A missing header gives 0, which a
  // caller cannot tell from a real match in the first column.
  EXPECT_EQ(t.FindColumn("a"), 2);
  EXPECT_EQ(t.FindColumn("b"), 1);
  EXPECT_EQ(t.FindColumn("zzz"), 0);
}

TEST(TableTest, OutOfRangeReadsEmptyAndWritesNothing) {
  Table t({"a"});
  // The table has no rows yet, so row 3 is out of range: the read gives empty text, and the write
  // after it must not add a row.
  EXPECT_EQ(t.Cell(3, 0), "");
  t.SetCell(3, 0, "x");
  EXPECT_EQ(t.RowCount(), 0);
  int r = t.AppendRow();
  t.SetCell(r, 0, "x");
  EXPECT_EQ(t.FindRow("x"), 0);
  // A missing row gives -1, unlike a missing column, which gives 0.
  EXPECT_EQ(t.FindRow("y"), -1);
  t.DeleteRow(0);
  EXPECT_EQ(t.RowCount(), 0);
}

TEST(TableTest, ClearCellsEmptiesTheColumnsNamedAndCountsOnlyChanges) {
  Table t({"a", "b", "c"});
  const int r = t.AppendRow();
  t.SetCell(r, 0, "x");
  t.SetCell(r, 1, "y");
  t.SetCell(r, 2, "z");
  // Taken after the three SetCell calls, because those writes may move the revision too.
  const uint64_t before = t.revision();
  t.ClearCells(r, std::array<int, 4>{0, 2, 7, -1});  // out-of-range columns are skipped
  EXPECT_EQ(t.Cell(r, 0), "");
  EXPECT_EQ(t.Cell(r, 1), "y");
  EXPECT_EQ(t.Cell(r, 2), "");
  EXPECT_NE(t.revision(), before);
  const uint64_t cleared = t.revision();
  t.ClearCells(r, std::array<int, 2>{0, 2});  // already empty: no change
  t.ClearCells(5, std::array<int, 1>{1});     // no such row
  EXPECT_EQ(t.revision(), cleared);
  EXPECT_EQ(t.Cell(r, 1), "y");
}

// A number written into a cell reads as std::to_string wrote it, whatever the
// cell held before; the table counts a change only when the text changed.
struct AssignIntCase {
  const char* name;
  int64_t value;
};
class AssignIntTest : public ::testing::TestWithParam<AssignIntCase> {};

TEST_P(AssignIntTest, WritesTheDecimalTextAndCountsOnlyChanges) {
  const int64_t value = GetParam().value;
  const std::string expected = std::to_string(value);
  // The starting texts are empty, shorter, longer than the 20 characters an int64_t can need,
  // already right, and wrong but of the right length. The last one catches code that compares
  // lengths instead of characters.
  for (const std::string& before :
       {std::string(), std::string("7"), std::string("x12345678901234567890y"), expected,
        std::string(expected.size(), '5')}) {
    Table t({"a", "b"});
    const int r = t.AppendRow();
    t.SetCell(r, 1, before);
    const uint64_t revision = t.revision();
    t.AssignInt(r, 1, value);
    EXPECT_EQ(t.Cell(r, 1), expected) << "over \"" << before << "\"";
    // Over "10", writing 10 must leave the revision alone; over "55" it must move it.
    EXPECT_EQ(t.revision() != revision, before != expected) << "over \"" << before << "\"";
  }
}

// The values sit where the digit count changes (9 and 10, 99 and 100) or have zeros inside. Min
// has no positive counterpart in int64_t, so negating it first would overflow.
INSTANTIATE_TEST_SUITE_P(
    Values, AssignIntTest,
    ::testing::Values(AssignIntCase{"Zero", 0}, AssignIntCase{"Nine", 9}, AssignIntCase{"Ten", 10},
                      AssignIntCase{"NinetyNine", 99}, AssignIntCase{"Hundred", 100},
                      AssignIntCase{"ThreeDigits", 907}, AssignIntCase{"FourDigits", 1080},
                      AssignIntCase{"FiveDigits", 10001}, AssignIntCase{"MinusOne", -1},
                      AssignIntCase{"MinusTen", -10}, AssignIntCase{"MinusOddDigits", -12345},
                      AssignIntCase{"Max", std::numeric_limits<int64_t>::max()},
                      AssignIntCase{"Min", std::numeric_limits<int64_t>::min()}),
    [](const ::testing::TestParamInfo<AssignIntCase>& info) {
      return std::string(info.param.name);
    });

TEST(GameTablesTest, ShapesAndStartValues) {
  Table bf = MakeBattlefieldTable();
  EXPECT_EQ(bf.RowCount(), 18);
  EXPECT_EQ(bf.ColumnCount(), 27);
  EXPECT_EQ(bf.FindColumn("DEBUFF"), 26);
  EXPECT_EQ(bf.FindColumn("项链"), 21);
  EXPECT_EQ(MakeHireList().ColumnCount(), 12);
  EXPECT_EQ(MakeHireList().Header(11), "能力值");
  EXPECT_EQ(MakeItemTable().ColumnCount(), 17);
  Table info = MakeInfoTable();
  ASSERT_EQ(info.RowCount(), 12);
  EXPECT_EQ(info.Cell(3, 0), "新手/权限");
  EXPECT_EQ(InfoText(info, kInfoStory), "0");
  EXPECT_EQ(InfoText(info, kInfoAutoBattles), "");
  EXPECT_EQ(info.Cell(11, 0), "VVV");
}

TEST(RngTest, FifteenBitLcg) {
  Rng rng;
  rng.Seed(1);
  // state 1 -> 1*214013+2531011 = 2745024, >>16 = 41 (the classic first value).
  EXPECT_EQ(rng.Next(), 41);
  EXPECT_EQ(rng.Next(), 18467);
  EXPECT_EQ(rng.Next(), 6334);
}

TEST(RngTest, RandIsInclusiveAndAcceptsReversedBounds) {
  Rng rng;
  rng.Seed(7);
  bool low = false, high = false;
  for (int i = 0; i < 2000; ++i) {
    // The bounds are given high first. Both 1 and 3 must turn up within the 2000 draws, which
    // shows that the two ends are included.
    int64_t v = rng.Rand(3, 1);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    low |= v == 1;
    high |= v == 3;
  }
  EXPECT_TRUE(low && high);
  EXPECT_EQ(rng.Rand(5, 5), 5);
}

TEST(RngTest, WideRangesNeverReachTheUpperPart) {
  // One 15-bit draw is at most 2^15 - 1 = 32767, so the rest of the range up to 100000 stays out
  // of reach.
  Rng rng;
  rng.Seed(99);
  for (int i = 0; i < 5000; ++i) ASSERT_LE(rng.Rand(0, 100000), 32767);
}

TEST(RngTest, ClockSeedingsWithinOneTickDiffer) {
  Rng a;
  a.SeedFromTicks(500);
  uint32_t first = a.state();
  a.SeedFromTicks(500);
  EXPECT_NE(first, a.state());
  EXPECT_EQ(first, 500u);
  // Seeding again with the same tick adds 500 % 256 = 244 and 100, giving 844.
  EXPECT_EQ(a.state(), 500u + (500 % 256) + 100);
}

}  // namespace
}  // namespace tolvarn
