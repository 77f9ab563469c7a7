// Hex text of bytes and back, for readable byte expectations in the tests.
#pragma once

#include <string>
#include <string_view>

namespace tolvarn::testing {

inline std::string ToHex(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

inline std::string FromHex(std::string_view hex) {
  auto value = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(value(hex[i]) * 16 + value(hex[i + 1]));
  return out;
}

// The first bytes of an input, for a failure message.
inline std::string ToHexForLog(std::string_view bytes) {
  constexpr std::size_t kShown = 200;
  std::string out = ToHex(bytes.substr(0, kShown));
  if (bytes.size() > kShown) out += "... (" + std::to_string(bytes.size()) + " bytes)";
  return out;
}

}  // namespace tolvarn::testing
