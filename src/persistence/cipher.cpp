#include "persistence/cipher.h"

#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "persistence/gbk.h"

namespace tolvarn {
namespace {

// The DES tables as published: each entry names the input bit (1 = most
// significant) that lands in that output position.
// clang-format off
constexpr uint8_t kRoundPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23,
                                           26, 5, 18, 31, 10, 2,  8,  24, 14, 32, 27,
                                           3,  9, 19, 13, 30, 6,  22, 11, 4,  25};
constexpr uint8_t kKeyChoice1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
    35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
    46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr uint8_t kKeyChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
    26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr uint8_t kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7,
     0,  15, 7,  4, 14, 2,  13, 1,  10, 6,  12, 11, 9,  5,  3, 8,
     4,  1,  14, 8, 13, 6,  2,  11, 15, 12, 9,  7,  3,  10, 5, 0,
     15, 12, 8,  2, 4,  9,  1,  7,  5,  11, 3,  14, 10, 0,  6, 13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7, 2,  13, 12, 0, 5,  10,
     3,  13, 4,  7,  15, 2,  8,  14, 12, 0, 1,  10, 6,  9, 11, 5,
     0,  14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,  9,  3, 2,  15,
     13, 8,  10, 1,  3,  15, 4,  2,  11, 6, 7,  12, 0,  5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8,
     13, 7,  0,  9,  3, 4,  6,  10, 2,  8,  5,  14, 12, 11, 15, 1,
     13, 6,  4,  9,  8, 15, 3,  0,  11, 1,  2,  12, 5,  10, 14, 7,
     1,  10, 13, 0,  6, 9,  8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3, 0,  6,  9,  10, 1,  2, 8, 5,  11, 12, 4,  15,
     13, 8,  11, 5, 6,  15, 0,  3,  4,  7, 2, 12, 1,  10, 14, 9,
     10, 6,  9,  0, 12, 11, 7,  13, 15, 1, 3, 14, 5,  2,  8,  4,
     3,  15, 0,  6, 10, 1,  13, 8,  9,  4, 5, 11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0, 14, 9,
     14, 11, 2,  12, 4,  7,  13, 1,  5,  0,  15, 10, 3,  9, 8,  6,
     4,  2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,  6,  3, 0,  14,
     11, 8,  12, 7,  1,  14, 2,  13, 6,  15, 0,  9,  10, 4, 5,  3},
    {12, 1,  10, 15, 9, 2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11,
     10, 15, 4,  2,  7, 12, 9,  5,  6,  1,  13, 14, 0,  11, 3,  8,
     9,  14, 15, 5,  2, 8,  12, 3,  7,  0,  4,  10, 1,  13, 11, 6,
     4,  3,  2,  12, 9, 5,  15, 10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0, 8,  13, 3,  12, 9, 7,  5,  10, 6, 1,
     13, 0,  11, 7,  4,  9, 1,  10, 14, 3,  5, 12, 2,  15, 8, 6,
     1,  4,  11, 13, 12, 3, 7,  14, 10, 15, 6, 8,  0,  5,  9, 2,
     6,  11, 13, 8,  1,  4, 10, 7,  9,  5,  0, 15, 14, 2,  3, 12},
    {13, 2,  8,  4, 6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7,
     1,  15, 13, 8, 10, 3,  7,  4,  12, 5,  6,  11, 0,  14, 9,  2,
     7,  11, 4,  1, 9,  12, 14, 2,  0,  6,  10, 13, 15, 3,  5,  8,
     2,  1,  14, 7, 4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11}};
// clang-format on

constexpr uint64_t Permute(uint64_t in, const uint8_t* table, int out_bits, int in_bits) {
  uint64_t out = 0;
  for (int i = 0; i < out_bits; ++i) out = (out << 1) | ((in >> (in_bits - table[i])) & 1);
  return out;
}

constexpr uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The round function works on halves kept rotated left by one bit: then the
// expansion's eight 6-bit groups are the low six bits of the four bytes of the
// half (groups 2, 4, 6, 8) and of the half rotated right by four (groups 1, 3,
// 5, 7), so the expansion costs one rotation. Each S-box is merged with the
// permutation that follows it, in the same rotated form.
struct SpTables {
  uint32_t sp[8][64] = {};

