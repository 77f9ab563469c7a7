// The cipher of the save, settings and data files: DES in ECB mode with a
// key folded from a short text, and a length frame around the plain bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvarn {

using DesKey = std::array<uint8_t, 8>;

// Byte i of the GBK bytes of key_text (UTF-8) is XORed into byte i mod 8.
DesKey FoldedKey(std::string_view key_text);

// Single-block DES with a standard (FIPS 46-3) key; exposed for known-answer tests.
uint64_t DesEncryptBlock(uint64_t block, const DesKey& standard_key);
uint64_t DesDecryptBlock(uint64_t block, const DesKey& standard_key);
// The game's key bit order: each key byte bit-reversed before the standard schedule.
DesKey ReverseKeyBits(const DesKey& key);

// Frame (4-byte little-endian length, bytes, zero padding to a multiple of 8)
// and encrypt. Bytes in, bytes out.
std::string EncryptBytes(std::string_view plain, std::string_view key_text);
// The plain bytes, or "" when the data is not a positive multiple of 8 long or
// its stored length does not fit.
std::string DecryptBytes(std::string_view cipher, std::string_view key_text);

}  // namespace tolvarn
