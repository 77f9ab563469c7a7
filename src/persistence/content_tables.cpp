/*
 * Fills a Content from the content tables and gathers everything wrong with them as a list of
 * problems, an empty list meaning success. Two sources feed it: a folder of csv files through
 * SourceLines, and one enciphered GBK file that ReadContentText cuts back into tables. Both arrive
 * as numbered rows at ReadContentTable, which checks the header and field counts before ReadRow
 * stores a row, and both end with CheckContentComplete. Rows are stored as they are read, so
 * content can be partly filled when problems come back. Callers start from an empty Content,
 * because location numbers are checked against what it already holds.
 */
#include "persistence/content_tables.h"

#include <charconv>
#include <optional>

#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

// The separator of the monster names inside one line cell of locations.csv
// (the fields themselves are separated by ",").
constexpr std::string_view kNameSeparator = "、";

// The character scan lets "1.2.3" through; from_chars then stops at the second dot, and ptr != end
// turns it down. "1e5" and "-1" already fail the scan, and ".5" and "5." fail the test of the
// first and last character.
std::optional<double> DecimalNumber(std::string_view text) {
  // Plain decimals only ("1.1", "5"): no exponent, no sign, no spaces.
  if (text.empty() || text.front() == '.' || text.back() == '.') return std::nullopt;
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '.') return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Gives the row readers one place to report to, so that they need not carry the table's display
// name. It keeps a reference to the problem list, which must outlive it.
class TableReader {
 public:
  TableReader(std::string_view file, std::vector<ContentProblem>& problems)
      : file_(file), problems_(problems) {}

  void Problem(int line, int column, std::string message) {
    problems_.push_back({file_, line, column, std::move(message)});
  }
  // column is 1-based, as problems print it, hence the - 1 for the index. The field must exist:
  // ReadContentTable has compared the field count before any row gets here. low itself is
  // accepted, so low 1 refuses "0" and takes "1".
  std::optional<int64_t> Whole(const SourceLine& row, const std::vector<std::string_view>& fields,
                               int column, int64_t low) {
    std::optional<int64_t> n = WholeNumber(fields[static_cast<std::size_t>(column - 1)]);
    if (!n || *n < low) {
      Problem(row.line, column,
              "\"" + std::string(fields[static_cast<std::size_t>(column - 1)]) +
                  "\" is not a whole number of " + Str(low) + " or more");
      return std::nullopt;
    }
    return n;
  }

 private:
  std::string file_;
  std::vector<ContentProblem>& problems_;
};

void ReadLocation(TableReader& reader, const SourceLine& row,
                  const std::vector<std::string_view>& fields, Content& content) {
  std::optional<int64_t> number = reader.Whole(row, fields, 1, 1);
  if (!number) return;
  // A location's number is not stored; its place in the vector stands for it, so rows must come as
  // 1, 2, 3 without gaps. A refused row does not grow the vector: after rows 1, 3, 4 both 3 and 4
  // are reported as standing where location 2 belongs.
  const int64_t expected = static_cast<int64_t>(content.locations.size()) + 1;
  if (*number != expected) {
    reader.Problem(
        row.line, 1,
        "location " + std::string(fields[0]) + " where location " + Str(expected) + " belongs");
    return;
  }
  std::string lists[3];
  // Columns 2 to 4 go to lists[0] to lists[2], with the separator changed, so "A、B" is kept as
  // "A,B". An empty name is reported but the location is still added, which keeps the numbering of
  // the following rows right.
  for (int c = 2; c <= 4; ++c) {
    const std::string_view cell = fields[static_cast<std::size_t>(c - 1)];
    for (std::string_view name : SplitViews(cell, kNameSeparator))
      if (name.empty())
        reader.Problem(row.line, c, "an empty monster name in \"" + std::string(cell) + "\"");
    lists[c - 2] = ReplaceAll(std::string(cell), kNameSeparator, ",");
  }
  content.locations.push_back({lists[0], lists[1], lists[2]});
}

void ReadStatus(TableReader& reader, const SourceLine& row,
                const std::vector<std::string_view>& fields, Content& content) {
  std::optional<double> strength = DecimalNumber(fields[1]);
  if (!strength) {
    reader.Problem(row.line, 2, "\"" + std::string(fields[1]) + "\" is not a plain decimal number");
    return;
  }
  content.status_strengths.emplace(std::string(fields[0]), *strength);
}

