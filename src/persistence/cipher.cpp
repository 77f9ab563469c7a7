#include "persistence/cipher.h"

#include <cstring>
#include <limits>

#include "persistence/gbk.h"

namespace tolvarn {
namespace {

// The DES tables as published: each entry names the input bit (1 = most
// significant) that lands in that output position.
constexpr uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
    14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t kFinalPermutation[64] = {
    40, 8,  48, 16, 56, 24, 64, 32, 39, 7,  47, 15, 55, 23, 63, 31, 38, 6,  46, 14, 54, 22,
    62, 30, 37, 5,  45, 13, 53, 21, 61, 29, 36, 4,  44, 12, 52, 20, 60, 28, 35, 3,  43, 11,
    51, 19, 59, 27, 34, 2,  42, 10, 50, 18, 58, 26, 33, 1,  41, 9,  49, 17, 57, 25};
constexpr uint8_t kExpansion[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                    12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                    22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
constexpr uint8_t kRoundPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23,
                                           26, 5, 18, 31, 10, 2,  8,  24, 14, 32, 27,
                                           3,  9, 19, 13, 30, 6,  22, 11, 4,  25};
constexpr uint8_t kKeyChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                     10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                     63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                     14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr uint8_t kKeyChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr uint8_t kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11}};

uint64_t Permute(uint64_t in, const uint8_t* table, int out_bits, int in_bits) {
  uint64_t out = 0;
  for (int i = 0; i < out_bits; ++i) out = (out << 1) | ((in >> (in_bits - table[i])) & 1);
  return out;
}

// The permutations spelled out bit by bit are slow; since each is linear, the
// result is the OR of one precomputed entry per input byte (and the S-boxes
// are merged with the permutation that follows them).
struct DesTables {
  uint64_t initial[8][256];
  uint64_t final[8][256];
  uint64_t expansion[4][256];
  uint32_t sbox_p[8][64];

  DesTables() {
    for (int b = 0; b < 8; ++b) {
      for (int v = 0; v < 256; ++v) {
        uint64_t in = static_cast<uint64_t>(v) << (56 - 8 * b);
        initial[b][v] = Permute(in, kInitialPermutation, 64, 64);
        final[b][v] = Permute(in, kFinalPermutation, 64, 64);
      }
    }
    for (int b = 0; b < 4; ++b)
      for (int v = 0; v < 256; ++v)
        expansion[b][v] = Permute(static_cast<uint64_t>(v) << (24 - 8 * b), kExpansion, 48, 32);
    for (int s = 0; s < 8; ++s) {
      for (int six = 0; six < 64; ++six) {
        int row = ((six >> 4) & 2) | (six & 1);
        int column = (six >> 1) & 0xF;
        uint64_t nibble = static_cast<uint64_t>(kSBoxes[s][row * 16 + column]) << (28 - 4 * s);
        sbox_p[s][six] = static_cast<uint32_t>(Permute(nibble, kRoundPermutation, 32, 32));
      }
    }
  }
};

const DesTables& Tables() {
  static const DesTables tables;
  return tables;
}

uint64_t Lookup64(const uint64_t (*table)[256], uint64_t x) {
  uint64_t out = 0;
  for (int b = 0; b < 8; ++b) out |= table[b][(x >> (56 - 8 * b)) & 0xFF];
  return out;
}

using Schedule = std::array<uint64_t, 16>;

Schedule MakeSchedule(const DesKey& key) {
  uint64_t key64 = 0;
  for (uint8_t byte : key) key64 = (key64 << 8) | byte;
  uint64_t halves = Permute(key64, kKeyChoice1, 56, 64);
  uint32_t c = static_cast<uint32_t>(halves >> 28) & 0x0FFFFFFF;
  uint32_t d = static_cast<uint32_t>(halves) & 0x0FFFFFFF;
  Schedule schedule;
  for (int round = 0; round < 16; ++round) {
    int shift = kKeyShifts[round];
    c = ((c << shift) | (c >> (28 - shift))) & 0x0FFFFFFF;
    d = ((d << shift) | (d >> (28 - shift))) & 0x0FFFFFFF;
    schedule[round] = Permute((static_cast<uint64_t>(c) << 28) | d, kKeyChoice2, 48, 56);
  }
  return schedule;
}

uint32_t RoundFunction(const DesTables& t, uint32_t r, uint64_t subkey) {
  uint64_t x = t.expansion[0][r >> 24] | t.expansion[1][(r >> 16) & 0xFF] |
               t.expansion[2][(r >> 8) & 0xFF] | t.expansion[3][r & 0xFF];
  x ^= subkey;
  uint32_t out = 0;
  for (int s = 0; s < 8; ++s) out |= t.sbox_p[s][(x >> (42 - 6 * s)) & 0x3F];
  return out;
}

uint64_t Crypt(uint64_t block, const Schedule& schedule, bool decrypt) {
  const DesTables& t = Tables();
  uint64_t x = Lookup64(t.initial, block);
  uint32_t left = static_cast<uint32_t>(x >> 32);
  uint32_t right = static_cast<uint32_t>(x);
  for (int round = 0; round < 16; ++round) {
    uint64_t subkey = schedule[decrypt ? 15 - round : round];
    uint32_t next = left ^ RoundFunction(t, right, subkey);
    left = right;
    right = next;
  }
  return Lookup64(t.final, (static_cast<uint64_t>(right) << 32) | left);
}

uint64_t LoadBigEndian(const char* p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

void StoreBigEndian(uint64_t v, char* p) {
  for (int i = 7; i >= 0; --i) {
    p[i] = static_cast<char>(v & 0xFF);
    v >>= 8;
  }
}

Schedule GameSchedule(std::string_view key_text) {
  return MakeSchedule(ReverseKeyBits(FoldedKey(key_text)));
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
  return Crypt(block, MakeSchedule(standard_key), false);
}

uint64_t DesDecryptBlock(uint64_t block, const DesKey& standard_key) {
  return Crypt(block, MakeSchedule(standard_key), true);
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
  for (int i = 0; i < 4; ++i) frame[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  if (n) std::memcpy(frame.data() + 4, plain.data(), n);
  const Schedule schedule = GameSchedule(key_text);
  for (std::size_t at = 0; at < frame_size; at += 8)
    StoreBigEndian(Crypt(LoadBigEndian(frame.data() + at), schedule, false), frame.data() + at);
  return frame;
}

std::string DecryptBytes(std::string_view cipher, std::string_view key_text) {
  const std::size_t length = cipher.size();
  if (length == 0 || length % 8 != 0) return std::string();
  std::string frame(cipher);
  const Schedule schedule = GameSchedule(key_text);
  for (std::size_t at = 0; at < length; at += 8)
    StoreBigEndian(Crypt(LoadBigEndian(frame.data() + at), schedule, true), frame.data() + at);
  uint64_t n = 0;
  for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(frame[i]);
  if (n == 0 || n > length - 4 || length >= n + 12) return std::string();
  return frame.substr(4, n);
}

}  // namespace tolvarn
