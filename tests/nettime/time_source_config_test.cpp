// The lines of tolvarn.ini that name the time sources and the sign-in pages.
#include <gtest/gtest.h>

#include "persistence/program_config.h"

namespace tolvarn {
namespace {

// Without time_source lines each of the four slots keeps its default, while the sign-in pages have
// no default.
TEST(TimeSourceConfig, DefaultsWithoutLines) {
  ProgramConfig config = ParseProgramConfig("save_key=k\n");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(config.time_sources[i], kDefaultTimeSources[i]);
  EXPECT_TRUE(config.sign_in_pages.empty());
}

TEST(TimeSourceConfig, LinesReplaceAndEmptyValuesSkip) {
  // Line N fills slot N - 1, so time_source5 has no slot and is dropped. Spaces around the key and
  // the value are trimmed.
  ProgramConfig config = ParseProgramConfig(
      "time_source1=http://127.0.0.1:8080\r\n"
      "time_source2=\r\n"
      "time_source3 = https://time.example \r\n"
      "time_source4=ftp://no.example\r\n"  // not a web address: the default stays
      "time_source5=http://ignored\r\n");
  EXPECT_EQ(config.time_sources[0], "http://127.0.0.1:8080");
  // An empty value clears the slot, which makes NetworkTime skip that source; a line left out
  // would keep the default.
  EXPECT_EQ(config.time_sources[1], "");
  EXPECT_EQ(config.time_sources[2], "https://time.example");
  EXPECT_EQ(config.time_sources[3], kDefaultTimeSources[3]);
}

TEST(TimeSourceConfig, AtMostThreeSignInPagesOfTheWeb) {
  // The file address is dropped before the limit is counted, so a, b and c fill the three places
  // and d is left out.
  ProgramConfig config = ParseProgramConfig(
      "sign_in_pages= http://a.example , file:///etc/passwd,https://b.example,"
      "http://c.example,http://d.example\n");
  EXPECT_EQ(config.sign_in_pages, (std::vector<std::string>{"http://a.example", "https://b.example",
                                                            "http://c.example"}));
  EXPECT_TRUE(ParseProgramConfig("sign_in_pages=\n").sign_in_pages.empty());
}

}  // namespace
}  // namespace tolvarn
