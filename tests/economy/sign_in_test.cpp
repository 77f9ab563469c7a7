// The daily sign-in: once a calendar day, the streak bonus for the day after
// the last one (across months and years too), the battle bonus and its cap,
// nothing at all without a network time.
#include "economy/sign_in.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/tables.h"

namespace tolvarn {
namespace {

// A last sign-in, the time of a new attempt and what it gives. From 100 diamonds, 110 is a plain
// sign-in, 115 one with the streak bonus and 100 a refusal.
struct DayCase {
  const char* name;
  const char* last;  // the stored date text, "" for never
  DateTime now;
  bool changed;
  int64_t diamonds_after;  // from 100
};

class DailySignInDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(DailySignInDays, ComparesCalendarDates) {
  const DayCase& c = GetParam();
  Game game;
  SetInfoInt(game.info, kInfoDiamonds, 100);
  // Story 9 is worth 20 × (9 + 1) = 200 battles, which on top of the 5 below gives the 205 checked
  // later.
  SetInfoInt(game.info, kInfoStory, 9);
  SetInfoInt(game.info, kInfoAutoBattles, 5);
  SetInfo(game.info, kInfoSignIn, c.last);
  ScriptedDialogs dialogs;
  DailySignIn sign_in(c.now);
  EXPECT_EQ(Perform(game, dialogs, sign_in).changed, c.changed);
  // A sign-in says what it gave; a refused one says nothing.
  std::vector<std::string> told;
  // The text depends on the streak: it either names the 5 extra diamonds or promises them for
  // tomorrow.
  if (c.changed && c.diamonds_after == 115) {
    told = {"签到成功！获得10钻、200次自动战斗\r\n连续签到，额外获得5钻"};
  } else if (c.changed) {
    told = {"签到成功！获得10钻、200次自动战斗\r\n明天接着签到可额外获得5钻"};
  }
  EXPECT_EQ(dialogs.shown, told);
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), c.diamonds_after);
  // Closed either way: an accepted sign-in has just stored this date, and a refused one found it,
  // or a later one, already there.
  EXPECT_EQ(SignInOpen(game, c.now), false);
  if (c.changed) {
    EXPECT_EQ(InfoText(game.info, kInfoSignIn), FormatDateTime(c.now));
    EXPECT_EQ(InfoInt(game.info, kInfoAutoBattles), 205);
  } else {
    // A refusal must not rewrite the stored date, or a clock running backwards could open the same
    // day a second time.
    EXPECT_EQ(InfoText(game.info, kInfoSignIn), c.last);
    EXPECT_EQ(InfoInt(game.info, kInfoAutoBattles), 5);
  }
}

