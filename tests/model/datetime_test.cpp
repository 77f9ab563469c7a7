/*
 * Checks the conversion between date text and the six-field DateTime, its ordering, and which
 * times count as network times. Two text forms are read, but only the 年月日 form is written. The
 * range test ties these together: an accepted time must come back unchanged after formatting and
 * parsing.
 */
#include "model/datetime.h"

#include <gtest/gtest.h>

namespace tolvarn {
namespace {

TEST(DateTimeTest, WritesWithoutPaddingAndReadsBothForms) {
  DateTime t{2026, 12, 31, 8, 5, 0};
  EXPECT_EQ(FormatDateTime(t), "2026年12月31日8时5分0秒");
  EXPECT_EQ(ParseDateTime("2026年12月31日8时5分0秒"), t);
  EXPECT_EQ(ParseDateTime("2026-12-31 08:05:00"), t);
  // The dashed form may leave out the time of day.
  EXPECT_EQ(ParseDateTime("2026-12-31")->day, 31);
}

TEST(DateTimeTest, UnreadableReadsAsTheEarliestDay1) {
  // The inputs fail for different reasons: no text, no date in it, a day its month lacks, month
  // 13, and no day given.
  for (const char* bad : {"", "garbage", "2026年2月30日", "2026-13-01 00:00:00", "2026年1月"})
    EXPECT_EQ(ReadDateOrEarliest(bad).day, 1) << bad;
  EXPECT_FALSE(ParseDateTime("2026年2月30日").has_value());
}

TEST(DateTimeTest, EarlierTimesCompareLess) {
  // In each pair the later time has the smaller value in a lower field, so the higher field must
  // decide: hour 23 on the 4th still comes before hour 0 on the 5th.
  EXPECT_LT((DateTime{2026, 12, 4, 23, 0, 0}), (DateTime{2026, 12, 5, 0, 0, 0}));
  EXPECT_LT((DateTime{2026, 12, 31, 0, 0, 0}), (DateTime{2027, 1, 1, 0, 0, 0}));
  EXPECT_GT((DateTime{2026, 2, 1, 0, 0, 0}), (DateTime{2026, 1, 31, 23, 59, 59}));
}

struct NetworkYearCase {
  const char* name;
  DateTime t;
  bool network_time;
};

class NetworkTimeRangeTest : public ::testing::TestWithParam<NetworkYearCase> {};

// A time the network may give is one the game writes and reads back unchanged.
TEST_P(NetworkTimeRangeTest, OnlyTimesThatReadBack) {
  const NetworkYearCase& c = GetParam();
  EXPECT_EQ(IsNetworkTime(c.t), c.network_time);
  if (c.network_time) {
    EXPECT_EQ(ParseDateTime(FormatDateTime(c.t)), c.t);
  }
}

// The range is pinned on both sides of its ends, 2017 and 9999. February 30, hour 24 and month 13
// fall in an accepted year, so the year alone does not decide.
INSTANTIATE_TEST_SUITE_P(
    Years, NetworkTimeRangeTest,
    ::testing::Values(NetworkYearCase{"LastSecondOf2016", {2016, 12, 31, 23, 59, 59}, false},
                      NetworkYearCase{"FirstSecondOf2017", {2017, 1, 1, 0, 0, 0}, true},
                      NetworkYearCase{"Today", {2027, 1, 2, 16, 9, 30}, true},
                      NetworkYearCase{"LastSecondOf9999", {9999, 12, 31, 23, 59, 59}, true},
                      NetworkYearCase{"Year10000", {10000, 1, 1, 0, 0, 0}, false},
                      NetworkYearCase{"Zero", {}, false},
                      NetworkYearCase{"February30", {2026, 2, 30, 0, 0, 0}, false},
                      NetworkYearCase{"Hour24", {2026, 1, 1, 24, 0, 0}, false},
                      NetworkYearCase{"Month13", {2026, 13, 1, 0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvarn
