// The battle history's files: every field comes back as written, the history
// keeps its last 500 battles, and a damaged file or line costs only itself,
// is told, and is kept aside.
#include "persistence/battle_history_file.h"

#include <gtest/gtest.h>

#include "persistence/files.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

// Checks that battle records and running statistics survive the trip through their two files.
// SampleRecord builds a record from n, with values chosen to strain the format, and the tests add
// such records to a BattleHistory, write it into a temporary folder and compare what is read back.
// The damage cases rewrite the history file's text between the write and two reads: a read-only
// one, then an ordinary one that keeps the bad bytes aside. The statistics file is a separate
// source of figures, so these tests also check what happens when one file outlives the other.
BattleRecord SampleRecord(int n) {
  BattleRecord r;
  r.when = "2027-01-02 17:0" + std::to_string(n % 10) + ":00";
  r.source = n % 2 ? "window" : "cli";
  r.location = 1 + n % 50;
  r.result = static_cast<HistoryResult>(n % 5);
  r.length_ms = 12000 + n;
  r.sweeps = 40 + n;
  r.actions = 9 + n;
  r.experience = 7;
  r.rewarded_rows = {6, 7};
  r.levelled_rows = {7};
  r.story_advanced = n % 3 == 0;
  r.drop = "taken";
  r.drop_name = "武器";
  // Names and cells with every character the format escapes.
  r.members = {MemberRecord{6, "阿\t尔|弗^雷\\德\n", 120, 30, 5, 2, false},
               MemberRecord{7, "", 0, 99, 0, 0, true}};
  // Above 2147483647, so a reader that went through a signed 32-bit number would lose it.
  // start_ticks below is likewise just 295 short of the 32-bit maximum.
  r.rng_state = 4000000000u + static_cast<uint32_t>(n);
  r.rng_counter = 12345;
  r.start_ticks = 4294967000u;
  r.tick_delay = 1;
  r.drop_chance = 5;
  r.auto_pickup = true;
  r.items_before_drop = 29;
  r.effects_at_start = true;
  r.effect_switches = {3, 17};
  // The rows must have their full width before cells 0 and 14 are set by index below.
  for (auto& row : r.units) row.assign(kRecordedColumns, "");
  r.units[6][0] = "阿|尔";
  r.units[6][14] = "武器,,,,6,,4,,,30,50,,,,,20。。40,,";
  r.units[10][0] = "史莱姆^";
  // The top bit is set, which needs an unsigned 64-bit reader; log_hash, a bare 1, tries the other
  // end with its leading zeros.
  r.content_hash = 0xfedcba9876543210ull;
  r.log_hash = 0x1ull;
  r.log_lines = 42;
  return r;
}

TEST(BattleHistoryFileTest, ARecordComesBackFieldForField) {
  // Ten values take n % 5 through its five results, with both sources for each, and n % 3 through
  // both values of story_advanced.
  for (int n = 0; n < 10; ++n) {
    SCOPED_TRACE(n);
    const BattleRecord r = SampleRecord(n);
    const std::string line = FormatBattleRecord(r);
    // A record is one line of the file, so the newline in the first member's name has to be
    // written escaped.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    std::optional<BattleRecord> back = ParseBattleRecord(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
  }
}

TEST(BattleHistoryFileTest, BothFilesComeBackFromTheFolder) {
  TempFolder folder;
  BattleHistory history;
  for (int n = 0; n < 20; ++n) history.Add(SampleRecord(n));
  history.stats.AddDiamonds("签到", 5);
  // A negative amount is counted as spending and stored without its sign, hence the 3 expected
  // under diamonds_spent.
  history.stats.AddDiamonds("强化", -3);
  ASSERT_TRUE(WriteBattleHistoryNow(folder.path(), history));
  HistoryRead read = ReadBattleHistory(folder.path());
  EXPECT_EQ(read.notice, "");
  EXPECT_EQ(read.history.records, history.records);
  EXPECT_EQ(read.history.stats, history.stats);
  EXPECT_EQ(read.history.stats.diamonds_spent.at("强化"), 3);
}

TEST(BattleHistoryFileTest, OnlyTheLast500BattlesAreKeptButAllAreCounted) {
  TempFolder folder;
  BattleHistory history;
  // 537 records go in and the oldest 37 fall out, so the front is n = 37. rng_state is 4000000000
  // + n and so tells which record is which.
  for (int n = 0; n < kBattleHistoryLimit + 37; ++n) history.Add(SampleRecord(n));
  ASSERT_EQ(history.records.size(), static_cast<std::size_t>(kBattleHistoryLimit));
  EXPECT_EQ(history.records.front().rng_state, SampleRecord(37).rng_state);
  EXPECT_EQ(history.stats.Overall().fought, kBattleHistoryLimit + 37);
  ASSERT_TRUE(WriteBattleHistoryNow(folder.path(), history));
  HistoryRead read = ReadBattleHistory(folder.path());
  EXPECT_EQ(read.history.records.size(), static_cast<std::size_t>(kBattleHistoryLimit));
  EXPECT_EQ(read.history.stats.Overall().fought, kBattleHistoryLimit + 37);

  // A file somebody made longer is read to its last 500 as well.
  std::string text = FormatHistoryText(history);
  // Lengthens the file to 510 lines of records behind the history's back; the reader must drop
  // from the front, which leaves n = 1009 last.
  for (int n = 0; n < 10; ++n) text += FormatBattleRecord(SampleRecord(1000 + n)) + "\n";
  folder.Write(kHistoryFile, text);
  read = ReadBattleHistory(folder.path());
  ASSERT_EQ(read.history.records.size(), static_cast<std::size_t>(kBattleHistoryLimit));
  EXPECT_EQ(read.history.records.back().rng_state, SampleRecord(1009).rng_state);
}