  constexpr SpTables() {
    for (int s = 0; s < 8; ++s) {
      for (int six = 0; six < 64; ++six) {
        int row = ((six >> 4) & 2) | (six & 1);
        int column = (six >> 1) & 0xF;
        uint64_t nibble = static_cast<uint64_t>(kSBoxes[s][row * 16 + column]) << (28 - 4 * s);
        sp[s][six] =
            RotateLeft(static_cast<uint32_t>(Permute(nibble, kRoundPermutation, 32, 32)), 1);
      }
    }
  }
};

// Built by the compiler, so no file can be enciphered before they exist.
constexpr SpTables kSp;

// Sixteen rounds, each two words of subkey: groups 1, 3, 5, 7 and groups 2,
// 4, 6, 8, one group in the low six bits of each byte.
using Schedule = std::array<uint32_t, 32>;

struct KeySchedules {
  Schedule encrypt, decrypt;
};

KeySchedules MakeSchedules(const DesKey& key) {
  uint64_t key64 = 0;
  for (uint8_t byte : key) key64 = (key64 << 8) | byte;
  uint64_t halves = Permute(key64, kKeyChoice1, 56, 64);
  uint32_t c = static_cast<uint32_t>(halves >> 28) & 0x0FFFFFFF;
  uint32_t d = static_cast<uint32_t>(halves) & 0x0FFFFFFF;
  KeySchedules k;
  for (int round = 0; round < 16; ++round) {
    int shift = kKeyShifts[round];
    c = ((c << shift) | (c >> (28 - shift))) & 0x0FFFFFFF;
    d = ((d << shift) | (d >> (28 - shift))) & 0x0FFFFFFF;
    uint64_t subkey = Permute((static_cast<uint64_t>(c) << 28) | d, kKeyChoice2, 48, 56);
    uint32_t odd = 0, even = 0;
    for (int g = 0; g < 8; ++g) {
      uint32_t six = static_cast<uint32_t>(subkey >> (42 - 6 * g)) & 0x3F;
      uint32_t& word = g % 2 == 0 ? odd : even;
      word |= six << (24 - 8 * (g / 2));
    }
    k.encrypt[static_cast<std::size_t>(2 * round)] = odd;
    k.encrypt[static_cast<std::size_t>(2 * round + 1)] = even;
    k.decrypt[static_cast<std::size_t>(2 * (15 - round))] = odd;
    k.decrypt[static_cast<std::size_t>(2 * (15 - round) + 1)] = even;
  }
  return k;
}

// One swap step of the initial and final permutations: exchanges the bits of
// `a` selected by mask << n with the bits of `b` selected by mask.
inline void SwapBits(uint32_t& a, uint32_t& b, int n, uint32_t mask) {
  uint32_t t = ((a >> n) ^ b) & mask;
  b ^= t;
  a ^= t << n;
}

inline uint32_t F(uint32_t r, const uint32_t* k) {
  uint32_t w = RotateLeft(r, 28) ^ k[0];
  uint32_t f = kSp.sp[6][w & 0x3F] | kSp.sp[4][(w >> 8) & 0x3F] | kSp.sp[2][(w >> 16) & 0x3F] |
               kSp.sp[0][(w >> 24) & 0x3F];
  w = r ^ k[1];
  return f | kSp.sp[7][w & 0x3F] | kSp.sp[5][(w >> 8) & 0x3F] | kSp.sp[3][(w >> 16) & 0x3F] |
         kSp.sp[1][(w >> 24) & 0x3F];
}

uint64_t Crypt(uint64_t block, const Schedule& k) {
  uint32_t left = static_cast<uint32_t>(block >> 32);
  uint32_t right = static_cast<uint32_t>(block);
  // The initial permutation in five swap steps, leaving both halves rotated
  // left by one bit.
  SwapBits(left, right, 4, 0x0F0F0F0F);
  SwapBits(left, right, 16, 0x0000FFFF);
  SwapBits(right, left, 2, 0x33333333);
  SwapBits(right, left, 8, 0x00FF00FF);
  right = RotateLeft(right, 1);
  uint32_t t = (left ^ right) & 0xAAAAAAAA;
  left ^= t;
  right ^= t;
  left = RotateLeft(left, 1);

  for (int round = 0; round < 16; round += 2) {
    left ^= F(right, &k[static_cast<std::size_t>(2 * round)]);
    right ^= F(left, &k[static_cast<std::size_t>(2 * round + 2)]);
  }

  // The final permutation is the initial one undone: its steps backwards, on
  // the halves swapped as the last round leaves them.
  std::swap(left, right);
  left = RotateLeft(left, 31);
  t = (left ^ right) & 0xAAAAAAAA;
  left ^= t;
  right ^= t;
  right = RotateLeft(right, 31);
  SwapBits(right, left, 8, 0x00FF00FF);
  SwapBits(right, left, 2, 0x33333333);
  SwapBits(left, right, 16, 0x0000FFFF);
  SwapBits(left, right, 4, 0x0F0F0F0F);
  return (static_cast<uint64_t>(left) << 32) | right;
}

