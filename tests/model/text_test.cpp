/*
 * Checks the helpers that read numbers out of text, cut off fractions, split text and count UTF-8
 * characters. The number readers do not fail on bad text: they take the number it begins with and
 * give 0 when there is none. The calls are independent of each other, so the order of the tests
 * does not matter.
 */
#include "model/text.h"

#include <gtest/gtest.h>

#include <limits>

namespace tolvarn {
namespace {

struct ToIntCase {
  const char* text;
  int64_t value;
};

class ToIntTest : public testing::TestWithParam<ToIntCase> {};

TEST_P(ToIntTest, ReadsLikeTheGame) { EXPECT_EQ(ToInt(GetParam().text), GetParam().value); }

// Reading stops at the first character that does not fit: "1２3x4" gives 123, and " 5" gives 0
// because a leading space is not skipped. Numbers too large for int64_t stop at its limits.
INSTANTIATE_TEST_SUITE_P(
    Cells, ToIntTest,
    testing::Values(ToIntCase{"", 0}, ToIntCase{"42", 42}, ToIntCase{"-17", -17},
                    ToIntCase{"+8", 8}, ToIntCase{"12abc", 12}, ToIntCase{"abc", 0},
                    ToIntCase{"-", 0}, ToIntCase{"１２３", 123}, ToIntCase{"1２3x4", 123},
                    // Each full-width digit reads as its value.
                    ToIntCase{"０７", 7}, ToIntCase{"１０", 10}, ToIntCase{"２０", 20},
                    ToIntCase{"３０", 30}, ToIntCase{"４０", 40}, ToIntCase{"５０", 50},
                    ToIntCase{"６０", 60}, ToIntCase{"７０", 70}, ToIntCase{"８０", 80},
                    ToIntCase{"９０", 90}, ToIntCase{"-９", -9}, ToIntCase{" 5", 0},
                    ToIntCase{"3.9", 3},
                    ToIntCase{"9223372036854775807", std::numeric_limits<int64_t>::max()},
                    ToIntCase{"-9223372036854775808", std::numeric_limits<int64_t>::min()},
                    ToIntCase{"99999999999999999999999", std::numeric_limits<int64_t>::max()},
                    ToIntCase{"-99999999999999999999999", std::numeric_limits<int64_t>::min()}));

TEST(TruncTest, TowardZeroNeverRounds) {
  EXPECT_EQ(Trunc(33.66), 33);
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(25.0 * (1.0 + (7.0 + 1.0) / 50.0)), 28);  // 28.999..., not 29
  // 1e30 does not fit in int64_t, where a plain cast would be undefined behaviour, so the result
  // is held at the maximum.
  EXPECT_EQ(Trunc(1e30), std::numeric_limits<int64_t>::max());
}

TEST(ToNumberTest, ReadsFractionsSignsAndDamage) {
  EXPECT_DOUBLE_EQ(ToNumber("0.25"), 0.25);
  EXPECT_DOUBLE_EQ(ToNumber("-1.5"), -1.5);
  EXPECT_DOUBLE_EQ(ToNumber("12"), 12);
  EXPECT_DOUBLE_EQ(ToNumber("３．５"), 3.5);
  EXPECT_DOUBLE_EQ(ToNumber("2.5x7"), 2.5);
  EXPECT_DOUBLE_EQ(ToNumber("1.2.3"), 1.2);
  EXPECT_DOUBLE_EQ(ToNumber(""), 0);
  EXPECT_DOUBLE_EQ(ToNumber("abc"), 0);
}

TEST(SplitTest, KeepsEmptyPiecesButLinesDropTheLastTerminator) {
  EXPECT_EQ(Split("a,b,", ","), (std::vector<std::string>{"a", "b", ""}));
  // Empty text splits into one empty piece, while SplitLines gives no lines for it.
  EXPECT_EQ(Split("", ","), (std::vector<std::string>{""}));
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
  EXPECT_EQ(SplitLines("x"), (std::vector<std::string>{"x"}));
}

TEST(Utf8Test, PrefixCountsCharactersNotBytes) {
  EXPECT_EQ(Utf8Prefix("守护3", 2), "守护");
  EXPECT_EQ(Utf8Prefix("a", 2), "a");
  // Four characters, but 3 + 3 + 1 + 1 = 8 bytes.
  EXPECT_EQ(Utf8Length("灼伤2,"), 4u);
}

}  // namespace
}  // namespace tolvarn
