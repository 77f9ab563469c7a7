/*
 * Asks the time sources one after another over HTTP and reads a Beijing time out of the first page
 * that yields an acceptable one. NetworkTime drives this: it builds each address, fetches it, and
 * hands the body to ReadTimePage, which converts the page to UTF-8 and applies that source's rule.
 * A source that fails in any way just lets the loop move on. The Date header of the first answer
 * is kept aside during the loop and read only when no page gave a time. No state outlives a call.
 */
#include "nettime/time_sources.h"

#include <cstdint>
#include <vector>

#include "persistence/gbk.h"

namespace tolvarn {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The high bits of a lead byte give the sequence length, and the bytes after it must look like
// 10xxxxxx. One misfit, or a sequence cut off at the end, sends the whole page through the GBK
// conversion.
bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += n;
  }
  return true;
}

// The pages of the Chinese sources are often GBK; the markers are UTF-8.
std::string AsUtf8(std::string_view page) {
  return ValidUtf8(page) ? std::string(page) : GbkToUtf8(page);
}

// Turns a time outside the accepted years into nullopt, so callers treat it like a page without a
// time.
std::optional<DateTime> Accepted(std::optional<DateTime> t) {
  if (t && IsNetworkTime(*t)) return t;
  return std::nullopt;
}

// The text between the first `from` and the next `to` after it.
std::optional<std::string_view> Between(std::string_view page, std::string_view from,
                                        std::string_view to) {
  std::size_t start = page.find(from);
  if (start == std::string_view::npos) return std::nullopt;
  start += from.size();
  std::size_t end = page.find(to, start);
  if (end == std::string_view::npos) return std::nullopt;
  return page.substr(start, end - start);
}

// "2026-12-31 08:05:00": the fields sit at fixed places.
std::optional<DateTime> ReadFixedFields(std::string_view page) {
  while (!page.empty() && (page.front() == ' ' || page.front() == '\r' || page.front() == '\n' ||
                           page.front() == '\t'))
    page.remove_prefix(1);
  // "2026-12-31 08:05:00" has 19 characters, so the fixed offsets below stay inside the page. Text
  // after them is ignored, and the separators themselves are not compared.
  if (page.size() < 19) return std::nullopt;
  auto field = [&](std::size_t from, std::size_t n) -> std::optional<std::string> {
    std::string_view f = page.substr(from, n);
    for (char c : f)
      if (!IsDigit(c)) return std::nullopt;
    return std::string(f);
  };
  auto y = field(0, 4), mo = field(5, 2), d = field(8, 2), h = field(11, 2), mi = field(14, 2),
       s = field(17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  return ParseDateTime(*y + "年" + *mo + "月" + *d + "日" + *h + "时" + *mi + "分" + *s + "秒");
}

// For hours of zero or more: 16:05 on 31 December plus 8 gives hour 24, which becomes 00:05 on 1
// January.
DateTime AddHours(DateTime t, int hours) {
  t.hour += hours;
  for (; t.hour >= 24; t.hour -= 24) t = NextDay(t);
  return t;
}

}  // namespace

std::string TimeSourceAddress(std::string_view base, int index) {
  if (index < 0 || index >= kTimeSourceCount) return {};
  // An empty base fails this test too, which is how its source gets skipped.
  if (base.rfind("http://", 0) != 0 && base.rfind("https://", 0) != 0) return {};
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  // The paths begin with a slash, so the base's own trailing ones had to go first.
  return std::string(base) + std::string(kTimeSourcePaths[static_cast<std::size_t>(index)]);
}

