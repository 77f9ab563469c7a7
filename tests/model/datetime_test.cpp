#include "model/datetime.h"

#include <gtest/gtest.h>

namespace tolvarn {
namespace {

TEST(DateTimeTest, WritesWithoutPaddingAndReadsBothForms) {
  DateTime t{2026, 12, 31, 8, 5, 0};
  EXPECT_EQ(FormatDateTime(t), "2026年12月31日8时5分0秒");
  EXPECT_EQ(ParseDateTime("2026年12月31日8时5分0秒"), t);
  EXPECT_EQ(ParseDateTime("2026-12-31 08:05:00"), t);
  EXPECT_EQ(ParseDateTime("2026-12-31")->day, 31);
}

TEST(DateTimeTest, UnreadableReadsAsTheEarliestDay1) {
  for (const char* bad : {"", "garbage", "2026年2月30日", "2026-13-01 00:00:00", "2026年1月"})
    EXPECT_EQ(ReadDateOrEarliest(bad).day, 1) << bad;
  EXPECT_FALSE(ParseDateTime("2026年2月30日").has_value());
}

}  // namespace
}  // namespace tolvarn
