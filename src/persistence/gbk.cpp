#include "persistence/gbk.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/text.h"
#include "persistence/gbk_table.h"

namespace tolvarn {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Texts and files are mostly ASCII: copies the rest of a run eight bytes at a
// time, as far as eight bytes together are ASCII.
void CopyAsciiRun(const char*& src, const char* end, char*& dst) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (end - src >= 8) {
    std::uint64_t word;
    std::memcpy(&word, src, 8);
    if ((word & kHighBits) != 0) break;
    std::memcpy(dst, src, 8);
    src += 8;
    dst += 8;
  }
}

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  // Written as iconv writes GBK from UTF-8 (the tables hold what it gives for
  // every character), and refused where it refused: a character GBK lacks, a
  // byte that starts no UTF-8 character (a continuation byte, C0, C1, F5 up),
  // an overlong form, a surrogate, a sequence cut short or cut off at the end,
  // and a code point beyond the plane GBK covers, but for the few iconv takes
  // and writes nothing for. GBK never needs more bytes than UTF-8 for the same
  // character.
  std::string out(utf8.size(), '\0');
  const char* src = utf8.data();
  const char* const end = src + utf8.size();
  char* dst = out.data();
  auto continuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
  while (src != end) {
    const auto lead = static_cast<unsigned char>(*src);
    if (lead < 0x80) {
      *dst++ = *src++;
      CopyAsciiRun(src, end, dst);
      continue;
    }
    std::uint32_t cp;
    if (lead >= 0xC2 && lead < 0xE0 && end - src >= 2 && continuation(src[1])) {
      cp = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(src[1]) & 0x3Fu);
      src += 2;
    } else if (lead >= 0xE0 && lead < 0xF0 && end - src >= 3 && continuation(src[1]) &&
               continuation(src[2])) {
      cp = (lead & 0x0Fu) << 12 | (static_cast<unsigned char>(src[1]) & 0x3Fu) << 6 |
           (static_cast<unsigned char>(src[2]) & 0x3Fu);
      if (cp < 0x800) return std::nullopt;  // overlong; surrogates have no entry
      src += 3;
    } else if (lead >= 0xF0 && lead < 0xF5 && end - src >= 4 && continuation(src[1]) &&
               continuation(src[2]) && continuation(src[3])) {
      cp = (lead & 0x07u) << 18 | (static_cast<unsigned char>(src[1]) & 0x3Fu) << 12 |
           (static_cast<unsigned char>(src[2]) & 0x3Fu) << 6 |
           (static_cast<unsigned char>(src[3]) & 0x3Fu);
      if (cp < kGbkUnwrittenFirst || cp > kGbkUnwrittenLast) return std::nullopt;
      src += 4;
      continue;
    } else {
      return std::nullopt;
    }
    const std::uint16_t gbk = kGbkEncodeBlocks[kGbkEncodeIndex[cp >> 8] * 256u + (cp & 0xFFu)];
    if (gbk == 0) return std::nullopt;
    if (gbk >= 0x100) *dst++ = static_cast<char>(gbk >> 8);
    *dst++ = static_cast<char>(gbk & 0xFF);
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return out;
}

std::string GbkToUtf8(std::string_view gbk) { return DecodeGbk(gbk, kReplacement).text; }

DecodedGbk DecodeGbk(std::string_view gbk, std::string_view replacement) {
  // Read as iconv reads GBK (the tables hold what it says of every byte and
  // every two bytes): a byte below 0x80 is itself; one from 0x80 up starts a
  // two-byte character or is one alone, and where it is neither (or is cut
  // off at the end) it becomes the replacement and the next byte is read
  // afresh.
  DecodedGbk decoded;
  std::string& out = decoded.text;
  const char* src = gbk.data();
  const char* const end = src + gbk.size();
  // The output keeps room for the rest of the input as two-byte characters
  // (3 bytes out for 2 in, the most those and ASCII can need); only before a
  // byte that may need more, a character alone or a replacement, is the room
  // checked again.
  const std::size_t most_for_one = std::max<std::size_t>(3, replacement.size());
  auto room_for_the_rest = [&] {
    return static_cast<std::size_t>(end - src) * 3 / 2 + most_for_one;
  };
  out.resize(room_for_the_rest());
  char* dst = out.data();
  while (src != end) {
    const auto lead = static_cast<unsigned char>(*src);
    if (lead < 0x80) {
      *dst++ = *src++;
      CopyAsciiRun(src, end, dst);
      continue;
    }
    std::uint32_t cp = 0;
    if (end - src >= 2) cp = kGbkPairs[(lead - 0x80u) * 256u + static_cast<unsigned char>(src[1])];
    if (cp != 0) {
      src += 2;
    } else {
      auto used = static_cast<std::size_t>(dst - out.data());
      if (out.size() - used < most_for_one + room_for_the_rest()) {
        out.resize(std::max(used + most_for_one + room_for_the_rest(), out.size() * 2));
        dst = out.data() + used;
      }
      cp = kGbkSingleBytes[lead - 0x80u];
      ++src;
      if (cp == 0) {
        dst = std::copy(replacement.begin(), replacement.end(), dst);
        decoded.damaged = true;
        continue;
      }
    }
    if (cp >= 0x800 && cp < 0x10000) {  // nearly every character of a Chinese text
      dst[0] = static_cast<char>(0xE0 | cp >> 12);
      dst[1] = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      dst[2] = static_cast<char>(0x80 | (cp & 0x3F));
      dst += 3;
      continue;
    }
    dst = WriteUtf8(cp, dst);
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return decoded;
}

bool FitsGbk(std::string_view utf8) { return Utf8ToGbk(utf8).has_value(); }

}  // namespace tolvarn
