/*
 * Checks the save cipher from the inside out: the DES block functions against known answers, the
 * folding of a key text into eight bytes, then whole byte strings through EncryptBytes and
 * DecryptBytes. A plain text is framed as a four-byte little-endian length, the bytes and zero
 * padding up to a multiple of 8, and enciphered block by block. The frame tests open or forge such
 * blocks with the raw DES functions, so they can see and break what the public pair hides. An
 * empty result from DecryptBytes is the sign of refusal throughout.
 */
#include "persistence/cipher.h"

#include <gtest/gtest.h>

#include "hex.h"
#include "model/game.h"

namespace tolvarn {
namespace {

using testing::FromHex;
using testing::ToHex;

// Needs 16 hex digits, since eight bytes are read from the decoded text.
DesKey KeyFromHex(std::string_view hex) {
  std::string bytes = FromHex(hex);
  DesKey key{};
  for (int i = 0; i < 8; ++i) key[i] = static_cast<uint8_t>(bytes[i]);
  return key;
}

struct KnownAnswer {
  const char* key;
  uint64_t plain;
  uint64_t cipher;
};

// Published DES vectors (standard key bit order).
constexpr KnownAnswer kKnownAnswers[] = {
    {"133457799BBCDFF1", 0x0123456789ABCDEFull, 0x85E813540F0AB405ull},
    {"0123456789ABCDEF", 0x4E6F772069732074ull, 0x3FA40E8A984D4815ull},
    {"0000000000000000", 0x0000000000000000ull, 0x8CA64DE9C1B123A7ull},
    {"FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFFull, 0x7359B2163E4EDC58ull},
};

TEST(Des, MatchesPublishedVectors) {
  for (const KnownAnswer& v : kKnownAnswers) {
    DesKey key = KeyFromHex(v.key);
    EXPECT_EQ(DesEncryptBlock(v.plain, key), v.cipher) << v.key;
    EXPECT_EQ(DesDecryptBlock(v.cipher, key), v.plain) << v.key;
  }
}

TEST(Des, GameKeyOrderIsTheStandardScheduleOnReversedBytes) {
  // The game reads key bits from the low end: a game key whose bytes are the
  // mirror images of a standard key behaves as that standard key.
  DesKey standard = KeyFromHex("133457799BBCDFF1");
  DesKey game_key = ReverseKeyBits(standard);
  // The bits are mirrored within each byte while the bytes keep their places: 0x13 is 00010011,
  // mirrored 11001000, which is 0xC8.
  EXPECT_EQ(game_key, KeyFromHex("C82CEA9ED93DFB8F"));
  EXPECT_EQ(ReverseKeyBits(game_key), standard);
  EXPECT_EQ(DesEncryptBlock(0x0123456789ABCDEFull, ReverseKeyBits(game_key)),
            0x85E813540F0AB405ull);
}

TEST(Cipher, FoldsTheGbkBytesOfTheKeyText) {
  // Two characters make four GBK bytes, which fill the first half of the key; the rest stays zero.
  EXPECT_EQ(FoldedKey(kDefaultSaveKeyText), KeyFromHex("d3b6b1f800000000"));  // 佣兵
  EXPECT_EQ(FoldedKey(""), DesKey{});
  // Byte 8 folds onto byte 0 again.
  EXPECT_EQ(FoldedKey("ABCDEFGHA"), KeyFromHex("0042434445464748"));
}

TEST(Cipher, MatchesAnIndependentlyComputedSave) {
  // Computed outside the program with a stock DES implementation.
  std::string cipher = EncryptBytes(FromHex("b2d6bfe2d2d1c2faa3a1"), kDefaultSaveKeyText);
  // 10 plain bytes and 4 of length make 14, padded to 16, hence 32 hex digits.
  EXPECT_EQ(ToHex(cipher), "9c8a443f8797fa32935b8c8081a98ec1");
  EXPECT_EQ(ToHex(DecryptBytes(cipher, kDefaultSaveKeyText)), "b2d6bfe2d2d1c2faa3a1");
}

TEST(Cipher, FrameIsLengthBytesAndZeroPadding) {
  // The folded key is in the game's bit order. Reversing it gives the key the block functions
  // take, so single blocks can be opened without DecryptBytes.
  const DesKey standard = ReverseKeyBits(FoldedKey(kDefaultSaveKeyText));
  struct Case {
    std::size_t plain_size;
    std::size_t frame_size;
  };
  // The frame is 4 + size rounded up to 8: 4 bytes just fill one block, 5 make 9 and need 16, and
  // 13 make 17 and need 24.
  for (Case c : {Case{1, 8}, Case{4, 8}, Case{5, 16}, Case{12, 16}, Case{13, 24}}) {
    std::string plain(c.plain_size, 'x');
    std::string cipher = EncryptBytes(plain, kDefaultSaveKeyText);
    ASSERT_EQ(cipher.size(), c.frame_size) << c.plain_size;
    uint64_t first = 0;
    // The block functions take the first byte as the highest, so the bytes are shifted in from the
    // left.
    for (int i = 0; i < 8; ++i) first = (first << 8) | static_cast<unsigned char>(cipher[i]);
    uint64_t head = DesDecryptBlock(first, standard);
    // Read highest byte first, a little-endian length of 5 is 05 00 00 00, that is 5 << 24. The
    // shortcut holds for sizes below 256.
    EXPECT_EQ(head >> 32, static_cast<uint64_t>(c.plain_size) << 24) << "little-endian length";
    EXPECT_EQ(DecryptBytes(cipher, kDefaultSaveKeyText), plain);
  }
  // 5 bytes: the three bytes after the plain text are zeros.
  std::string cipher = EncryptBytes("abcde", kDefaultSaveKeyText);
  uint64_t second = 0;
  for (int i = 8; i < 16; ++i) second = (second << 8) | static_cast<unsigned char>(cipher[i]);
  // The length and "abcd" fill the first block, so the second starts with 'e', 0x65, and the rest
  // of it is padding.
  EXPECT_EQ(DesDecryptBlock(second, standard), 0x6500000000000000ull);
}

// Builds a cipher text whose frame says `n` over `length` bytes of frame.
std::string ForgedFrame(uint32_t n, std::size_t length) {
  const DesKey standard = ReverseKeyBits(FoldedKey(kDefaultSaveKeyText));
  // `length` must be a multiple of 8, as the loop below takes whole blocks. The filler is 'z' and
  // not zero, so acceptance hangs on the length alone.
  std::string frame(length, 'z');
  for (int i = 0; i < 4; ++i) frame[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  std::string out;
  for (std::size_t at = 0; at < length; at += 8) {
    uint64_t block = 0;
    for (int i = 0; i < 8; ++i) block = (block << 8) | static_cast<unsigned char>(frame[at + i]);
    block = DesEncryptBlock(block, standard);
    for (int i = 7; i >= 0; --i) out += static_cast<char>((block >> (8 * i)) & 0xFF);
  }
  return out;
}

TEST(Cipher, AcceptsOnlyFramesWhoseLengthFits) {
  // A length is accepted when it is at least 1 and 4 + n, rounded up to 8, is exactly the frame: 5
  // in 16 passes, while 4 in 16 fails because one block would have done. With 0xFFFFFFFF, adding 4
  // in 32 bits would wrap to 3 and seem to fit, so the check must not be fooled by the overflow.
  struct Case {
    uint32_t n;
    std::size_t length;
    bool accepted;
  };
  const Case cases[] = {
      {4, 8, true},   {1, 8, true},   {0, 8, false},   // nothing stored
      {5, 8, false},                                   // longer than the frame
      {12, 16, true}, {5, 16, true},  {4, 16, false},  // too much padding
      {20, 24, true}, {13, 24, true}, {12, 24, false}, {0xFFFFFFFF, 8, false},
  };
  for (const Case& c : cases) {
    std::string plain = DecryptBytes(ForgedFrame(c.n, c.length), kDefaultSaveKeyText);
    EXPECT_EQ(!plain.empty(), c.accepted) << c.n << " in " << c.length;
    if (c.accepted) {
      EXPECT_EQ(plain.size(), c.n);
    }
  }
}

TEST(Cipher, RefusesDataOfTheWrongLengthOrKey) {
  std::string good = EncryptBytes("一段存档文字", kDefaultSaveKeyText);
  EXPECT_EQ(DecryptBytes("", kDefaultSaveKeyText), "");
  EXPECT_EQ(DecryptBytes(good.substr(0, good.size() - 1), kDefaultSaveKeyText), "");
  EXPECT_EQ(DecryptBytes(good + "x", kDefaultSaveKeyText), "");
  // A whole block with a true length in it, but that length promises more text than the 4 bytes
  // one block can carry.
  EXPECT_EQ(DecryptBytes(good.substr(0, 8), kDefaultSaveKeyText), "") << "cut short";
  EXPECT_EQ(DecryptBytes(good, "别的"), "");
  EXPECT_EQ(DecryptBytes(good, kDefaultSaveKeyText), "一段存档文字");
}

TEST(Cipher, RoundTripsArbitraryBytes) {
  std::string bytes;
  // 131 is odd, so the bytes run through all 256 values, and 70000 of them need a length of more
  // than 16 bits.
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xFF);
  std::string cipher = EncryptBytes(bytes, "k");
  EXPECT_EQ(cipher.size() % 8, 0u);
  // The length shifts the text by four, so cipher offset 8 lies over plain offset 4; the two
  // stretches would be equal if the blocks had been left unenciphered.
  EXPECT_NE(cipher.substr(8, 64), bytes.substr(4, 64));
  EXPECT_EQ(DecryptBytes(cipher, "k"), bytes);
}

}  // namespace
}  // namespace tolvarn