// Collects up to six runs of digits and skips everything between them, so the separators do not
// matter.
std::optional<DateTime> ConvertDateText(std::string_view text) {
  std::vector<int> numbers;
  std::size_t i = 0;
  while (i < text.size() && numbers.size() < 6) {
    if (!IsDigit(text[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // Capping a run at four digits also keeps value far from overflowing an int.
    if (i - start > 4) return std::nullopt;
    int value = 0;
    for (std::size_t k = start; k < i; ++k) value = value * 10 + (text[k] - '0');
    // The year comes first and has four digits.
    if (numbers.empty() && i - start != 4) return std::nullopt;
    numbers.push_back(value);
  }
  if (numbers.size() < 3) return std::nullopt;
  // A missing time of day counts as zero: "2026-12-31" becomes 2026, 12, 31, 0, 0, 0.
  numbers.resize(6, 0);
  return ParseDateTime(std::to_string(numbers[0]) + "年" + std::to_string(numbers[1]) + "月" +
                       std::to_string(numbers[2]) + "日" + std::to_string(numbers[3]) + "时" +
                       std::to_string(numbers[4]) + "分" + std::to_string(numbers[5]) + "秒");
}

std::optional<DateTime> ReadTimePage(int index, std::string_view raw) {
  const std::string page = AsUtf8(raw);
  switch (index) {
    case 0:
      return Accepted(ReadFixedFields(page));
    case 1: {
      std::size_t at = page.find("time");
      // The value starts 7 characters on: the 4 of "time" and 3 more. This test keeps that start
      // within the page.
      if (at == std::string::npos || at + 7 > page.size()) return std::nullopt;
      std::size_t end = page.find(',', at + 7);
      if (end == std::string::npos) return std::nullopt;
      return Accepted(ConvertDateText(std::string_view(page).substr(at + 7, end - at - 7)));
    }
    case 2:
      if (auto text = Between(page, " 当前北京时间：", "</strong></span></td>"))
        return Accepted(ConvertDateText(*text));
      return std::nullopt;
    case 3:
      if (auto text = Between(page, "北京现在时间：", "。查"))
        return Accepted(ConvertDateText(*text));
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<DateTime> ReadDateHeader(std::string_view header) {
  // IMF-fixdate: "Thu, 31 Dec 2026 00:05:00 GMT"; the weekday is optional.
  if (std::size_t comma = header.find(','); comma != std::string_view::npos)
    header.remove_prefix(comma + 1);
  while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
  static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // "31 Dec 2026 00:05:00 GMT"
  if (header.size() < 24) return std::nullopt;
  // Stays 0 when no name matches, which the check below refuses.
  int month = 0;
  for (int m = 0; m < 12; ++m)
    if (header.substr(3, 3) == kMonths[m]) month = m + 1;
  if (month == 0 || header[2] != ' ' || header[6] != ' ' || header[11] != ' ' ||
      header.substr(20, 4) != " GMT")
    return std::nullopt;
  std::string text = std::string(header.substr(7, 4)) + "-" + std::to_string(month) + "-" +
                     std::string(header.substr(0, 2)) + " " + std::string(header.substr(12, 8));
  std::optional<DateTime> utc = ParseDateTime(text);
  if (!utc) return std::nullopt;
  // The range is tested after the shift because the year can change: 31 Dec 2016 16:00 GMT is
  // already 2017 in Beijing and is accepted.
  return Accepted(AddHours(*utc, 8));
}

std::optional<DateTime> NetworkTime(HttpGet& http, const TimeSourceBases& bases) {
  std::optional<std::string> first_date_header;
  for (int i = 0; i < kTimeSourceCount; ++i) {
    std::string address = TimeSourceAddress(bases[static_cast<std::size_t>(i)], i);
    if (address.empty()) continue;
    std::optional<HttpAnswer> answer = http.Get(address);
    // Checked before the answer is used, so an abort ends the loop instead of moving on to the
    // next source.
    if (http.aborted()) return std::nullopt;
    if (!answer) continue;
    // Kept before the status is looked at, so even a 404 can supply the fallback time.
    if (!first_date_header) first_date_header = answer->date_header;
    if (answer->status >= 200 && answer->status < 300)
      if (std::optional<DateTime> t = ReadTimePage(i, answer->body)) return t;
  }
  if (first_date_header) return ReadDateHeader(*first_date_header);
  return std::nullopt;
}

}  // namespace tolvarn
