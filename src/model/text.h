// Reading and writing the numbers and lists that every table cell holds.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarn {

// The one number reader for every cell: optional sign, then decimal digits
// (full-width digits count too); anything else ends the number; empty reads 0.
// Saturates at the 64-bit limits instead of overflowing.
int64_t ToInt(std::string_view text);

// A strict whole number for what a file or a command line must spell exactly:
// ASCII digits with an optional "-", all of the text, within 64 bits;
// nullopt for anything else (ToInt reads leniently instead).
std::optional<int64_t> WholeNumber(std::string_view text);
// The digit at pos (ASCII, or full-width U+FF10..U+FF19, EF BC 90..99 in
// UTF-8) and its width in bytes; -1 for anything else.
int DigitAt(std::string_view text, std::size_t pos, std::size_t* width);

// A table number that may carry a fraction (a skill's growth per level):
// optional sign, digits (full-width too), one optional "." or "．" and more
// digits; anything else ends it; empty or damaged text reads 0.
double ToNumber(std::string_view text);

// Truncation toward zero, the only rounding the game ever does. Values outside
// the 64-bit range saturate; NaN gives 0.
inline int64_t Trunc(double value) {
  if (value != value) return 0;  // NaN
  if (value >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (value <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// Splits at every occurrence of sep; "a,b," gives {"a", "b", ""}; "" gives {""}.
std::vector<std::string> Split(std::string_view text, std::string_view sep);
// The same pieces as views into text, for reading without copying.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view sep);

// Splits a "\r\n"-terminated block into its lines: the empty piece after the
// last terminator is not a line, so "a\r\nb\r\n" gives {"a", "b"} and "" gives {}.
std::vector<std::string> SplitLines(std::string_view text);

std::string Join(const std::vector<std::string>& parts, std::string_view sep);

// Decimal text of a number, as stored in the tables.
std::string Str(int64_t value);

// True when needle occurs in text (the game's "holds" test for statuses and effects).
inline bool Holds(std::string_view text, std::string_view needle) {
  return text.find(needle) != std::string_view::npos;
}

// Writes the UTF-8 form of a code point at out (one to four bytes) and returns
// the end of it. Surrogates and points past U+10FFFF get the same bit pattern
// too: the GBK tools ask iconv about those.
inline char* WriteUtf8(uint32_t cp, char* out) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | cp >> 6);
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | cp >> 12);
    *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | cp >> 18);
    *out++ = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}
inline std::string Utf8Of(uint32_t cp) {
  char bytes[4];
  return std::string(bytes, WriteUtf8(cp, bytes));
}

// Replaces every occurrence of from by to.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Count of UTF-8 characters, and the first n characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);
std::string Utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace tolvarn
