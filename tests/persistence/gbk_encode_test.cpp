// Utf8ToGbk writes GBK by table lookup; these tests hold it to what the game's
// encoder did when it ran iconv ("GBK" from "UTF-8") at run time: the same
// bytes for every text it took, and nullopt for every text it refused.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "hex.h"
#include "model/text.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

using testing::ToHexForLog;

// The encoder as it was: one iconv conversion over the whole text, refused on
// EILSEQ (not UTF-8, or a character GBK lacks) and EINVAL (cut off at the end).
std::optional<std::string> IconvEncode(std::string_view utf8) {
  static iconv_t cd = iconv_open("GBK", "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out(utf8.size(), '\0');
  char* in_ptr = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size();
  char* out_ptr = out.data();
  std::size_t out_left = out.size();
  while (in_left > 0) {
    if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) {
        std::size_t used = out.size() - out_left;
        out.resize(out.size() * 2 + 16);
        out_ptr = out.data() + used;
        out_left = out.size() - used;
        continue;
      }
      return std::nullopt;
    }
  }
  out.resize(out.size() - out_left);
  return out;
}

std::string Shown(const std::optional<std::string>& gbk) {
  return !gbk ? "refused" : gbk->empty() ? "nothing written" : ToHexForLog(*gbk);
}

// Empty when the encoder writes (or refuses) the text as iconv does, else what differs.
std::string Mismatch(std::string_view utf8) {
  std::optional<std::string> want = IconvEncode(utf8);
  std::optional<std::string> got = Utf8ToGbk(utf8);
  if (got == want && FitsGbk(utf8) == want.has_value()) return "";
  return "input " + ToHexForLog(utf8) + ": iconv " + Shown(want) + ", table " + Shown(got) +
         (FitsGbk(utf8) ? ", fits" : ", does not fit");
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

TEST(GbkEncode, EveryCodePointAsIconvWritesIt) {
  // Up to the largest four-byte form: surrogates, the tag characters glibc
  // takes and writes nothing for, and code points beyond U+10FFFF.
  int written = 0;
  for (std::uint32_t cp = 0; cp <= 0x1FFFFF; ++cp) {
    const std::string utf8 = Utf8Of(cp);
    ASSERT_EQ(Mismatch(utf8), "") << "U+" << std::hex << cp;
    written += cp >= 0x80 && Utf8ToGbk(utf8).value_or("").size() > 0;
  }
  // glibc's GBK writes about 21,800 characters from U+0080 up: the comparison
  // above must have gone through them, not only through what both refuse.
  EXPECT_GT(written, 21000);
}

TEST(GbkEncode, EveryOneAndTwoBytesAsIconvWritesThem) {
  for (int first = 0; first < 256; ++first) {
    ASSERT_EQ(Mismatch(Bytes({first})), "");
    for (int second = 0; second < 256; ++second) ASSERT_EQ(Mismatch(Bytes({first, second})), "");
  }
}

TEST(GbkEncode, EveryThreeBytesAsIconvWritesThem) {
  // Every lead of a three-byte form and of a four-byte one cut off, with any
  // two bytes after it: overlong forms, surrogates, stray and missing
  // continuation bytes.
  for (int lead = 0xE0; lead < 0x100; ++lead)
    for (int second = 0; second < 256; ++second)
      for (int third = 0; third < 256; ++third)
        ASSERT_EQ(Mismatch(Bytes({lead, second, third})), "");
}

TEST(GbkEncode, FourBytesAsIconvWritesThem) {
  // Every lead from F0 with every second byte, and the third and fourth from
  // bytes on both sides of each edge of the continuation bytes; the whole
  // run of tag characters with its neighbours comes with every code point.
  const int others[] = {0x00, 0x41, 0x7F, 0x80, 0x81, 0x9F, 0xA0, 0xBF, 0xC0, 0xE0, 0xF0, 0xFF};
  for (int lead = 0xF0; lead < 0x100; ++lead)
    for (int second = 0; second < 256; ++second)
      for (int third : others)
        for (int fourth : others) ASSERT_EQ(Mismatch(Bytes({lead, second, third, fourth})), "");
}

TEST(GbkEncode, MixedTextsAsIconvWritesThem) {
  struct Case {
    const char* what;
    std::string utf8;
  };
  std::string all_characters;  // every character iconv writes, end to end
  for (std::uint32_t cp = 1; cp < 0x10000; ++cp)
    if (IconvEncode(Utf8Of(cp)).value_or("").size() > 0) all_characters += Utf8Of(cp);
  const std::string tag = Utf8Of(0xE0041);  // a tag character: taken, and nothing written
  const Case cases[] = {
      {"a game text", "仓库已满！"},
      {"a data row", "圣骑士|Lv10|男|真|★|\r\n牧师|3,3,3||\r\n"},
      {"empty", ""},
      {"embedded zero bytes", std::string("a\0仓\0b", 7)},
      {"only zero bytes", std::string(20, '\0')},
      {"the euro sign, one byte", "€100"},
      {"ASCII that ends with the eight-byte copy", "abcdefghijklmnop"},
      {"a character, then ASCII that ends with the copy", "仓abcdefgh"},
      {"long ASCII ending in a character", "abcdefghijklmnopq仓"},
      {"a character across the eight-byte copy", "abcdefg仓hijklmnop"},
      {"a character GBK lacks after long ASCII", "abcdefghijklmnopq😀"},
      {"a character GBK lacks at the start", "한국어"},
      {"a character cut off after long ASCII", "abcdefghijklmnopq\xE4\xBB"},
      {"a stray continuation byte inside ASCII", "abcdefgh\x80ijklmnop"},
      {"an overlong slash", "a\xC0\xAF"},
      {"an overlong three-byte form", "a\xE0\x80\xAF"},
      {"an overlong four-byte form", "a\xF0\x80\x80\xAF"},
      {"a surrogate pair as two three-byte forms", "a\xED\xA0\xBD\xED\xB8\x80"},
      {"a lead byte before a line break", "a\xE4\r\n"},
      {"a byte order mark", "\xEF\xBB\xBF仓"},
      {"tag characters between characters", "仓" + tag + tag + "库" + tag},
      {"only tag characters", tag + tag},
      {"a tag character cut off", tag.substr(0, 3)},
      {"beyond U+10FFFF", "a\xF4\x90\x80\x80"},
      {"five- and six-byte forms", "\xF8\x88\x80\x80\x80\xFC\x84\x80\x80\x80\x80"},
      {"every character", all_characters},
      {"every character and one GBK lacks at the end", all_characters + "😀"},
      {"every character cut off by one byte", all_characters.substr(0, all_characters.size() - 1)},
      {"every character but the first byte", all_characters.substr(1)},
  };
  for (const Case& c : cases) EXPECT_EQ(Mismatch(c.utf8), "") << c.what;
}

TEST(GbkEncode, RandomBytesAsIconvWritesThem) {
  // Short texts of random bytes, and of pieces that are mostly whole
  // characters with a few bytes cut out or put in, so that some are taken.
  std::mt19937 random(14);
  const std::string_view pieces[] = {"A",
                                     std::string_view("\0", 1),
                                     "仓",
                                     "€",
                                     "é",
                                     "😀",
                                     "\xF3\xA0\x81\x81",
                                     "\x80",
                                     "\xE4",
                                     "\xC3",
                                     "\xFF",
                                     "\xED\xA0\x80",
                                     "库已满"};
  for (int i = 0; i < 100000; ++i) {
    std::string noise;
    for (unsigned n = random() % 12; n > 0; --n) noise += static_cast<char>(random());
    ASSERT_EQ(Mismatch(noise), "");
    std::string text;
    for (unsigned n = random() % 8; n > 0; --n) {
      text += pieces[random() % std::size(pieces)];
    }
    ASSERT_EQ(Mismatch(text), "");
    if (!text.empty()) text.erase(random() % text.size(), 1);
    ASSERT_EQ(Mismatch(text), "");
  }
}

}  // namespace
}  // namespace tolvarn