// Calendar dates decide, not hours passed. SameDate is refused almost 24 hours later, while
// NewYear earns the streak after two minutes. NextDayNumberNextMonth goes from the 4th to the 5th
// but a month on, so comparing day numbers alone would wrongly pay the bonus. A stored date that
// cannot be read counts as none: the sign-in is open, without a streak.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailySignInDays,
    ::testing::Values(
        DayCase{"Never", "", {2026, 12, 31, 8, 5, 0}, true, 110},
        DayCase{"SameDate", "2026年12月31日0时0分1秒", {2026, 12, 31, 23, 59, 59}, false, 100},
        DayCase{"DayBefore", "2026年12月4日22时0分0秒", {2026, 12, 5, 8, 0, 0}, true, 115},
        DayCase{"TwoDaysLater", "2026年12月4日22时0分0秒", {2026, 12, 6, 8, 0, 0}, true, 110},
        DayCase{"NewYear", "2026年12月31日23时59分0秒", {2027, 1, 1, 0, 1, 0}, true, 115},
        DayCase{"EndOfFebruaryInALeapYear",
                "2028年2月28日9时0分0秒",
                {2028, 2, 29, 9, 0, 0},
                true,
                115},
        DayCase{"TurnOfAMonth", "2026年1月31日9时0分0秒", {2026, 2, 1, 9, 0, 0}, true, 115},
        DayCase{"SameDayNextMonth", "2026年1月5日9时0分0秒", {2026, 2, 5, 9, 0, 0}, true, 110},
        DayCase{
            "NextDayNumberNextMonth", "2026年1月4日9时0分0秒", {2026, 2, 5, 9, 0, 0}, true, 110},
        DayCase{"SameDateNextYear", "2025年12月31日9时0分0秒", {2026, 12, 31, 9, 0, 0}, true, 110},
        DayCase{"UnreadableDate", "昨天", {2026, 12, 31, 9, 0, 0}, true, 110},
        // A time before the last sign-in is already signed in: nothing given.
        DayCase{"DayBeforeTheLast", "2026年12月5日8时0分0秒", {2026, 12, 4, 23, 0, 0}, false, 100},
        DayCase{"YearBeforeTheLast", "2027年1月1日0时0分0秒", {2026, 12, 31, 23, 0, 0}, false, 100},
        DayCase{
            "EarlierOnTheSameDate", "2026年12月5日8时0分0秒", {2026, 12, 5, 7, 0, 0}, false, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// nullopt stands for a failed time request. The stored date has to survive it, so that a later try
// can still earn the streak.
TEST(DailySignIn, NoNetworkTimeChangesNothing) {
  Game game;
  SetInfoInt(game.info, kInfoDiamonds, 100);
  SetInfo(game.info, kInfoSignIn, "2026年12月30日8时0分0秒");
  ScriptedDialogs dialogs;
  DailySignIn sign_in(std::nullopt);
  EXPECT_FALSE(Perform(game, dialogs, sign_in).changed);
  EXPECT_EQ(dialogs.informed, std::vector<std::string>{"网络错误！"});
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), 100);
  EXPECT_EQ(InfoText(game.info, kInfoSignIn), "2026年12月30日8时0分0秒");
  // The button stays usable for a later try.
  EXPECT_TRUE(SignInOpen(game, std::nullopt));
}

// A source whose answers swing back and forth (the 5th, the 4th, the 5th, the
// 4th) or lie past 9999 gives one sign-in, never one per answer.
TEST(DailySignIn, TimesThatGoBackOrCannotBeStoredGiveNothing) {
  struct Step {
    std::optional<DateTime> now;
    int64_t diamonds_after;
  };
  // In the first run only the 5th and the 6th pay: 100 + 10 = 110, then 110 + 15 = 125. The streak
  // on the 6th holds because the 4th was never stored over the 5th. In the second run the year has
  // five digits, so nothing is stored or given however often it is tried.
  const std::vector<std::vector<Step>> runs = {
      {{DateTime{2026, 12, 5, 9, 0, 0}, 110},
       {DateTime{2026, 12, 4, 9, 0, 0}, 110},
       {DateTime{2026, 12, 5, 9, 0, 0}, 110},
       {DateTime{2026, 12, 4, 9, 0, 0}, 110},
       {DateTime{2026, 12, 6, 9, 0, 0}, 125}},
      {{DateTime{10000, 1, 1, 0, 0, 0}, 100},
       {DateTime{10000, 1, 1, 0, 0, 0}, 100},
       {DateTime{10000, 1, 1, 0, 0, 0}, 100}},
  };
  for (const std::vector<Step>& run : runs) {
    // One game for the whole run, so each step meets the date that the steps before it left
    // behind.
    Game game;
    SetInfoInt(game.info, kInfoDiamonds, 100);
    for (const Step& step : run) {
      ScriptedDialogs dialogs;
      DailySignIn sign_in(step.now);
      Perform(game, dialogs, sign_in);
      EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), step.diamonds_after);
      // Whatever was stored reads back as the time it was.
      const std::string stored = InfoText(game.info, kInfoSignIn);
      // Stays empty throughout the second run. A stored text that could not be parsed would count
      // as no sign-in and pay again at each attempt.
      if (!stored.empty()) {
        EXPECT_TRUE(ParseDateTime(stored)) << stored;
      }
    }
  }
}