// Picks the reader by the csv's own name, not by the display name used in problems. The fields are
// indexed without a check, relying on the count made in ReadContentTable. A table added to
// ContentTableSpecs needs a branch here too, or its rows are checked for shape and then dropped.
void ReadRow(std::string_view file, TableReader& reader, const SourceLine& row,
             const std::vector<std::string_view>& fields, Content& content) {
  if (fields[0].empty()) {
    reader.Problem(row.line, 1, "the first field is empty");
    return;
  }
  if (file == "locations.csv") {
    ReadLocation(reader, row, fields, content);
  } else if (file == "statuses.csv") {
    ReadStatus(reader, row, fields, content);
  } else if (file == "class_targeting.csv") {
    content.class_targeting.emplace(std::string(fields[0]), std::string(fields[1]));
  } else if (file == "shop.csv") {
    std::optional<int64_t> price = reader.Whole(row, fields, 2, 1);
    // Both numbers are read before either is tested, so a row with a bad price and a bad battle
    // count gives two problems in one run.
    std::optional<int64_t> battles = reader.Whole(row, fields, 3, 1);
    if (price && battles) content.shop_goods.push_back({std::string(fields[0]), *price, *battles});
  } else if (file == "effect_frames.csv") {
    // A frame count far above any drawn effect is a typing slip.
    std::optional<int64_t> frames = reader.Whole(row, fields, 2, 1);
    // 99 is still accepted and 100 is not. The limit also keeps the narrowing to int below within
    // range.
    if (frames && *frames > 99) {
      reader.Problem(row.line, 2, "more than 99 frames");
    } else if (frames) {
      content.effect_frames.emplace(std::string(fields[0]), static_cast<int>(*frames));
    }
  }
}

}  // namespace

std::string ProblemText(const ContentProblem& p) {
  std::string where = p.file;
  if (p.line > 0) where += ":" + Str(p.line);
  if (p.line > 0 && p.column > 0) where += ":" + Str(p.column);
  return where + ": " + p.message;
}

std::vector<SourceLine> SourceLines(std::string_view text) {
  // The mark has to go before the split, or it would stick to the first line and hide a leading
  // "#" or spoil the first header name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<SourceLine> rows;
  int number = 0;
  for (std::string line : Split(text, "\n")) {
    // Counted before any line is skipped, so numbers match what an editor shows: in "# note", a
    // blank line and "A,B", the only row kept has number 3.
    ++number;
    // Taken off before the test for emptiness, so a blank line with a Windows line end counts as
    // blank.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    rows.push_back({number, std::move(line)});
  }
  return rows;
}

const std::vector<ContentTableSpec>& ContentTableSpecs() {
  // Built on the first call and kept until the program ends, which is what keeps the pointers from
  // FindContentTableSpec valid.
  static const std::vector<ContentTableSpec> kSpecs = {
      {"locations.csv", {"地点", "前排", "中排", "后排"}},
      {"statuses.csv", {"状态", "强度"}},
      {"class_targeting.csv", {"职业", "攻击方式"}},
      {"shop.csv", {"商品", "单价", "每份战斗次数"}},
      {"effect_frames.csv", {"特效", "帧数"}},
  };
  return kSpecs;
}

// The name must match exactly; nullptr means that no content table has it.
const ContentTableSpec* FindContentTableSpec(std::string_view file) {
  for (const ContentTableSpec& spec : ContentTableSpecs())
    if (spec.file == file) return &spec;
  return nullptr;
}

void ReadContentTable(const ContentTableSpec& spec, std::string_view file,
                      const std::vector<SourceLine>& rows, Content& content,
                      std::vector<ContentProblem>& problems) {
  TableReader reader(file, problems);
  if (rows.empty()) {
    reader.Problem(0, 0, "holds no header row");
    return;
  }
  const std::size_t columns = spec.header.size();
  std::vector<std::string> header = Split(rows[0].text, ",");
  bool header_ok = true;
  // Runs to the longer of the two headers, so missing and extra columns both show up. With 3
  // expected and 2 present, the third is reported as "" against its expected name; with 4 present,
  // the fourth is reported as extra.
  for (std::size_t c = 0; c < std::max(columns, header.size()); ++c) {
    std::string_view want = c < columns ? spec.header[c] : std::string_view();
    std::string_view have = c < header.size() ? std::string_view(header[c]) : std::string_view();
    if (want == have) continue;
    header_ok = false;
    const int column = static_cast<int>(c) + 1;
    if (want.empty()) {
      reader.Problem(rows[0].line, column, "header has an extra column \"" + header[c] + "\"");
    } else {
      reader.Problem(rows[0].line, column,
                     "header column " + Str(column) + " is \"" + std::string(have) +
                         "\", expected \"" + std::string(want) + "\"");
    }
  }
  // Rows under a wrong header would be read into the wrong columns.
  if (!header_ok) return;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string_view> fields = SplitViews(rows[i].text, ",");
    // A row with the wrong count is left out whole, because ReadRow and its helpers index fields
    // by fixed position. Reading goes on with the next row.
    if (fields.size() != columns) {
      reader.Problem(rows[i].line, 0,
                     "has " + Str(static_cast<int64_t>(fields.size())) + " fields, expected " +
                         Str(static_cast<int64_t>(columns)));
      continue;
    }
    ReadRow(spec.file, reader, rows[i], fields, content);
  }
}

