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
  // every two bytes): a byte below 0x80 is itself; one from 0x80 up is a
  // character alone or starts a two-byte one, and where it starts none or is
  // cut off at the end, it becomes the replacement and the next byte is read
  // afresh.
  DecodedGbk decoded;
  std::string& out = decoded.text;
  // At most 3 bytes out for 1 or 2 in, or the replacement for 1.
  out.resize(gbk.size() * std::max<std::size_t>(3, replacement.size()));
  char* dst = out.data();
  const char* src = gbk.data();
  const char* const end = src + gbk.size();
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (src != end) {
    // The files are mostly ASCII: copy it eight bytes at a time.
    while (end - src >= 8) {
      std::uint64_t word;
      std::memcpy(&word, src, 8);
      if ((word & kHighBits) != 0) break;
      std::memcpy(dst, src, 8);
      src += 8;
      dst += 8;
    }
    if (src == end) break;
    const auto lead = static_cast<unsigned char>(*src);
    if (lead < 0x80) {
      *dst++ = *src++;
      continue;
    }
    std::uint32_t cp = kGbkSingleBytes[lead - 0x80u];
    if (cp != 0) {
      ++src;
    } else if (end - src >= 2 &&
               (cp = kGbkPairs[(lead - 0x80u) * 256u + static_cast<unsigned char>(src[1])]) != 0) {
      src += 2;
    } else {
      dst = std::copy(replacement.begin(), replacement.end(), dst);
      decoded.damaged = true;
      ++src;
      continue;
    }
    if (cp < 0x80) {
      *dst++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *dst++ = static_cast<char>(0xC0 | cp >> 6);
      *dst++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *dst++ = static_cast<char>(0xE0 | cp >> 12);
      *dst++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      *dst++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  // The room for the worst case is mostly unused: a decoded save or data
  // table should not hold twice its size for as long as it lives.
  if (out.capacity() - out.size() > out.size() / 2 + 256) out.shrink_to_fit();
  return decoded;
}

bool FitsGbk(std::string_view utf8) { return Utf8ToGbk(utf8).has_value(); }

}  // namespace tolvarn
