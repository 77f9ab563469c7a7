// Dates as the game writes them ("2026年12月31日8时5分0秒").
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace tolvarn {

struct DateTime {
  int year = 0;  // below 2017 means "no time" for the network time
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  // Field by field, so earlier times compare less.
  auto operator<=>(const DateTime&) const = default;
};

// The earliest date the game knows; an empty or unreadable sign-in date reads as it.
inline constexpr DateTime kEarliestDate{100, 1, 1, 0, 0, 0};

// The years a time from the network may have: an earlier one is a wrong
// clock, and a later one could not be written back as four digits. Outside
// them (or with an impossible day or hour) there is no time at all.
inline constexpr int kFirstNetworkYear = 2017;
inline constexpr int kLastNetworkYear = 9999;
bool IsNetworkTime(const DateTime& t);

// 28 to 31 (31 for a month outside 1-12).
int DaysInMonth(int year, int month);
// The same time on the calendar day after (31 December → 1 January).
DateTime NextDay(DateTime t);

// "2026年12月31日8时5分0秒": no padding.
std::string FormatDateTime(const DateTime& t);
// Accepts that form and "2026-12-31 08:05:00" (the time part may be missing);
// nullopt for anything else or for an impossible date.
std::optional<DateTime> ParseDateTime(std::string_view text);
// ParseDateTime, or the earliest date.
DateTime ReadDateOrEarliest(std::string_view text);

}  // namespace tolvarn