void CheckContentComplete(const Content& content, std::vector<ContentProblem>& problems) {
  if (static_cast<int>(content.locations.size()) != kLocationCount)
    problems.push_back({"locations.csv", 0, 0,
                        "holds " + Str(static_cast<int64_t>(content.locations.size())) +
                            " locations, expected " + Str(kLocationCount)});
  for (std::string_view status : kStrengthStatuses) {
    if (!content.status_strengths.contains(status))
      problems.push_back({"statuses.csv", 0, 0, "has no row for " + std::string(status)});
  }
  // DecimalNumber accepts no sign but does accept "0" and "0.0", so zero is what has to be caught
  // here. A status with no row is passed over, as there is no value to judge.
  for (std::string_view status : kDivisorStatuses) {
    auto it = content.status_strengths.find(status);
    if (it != content.status_strengths.end() && it->second <= 0)
      problems.push_back({"statuses.csv", 0, 0, std::string(status) + " must be above 0"});
  }
}

std::vector<ContentProblem> LoadContentFolder(const std::filesystem::path& folder,
                                              Content& content) {
  std::vector<ContentProblem> problems;
  for (const ContentTableSpec& spec : ContentTableSpecs()) {
    std::optional<std::string> text = ReadWholeFile(folder / spec.file, kMaxDataFileBytes);
    // One unreadable file does not stop the others. The completeness check still runs, so a
    // missing locations.csv is reported both as unreadable and as holding 0 locations.
    if (!text) {
      problems.push_back({std::string(spec.file), 0, 0, "cannot be read"});
      continue;
    }
    ReadContentTable(spec, spec.file, SourceLines(*text), content, problems);
  }
  CheckContentComplete(content, problems);
  return problems;
}

// The counterpart of ReadContentText. Line numbers are not written, and breaks stand only between
// lines, so that no empty last line is there to be read back as a row.
std::string ContentFileText(
    const std::vector<std::pair<std::string, std::vector<SourceLine>>>& tables) {
  std::vector<std::string> lines;
  for (const auto& [file, rows] : tables) {
    lines.push_back("[" + file + "]");
    for (const SourceLine& row : rows) lines.push_back(row.text);
  }
  return Join(lines, "\r\n");
}

std::vector<ContentProblem> LoadContentFile(const std::filesystem::path& folder,
                                            std::string_view key_text, Content& content) {
  std::optional<std::string> bytes =
      ReadWholeFile(GamePath(folder, kContentDataFile), kMaxDataFileBytes);
  if (!bytes) return {{std::string(kContentDataFile), 0, 0, "cannot be read"}};
  // DecryptBytes answers "" for data with a bad length or frame, and ReadContentText reports that
  // as a file that does not decipher.
  return ReadContentText(DecryptBytes(*bytes, key_text), content);
}

std::vector<ContentProblem> ReadContentText(std::string_view gbk_text, Content& content) {
  std::vector<ContentProblem> problems;
  const std::string file(kContentDataFile);
  DecodedGbk decoded = DecodeGbk(gbk_text);
  if (decoded.damaged || decoded.text.empty()) return {{file, 0, 0, "does not decipher"}};

  // Split into the tables by their "[file]" lines.
  std::vector<std::pair<std::string, std::vector<SourceLine>>> tables;
  int number = 0;
  for (std::string_view line : SplitViews(decoded.text, "\r\n")) {
    // Counts lines of the deciphered text, table names included, so these numbers differ from
    // those in the source csvs.
    ++number;
    // The size test keeps "[]" from opening a table without a name. For "[shop.csv]", 10 bytes
    // long, substr(1, 8) gives "shop.csv".
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      tables.push_back({std::string(line.substr(1, line.size() - 2)), {}});
    } else if (tables.empty()) {
      return {{file, number, 0, "does not start with a table name"}};
    } else {
      tables.back().second.push_back({number, std::string(line)});
    }
  }
  // Goes by the specs rather than by the file, so tables may stand in any order and unknown ones
  // are ignored. If a name occurs twice, the later table is used, since the search runs to the
  // end.
  for (const ContentTableSpec& spec : ContentTableSpecs()) {
    const std::vector<SourceLine>* rows = nullptr;
    for (const auto& [name, table_rows] : tables)
      if (name == spec.file) rows = &table_rows;
    if (!rows) {
      problems.push_back({file, 0, 0, "has no table " + std::string(spec.file)});
      continue;
    }
    ReadContentTable(spec, file + "[" + std::string(spec.file) + "]", *rows, content, problems);
  }
  CheckContentComplete(content, problems);
  return problems;
}

}  // namespace tolvarn
