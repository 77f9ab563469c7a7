/*
 * Parses, checks, formats and steps calendar dates. Parsing splits the text into numbers by a list
 * of separators, fills the fields in order from year to second, and then checks the ranges.
 */
#include "model/datetime.h"

#include <vector>

namespace tolvarn {
namespace {

bool Valid(const DateTime& t) {
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
         t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// Reads the numbers of the text, each followed by one of the expected separators.
std::optional<std::vector<int>> Numbers(std::string_view text,
                                        const std::vector<std::string_view>& seps,
                                        std::size_t required) {
  std::vector<int> out;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < seps.size(); ++i) {
    if (pos >= text.size()) break;
    std::size_t start = pos;
    long value = 0;
    // Five digits at most, so the value fits an int; a sixth is left over and fails the parse.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 5)
      value = value * 10 + (text[pos++] - '0');
    if (pos == start) return std::nullopt;
    out.push_back(static_cast<int>(value));
    // The text may end where a separator is due, so "2026-12-31" stops cleanly after three
    // numbers. An empty separator matches without advancing.
    if (text.substr(pos, seps[i].size()) == seps[i]) {
      pos += seps[i].size();
    } else if (!seps[i].empty() && pos < text.size()) {
      return std::nullopt;
    }
  }
  // Leftover text fails, and so does "2026-12", with two numbers where three are required.
  if (pos != text.size() || out.size() < required) return std::nullopt;
  return out;
}

}  // namespace

bool IsNetworkTime(const DateTime& t) {
  return Valid(t) && t.year >= kFirstNetworkYear && t.year <= kLastNetworkYear;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 31;
  // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

DateTime NextDay(DateTime t) {
  if (++t.day > DaysInMonth(t.year, t.month)) {
    t.day = 1;
    if (++t.month > 12) {
      t.month = 1;
      ++t.year;
    }
  }
  return t;
}

std::string FormatDateTime(const DateTime& t) {
  return std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) +
         "日" + std::to_string(t.hour) + "时" + std::to_string(t.minute) + "分" +
         std::to_string(t.second) + "秒";
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  std::optional<std::vector<int>> n = Numbers(text, {"年", "月", "日", "时", "分", "秒"}, 3);
  // Each form is tried on the whole text, so separators of the two cannot be mixed.
  if (!n) n = Numbers(text, {"-", "-", " ", ":", ":", ""}, 3);
  if (!n) return std::nullopt;
  DateTime t;
  int* fields[] = {&t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second};
  // Fields without a number keep their defaults, so a date alone means midnight.
  for (std::size_t i = 0; i < n->size() && i < 6; ++i) *fields[i] = (*n)[i];
  if (!Valid(t)) return std::nullopt;
  return t;
}

DateTime ReadDateOrEarliest(std::string_view text) {
  return ParseDateTime(text).value_or(kEarliestDate);
}

}  // namespace tolvarn
