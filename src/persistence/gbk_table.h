// The GBK decoding tables behind DecodeGbk. Their source is generated at build
// time by tools/make_gbk_table.cpp, which asks the build machine's iconv about
// every byte and every two bytes, so the lookup reads GBK exactly as iconv does.
// Bytes below 0x80 are themselves and have no entries. Every entry is 0 (no
// character) or a code point below 0x10000 that is not a surrogate.
#pragma once

#include <cstdint>

namespace tolvarn {

// The character a byte from 0x80 up is on its own, whatever follows it, at
// [byte - 0x80]. Such a byte starts no two-byte character.
extern const std::uint16_t kGbkSingleBytes[128];
// The character of the two bytes (lead, trail), lead 0x80 or above, at
// [(lead - 0x80) * 256 + trail].
extern const std::uint16_t kGbkPairs[128 * 256];

}  // namespace tolvarn
