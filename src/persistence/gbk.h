// GBK, the encoding of every file the game reads or writes. Inside the program
// all text is UTF-8; conversion happens only where bytes meet files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvarn {

// nullopt when the text holds a character GBK cannot represent (or is not
// valid UTF-8): such text must be refused where it enters, never written.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
// Invalid GBK sequences become U+FFFD; never fails.
std::string GbkToUtf8(std::string_view gbk);
// The text of a file's GBK bytes, and whether any byte had to be replaced.
struct DecodedGbk {
  std::string text;
  bool damaged = false;
};
// Like GbkToUtf8, but each byte that starts no GBK character becomes the
// replacement, "?" by default: a character GBK holds, so that a damaged file
// that loads can always be written again.
DecodedGbk DecodeGbk(std::string_view gbk, std::string_view replacement = "?");
// True when Utf8ToGbk would succeed.
bool FitsGbk(std::string_view utf8);

}  // namespace tolvarn
