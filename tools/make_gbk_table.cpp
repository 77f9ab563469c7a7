// make_gbk_table: writes the GBK decoding table of the persistence library,
// what the build machine's iconv reads from every byte and every two bytes.
// The game then decodes its files by looking characters up, byte for byte as
// iconv would, instead of running iconv over every byte it loads.
//
//   make_gbk_table OUTPUT.cpp
//
// Every byte is asked alone and with every byte after it. The decoder relies
// on what GBK is: a byte below 0x80 is itself; a byte from 0x80 up is either a
// character alone whatever follows (0x80, the euro sign) or starts two-byte
// characters only; two bytes are one character of the Basic Multilingual
// Plane, or none, and then iconv stops at the first of them. Should this
// machine's iconv read GBK otherwise, the table could not stand for it: the
// build stops, naming the bytes.
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What iconv makes of a few bytes given alone: the code points it wrote, how
// many bytes it took, and whether it stopped at a byte it could not read.
struct Reading {
  std::vector<std::uint32_t> code_points;
  std::size_t used = 0;
  bool stopped = false;
};

Reading Read(iconv_t cd, const unsigned char* bytes, std::size_t size) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char in[4];
  for (std::size_t i = 0; i < size; ++i) in[i] = static_cast<char>(bytes[i]);
  char out[64];
  char* in_ptr = in;
  std::size_t in_left = size;
  char* out_ptr = out;
  std::size_t out_left = sizeof out;
  Reading reading;
  reading.stopped = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1);
  reading.used = size - in_left;
  for (const char* p = out; p + 4 <= out_ptr; p += 4) {
    std::uint32_t cp = 0;
    for (int k = 3; k >= 0; --k) cp = cp << 8 | static_cast<unsigned char>(p[k]);
    reading.code_points.push_back(cp);
  }
  return reading;
}

[[noreturn]] void Refuse(const char* what, unsigned first, int second = -1) {
  if (second < 0)
    std::fprintf(stderr, "make_gbk_table: iconv reads byte %02x %s\n", first, what);
  else
    std::fprintf(stderr, "make_gbk_table: iconv reads bytes %02x %02x %s\n", first,
                 static_cast<unsigned>(second), what);
  std::exit(1);
}

// A table as a C++ array, 16 entries a line and a note where a lead byte's row starts.
void WriteArray(std::ofstream& out, const char* name, const std::vector<std::uint16_t>& values) {
  out << "const std::uint16_t " << name << " = {\n";
  char cell[16];
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values.size() > 256 && i % 256 == 0) {
      std::snprintf(cell, sizeof cell, "%02zx", 0x80 + i / 256);
      out << "    // lead " << cell << "\n";
    }
    if (i % 16 == 0) out << "   ";
    std::snprintf(cell, sizeof cell, " 0x%04x,", values[i]);
    out << cell;
    if (i % 16 == 15) out << "\n";
  }
  out << "};\n\n";
}

// The table's entries: 0 means no character, and a code point takes 16 bits.
std::uint16_t Storable(std::uint32_t cp, unsigned first, int second = -1) {
  if (cp == 0 || cp > 0xFFFF || (cp >= 0xD800 && cp < 0xE000))
    Refuse("as a code point the table cannot hold", first, second);
  return static_cast<std::uint16_t>(cp);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_gbk_table OUTPUT.cpp\n");
    return 2;
  }
  iconv_t cd = iconv_open("UTF-32LE", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::perror("make_gbk_table: iconv_open(\"UTF-32LE\", \"GBK\")");
    return 1;
  }

  // An ASCII byte stays itself, alone and whatever follows it.
  for (unsigned first = 0; first < 0x80; ++first) {
    const unsigned char alone[1] = {static_cast<unsigned char>(first)};
    Reading r = Read(cd, alone, 1);
    if (r.stopped || r.code_points != std::vector<std::uint32_t>{first})
      Refuse("as something other than itself", first);
    for (unsigned second = 0; second < 0x100; ++second) {
      const unsigned char pair[2] = {static_cast<unsigned char>(first),
                                     static_cast<unsigned char>(second)};
      r = Read(cd, pair, 2);
      if (r.used == 0 || r.code_points.empty() || r.code_points[0] != first)
        Refuse("as something other than itself", first, static_cast<int>(second));
    }
  }

  // A byte from 0x80 up is a character alone (whatever follows it), or it
  // starts two-byte characters only.
  std::vector<std::uint16_t> singles(128, 0);
  std::vector<std::uint16_t> pairs(128 * 256, 0);
  std::size_t characters = 0;
  for (unsigned lead = 0x80; lead < 0x100; ++lead) {
    const unsigned char alone[1] = {static_cast<unsigned char>(lead)};
    Reading r = Read(cd, alone, 1);
    if (!r.stopped) {
      if (r.used != 1 || r.code_points.size() != 1) Refuse("as other than one character", lead);
      singles[lead - 0x80] = Storable(r.code_points[0], lead);
      for (unsigned next = 0; next < 0x100; ++next) {
        const unsigned char pair[2] = {static_cast<unsigned char>(lead),
                                       static_cast<unsigned char>(next)};
        r = Read(cd, pair, 2);
        if (r.used == 0 || r.code_points.empty() || r.code_points[0] != singles[lead - 0x80])
          Refuse("as other than its character alone", lead, static_cast<int>(next));
      }
      continue;
    }
    if (r.used != 0) Refuse("as part of a character", lead);
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      const unsigned char pair[2] = {static_cast<unsigned char>(lead),
                                     static_cast<unsigned char>(trail)};
      r = Read(cd, pair, 2);
      int t = static_cast<int>(trail);
      if (r.stopped) {
        if (r.used != 0) Refuse("as part of a character", lead, t);
        continue;
      }
      if (r.used != 2 || r.code_points.size() != 1) Refuse("as other than one character", lead, t);
      pairs[(lead - 0x80) * 256 + trail] = Storable(r.code_points[0], lead, t);
      ++characters;
    }
  }
  iconv_close(cd);

  // Written beside the output and renamed, so a stopped run leaves no table
  // that looks finished.
  std::filesystem::path out_path = argv[1];
  std::filesystem::path tmp_path = out_path;
  tmp_path += ".tmp";
  {
    std::ofstream out(tmp_path, std::ios::binary | std::ios::trunc);
    out << "// Generated by tools/make_gbk_table.cpp from the build machine's iconv; do not edit.\n"
        << "// " << characters << " two-byte characters.\n"
        << "#include \"persistence/gbk_table.h\"\n\n"
        << "namespace tolvarn {\n\n";
    WriteArray(out, "kGbkSingleBytes[128]", singles);
    WriteArray(out, "kGbkPairs[128 * 256]", pairs);
    out << "}  // namespace tolvarn\n";
    if (!out) {
      std::fprintf(stderr, "make_gbk_table: cannot write %s\n", tmp_path.c_str());
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(tmp_path, out_path, error);
  if (error) {
    std::fprintf(stderr, "make_gbk_table: cannot write %s: %s\n", out_path.c_str(),
                 error.message().c_str());
    return 1;
  }
  return 0;
}
