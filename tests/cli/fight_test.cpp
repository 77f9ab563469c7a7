/*
 * Drives the fight command from argument list to printed text and exit code, and checks what it
 * leaves on disk. The fixture builds a throwaway game folder with small encrypted data files. A
 * test writes a save into it, runs the command in-process through RunCli, and reads the captured
 * output back with two regular expressions. The folder is the state shared between steps, so a
 * save has to be written before a run, and a run with --save changes what the next run starts
 * from. Further tests call the line formatters and the seeded clock directly, and one fights on
 * the built program data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>

#include "battle/battle_record.h"
#include "cli/cli.h"
#include "cli/cmd_fight.h"
#include "cli/program_folder.h"
#include "content_fixture.h"
#include "model/game.h"
#include "model/text.h"
#include "persistence/battle_history_file.h"
#include "persistence/cipher.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"
#include "recruit_folder.h"

namespace tolvarn::cli {
namespace {

namespace fs = std::filesystem;

// A sturdy warrior against slimes: one recruit should win location 1.
constexpr char kClasses[] =
    "战士,120,20,8,5,95,5,60,,,,,,\r\n"
    "史莱姆,30,6,1,0,70,0,40,,,,,,\r\n"
    "哥布林,40,8,2,0,70,0,45,,,,,,\r\n"
    "果蝇,25,7,0,0,75,5,55,,,,,,";
// A single row is enough, as these tests need no more than a skill table that loads.
constexpr char kSkills[] = "无,0,0,单体,物理,0,0,,";

// What one in-process run leaves behind: the exit code plus both streams, so a failed assertion
// can print the error text beside the code.
struct RunOutput {
  int code;
  std::string out, err;
};

// The leading :: matters: inside tolvarn::cli a bare testing:: would find tolvarn::testing from
// the fixture headers instead of GoogleTest.
class FightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random number in the folder name keeps test processes that run at the same time out of
    // each other's files.
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tolvarn-fight-" + std::to_string(rd()));
    // The folder has to exist before the data files are written into it.
    fs::create_directories(folder_);
    WriteData(kClassDataFile, kClasses);
    WriteData(kSkillDataFile, kSkills);
    tolvarn::testing::WriteShippedContentFile(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Stores text as the game reads it: converted from UTF-8 to GBK, then encrypted with the default
  // key. The conversion result is dereferenced unchecked, so the text must be representable in
  // GBK. A failed ASSERT here leaves only this helper, not the calling test.
  void WriteData(std::string_view name, std::string_view utf8) {
    ASSERT_TRUE(WriteFileAtomic(GamePath(folder_, name),
                                EncryptBytes(*Utf8ToGbk(utf8), kDefaultSaveKeyText)));
  }

  // A save with `members` level-1 warriors in the team.
  void WriteSave(int members, std::string_view version = "13", std::string_view stage = "3") {
    // The game is built in memory and saved over whatever save the folder held, so a test can call
    // this again to start afresh. Version "13" loads, while "14" is refused as too new. The stage
    // goes in as text under kInfoTutorial.
    Game game;
    game.folder = folder_;
    for (int r = 0; r < members; ++r) {
      SetCell(game.battlefield, r, "名称", "佣兵" + Str(r));
      SetCell(game.battlefield, r, "等级", "1");
      SetCell(game.battlefield, r, "职业", "战士");
      SetCell(game.battlefield, r, "性别", "男");
      SetCell(game.battlefield, r, "能力值", "1,1,1,1,1,1,1");
      SetCell(game.battlefield, r, "技能等级", std::string(kFreshSkillLevels));
      SetCell(game.battlefield, r, "经验", "0");
    }
    SetInfo(game.info, kInfoVersion, std::string(version));
    SetInfo(game.info, kInfoTutorial, std::string(stage));
    // An arbitrary non-zero marker: a test that saves checks that it is still 7 afterwards.
    SetInfo(game.info, kInfoAutoBattles, "7");
    ASSERT_TRUE(SaveGameNow(game, 1));
  }

  // Runs the command on the fixture's folder with the extra arguments appended. Nothing is
  // asserted here, because some tests expect a failing exit code.
  RunOutput Fight(std::vector<std::string> extra) {
    Args args = {"fight", "--dir", Utf8OfPath(folder_)};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
  }

  // A missing save reads as an empty string, so comparisons need no separate check for the file.
  std::string SaveBytes() { return ReadWholeFile(GamePath(folder_, kSaveFile)).value_or(""); }

  fs::path folder_;
};

// Used with regex_match, so a line must fit from end to end. The groups are 1 number, 2 result, 3
// enemies, 4 experience, 5 levels, 6 drop, 7 sweeps and 8 actions. The \S+ fields hold no spaces,
// which is what lets a space separate them.
const std::regex kBattleLine(
    R"(battle (\d+): (won|lost|stalled) enemies=(\S+) exp=(\d+) levels=(\S+) drop=(\S+) )"
    R"(sweeps=(\d+) actions=(\d+))");
// Groups 1 to 5 are location, battles, wins, losses and stalled; the two means carry exactly one
// decimal. The location may have a minus sign, the counts may not.
const std::regex kSummaryLine(
    R"(summary: location=(-?\d+) battles=(\d+) wins=(\d+) losses=(\d+) stalled=(\d+) )"
    R"(mean_sweeps=(\d+\.\d) mean_actions=(\d+\.\d))");

TEST_F(FightTest, PrintsOneLinePerBattleAndASummary) {
  WriteSave(1);
  RunOutput run = Fight({"--location", "1", "--battles", "12", "--seed", "5"});
  ASSERT_EQ(run.code, 0) << run.err;
  // The command ends its lines with a bare newline, so they are turned into CRLF before
  // SplitLines. Twelve battles and the summary must give exactly 13 pieces, with no empty one
  // after the last newline.
  std::vector<std::string> lines = SplitLines(ReplaceAll(run.out, "\n", "\r\n"));
  ASSERT_EQ(lines.size(), 13u) << run.out;
  int wins = 0;
  for (int i = 0; i < 12; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, kBattleLine)) << lines[i];
    EXPECT_EQ(m[1], Str(i + 1));
    EXPECT_TRUE(std::regex_match(m[3].str(), std::regex("史莱姆/[1-4]"))) << "one slime at 1";
    if (m[2] == "won") {
      ++wins;
      EXPECT_GE(ToInt(m[4].str()), 1);
    } else {
      EXPECT_EQ(m[4], "0");
    }
    EXPECT_EQ(m[6], "-") << "no pickup, no drop";
    EXPECT_GT(ToInt(m[8].str()), 0);
  }
  std::smatch s;
  ASSERT_TRUE(std::regex_match(lines[12], s, kSummaryLine)) << lines[12];
  EXPECT_EQ(s[1], "1");
  EXPECT_EQ(s[2], "12");
  EXPECT_EQ(s[3], Str(wins));
  // Losses and stalled battles are summed, because the loop above counts only wins and either may
  // make up the rest.
  EXPECT_EQ(ToInt(s[4].str()) + ToInt(s[5].str()), 12 - wins);
  EXPECT_GT(wins, 6) << "a warrior beats a slime most of the time";
}

// --times adds a line after each battle and one after the summary; the other lines stay as
// they are. A battle's game time is 120 ms a sweep and 2100 ms a hit (no effects shown).
TEST_F(FightTest, TimesGiveEachBattlesGameTimeAndLeaveTheOtherLines) {
  WriteSave(3);
  RunOutput plain = Fight({"--location", "2", "--battles", "6", "--seed", "9"});
  RunOutput timed = Fight({"--location", "2", "--battles", "6", "--seed", "9", "--times"});
  ASSERT_EQ(timed.code, 0) << timed.err;
  std::vector<std::string> lines = SplitLines(ReplaceAll(timed.out, "\n", "\r\n"));
  // Six battles give two lines apiece, then come the summary and the times line: 6 * 2 + 2 = 14.
  // Battle i is at index 2i and its time at 2i + 1, which leaves the summary at 12 and the times
  // line at 13.
  ASSERT_EQ(lines.size(), 14u) << timed.out;
  std::string without_times;
  int64_t total = 0;
  const std::regex time_line(R"(time (\d+): pauses_ms=(\d+))");
  for (int i = 0; i < 6; ++i) {
    std::smatch b, t;
    ASSERT_TRUE(std::regex_match(lines[2 * i], b, kBattleLine)) << lines[2 * i];
    ASSERT_TRUE(std::regex_match(lines[2 * i + 1], t, time_line)) << lines[2 * i + 1];
    EXPECT_EQ(t[1], Str(i + 1));
    const int64_t ms = ToInt(t[2].str()), sweeps = ToInt(b[7].str()), actions = ToInt(b[8].str());
    // Taking off the sweeps' share must leave a whole number of hits. With 10 sweeps and 3 hits
    // the line would say 7500: 7500 - 1200 = 6300, which is 3 * 2100 with no remainder.
    const int64_t hit_ms = ms - 120 * sweeps;
    EXPECT_EQ(hit_ms % 2100, 0) << lines[2 * i];
    // The bound is one-sided, since one action may strike more than once.
    EXPECT_GE(hit_ms / 2100, actions) << "every action strikes at least once here";
    total += ms;
    without_times += lines[2 * i] + "\n";
  }
  without_times += lines[12] + "\n";
  // Dropping the time lines must give back the plain run byte for byte, so asking for times may
  // not alter a battle or use up random numbers.
  EXPECT_EQ(without_times, plain.out);
  // The mean is in seconds with one decimal: a total of 45000 ms over 6 battles is 45.0 / 6,
  // printed as 7.5. The total is the sum of the six time lines read above.
  EXPECT_EQ(
      lines[13], "times: location=2 battles=6 pauses_ms=" + Str(total) + " mean_pauses_s=" + [&] {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(total) / 1000.0 / 6.0);
        return std::string(text);
      }());
}

// No run here passes --save, so all three start from the same save and only the seed can make
// their output differ.
TEST_F(FightTest, TheSeedMakesTheRunRepeatable) {
  WriteSave(3);
  RunOutput a = Fight({"--location", "2", "--battles", "15", "--seed", "42"});
  RunOutput b = Fight({"--location", "2", "--battles", "15", "--seed", "42"});
  RunOutput c = Fight({"--location", "2", "--battles", "15", "--seed", "43"});
  ASSERT_EQ(a.code, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, c.out);
}

TEST_F(FightTest, SaveWritesTheResultButNotTheBattleCounter) {
  WriteSave(2);
  const std::string untouched = SaveBytes();
  RunOutput dry = Fight({"--location", "1", "--battles", "5", "--seed", "9"});
  ASSERT_EQ(dry.code, 0) << dry.err;
  EXPECT_EQ(SaveBytes(), untouched) << "without --save nothing is written";

  RunOutput run = Fight({"--location", "1", "--battles", "30", "--seed", "9", "--save"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("saved: Tolvarn.edb"), std::string::npos);

  // The last battle line's levels are what the save now holds.
  std::vector<std::string> lines = SplitLines(ReplaceAll(run.out, "\n", "\r\n"));
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[29], m, kBattleLine)) << lines[29];
  // Any plus sign in the levels field is stripped so that it compares with the bare cells: "4+,3"
  // would become "4,3".
  std::string printed = ReplaceAll(m[5].str(), "+", "");

  Game game;
  game.folder = folder_;
  // The file is read back through the loading code instead of reusing anything from the run, so
  // this checks what reached the disk.
  PendingSave pending = ReadPendingSave(folder_, kDefaultSaveKeyText);
  ASSERT_FALSE(LoadGame(game, pending.text).too_new);
  EXPECT_EQ(Cell(game.battlefield, 0, "等级") + "," + Cell(game.battlefield, 1, "等级"), printed);
  EXPECT_GT(IntCell(game.battlefield, 0, "等级"), 1) << "thirty slimes give levels";
  // Still the 7 from WriteSave, although thirty battles were fought and saved.
  EXPECT_EQ(InfoText(game.info, kInfoAutoBattles), "7");
  EXPECT_EQ(InfoInt(game.info, kInfoStory), 1);
}

TEST_F(FightTest, SaveRecordsEveryBattleInTheHistoryAndStatsCountsThem) {
  WriteSave(2);
  // The run without --save goes first and leaves the save untouched, so the second run meets the
  // same team with the same seed.
  RunOutput dry = Fight({"--location", "2", "--battles", "6", "--seed", "11"});
  RunOutput run = Fight({"--location", "2", "--battles", "6", "--seed", "11", "--save"});
  ASSERT_EQ(run.code, 0) << run.err;
  // Recording changes no battle: the same lines, and the save's line after them.
  EXPECT_EQ(run.out, dry.out + "saved: Tolvarn.edb\n");

  Game game;
  std::ostringstream err;
  ASSERT_TRUE(LoadProgramFolder(game, folder_, err, SaveAccess::kReadOnly)) << err.str();
  EXPECT_EQ(err.str(), "");
  ASSERT_EQ(game.history.records.size(), 6u);
  int wins = 0;
  for (const BattleRecord& record : game.history.records) {
    EXPECT_EQ(record.source, "cli");
    EXPECT_EQ(record.location, 2);
    if (record.result == HistoryResult::kWon) ++wins;
    // Each one fought again gives its log back.
    const LogDigest digest = DigestOf(ReplayLog(game, record));
    // The digest's value and its line count are both compared with the record, so a replay must
    // agree in content and in length.
    EXPECT_EQ(digest.value(), record.log_hash);
    EXPECT_EQ(digest.lines(), record.log_lines);
  }

  // Wins are counted again from the printed lines, which ties the recorded history to what the
  // user saw.
  int won_lines = 0;
  for (std::size_t at = run.out.find(": won"); at != std::string::npos;
       at = run.out.find(": won", at + 1))
    ++won_lines;
  EXPECT_EQ(won_lines, wins);

  std::ostringstream out, stats_err;
  ASSERT_EQ(RunCli({"stats", "--dir", Utf8OfPath(folder_)}, out, stats_err), 0) << stats_err.str();
  const std::vector<std::string> lines = SplitLines(ReplaceAll(out.str(), "\n", "\r\n"));
  ASSERT_GE(lines.size(), 3u) << out.str();
  // Only the part before " length_ms" is compared. Everything not won is expected under lost, so
  // the counts always add up to 6.
  EXPECT_EQ(lines[0].substr(0, lines[0].find(" length_ms")),
            "battles: fought=6 won=" + Str(wins) + " lost=" + Str(6 - wins) + " fled=0");
  EXPECT_EQ(lines[2],
            "location 2: fought=6 won=" + Str(wins) + " lost=" + Str(6 - wins) + " fled=0");
  std::ostringstream csv, csv_err;
  // Sixteen commas separate 17 fields. A stray comma inside a name would raise the count and fail
  // the row.
  ASSERT_EQ(RunCli({"stats", "--csv", "--dir", Utf8OfPath(folder_)}, csv, csv_err), 0);
  // Every row has the header's 17 fields.
  for (const std::string& row : SplitLines(ReplaceAll(csv.str(), "\n", "\r\n")))
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 16) << row;
  EXPECT_EQ(SplitLines(ReplaceAll(csv.str(), "\n", "\r\n"))[0],
            "kind,name,location,battles,won,lost,fled,dealt,taken,healed,kills,falls,experience,"
            "level_ups,diamonds,length_ms,when");
}

TEST_F(FightTest, PickupTakesTheDropsOfAPrivilegedSave) {
  // 新手/权限 99 raises the drop chance to 100.
  WriteSave(1, "13", "99");
  // The same seed is used with and without --pickup, so the flag is the only difference between
  // the two runs.
  RunOutput without = Fight({"--location", "1", "--battles", "6", "--seed", "3"});
  RunOutput with = Fight({"--location", "1", "--battles", "6", "--seed", "3", "--pickup"});
  ASSERT_EQ(with.code, 0) << with.err;
  ASSERT_EQ(without.code, 0) << without.err;
  EXPECT_EQ(without.out.find("drop=武器"), std::string::npos);
  EXPECT_EQ(without.out.find(" drop=-"), without.out.find(" drop="));
  for (const std::string& line : SplitLines(ReplaceAll(with.out, "\n", "\r\n"))) {
    std::smatch m;
    // The summary does not fit the battle pattern and is passed over here.
    if (!std::regex_match(line, m, kBattleLine)) continue;
    // With the chance at 100, a won battle must name one of the eight equipment kinds, and any
    // other result must show a dash.
    if (m[2] == "won")
      EXPECT_TRUE(
          std::regex_match(m[6].str(), std::regex("武器|衣服|帽子|护腕|鞋子|腰带|戒指|项链")))
          << line;
    else
      EXPECT_EQ(m[6], "-") << line;
  }
}

// Refusals by the game exit with 1 and its own message, unlike bad arguments, which exit with 2.
TEST_F(FightTest, RefusesWhatTheGameRefuses) {
  WriteSave(1, "14");
  RunOutput too_new = Fight({"--location", "1"});
  EXPECT_EQ(too_new.code, 1);
  EXPECT_EQ(too_new.out, "");
  EXPECT_NE(too_new.err.find("游戏端版本过低，读取存档失败。请更新游戏客户端！"),
            std::string::npos);

  // An empty team and location 0 draw the same message, so each is tried with the other condition
  // met.
  WriteSave(0);
  RunOutput no_team = Fight({"--location", "1"});
  EXPECT_EQ(no_team.code, 1);
  EXPECT_NE(no_team.err.find("请在角色界面设定出战队伍或选中左边地图！"), std::string::npos);

  WriteSave(1);
  RunOutput no_location = Fight({"--location", "0"});
  EXPECT_EQ(no_location.code, 1);
  EXPECT_NE(no_location.err.find("请在角色界面设定出战队伍或选中左边地图！"), std::string::npos);

  // Removed last, because the folder cannot be loaded once a data file is gone.
  fs::remove(GamePath(folder_, kSkillDataFile));
  RunOutput no_data = Fight({"--location", "1"});
  EXPECT_EQ(no_data.code, 1);
  EXPECT_NE(no_data.err.find("加载数据大全错误！程序自动关闭"), std::string::npos);
}

// The cases are a missing location, a location that is no number, a negative battle count and a
// fractional seed. A valid save is in place, so the arguments alone are to blame.
TEST_F(FightTest, BadArgumentsPrintTheUsage) {
  WriteSave(1);
  for (const std::vector<std::string>& extra :
       std::vector<std::vector<std::string>>{{},
                                             {"--location", "x"},
                                             {"--location", "1", "--battles", "-2"},
                                             {"--location", "1", "--seed", "1.5"}}) {
    RunOutput run = Fight(extra);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("usage: tolvarn-cli fight"), std::string::npos) << run.err;
  }
}

// The lines of battles that end without a winner keep every field and add why.
TEST(FightLine, ALostBattleSaysWhyWhenNobodyIsLeftOrTimeRunsOut) {
  struct Case {
    BattleResult result;
    BattleEndReason reason;
    const char* tail;
  };
  // A reason is appended only when it is not kNone, so a plain defeat ends at the action count
  // just like a victory.
  for (const Case& c :
       {Case{BattleResult::kVictory, BattleEndReason::kNone, "actions=9"},
        Case{BattleResult::kDefeat, BattleEndReason::kNone, "actions=9"},
        Case{BattleResult::kDefeat, BattleEndReason::kBothFell, "actions=9 reason=both-fell"},
        Case{BattleResult::kDefeat, BattleEndReason::kTimeout, "actions=9 reason=timeout"}}) {
    FightRecord record;
    record.summary.result = c.result;
    record.summary.sweeps = 31;
    record.summary.actions = 9;
    record.reason = c.reason;
    record.enemies = {"史莱姆/2"};
    std::string line = FightLine(3, record);
    EXPECT_EQ(line, std::string("battle 3: ") +
                        (c.result == BattleResult::kVictory ? "won" : "lost") +
                        " enemies=史莱姆/2 exp=0 levels=- drop=- sweeps=31 " + c.tail);
  }
  BattleTotals totals;
  FightRecord won;
  won.summary.result = BattleResult::kVictory;
  won.summary.sweeps = 10;
  won.summary.actions = 4;
  // The result is left at its default, which the totals count as a loss; the actions stay at 0.
  FightRecord lost;
  lost.summary.sweeps = kBattleSweepLimit;
  lost.reason = BattleEndReason::kTimeout;
  totals.Add(won.summary, Table{});
  totals.Add(lost.summary, Table{});
  // The means cover both battles: sweeps are (10 + 100000) / 2 = 50005.0 and actions (4 + 0) / 2 =
  // 2.0. The expected text therefore depends on kBattleSweepLimit being 100000.
  EXPECT_EQ(FightSummaryLine(2, totals),
            "summary: location=2 battles=2 wins=1 losses=1 stalled=0 mean_sweeps=50005.0 "
            "mean_actions=2.0");
}

// Ticks returns the current value and then moves on by 16, so the first call gives the seed
// itself. A second clock starts from its own seed, which shows that no state is shared between
// clocks.
TEST(SeededClock, StepsOnFromTheSeed) {
  SeededClock clock(1000);
  EXPECT_EQ(clock.Ticks(), 1000u);
  EXPECT_EQ(clock.Ticks(), 1016u);
  SeededClock again(1000);
  EXPECT_EQ(again.Ticks(), 1000u);
}

// The shipped content, when the build has made it: the cli reads it and a
// fresh recruit fights location 1.
TEST(FightShippedData, RunsOnTheProgramFolderData) {
  const fs::path program = TOLVARN_PROGRAM_DIR;
  // Without built data the test is skipped, not failed, so the suite can run before the content is
  // made.
  if (!fs::exists(GamePath(program, kClassDataFile))) GTEST_SKIP() << "no shipped data built";
  std::random_device rd;
  const fs::path folder = fs::temp_directory_path() / ("tolvarn-shipped-" + std::to_string(rd()));
  ASSERT_TRUE(testing::MakeRecruitFolder(program, folder));

  std::ostringstream out, err;
  int code = RunCli(
      {"fight", "--dir", Utf8OfPath(folder), "--location", "1", "--battles", "20", "--seed", "1"},
      out, err);
  // Removed before the assertions, so a failing check does not leave the folder behind; the output
  // is already held in the streams.
  fs::remove_all(folder);
  ASSERT_EQ(code, 0) << err.str();
  std::vector<std::string> lines = SplitLines(ReplaceAll(out.str(), "\n", "\r\n"));
  ASSERT_EQ(lines.size(), 21u);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(std::regex_match(lines[i], kBattleLine)) << lines[i];
  EXPECT_TRUE(std::regex_match(lines[20], kSummaryLine)) << lines[20];
}

}  // namespace
}  // namespace tolvarn::cli
