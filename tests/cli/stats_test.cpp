// tolvarn-cli stats: the figures as lines and as CSV, a row of every kind.
#include <gtest/gtest.h>

#include "cli/cmd_stats.h"

namespace tolvarn::cli {
namespace {

// The fields of a CSV row, quotes undone.
std::vector<std::string> CsvFields(const std::string& row) {
  // Starts with one field, so a row with n separating commas gives n + 1 fields, empty ones at the
  // end included.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    // Has to come before the plain quote test, which would take the first of a doubled pair for
    // the closing quote. In "阿,""强""" the last three quotes are one literal quote and then the
    // closing one.
    if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

LifetimeStats Sample() {
  LifetimeStats s;
  BattleRecord won;
  won.location = 23;
  won.result = HistoryResult::kWon;
  won.when = "2027-01-02 17:00:00";
  won.drop = "taken";
  won.drop_name = "戒指";
  won.experience = 9;
  won.rewarded_rows = {6};
  won.members = {MemberRecord{6, "阿,\"强\"", 50, 7, 3, 2, false}};
  s.Add(won);
  // The copy keeps members and rewarded_rows, so the member's figures double: dealt 50 + 50 = 100,
  // and experience 9 + 9 = 18 although this battle was fled.
  BattleRecord fled = won;
  fled.result = HistoryResult::kFled;
  fled.location = 30;
  fled.drop = "none";
  s.Add(fled);
  s.AddDiamonds("签到", 10);
  // A negative amount counts as spent and is printed without its sign, as 4.
  s.AddDiamonds("强化", -4);
  return s;
}

TEST(StatsOutput, PlainLinesNameEveryFigure) {
  const std::vector<std::string> lines = StatsLines(Sample());
  const std::vector<std::string> want = {
      "battles: fought=2 won=1 lost=0 fled=1 length_ms=0",
      "best_drop: 戒指 location=23 when=2027-01-02 17:00:00",
      "location 23: fought=1 won=1 lost=0 fled=0",
      "location 30: fought=1 won=0 lost=0 fled=1",
      "member 阿,\"强\": battles=2 won=1 dealt=100 taken=14 healed=6 kills=4 falls=0 "
      "experience=18 level_ups=0",
      "diamonds gained 签到: 10",
      "diamonds spent 强化: 4",
  };
  EXPECT_EQ(lines, want);
}

// Row 0 is the header and seven figures follow, so row 2 is the best drop, row 5 the member and
// row 7 the diamonds spent.
TEST(StatsOutput, EveryCsvRowHasTheHeadersFields) {
  const std::vector<std::string> rows = StatsCsvLines(Sample());
  ASSERT_EQ(rows.size(), 8u);
  const std::vector<std::string> header = CsvFields(rows[0]);
  ASSERT_EQ(header.size(), 17u);
  for (const std::string& row : rows) EXPECT_EQ(CsvFields(row).size(), header.size()) << row;
  EXPECT_EQ(CsvFields(rows[2])[1], "戒指");
  EXPECT_EQ(CsvFields(rows[2])[16], "2027-01-02 17:00:00");
  EXPECT_EQ(CsvFields(rows[5])[1], "阿,\"强\"");
  EXPECT_EQ(CsvFields(rows[5])[7], "100");
  EXPECT_EQ(CsvFields(rows[7])[14], "4");
}

}  // namespace
}  // namespace tolvarn::cli
