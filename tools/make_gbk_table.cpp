// make_gbk_table: writes the GBK tables of the persistence library, what the
// build machine's iconv reads from every byte and every two bytes, and what it
// writes for every character. The game then reads and writes its files by
// looking characters up, byte for byte as iconv would, and never opens iconv.
//
//   make_gbk_table OUTPUT.cpp
//
// Reading: every byte is asked alone and with every byte after it. The decoder
// relies on what GBK is: a byte below 0x80 is itself; a byte from 0x80 up is
// either a character alone whatever follows (0x80, the euro sign) or starts
// two-byte characters only; two bytes are one character of the Basic
// Multilingual Plane, or none, and then iconv stops at the first of them.
// Writing: every code point's UTF-8 form is asked, as the game once converted
// at run time ("GBK" from "UTF-8"); each is ASCII as itself, one or two bytes,
// or refused, and beyond the Basic Multilingual Plane each is refused but for
// one run that iconv takes and writes nothing for (glibc's tag characters).
// Should this machine's iconv do otherwise, the tables could not stand for it:
// the build stops, naming the bytes or the character.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/text.h"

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

// A table as a C++ array, 16 entries a line and, in a long table, a note
// where each row of 256 starts (row_note(row) is the note).
template <typename RowNote>
void WriteArray(std::ofstream& out, const char* declaration,
                const std::vector<std::uint16_t>& values, RowNote row_note) {
  out << "const std::uint16_t " << declaration << " = {\n";
  char cell[16];
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values.size() > 256 && i % 256 == 0) out << "    // " << row_note(i / 256) << "\n";
    if (i % 16 == 0) out << "   ";
    std::snprintf(cell, sizeof cell, " 0x%04x,", values[i]);
    out << cell;
    if (i % 16 == 15) out << "\n";
  }
  out << "};\n\n";
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// The table's entries: 0 means no character, and a code point takes 16 bits.
std::uint16_t Storable(std::uint32_t cp, unsigned first, int second = -1) {
  if (cp == 0 || cp > 0xFFFF || (cp >= 0xD800 && cp < 0xE000))
    Refuse("as a code point the table cannot hold", first, second);
  return static_cast<std::uint16_t>(cp);
}

// What iconv ("GBK" from "UTF-8", as the game once converted at run time)
// writes for a short text: its bytes, or nullopt where it refuses it.
std::optional<std::string> Encode(iconv_t cd, const std::string& utf8) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string in = utf8;
  char out[32];
  char* in_ptr = in.data();
  std::size_t in_left = in.size();
  char* out_ptr = out;
  std::size_t out_left = sizeof out;
  if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1) || in_left != 0)
    return std::nullopt;
  return std::string(out, static_cast<std::size_t>(out_ptr - out));
}

[[noreturn]] void RefuseCodePoint(const char* what, std::uint32_t cp) {
  std::fprintf(stderr, "make_gbk_table: iconv writes U+%04X %s\n", static_cast<unsigned>(cp), what);
  std::exit(1);
}

// What iconv writes: for each code point of the Basic Multilingual Plane one
// 16-bit entry (0 none, below 0x100 one byte, else lead << 8 | trail), and the
// one run of code points beyond the plane it takes and writes nothing for
// (glibc passes over the tag characters, U+E0000 to U+E007F), first > last
// when there is none.
struct Encoding {
  std::vector<std::uint16_t> entries = std::vector<std::uint16_t>(0x10000, 0);
  std::uint32_t unwritten_first = 1;
  std::uint32_t unwritten_last = 0;
  std::size_t characters = 0;  // from U+0080 up, written as bytes
};