inline uint64_t LoadBigEndian(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}

inline void StoreBigEndian(uint64_t v, char* p) {
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  std::memcpy(p, &v, 8);
}

void CryptBlocks(const char* in, char* out, std::size_t length, const Schedule& k) {
  for (std::size_t at = 0; at < length; at += 8)
    StoreBigEndian(Crypt(LoadBigEndian(in + at), k), out + at);
}

// The game enciphers with a handful of key texts (the save's, the data
// files'), so each thread keeps the schedules of the last few it used rather
// than folding and scheduling the key again for every file.
const KeySchedules& GameSchedules(std::string_view key_text) {
  struct Entry {
    std::string key_text;
    KeySchedules schedules;
    bool used = false;
  };
  thread_local std::array<Entry, 4> cache;
  thread_local std::size_t next = 0;
  for (const Entry& e : cache)
    if (e.used && e.key_text == key_text) return e.schedules;
  Entry& e = cache[next];
  next = (next + 1) % cache.size();
  e.key_text = std::string(key_text);
  e.schedules = MakeSchedules(ReverseKeyBits(FoldedKey(key_text)));
  e.used = true;
  return e.schedules;
}

}  // namespace

DesKey FoldedKey(std::string_view key_text) {
  // A key the program folder chose is checked for GBK when it is read; should
  // one slip through, its UTF-8 bytes are folded instead, which is still a
  // fixed key for that text.
  std::string bytes = Utf8ToGbk(key_text).value_or(std::string(key_text));
  DesKey key{};
  for (std::size_t i = 0; i < bytes.size(); ++i) key[i % 8] ^= static_cast<uint8_t>(bytes[i]);
  return key;
}

uint64_t DesEncryptBlock(uint64_t block, const DesKey& standard_key) {
  return Crypt(block, MakeSchedules(standard_key).encrypt);
}

uint64_t DesDecryptBlock(uint64_t block, const DesKey& standard_key) {
  return Crypt(block, MakeSchedules(standard_key).decrypt);
}

DesKey ReverseKeyBits(const DesKey& key) {
  DesKey out{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    uint8_t b = key[i];
    uint8_t r = 0;
    for (int bit = 0; bit < 8; ++bit) r |= static_cast<uint8_t>(((b >> bit) & 1) << (7 - bit));
    out[i] = r;
  }
  return out;
}

std::string EncryptBytes(std::string_view plain, std::string_view key_text) {
  // The frame stores the length in four bytes; nothing the game writes comes
  // near that, and a text that did could not be framed honestly.
  if (plain.size() > std::numeric_limits<uint32_t>::max() - 16) return std::string();
  const std::size_t n = plain.size();
  const std::size_t frame_size = (4 + n + 7) / 8 * 8;
  std::string frame(frame_size, '\0');
  for (int i = 0; i < 4; ++i)
    frame[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
  if (n) std::memcpy(frame.data() + 4, plain.data(), n);
  CryptBlocks(frame.data(), frame.data(), frame_size, GameSchedules(key_text).encrypt);
  return frame;
}

std::string DecryptBytes(std::string_view cipher, std::string_view key_text) {
  const std::size_t length = cipher.size();
  if (length == 0 || length % 8 != 0) return std::string();
  std::string frame(length, '\0');
  CryptBlocks(cipher.data(), frame.data(), length, GameSchedules(key_text).decrypt);
  uint64_t n = 0;
  for (int i = 3; i >= 0; --i)
    n = (n << 8) | static_cast<unsigned char>(frame[static_cast<std::size_t>(i)]);
  if (n == 0 || n > length - 4 || length >= n + 12) return std::string();
  frame.erase(0, 4);
  frame.resize(n);
  return frame;
}

}  // namespace tolvarn