// Handled like a missing time, with the same message, and the sign-in stays open.
TEST(DailySignIn, ATimeThatCannotBeStoredIsANetworkError) {
  Game game;
  SetInfoInt(game.info, kInfoDiamonds, 100);
  ScriptedDialogs dialogs;
  DailySignIn sign_in(DateTime{10000, 1, 1, 0, 0, 0});
  EXPECT_FALSE(Perform(game, dialogs, sign_in).changed);
  EXPECT_EQ(dialogs.informed, std::vector<std::string>{"网络错误！"});
  EXPECT_EQ(InfoText(game.info, kInfoSignIn), "");
  EXPECT_TRUE(SignInOpen(game, DateTime{10000, 1, 1, 0, 0, 0}));
}

TEST(DailySignIn, WritesTheDateInTheGamesFormat) {
  Game game;
  DailySignIn sign_in(DateTime{2027, 1, 2, 3, 4, 5});
  SilentDialogs dialogs;
  ASSERT_TRUE(Perform(game, dialogs, sign_in).changed);
  // Month, day and time are written without leading zeros.
  EXPECT_EQ(InfoText(game.info, kInfoSignIn), "2027年1月2日3时4分5秒");
}

// Check and Apply are separate steps, and the date can change between them. Apply has to compare
// again, or one day would pay twice.
TEST(DailySignIn, ApplyChecksTheDateAgain) {
  Game game;
  SetInfoInt(game.info, kInfoDiamonds, 100);
  DailySignIn sign_in(DateTime{2026, 12, 31, 8, 0, 0});
  ASSERT_EQ(sign_in.Check(game).kind, Verdict::Kind::kGo);
  SetInfo(game.info, kInfoSignIn, "2026年12月31日7时0分0秒");  // signed in meanwhile
  EXPECT_FALSE(sign_in.Apply(game).changed);
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), 100);
}

// 20 × (story + 1), held between 0 and 600: story 29 gives exactly 600, and -1 gives 0. For
// INT64_MAX the plain formula would overflow, so the limit has to take effect before the
// arithmetic does.
TEST(SignInBattles, TwentyAStoryStepUpTo600) {
  EXPECT_EQ(SignInBattles(0), 20);
  EXPECT_EQ(SignInBattles(9), 200);
  EXPECT_EQ(SignInBattles(29), 600);
  EXPECT_EQ(SignInBattles(40), 600);  // 820 capped
  EXPECT_EQ(SignInBattles(INT64_MAX), 600);
  EXPECT_EQ(SignInBattles(-1), 0);
  EXPECT_EQ(SignInBattles(-500), 0);
}

// The cap applies to the day's bonus, not to the counter: 1 + 600 = 601.
TEST(DailySignIn, AddsTheCappedBattleBonus) {
  Game game;
  SetInfoInt(game.info, kInfoStory, 40);
  SetInfoInt(game.info, kInfoAutoBattles, 1);
  DailySignIn sign_in(DateTime{2026, 12, 31, 8, 0, 0});
  SilentDialogs dialogs;
  ASSERT_TRUE(Perform(game, dialogs, sign_in).changed);
  EXPECT_EQ(InfoInt(game.info, kInfoAutoBattles), 601);
}

// Only the date parts are given; the time fields left out of the braces are zero.
TEST(CalendarDays, NextDay) {
  EXPECT_TRUE(IsNextCalendarDay({2026, 12, 31}, {2027, 1, 1}));
  EXPECT_TRUE(IsNextCalendarDay({2027, 2, 28}, {2027, 3, 1}));
  // 2028 is a leap year, so the 29th lies between these two dates; in 2027, just above, the same
  // step is the next day.
  EXPECT_FALSE(IsNextCalendarDay({2028, 2, 28}, {2028, 3, 1}));
  EXPECT_FALSE(IsNextCalendarDay({2026, 12, 5}, {2026, 12, 5}));
  EXPECT_FALSE(IsNextCalendarDay({2026, 1, 5}, {2026, 2, 6}));
}

}  // namespace
}  // namespace tolvarn
