/*
 * Turns a typed line number, counted from 1, into a row index from 0.
 */
#include "model/verb.h"

#include <charconv>

namespace tolvarn {

std::optional<int> ListLine(std::string_view text, int line_count, std::string_view list_name,
                            std::string* why) {
  int line = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, line);
  // Comparing ptr with end refuses trailing text: "3x" would otherwise pass as 3.
  if (ec != std::errc() || ptr != end || line < 1 || line > line_count) {
    *why = "act: " + std::string(list_name) + " has no line " + std::string(text) + " (it has " +
           std::to_string(line_count) + ")";
    return std::nullopt;
  }
  return line - 1;
}

}  // namespace tolvarn
