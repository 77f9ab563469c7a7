// The network time: four public pages asked in a fixed order, each read by
// its own rule, the first date of 2017 to 9999 wins. All four give Beijing
// time (UTC+8). When no page yields a time, the Date header of the first
// source that answered at all is read instead, converted to Beijing time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/datetime.h"
#include "nettime/http_get.h"

namespace tolvarn {

inline constexpr int kTimeSourceCount = 4;
// The paths appended to each source's base address, in the order asked.
inline constexpr std::array<std::string_view, kTimeSourceCount> kTimeSourcePaths = {
    "/cgi-bin/cgi_svrtime",
    "/cgi-bin/minute_city",
    "/worldclock/custom.asp?continent=asia&sort=1",
    "/",
};
// A time that is no network time (IsNetworkTime: before 2017, after 9999)
// counts as none: the next source is asked.

// Base addresses "http://host[:port]" or "https://..."; an empty one skips
// its source.
using TimeSourceBases = std::array<std::string, kTimeSourceCount>;

// The address asked for source index (0-3) on base; "" when the base is empty
// or not an http(s) address.
std::string TimeSourceAddress(std::string_view base, int index);

// Reads the page of source index (0-3); nullopt when the page has no time
// (its marker missing, unreadable, or a year outside 2017-9999). The page may be
// UTF-8 or GBK.
std::optional<DateTime> ReadTimePage(int index, std::string_view page);

// A text holding year, month and day, perhaps hour, minute and second, in
// any separators ("2026-12-31 08:05:00", "2026年12月31日 星期四 08:05:00").
std::optional<DateTime> ConvertDateText(std::string_view text);

// An HTTP Date header ("Thu, 31 Dec 2026 00:05:00 GMT") in Beijing time;
// nullopt when that is no network time (31 Dec 9999 16:00 GMT is already
// the year 10000 in Beijing).
std::optional<DateTime> ReadDateHeader(std::string_view header);

// Asks the sources in order; nullopt when none gave a time (nor a Date
// header). Blocks for up to four fetches: call it on a worker thread.
std::optional<DateTime> NetworkTime(HttpGet& http, const TimeSourceBases& bases);

}  // namespace tolvarn
