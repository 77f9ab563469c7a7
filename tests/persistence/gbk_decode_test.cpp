// DecodeGbk reads GBK by table lookup; these tests hold it to what iconv reads,
// byte for byte, replacements and the damaged flag included.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "hex.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

using testing::FromHex;
using testing::ToHex;
using testing::ToHexForLog;

constexpr std::string_view kFffd = "\xEF\xBF\xBD";

// The decoding as iconv does it: convert as far as it goes, and where it stops
// (a byte that starts no character, or one cut off at the end) put the
// replacement for that one byte and go on with the next.
DecodedGbk IconvDecode(std::string_view gbk, std::string_view replacement) {
  static iconv_t cd = iconv_open("UTF-8", "GBK");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  DecodedGbk decoded;
  char* in_ptr = const_cast<char*>(gbk.data());
  std::size_t in_left = gbk.size();
  char buffer[4096];
  while (in_left > 0) {
    char* out_ptr = buffer;
    std::size_t out_left = sizeof buffer;
    std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    int error = errno;
    decoded.text.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
    if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    decoded.text += replacement;
    decoded.damaged = true;
    ++in_ptr;
    --in_left;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return decoded;
}

// Empty when the decoder reads the bytes as iconv does, else what differs.
std::string Mismatch(std::string_view gbk, std::string_view replacement = "?") {
  DecodedGbk want = IconvDecode(gbk, replacement);
  DecodedGbk got = DecodeGbk(gbk, replacement);
  if (got.text == want.text && got.damaged == want.damaged) return "";
  std::size_t at = 0;
  while (at < want.text.size() && at < got.text.size() && want.text[at] == got.text[at]) ++at;
  std::size_t from = at < 8 ? 0 : at - 8;
  return "input " + ToHexForLog(gbk) + ", replacement " + ToHex(replacement) +
         ": the texts part at byte " + std::to_string(at) + ", iconv " +
         ToHexForLog(std::string_view(want.text).substr(from)) + (want.damaged ? " damaged" : "") +
         ", table " + ToHexForLog(std::string_view(got.text).substr(from)) +
         (got.damaged ? " damaged" : "");
}

// Two bytes iconv reads as one character (their first byte alone is none).
bool IsTwoByteCharacter(int lead, int trail) {
  return IconvDecode(std::string(1, static_cast<char>(lead)), "?").damaged &&
         !IconvDecode(std::string{static_cast<char>(lead), static_cast<char>(trail)}, "?").damaged;
}

// Each of these replacements: the default, U+FFFD (GbkToUtf8), none at all
// and one longer than any character.
const std::string_view kReplacements[] = {"?", kFffd, "", "<bad byte>"};

TEST(GbkDecode, EverySingleByteAsIconvReadsIt) {
  for (std::string_view replacement : kReplacements)
    for (int b = 0; b < 256; ++b)
      ASSERT_EQ(Mismatch(std::string(1, static_cast<char>(b)), replacement), "");
}

TEST(GbkDecode, EveryTwoBytesAsIconvReadsThem) {
  for (std::string_view replacement : kReplacements)
    for (int lead = 0; lead < 256; ++lead)
      for (int trail = 0; trail < 256; ++trail)
        ASSERT_EQ(
            Mismatch(std::string{static_cast<char>(lead), static_cast<char>(trail)}, replacement),
            "");
  // glibc's GBK holds about 21,800 two-byte characters: the comparison above
  // must have gone through them, not only through bytes both sides refuse.
  int characters = 0;
  for (int lead = 0x80; lead < 256; ++lead)
    for (int trail = 0; trail < 256; ++trail) characters += IsTwoByteCharacter(lead, trail);
  EXPECT_GT(characters, 21000);
}

TEST(GbkDecode, SequencesCutOffAtTheEnd) {
  // Every lead byte at the very end, after nothing, after ASCII runs on both
  // sides of the eight-byte copy, and after a whole character.
  const std::string_view befores[] = {"",          "A",        "1234567",     "12345678",
                                      "123456789", "\xb2\xd6", "\xb2\xd6\xb2"};
  for (std::string_view before : befores)
    for (std::string_view replacement : kReplacements)
      for (int lead = 0x80; lead < 256; ++lead)
        ASSERT_EQ(Mismatch(std::string(before) + static_cast<char>(lead), replacement), "");
}

TEST(GbkDecode, MixedTextsAsIconvReadsThem) {
  struct Case {
    const char* what;
    std::string gbk;
  };
  std::string all_characters;  // every two-byte character iconv knows, end to end
  for (int lead = 0x80; lead < 256; ++lead) {
    for (int trail = 0; trail < 256; ++trail)
      if (IsTwoByteCharacter(lead, trail))
        all_characters += {static_cast<char>(lead), static_cast<char>(trail)};
  }
  std::mt19937 random(14);
  std::string noise;  // mostly ASCII with lead and trail bytes mixed in
  for (int i = 0; i < 20000; ++i) {
    unsigned r = random();
    noise += static_cast<char>(r % 4 == 0 ? r >> 8 & 0x7F : r >> 8 & 0xFF);
  }
  const Case cases[] = {
      {"a game text", FromHex("b2d6bfe2d2d1c2faa3a1")},  // 仓库已满！
      {"a data row", Utf8ToGbk("圣骑士|Lv10|男|真|★|\r\n牧师|3,3,3||\r\n").value()},
      {"embedded zero bytes", std::string("a\0\xb2\xd6\0b", 6)},
      {"a lead byte before a line break", FromHex("41b20d0a42")},
      {"invalid bytes between characters", FromHex("b2d6ff80b2d6a0a1fe")},
      {"the euro sign byte before a character and a trail byte", FromHex("80b2d680a1")},
      {"trail bytes read afresh after refused leads", FromHex("8130ffa3a1fe7f41")},
      {"ASCII that ends with the eight-byte copy", "abcdefghijklmnop"},
      {"a character, then ASCII that ends with the copy", FromHex("b2d6") + "abcdefgh"},
      {"long ASCII ending in a character", "abcdefghijklmnopq" + FromHex("b2d6")},
      {"a character across the eight-byte copy", "abcdefg" + FromHex("b2d6") + "hijklmnop"},
      {"refused bytes, more out than any character", std::string(5000, '\xff')},
      {"euro sign bytes, 3 bytes out for 1 in", std::string(5000, '\x80')},
      {"characters, then refused bytes",
       all_characters.substr(0, 2000) + std::string(3000, '\xff')},
      {"every character", all_characters},
      {"every character shifted by one byte", "A" + all_characters.substr(1)},
      {"noise", noise},
  };
  for (const Case& c : cases)
    for (std::string_view replacement : kReplacements)
      EXPECT_EQ(Mismatch(c.gbk, replacement), "") << c.what;
}

}  // namespace
}  // namespace tolvarn
