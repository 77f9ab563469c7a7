/*
 * Checks the conversion between UTF-8 and GBK in both directions. Going to GBK is all or nothing:
 * text that is malformed or has no GBK form gives nullopt. Coming back keeps going and puts U+FFFD
 * where bytes form no character.
 */
#include "persistence/gbk.h"

#include <gtest/gtest.h>

#include "hex.h"

namespace tolvarn {
namespace {

using testing::FromHex;
using testing::ToHex;

TEST(Gbk, ConvertsTheGameTextsBothWays) {
  std::optional<std::string> gbk = Utf8ToGbk("仓库已满！");
  ASSERT_TRUE(gbk.has_value());
  // Five characters at two bytes each make ten bytes: b2d6 is 仓, and a3a1 is the full-width
  // exclamation mark at the end.
  EXPECT_EQ(ToHex(*gbk), "b2d6bfe2d2d1c2faa3a1");
  EXPECT_EQ(GbkToUtf8(*gbk), "仓库已满！");

  std::string mixed = "Lv10|男|真|★|\r\n";
  ASSERT_TRUE(Utf8ToGbk(mixed).has_value());
  EXPECT_EQ(GbkToUtf8(*Utf8ToGbk(mixed)), mixed);
  EXPECT_EQ(Utf8ToGbk(""), std::string());
}

TEST(Gbk, KeepsEmbeddedZeroBytes) {
  std::string text("a\0b", 3);
  EXPECT_EQ(Utf8ToGbk(text), text);
  EXPECT_EQ(GbkToUtf8(text), text);
}

TEST(Gbk, RefusesWhatGbkCannotHold) {
  for (std::string_view text : {"😀", "名字😀", "\xED\x95\x9C\xEA\xB5\xAD"}) {  // emoji, Hangul
    EXPECT_EQ(Utf8ToGbk(text), std::nullopt) << ToHex(text);
    EXPECT_FALSE(FitsGbk(text));
  }
  EXPECT_TRUE(FitsGbk("佣兵"));
}

TEST(Gbk, RefusesInvalidUtf8) {
  // In order: a byte UTF-8 never uses, a three-byte character cut after two, an overlong slash, a
  // surrogate and a lone continuation byte.
  for (std::string_view text : {"\xff", "abc\xe4\xbb", "\xc0\xaf", "\xed\xa0\x80", "\x80"})
    EXPECT_EQ(Utf8ToGbk(text), std::nullopt) << ToHex(text);
}

TEST(Gbk, MarksInvalidBytesAndGoesOn) {
  // b2d6 is 仓; ff and a lone lead byte at the end start no character.
  EXPECT_EQ(GbkToUtf8(FromHex("b2d6ff41")),
            "仓\xEF\xBF\xBD"
            "A");
  EXPECT_EQ(GbkToUtf8(FromHex("41b2")), "A\xEF\xBF\xBD");
  // A lead byte followed by a line break: the break survives.
  EXPECT_EQ(GbkToUtf8(FromHex("b20d0a")), "\xEF\xBF\xBD\r\n");
}

TEST(Gbk, LongTextsConvertWhole) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "佣兵A";
  std::optional<std::string> gbk = Utf8ToGbk(text);
  ASSERT_TRUE(gbk.has_value());
  // 2 + 2 + 1 bytes a round, 25000 in all.
  EXPECT_EQ(gbk->size(), 5000u * 5);
  EXPECT_EQ(GbkToUtf8(*gbk), text);
}

}  // namespace
}  // namespace tolvarn
