// encipher_data: turns a readable table in data/ (UTF-8, one row per line,
// "," between fields) into the enciphered GBK file the game reads at start.
//
//   encipher_data [--columns N] [--key TEXT] INPUT.csv OUTPUT.edb
//
// Lines starting with "#" and empty lines are notes for the reader and are
// dropped. Rows are joined with "\r\n" and no terminator after the last one,
// so the game sees exactly the rows of the file and no empty extra row.
// --columns makes every row carry exactly N fields, so a stray or missing
// comma stops the build instead of shifting a column in the game.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "encipher_data: %s\n", message.c_str());
  return 1;
}

struct SourceRow {
  int line;  // 1-based, for messages
  std::string text;
};

// The rows of a source file: notes and blank lines dropped, a byte order mark
// and Windows line ends tolerated.
std::vector<SourceRow> SourceRows(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<SourceRow> rows;
  int number = 0;
  for (std::string line : tolvarn::Split(text, "\n")) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    rows.push_back({number, std::move(line)});
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  std::string key{tolvarn::kDefaultSaveKeyText};
  long columns = 0;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--columns" && i + 1 < argc) {
      columns = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--key" && i + 1 < argc) {
      key = argv[++i];
    } else {
      paths.emplace_back(arg);
    }
  }
  if (paths.size() != 2) {
    return Fail("usage: encipher_data [--columns N] [--key TEXT] INPUT.csv OUTPUT.edb");
  }
  const std::filesystem::path input = paths[0];
  const std::filesystem::path output = paths[1];

  std::optional<std::string> text = tolvarn::ReadWholeFile(input);
  if (!text) return Fail("cannot read " + input.string());

  std::vector<SourceRow> rows = SourceRows(*text);
  if (rows.empty()) return Fail(input.string() + " holds no rows");
  std::vector<std::string> gbk_rows;
  gbk_rows.reserve(rows.size());
  for (const SourceRow& row : rows) {
    const std::string where =
        input.string() + ":" + std::to_string(row.line) + " (" + row.text + ")";
    if (columns > 0) {
      std::size_t fields = tolvarn::Split(row.text, ",").size();
      if (static_cast<long>(fields) != columns) {
        return Fail(where + " has " + std::to_string(fields) + " fields, expected " +
                    std::to_string(columns));
      }
    }
    std::optional<std::string> gbk = tolvarn::Utf8ToGbk(row.text);
    if (!gbk) return Fail(where + " holds a character GBK cannot store");
    gbk_rows.push_back(std::move(*gbk));
  }

  std::string plain = tolvarn::Join(gbk_rows, "\r\n");
  std::string cipher = tolvarn::EncryptBytes(plain, key);
  if (cipher.empty()) return Fail("enciphering " + input.string() + " failed");
  if (!tolvarn::WriteFileAtomic(output, cipher)) return Fail("cannot write " + output.string());
  return 0;
}
