/*
 * Turns cell text into numbers and back, and cuts, joins and measures text. ToInt and ToNumber
 * walk from the left, with DigitAt giving them both the digit and the bytes to step over, and stop
 * at the first thing that does not belong. WholeNumber instead turns down the whole text. Nothing
 * is kept between calls.
 */
#include "model/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tolvarn {

// pos must lie inside text, as the first byte is read unchecked; width is written only when a
// digit is found.
int DigitAt(std::string_view text, std::size_t pos, std::size_t* width) {
  unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c >= '0' && c <= '9') {
    *width = 1;
    return c - '0';
  }
  if (c == 0xEF && pos + 2 < text.size() && static_cast<unsigned char>(text[pos + 1]) == 0xBC) {
    // The last byte carries the digit: EF BC 95 gives 0x95 - 0x90 = 5.
    unsigned char d = static_cast<unsigned char>(text[pos + 2]);
    if (d >= 0x90 && d <= 0x99) {
      *width = 3;
      return d - 0x90;
    }
  }
  return -1;
}

namespace {

bool IsPointAt(std::string_view text, std::size_t pos, std::size_t* width) {
  if (text[pos] == '.') {
    *width = 1;
    return true;
  }
  // The full-width full stop "．" (EF BC 8E).
  if (text.substr(pos, 3) == "\xEF\xBC\x8E") {
    *width = 3;
    return true;
  }
  return false;
}

}  // namespace

int64_t ToInt(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // Accumulate as a negative number so that INT64_MIN is reachable.
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  int64_t value = 0;
  bool saturated = false;
  while (pos < text.size()) {
    std::size_t width = 0;
    int digit = DigitAt(text, pos, &width);
    if (digit < 0) break;
    pos += width;
    if (saturated) continue;
    // Tests before multiplying, so nothing overflows. With value at -922337203685477580, the digit
    // 8 still fits and gives INT64_MIN, while 9 moves the limit to -922337203685477579 and
    // saturates.
    if (value < (kMin + digit) / 10) {
      saturated = true;
      value = kMin;
      continue;
    }
    value = value * 10 - digit;
  }
  if (negative) return value;
  // 2^63 has no positive int64_t form, so it becomes the maximum.
  if (value == kMin) return std::numeric_limits<int64_t>::max();
  return -value;
}

double ToNumber(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  double value = 0;
  bool fraction = false;
  double scale = 0.1;  // of the next fraction digit
  while (pos < text.size()) {
    std::size_t width = 0;
    int digit = DigitAt(text, pos, &width);
    if (digit >= 0) {
      if (!fraction) {
        value = value * 10 + digit;
      } else {
        // "2.5" adds 5 * 0.1 to 2; a further digit would count hundredths.
        value += digit * scale;
        scale /= 10;
      }
      pos += width;
      continue;
    }
    // A second point ends the number, so "1.2.3" reads as 1.2.
    if (!fraction && IsPointAt(text, pos, &width)) {
      fraction = true;
      pos += width;
      continue;
    }
    break;
  }
  return negative ? -value : value;
}

namespace {

template <typename Piece>
std::vector<Piece> SplitInto(std::string_view text, std::string_view sep) {
  std::vector<Piece> parts;
  // An empty separator would be found at start without moving it, and the loop would not end.
  if (sep.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + sep.size();
  }
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view sep) {
  return SplitInto<std::string>(text, sep);
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view sep) {
  return SplitInto<std::string_view>(text, sep);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines = Split(text, "\r\n");
  // Only one empty piece goes: "a\r\n\r\n" keeps its blank second line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

std::string Str(int64_t value) { return std::to_string(value); }

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Stepping past the new text keeps it from being searched again, so replacing "a" by "aa"
    // ends.
    pos += to.size();
  }
  return text;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string Utf8Prefix(std::string_view text, std::size_t characters) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Cuts where the next character begins, so none is split: one character of "铜a" gives the
      // three bytes of 铜.
      if (count == characters) return std::string(text.substr(0, i));
      ++count;
    }
  }
  return std::string(text);
}

std::optional<int64_t> WholeNumber(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars takes no "+" or leading space and reports overflow in ec; ptr short of end means
  // trailing text, as in "12a".
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace tolvarn
