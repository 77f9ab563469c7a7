#include "persistence/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace tolvarn {
namespace {

// One conversion descriptor per thread and direction: iconv_t keeps state and
// must not be shared, and opening one per call costs more than the conversion
// of a short text.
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

Converter& FromGbk() {
  thread_local Converter converter("UTF-8", "GBK");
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
  DecodedGbk decoded;
  std::string& out = decoded.text;
  Converter& converter = FromGbk();
  if (!converter.ok()) {
    // Without a converter keep the ASCII and mark everything else.
    for (char c : gbk) {
      if (static_cast<unsigned char>(c) < 0x80)
        out += c;
      else {
        out += replacement;
        decoded.damaged = true;
      }
    }
    return decoded;
  }
  iconv_t cd = converter.get();
  out.reserve(gbk.size() * 3 / 2 + 8);
  char* in_ptr = const_cast<char*>(gbk.data());
  std::size_t in_left = gbk.size();
  char buffer[4096];
  while (in_left > 0) {
    char* out_ptr = buffer;
    std::size_t out_left = sizeof buffer;
    std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    int error = errno;
    out.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
    if (result != static_cast<std::size_t>(-1)) continue;
    if (error == E2BIG) continue;
    // A byte that starts no GBK character (or a character cut off at the end):
    // mark it and go on with the next byte.
    out += replacement;
    decoded.damaged = true;
    ++in_ptr;
    --in_left;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return decoded;
}

bool FitsGbk(std::string_view utf8) { return Utf8ToGbk(utf8).has_value(); }

}  // namespace tolvarn
