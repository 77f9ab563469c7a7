// encipher_data: turns a readable table in data/ (UTF-8, one row per line,
// "," between fields) into the enciphered GBK file the game reads at start.
//
//   encipher_data [--columns N] [--key TEXT] INPUT.csv OUTPUT.edb
//   encipher_data --content [--key TEXT] TABLE.csv... OUTPUT.edb
//
// Lines starting with "#" and empty lines are notes for the reader and are
// dropped. Rows are joined with "\r\n" and no terminator after the last one,
// so the game sees exactly the rows of the file and no empty extra row.
// --columns makes every row carry exactly N fields, so a stray or missing
// comma stops the build instead of shifting a column in the game.
// --content writes the content tables (locations.csv, statuses.csv, …) into
// one file, each under a "[name]" line; a table whose header row is not the
// expected one, a row of the wrong width or a bad number stops the build,
// naming the file, line and column.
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
#include "persistence/content_tables.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "encipher_data: %s\n", message.c_str());
  return 1;
}

// The content tables of the arguments, checked as the game will read them,
// enciphered into one file.
int EncipherContent(const std::vector<std::string>& paths, const std::string& key) {
  const std::filesystem::path output = paths.back();
  std::vector<std::pair<std::string, std::vector<tolvarn::SourceLine>>> tables;
  tolvarn::Content content;
  std::vector<tolvarn::ContentProblem> problems;
  for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
    const std::filesystem::path input = paths[i];
    const tolvarn::ContentTableSpec* spec =
        tolvarn::FindContentTableSpec(input.filename().string());
    if (!spec) return Fail(input.string() + " is no content table");
    std::optional<std::string> text = tolvarn::ReadWholeFile(input);
    if (!text) return Fail("cannot read " + input.string());
    std::vector<tolvarn::SourceLine> rows = tolvarn::SourceLines(*text);
    tolvarn::ReadContentTable(*spec, input.string(), rows, content, problems);
    tables.emplace_back(std::string(spec->file), std::move(rows));
  }
  if (tables.size() == tolvarn::ContentTableSpecs().size())
    tolvarn::CheckContentComplete(content, problems);
  if (!problems.empty()) {
    for (const tolvarn::ContentProblem& p : problems)
      std::fprintf(stderr, "encipher_data: %s\n", tolvarn::ProblemText(p).c_str());
    return 1;
  }
  std::optional<std::string> gbk = tolvarn::Utf8ToGbk(tolvarn::ContentFileText(tables));
  if (!gbk) return Fail("a content table holds a character GBK cannot store");
  std::string cipher = tolvarn::EncryptBytes(*gbk, key);
  if (cipher.empty()) return Fail("enciphering the content tables failed");
  if (!tolvarn::WriteFileAtomic(output, cipher)) return Fail("cannot write " + output.string());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string key{tolvarn::kDefaultSaveKeyText};
  long columns = 0;
  bool content = false;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--columns" && i + 1 < argc) {
      columns = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--content") {
      content = true;
    } else if (arg == "--key" && i + 1 < argc) {
      key = argv[++i];
    } else {
      paths.emplace_back(arg);
    }
  }
  if (content) {
    if (paths.size() < 2)
      return Fail("usage: encipher_data --content [--key TEXT] TABLE.csv... OUTPUT.edb");
    return EncipherContent(paths, key);
  }
  if (paths.size() != 2) {
    return Fail("usage: encipher_data [--columns N] [--key TEXT] INPUT.csv OUTPUT.edb");
  }
  const std::filesystem::path input = paths[0];
  const std::filesystem::path output = paths[1];

  std::optional<std::string> text = tolvarn::ReadWholeFile(input);
  if (!text) return Fail("cannot read " + input.string());

  std::vector<tolvarn::SourceLine> rows = tolvarn::SourceLines(*text);
  if (rows.empty()) return Fail(input.string() + " holds no rows");
  std::vector<std::string> gbk_rows;
  gbk_rows.reserve(rows.size());
  for (const tolvarn::SourceLine& row : rows) {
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
