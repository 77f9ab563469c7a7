// The four sources' reading rules and the order they are asked in, over a
// fake client: a good page, a page without its marker, a year before 2017,
// the first good source ends the search, the Date header when no page gives
// a time.
#include "nettime/time_sources.h"

#include <gtest/gtest.h>

#include "persistence/gbk.h"

namespace tolvarn {
namespace {

// The time the good pages give. As a Date header it is 00:05:09 GMT, eight hours earlier.
constexpr DateTime kTime{2026, 12, 31, 8, 5, 9};

// One page and what it should read as. source counts from 0 while the names count from 1, so the
// S1 cases have source 0; an empty expected means the page gives no time.
struct PageCase {
  const char* name;
  int source;
  std::string page;
  std::optional<DateTime> expected;
};

class ReadTimePageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(ReadTimePageTest, ReadsThePageByItsSourcesRule) {
  const PageCase& c = GetParam();
  const std::optional<DateTime> t = ReadTimePage(c.source, c.page);
  EXPECT_EQ(t, c.expected);
  // What a source gives is stored as the sign-in date: it must read back.
  if (t) {
    EXPECT_EQ(ParseDateTime(FormatDateTime(*t)), t) << FormatDateTime(*t);
  }
}

// Source 0 reads the bare text. Source 1 needs the "time" key and a comma after the value. Source
// 2 needs its marker before the time and the closing tags after it, and passes over a weekday in
// between. Source 3 needs its own marker and takes a date alone as midnight. Years 2016 and 10000
// are refused, while 9999 is still read.
INSTANTIATE_TEST_SUITE_P(
    Pages, ReadTimePageTest,
    ::testing::Values(
        PageCase{"S1Good", 0, "2026-12-31 08:05:09", kTime},
        PageCase{"S1GoodWithNewline", 0, "2026-12-31 08:05:09\r\n", kTime},
        PageCase{"S1NoTime", 0, "<html>busy</html>", std::nullopt},
        PageCase{"S1Short", 0, "2026-12-31 08:05", std::nullopt},
        PageCase{"S1ImpossibleDate", 0, "2026-02-30 08:05:09", std::nullopt},
        PageCase{"S1Before2017", 0, "2016-12-31 23:59:59", std::nullopt},
        PageCase{"S1LastSecondOf9999", 0, "9999-12-31 23:59:59",
                 DateTime{9999, 12, 31, 23, 59, 59}},
        PageCase{"S2LastSecondOf9999", 1, R"({"time":"9999-12-31 23:59:59",})",
                 DateTime{9999, 12, 31, 23, 59, 59}},
        PageCase{"S3Year10000", 2, " 当前北京时间：10000年1月1日 00:00:00</strong></span></td>",
                 std::nullopt},
        PageCase{"S2Good", 1, R"({"city":"bj","time":"2026-12-31 08:05:09","x":1})", kTime},
        PageCase{"S2NoMarker", 1, R"({"city":"bj","date":"2026-12-31 08:05:09"})", std::nullopt},
        PageCase{"S2NoComma", 1, R"({"time":"2026-12-31 08:05:09"})", std::nullopt},
        PageCase{"S2Before2017", 1, R"({"time":"2010-01-01 00:00:00",})", std::nullopt},
        PageCase{"S3Good", 2,
                 "<td><span><strong> 当前北京时间：2026年12月31日 星期四 08:05:09"
                 "</strong></span></td>",
                 kTime},
        PageCase{"S3NoMarker", 2, "<td><span><strong>2026年12月31日 08:05:09</strong></span></td>",
                 std::nullopt},
        PageCase{"S3NoEnd", 2, " 当前北京时间：2026年12月31日 08:05:09</td>", std::nullopt},
        PageCase{"S3Before2017", 2, " 当前北京时间：2001年1月1日 8:05:09</strong></span></td>",
                 std::nullopt},
        PageCase{"S4Good", 3, "<p>北京现在时间：2026年12月31日8时5分9秒。查看更多</p>", kTime},
        PageCase{"S4NoMarker", 3, "<p>现在时间：2026年12月31日8时5分9秒。查看</p>", std::nullopt},
        PageCase{"S4Before2017", 3, "北京现在时间：1999年12月31日。查", std::nullopt},
        PageCase{"S4DateOnly", 3, "北京现在时间：2026年12月31日。查",
                 DateTime{2026, 12, 31, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadTimePage, ReadsAGbkPage) {
  // The literal is UTF-8, so it is converted first. S4Good passes the same kind of sentence as
  // UTF-8, which means ReadTimePage has to find the marker in either encoding.
  std::optional<std::string> gbk = Utf8ToGbk("北京现在时间：2026年12月31日8时5分9秒。查");
  ASSERT_TRUE(gbk);
  EXPECT_EQ(ReadTimePage(3, *gbk), kTime);
}

// header is the value alone, without the "Date:" name in front of it.
struct HeaderCase {
  const char* name;
  const char* header;
  std::optional<DateTime> expected;  // in Beijing time
};

class ReadDateHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// Beijing is eight hours ahead of GMT, and the sum may carry into the next day, month and year:
// 17:30 on 31 December 2026 becomes 25:30, which is 01:30 on 1 January 2027.
TEST_P(ReadDateHeaderTest, ConvertsToBeijingTime) {
  const HeaderCase& c = GetParam();
  const std::optional<DateTime> t = ReadDateHeader(c.header);
  EXPECT_EQ(t, c.expected);
  if (t) {
    EXPECT_EQ(ParseDateTime(FormatDateTime(*t)), t) << FormatDateTime(*t);
  }
}

// In LeapDay, 20:00 + 8 is 04:00 on the next day, and 2032 is a leap year, so that day is 29
// February. The last two cases are one second apart, on either side of the end of year 9999.
INSTANTIATE_TEST_SUITE_P(
    Headers, ReadDateHeaderTest,
    ::testing::Values(
        HeaderCase{"Morning", "Thu, 31 Dec 2026 00:05:09 GMT", kTime},
        // Late in the evening of 31 December in London is already the new year in Beijing.
        HeaderCase{"NewYearInBeijing", "Thu, 31 Dec 2026 17:30:00 GMT",
                   DateTime{2027, 1, 1, 1, 30, 0}},
        // 16:00 GMT is midnight in Beijing: hour 0 of the next day, never hour 24.
        HeaderCase{"SixteenIsMidnightOfTheNextYear", "Tue, 31 Dec 2024 16:00:00 GMT",
                   DateTime{2025, 1, 1, 0, 0, 0}},
        HeaderCase{"LeapDay", "Sat, 28 Feb 2032 20:00:00 GMT", DateTime{2032, 2, 29, 4, 0, 0}},
        HeaderCase{"Empty", "", std::nullopt}, HeaderCase{"Words", "yesterday", std::nullopt},
        HeaderCase{"UnknownMonth", "Thu, 31 Foo 2026 00:05:09 GMT", std::nullopt},
        HeaderCase{"Before2017", "Fri, 01 Jan 2016 00:05:09 GMT", std::nullopt},
        HeaderCase{"LastBeijingSecondOf9999", "Fri, 31 Dec 9999 15:59:59 GMT",
                   DateTime{9999, 12, 31, 23, 59, 59}},
        // Already the year 10000 in Beijing: a date the game could not write back.
        HeaderCase{"Year10000InBeijing", "Fri, 31 Dec 9999 16:00:00 GMT", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeSourceAddress, AppendsThePathToTheBase) {
  EXPECT_EQ(TimeSourceAddress("http://a.example", 0), "http://a.example/cgi-bin/cgi_svrtime");
  // The slash that ends the base and the one that starts the path become one.
  EXPECT_EQ(TimeSourceAddress("https://b.example:8443/", 2),
            "https://b.example:8443/worldclock/custom.asp?continent=asia&sort=1");
  EXPECT_EQ(TimeSourceAddress("http://c.example", 3), "http://c.example/");
  // An empty base or one that is not a web address gives an empty address, not a bare path.
  EXPECT_EQ(TimeSourceAddress("", 0), "");
  EXPECT_EQ(TimeSourceAddress("file:///etc", 0), "");
}

// Tests set up pages by address in http_, run NetworkTime, and then read http_.asked to see which
// sources were tried and in what order.
class NetworkTimeTest : public ::testing::Test {
 protected:
  // Reads bases_ at the time of the call, so a test that changes bases_ must do that before it
  // asks for an address.
  std::string Address(int i) const { return TimeSourceAddress(bases_[i], i); }
  FakeHttpGet http_;
  TimeSourceBases bases_{"http://one", "http://two", "http://three", "http://four"};
};

TEST_F(NetworkTimeTest, FirstGoodSourceEndsTheSearch) {
  http_.Answer(Address(0), "2026-12-31 08:05:09");
  http_.Answer(Address(1), R"({"time":"2027-01-01 00:00:00",})");
  // The second source would have given 2027, so both the time and the list of addresses show that
  // the search ended at the first.
  EXPECT_EQ(NetworkTime(http_, bases_), kTime);
  EXPECT_EQ(http_.asked, std::vector<std::string>{Address(0)});
}

TEST_F(NetworkTimeTest, PageWithoutItsMarkerLeadsToTheNextSource) {
  http_.Answer(Address(0), "<html>服务器维护</html>");
  http_.Answer(Address(1), R"({"date":"2026-12-31 08:05:09",})");
  // The date here is written with dashes instead of 年月日, and source 2's rule must read that form
  // too.
  http_.Answer(Address(2), "<strong> 当前北京时间：2026-12-31 08:05:09</strong></span></td>");
  EXPECT_EQ(NetworkTime(http_, bases_), kTime);
  EXPECT_EQ(http_.asked.size(), 3u);
}

TEST_F(NetworkTimeTest, YearBefore2017LeadsToTheNextSource) {
  // The page is well formed, but the year 2000 is refused, so the search goes on as if the page
  // had no time.
  http_.Answer(Address(0), "2000-01-01 00:00:00");
  http_.Answer(Address(1), R"({"time":"2026-12-31 08:05:09",})");
  EXPECT_EQ(NetworkTime(http_, bases_), kTime);
  EXPECT_EQ(http_.asked, (std::vector<std::string>{Address(0), Address(1)}));
}

TEST_F(NetworkTimeTest, EmptyBaseSkipsItsSource) {
  bases_ = {"", "", "", "http://four"};
  http_.Answer(Address(3), "北京现在时间：2026年12月31日8时5分9秒。查");
  EXPECT_EQ(NetworkTime(http_, bases_), kTime);
  // The skipped sources must not be asked at all, so the one address in the list is the fourth.
  EXPECT_EQ(http_.asked, std::vector<std::string>{Address(3)});
}

TEST_F(NetworkTimeTest, ErrorPageIsNotReadForATime) {
  // Set directly, so that the answer can carry status 404. The body holds a good time, so the
  // status alone is what rules it out.
  http_.answers[Address(0)] = HttpAnswer{404, "2026-12-31 08:05:09", ""};
  EXPECT_FALSE(NetworkTime(http_, bases_));
}

TEST_F(NetworkTimeTest, DateHeaderOfTheFirstSourceThatAnsweredStandsIn) {
  // Source 1 is down; 2 and 4 answer without a time; 2's Date is read.
  http_.Answer(Address(1), "moved", "Thu, 31 Dec 2026 00:05:09 GMT");
  // This header would give 08:00 on 1 January 2027. Getting kTime instead shows that the earlier
  // answer's header wins, and the count of four shows that the remaining pages were tried first.
  http_.Answer(Address(3), "<html></html>", "Fri, 01 Jan 2027 00:00:00 GMT");
  EXPECT_EQ(NetworkTime(http_, bases_), kTime);
  EXPECT_EQ(http_.asked.size(), 4u);
}

TEST_F(NetworkTimeTest, FirstAnswerWithoutADateHeaderMeansNoTime) {
  http_.Answer(Address(0), "busy");
  // This header is usable but comes from the second answer. Only the first source that answered is
  // looked at for a date, so the result is no time.
  http_.Answer(Address(1), "busy", "Thu, 31 Dec 2026 00:05:09 GMT");
  EXPECT_FALSE(NetworkTime(http_, bases_));
}

TEST_F(NetworkTimeTest, ADateHeaderPast9999IsNoTime) {
  // 23:00 GMT plus eight hours is 07:00 on 1 January 10000, past the last year that is accepted.
  http_.Answer(Address(0), "busy", "Fri, 31 Dec 9999 23:00:00 GMT");
  EXPECT_FALSE(NetworkTime(http_, bases_));
}

TEST_F(NetworkTimeTest, NoAnswerAtAllMeansNoTime) {
  EXPECT_FALSE(NetworkTime(http_, bases_));
  // Four addresses asked: each source is tried once, with no second round.
  EXPECT_EQ(http_.asked.size(), 4u);
}

TEST_F(NetworkTimeTest, AbortStopsBeforeTheNextSource) {
  http_.Abort();
  EXPECT_FALSE(NetworkTime(http_, bases_));
  // One address is still asked although the abort came first: NetworkTime stops after that failed
  // fetch instead of going on to the second source.
  EXPECT_EQ(http_.asked.size(), 1u);
}

}  // namespace
}  // namespace tolvarn