// One way to spoil the text of a four-record history file, and how many of the four records must
// still be read.
struct DamageCase {
  const char* name;
  std::string (*damage)(std::string text);
  std::size_t records_left;
  bool whole_file;
};

// The four records are about equally long, and the header before them pulls the half-way point
// back into the second one, so a single whole record is left.
std::string CutInTheMiddle(std::string text) { return text.substr(0, text.size() / 2); }
// 7 is the length of "sweeps=", so the first digit after it is replaced: 40 becomes x0 in one
// record and the other three stay readable.
std::string BadNumber(std::string text) {
  text.replace(text.find("sweeps=") + 7, 1, "x");
  return text;
}
std::string WrongHeader(std::string text) { return "garbage\n" + text; }
// Replacing zero characters inserts: a stray separator right after "units=" upsets the layout of
// that record's rows.
std::string ShortUnits(std::string text) {
  text.replace(text.find("units=") + 6, 0, "^");
  return text;
}
std::string NoBytes(std::string) { return ""; }

class BattleHistoryDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(BattleHistoryDamageTest, IsToldKeptAsideAndCostsOnlyItself) {
  TempFolder folder;
  BattleHistory history;
  for (int n = 0; n < 4; ++n) history.Add(SampleRecord(n));
  ASSERT_TRUE(WriteBattleHistoryNow(folder.path(), history));
  const std::string damaged = GetParam().damage(FormatHistoryText(history));
  folder.Write(kHistoryFile, damaged);

  // The read-only pass comes first because the ordinary read below adds a file to the folder. Here
  // the damage is told, but the folder must still hold just the history and the statistics.
  HistoryRead read = ReadBattleHistory(folder.path(), SaveAccess::kReadOnly);
  EXPECT_EQ(read.history.records.size(), GetParam().records_left);
  EXPECT_NE(read.notice.find("战斗记录.txt"), std::string::npos) << read.notice;
  EXPECT_EQ(folder.Names().size(), 2u) << "read-only: nothing kept aside";
  // The statistics file is whole: its figures stay.
  EXPECT_EQ(read.history.stats.Overall().fought, 4);

  read = ReadBattleHistory(folder.path());
  // An empty file holds nothing to keep.
  EXPECT_EQ(read.notice.find("另存为") != std::string::npos, !damaged.empty()) << read.notice;
  // The history in memory no longer matches the file, and the reader has to say so.
  EXPECT_TRUE(read.history.changed);
  bool kept = false;
  // The copy's name ends in a varying part, so it is found by its prefix, and its bytes must equal
  // the damaged text exactly.
  for (const std::string& name : folder.Names())
    if (name.starts_with("战斗记录.txt.损坏-"))
      kept = ReadWholeFile(folder / name) == std::optional<std::string>(damaged);
  EXPECT_TRUE(kept || damaged.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleHistoryDamageTest,
    ::testing::Values(DamageCase{"cut_in_the_middle", CutInTheMiddle, 1, false},
                      DamageCase{"a_bad_number", BadNumber, 3, false},
                      DamageCase{"a_wrong_header", WrongHeader, 0, true},
                      DamageCase{"too_few_rows", ShortUnits, 3, false},
                      DamageCase{"empty", NoBytes, 0, true}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(BattleHistoryFileTest, MissingFilesAreAnEmptyHistoryAndFiguresComeFromTheHistory) {
  TempFolder folder;
  HistoryRead read = ReadBattleHistory(folder.path());
  EXPECT_TRUE(read.history.records.empty());
  EXPECT_EQ(read.notice, "");

  BattleHistory history;
  for (int n = 0; n < 3; ++n) history.Add(SampleRecord(n));
  ASSERT_TRUE(WriteBattleHistoryNow(folder.path(), history));
  // Without the statistics file the figures are counted anew from the records. They can match in
  // full here because the three records are all still kept and no diamonds were added, which
  // records would not show.
  std::filesystem::remove(folder / kStatsFile);
  read = ReadBattleHistory(folder.path());
  EXPECT_EQ(read.notice, "");
  EXPECT_EQ(read.history.stats, history.stats);
}

}  // namespace
}  // namespace tolvarn
