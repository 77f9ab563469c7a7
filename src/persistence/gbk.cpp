#include "persistence/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "persistence/gbk_table.h"

namespace tolvarn {
namespace {

// One conversion descriptor per thread: iconv_t keeps state and must not be
// shared, and opening one per call costs more than the conversion of a short
// text. Only writing goes through iconv; reading looks characters up in the
// table iconv gave at build time.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    return cd_;
  }

 private:
  iconv_t cd_;
};

Converter& ToGbk() {
  thread_local Converter converter("GBK", "UTF-8");
  return converter;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  Converter& converter = ToGbk();
  if (!converter.ok()) return std::nullopt;
  iconv_t cd = converter.get();
  // GBK never needs more bytes than UTF-8 for the same character.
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
      return std::nullopt;  // EILSEQ: not GBK or not UTF-8; EINVAL: cut-off sequence
    }
  }
  out.resize(out.size() - out_left);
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
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (src != end) {
    const auto lead = static_cast<unsigned char>(*src);
    if (lead < 0x80) {
      *dst++ = *src++;
      // The files are mostly ASCII: copy the rest of a run eight bytes at a time.
      while (end - src >= 8) {
        std::uint64_t word;
        std::memcpy(&word, src, 8);
        if ((word & kHighBits) != 0) break;
        std::memcpy(dst, src, 8);
        src += 8;
        dst += 8;
      }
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
    if (cp >= 0x800) {
      dst[0] = static_cast<char>(0xE0 | cp >> 12);
      dst[1] = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      dst[2] = static_cast<char>(0x80 | (cp & 0x3F));
      dst += 3;
    } else if (cp >= 0x80) {
      dst[0] = static_cast<char>(0xC0 | cp >> 6);
      dst[1] = static_cast<char>(0x80 | (cp & 0x3F));
      dst += 2;
    } else {
      *dst++ = static_cast<char>(cp);
    }
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return decoded;
}

bool FitsGbk(std::string_view utf8) { return Utf8ToGbk(utf8).has_value(); }

}  // namespace tolvarn