// Every code point from 0x80 up is asked alone and after an ASCII letter, and
// must come out the same; ASCII must stay itself; the surrogates must be
// refused, and beyond the plane everything but one run of code points written
// as nothing.
Encoding AskEncoding() {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::perror("make_gbk_table: iconv_open(\"GBK\", \"UTF-8\")");
    std::exit(1);
  }
  Encoding encoding;
  for (std::uint32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    const std::string utf8 = tolvarn::Utf8Of(cp);
    const std::optional<std::string> alone = Encode(cd, utf8);
    if (cp >= 0xD800 && cp < 0xE000) {
      if (alone) RefuseCodePoint("as GBK, a surrogate", cp);
      continue;
    }
    if (cp < 0x80) {
      if (alone != std::string(1, static_cast<char>(cp)))
        RefuseCodePoint("as other than itself", cp);
      continue;
    }
    const std::optional<std::string> after = Encode(cd, "A" + utf8);
    if (alone.has_value() != after.has_value() || (after && *after != "A" + *alone))
      RefuseCodePoint("differently after another character", cp);
    if (!alone) continue;
    const std::string& gbk = *alone;
    if (cp >= 0x10000) {
      if (!gbk.empty()) RefuseCodePoint("as GBK, beyond the plane the table holds", cp);
      if (encoding.unwritten_first > encoding.unwritten_last) {
        encoding.unwritten_first = encoding.unwritten_last = cp;
      } else if (cp == encoding.unwritten_last + 1) {
        encoding.unwritten_last = cp;
      } else {
        RefuseCodePoint("as nothing, apart from the run of such characters before it", cp);
      }
    } else if (gbk.size() == 1 && gbk[0] != '\0') {
      encoding.entries[cp] = static_cast<unsigned char>(gbk[0]);
      ++encoding.characters;
    } else if (gbk.size() == 2 && gbk[0] != '\0') {
      encoding.entries[cp] = static_cast<std::uint16_t>(static_cast<unsigned char>(gbk[0]) << 8 |
                                                        static_cast<unsigned char>(gbk[1]));
      ++encoding.characters;
    } else {
      RefuseCodePoint("as other than one or two bytes that start with no zero byte", cp);
    }
  }
  iconv_close(cd);
  return encoding;
}

// The encoding table in two levels: blocks of 256 entries, one for each run of
// 256 code points with any character, the same block shared by runs that are
// alike (all the empty ones share block 0), and an index of a block per run.
struct TwoLevels {
  std::vector<std::uint16_t> index;
  std::vector<std::uint16_t> blocks;
};

TwoLevels InTwoLevels(const std::vector<std::uint16_t>& encoded) {
  TwoLevels table;
  table.blocks.assign(256, 0);
  for (std::size_t run = 0; run < 256; ++run) {
    auto first = encoded.begin() + static_cast<std::ptrdiff_t>(run * 256);
    std::size_t block = 0;
    while (block * 256 < table.blocks.size() &&
           !std::equal(first, first + 256,
                       table.blocks.begin() + static_cast<std::ptrdiff_t>(block * 256)))
      ++block;
    if (block * 256 == table.blocks.size())
      table.blocks.insert(table.blocks.end(), first, first + 256);
    table.index.push_back(static_cast<std::uint16_t>(block));
  }
  return table;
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

  const Encoding encoding = AskEncoding();
  const TwoLevels levels = InTwoLevels(encoding.entries);

  // Written beside the output and renamed, so a stopped run leaves no table
  // that looks finished.
  std::filesystem::path out_path = argv[1];
  std::filesystem::path tmp_path = out_path;
  tmp_path += ".tmp";
  {
    std::ofstream out(tmp_path, std::ios::binary | std::ios::trunc);
    out << "// Generated by tools/make_gbk_table.cpp from the build machine's iconv; do not edit.\n"
        << "// " << characters << " two-byte characters read, " << encoding.characters
        << " characters from U+0080 up written.\n"
        << "#include \"persistence/gbk_table.h\"\n\n"
        << "namespace tolvarn {\n\n";
    auto lead = [](std::size_t row) { return "lead " + Hex(static_cast<unsigned>(0x80 + row), 2); };
    WriteArray(out, "kGbkSingleBytes[128]", singles, lead);
    WriteArray(out, "kGbkPairs[128 * 256]", pairs, lead);
    WriteArray(out, "kGbkEncodeIndex[256]", levels.index, lead);
    auto first_run = [&](std::size_t block) {
      if (block == 0) return std::string("block 0: no characters");
      std::size_t run = 0;
      while (levels.index[run] != block) ++run;
      return "block " + std::to_string(block) + ": U+" + Hex(static_cast<unsigned>(run * 256), 4) +
             " and any run alike";
    };
    const std::string blocks =
        "kGbkEncodeBlocks[" + std::to_string(levels.blocks.size() / 256) + " * 256]";
    WriteArray(out, blocks.c_str(), levels.blocks, first_run);
    out << "const std::uint32_t kGbkUnwrittenFirst = 0x" << Hex(encoding.unwritten_first, 4)
        << ";\nconst std::uint32_t kGbkUnwrittenLast = 0x" << Hex(encoding.unwritten_last, 4)
        << ";\n\n";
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
