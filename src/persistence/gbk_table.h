// The GBK tables behind DecodeGbk and Utf8ToGbk. Their source is generated at
// build time by tools/make_gbk_table.cpp, which asks the build machine's iconv
// about every byte, every two bytes and every character, so the lookups read
// and write GBK exactly as iconv does.
//
// Reading: bytes below 0x80 are themselves and have no entries. Every entry is
// 0 (no character) or a code point below 0x10000 that is not a surrogate.
#pragma once

#include <cstdint>

namespace tolvarn {

// The character a byte from 0x80 up is on its own, whatever follows it, at
// [byte - 0x80]. Such a byte starts no two-byte character.
extern const std::uint16_t kGbkSingleBytes[128];
// The character of the two bytes (lead, trail), lead 0x80 or above, at
// [(lead - 0x80) * 256 + trail].
extern const std::uint16_t kGbkPairs[128 * 256];

// Writing, in two levels: the GBK of code point cp (below 0x10000) is
// kGbkEncodeBlocks[kGbkEncodeIndex[cp >> 8] * 256 + (cp & 0xFF)], 0 when GBK has
// no such character, a value below 0x100 for one byte, else lead << 8 | trail.
// ASCII is itself and has entries of 0; the surrogates have 0.
extern const std::uint16_t kGbkEncodeIndex[256];
extern const std::uint16_t kGbkEncodeBlocks[];
// Beyond the plane no character is GBK, but iconv takes the code points from
// kGbkUnwrittenFirst to kGbkUnwrittenLast (glibc's the tag characters, U+E0000
// to U+E007F) and writes nothing for them; first > last when it takes none.
extern const std::uint32_t kGbkUnwrittenFirst;
extern const std::uint32_t kGbkUnwrittenLast;

}  // namespace tolvarn
