/*
 * Checks how a growth value becomes a letter grade and how an ability list becomes the labelled
 * growth lines. The grade text carries its own line break, so a value with no grade also loses the
 * break after its label.
 */
#include "model/grades.h"

#include <gtest/gtest.h>

namespace tolvarn {
namespace {

struct GradeCase {
  int64_t value;
  const char* text;
};

class GradeTextTest : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeTextTest, FirstMatchingBoundWins) {
  EXPECT_EQ(GradeText(GetParam().value), GetParam().text) << GetParam().value;
}

// Both edges of each grade are listed: up to 2 is F, 3 to 5 E, 6 to 9 D, 10 to 14 C, 15 to 20 B,
// 21 to 27 A and 28 to 35 S. From 36 on the text is empty.
INSTANTIATE_TEST_SUITE_P(Bounds, GradeTextTest,
                         ::testing::Values(GradeCase{-7, "F\r\n"}, GradeCase{2, "F\r\n"},
                                           GradeCase{3, "E\r\n"}, GradeCase{5, "E\r\n"},
                                           GradeCase{6, "D\r\n"}, GradeCase{9, "D\r\n"},
                                           GradeCase{10, "C\r\n"}, GradeCase{14, "C\r\n"},
                                           GradeCase{15, "B\r\n"}, GradeCase{20, "B\r\n"},
                                           GradeCase{21, "A\r\n"}, GradeCase{27, "A\r\n"},
                                           GradeCase{28, "S\r\n"}, GradeCase{35, "S\r\n"},
                                           GradeCase{36, ""}, GradeCase{1000, ""}));

TEST(GrowthLinesTest, SixLinesWithoutCritical) {
  // 暴击 (element 3) has no line even when its value is the odd one out.
  EXPECT_EQ(GrowthLinesText("1,3,6,99,10,15,21"),
            "血量成长:F\r\n攻击成长:E\r\n防御成长:D\r\n命中成长:C\r\n闪避成长:B\r\n速度成长:A\r\n");
}

TEST(GrowthLinesTest, NoGradeJoinsTheNextLabel) {
  EXPECT_EQ(GrowthLinesText("36,1,1,1,1,1,40"),
            "血量成长:攻击成长:F\r\n防御成长:F\r\n命中成长:F\r\n闪避成长:F\r\n速度成长:");
  // GrowthLetters gives the same grades without line breaks, in line order.
  EXPECT_EQ((GrowthLetters("36,1,1,1,1,1,40")),
            (std::array<std::string, 6>{"", "F", "F", "F", "F", ""}));
}

TEST(GrowthLinesTest, MissingValuesReadZero) {
  EXPECT_EQ(GrowthLinesText("30"),
            "血量成长:S\r\n攻击成长:F\r\n防御成长:F\r\n命中成长:F\r\n闪避成长:F\r\n速度成长:F\r\n");
}

}  // namespace
}  // namespace tolvarn
