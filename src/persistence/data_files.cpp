/*
 * Reads the class and skill tables from enciphered files into the game and judges whether the data
 * files are usable. Bytes are deciphered, decoded from GBK and cut into lines and fields by
 * ForEachPart, which serves both the checks and the filling of tables. LoadDataCompendium stores
 * what it can read without checking it, while LoadIntactDataCompendium checks all three files
 * before it changes the game. Both append to game.classes and game.skills but replace
 * game.content, so a second load would double the class and skill rows.
 */
#include "persistence/data_files.h"

#include <system_error>

#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/content_tables.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

// An unreadable file returns before the table is touched, and one that DecryptBytes refuses comes
// back as "", which adds no row.
void LoadDataFile(const std::filesystem::path& path, std::string_view key_text, Table& table) {
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxDataFileBytes);
  if (!bytes) return;
  AppendDataRows(GbkToUtf8(DecryptBytes(*bytes, key_text)), table);
}

// Only digits before the point count towards the limit of 9: "-12.5" passes, "1234567890" does
// not. ".5" fails for lack of whole digits and "5." for lack of a fraction.
bool IsNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0, fraction = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++fraction;
    if (fraction == 0) return false;
  }
  // Long enough for any table value, short enough that no reading overflows.
  return i == text.size() && digits > 0 && digits <= 9;
}

// Calls part(view) for each sep-separated part of text, as Split would give them, without
// copying any.
template <typename Part>
void ForEachPart(std::string_view text, std::string_view sep, Part part) {
  // Empty parts are passed on: "a,,b" gives "a", "" and "b", and "" gives a single empty part. sep
  // must not be empty, or start would never move on and the loop would not end. The views point
  // into text and are good only as long as it is.
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      part(text.substr(start));
      return;
    }
    part(text.substr(start, at - start));
    start = at + sep.size();
  }
}

// DataTextIntact for a text already decoded from GBK.
bool DecodedTextIntact(std::string_view text, int columns, std::initializer_list<int> numeric,
                       int min_rows) {
  if (text.empty()) return false;
  std::vector<std::string_view> lines;
  ForEachPart(text, "\r\n", [&](std::string_view line) { lines.push_back(line); });
  // Forgives one final line break. A second one leaves an empty line, which then fails the check
  // of the first field or the field count. This comes before the min_rows test, so the empty line
  // is not counted as a row.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  if (static_cast<int>(lines.size()) < min_rows) return false;
  std::vector<std::string_view> fields;
  for (std::string_view line : lines) {
    fields.clear();
    ForEachPart(line, ",", [&](std::string_view field) { fields.push_back(field); });
    // The count is compared first, which makes fields[0] and the indexes in numeric valid; those
    // must be below columns.
    if (static_cast<int>(fields.size()) != columns || fields[0].empty()) return false;
    for (int column : numeric)
      if (!IsNumber(fields[static_cast<std::size_t>(column)])) return false;
  }
  return true;
}

// The decoded text of a data file when it is intact, else nullopt.
std::optional<std::string> ReadIntactText(const std::filesystem::path& path,
                                          std::string_view key_text, int columns,
                                          std::initializer_list<int> numeric, int min_rows) {
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxDataFileBytes);
  if (!bytes) return std::nullopt;
  DecodedGbk decoded = DecodeGbk(DecryptBytes(*bytes, key_text));
  if (decoded.damaged || !DecodedTextIntact(decoded.text, columns, numeric, min_rows))
    return std::nullopt;
  // decoded.text is a member, not a local variable of its own, so without the move the return
  // would copy the whole text.
  return std::move(decoded.text);
}

bool FileIntact(const std::filesystem::path& path, std::string_view key_text, int columns,
                std::initializer_list<int> numeric, int min_rows) {
  return ReadIntactText(path, key_text, columns, numeric, min_rows).has_value();
}

// Indexes count from 0, so 1 is the second field. Field 0 holds the name and is tested by
// DecodedTextIntact itself.
constexpr std::initializer_list<int> kClassNumbers = {1, 2, 3, 4, 5, 6, 7};
constexpr std::initializer_list<int> kSkillNumbers = {1, 2, 5, 6};

}  // namespace

void AppendDataRows(std::string_view text, Table& table) {
  // Needed because ForEachPart calls back once even for "", which would append a blank row.
  if (text.empty()) return;
  ForEachPart(text, "\r\n", [&table](std::string_view line) {
    int row = table.AppendRow();
    int c = 0;
    ForEachPart(line, ",", [&](std::string_view field) { table.AssignCell(row, c++, field); });
  });
}

void LoadDataCompendium(Game& game) {
  LoadDataFile(GamePath(game.ReadOnlyFolder(), kClassDataFile), game.save_key_text, game.classes);
  LoadDataFile(GamePath(game.ReadOnlyFolder(), kSkillDataFile), game.save_key_text, game.skills);
  // Starts afresh because the reader expects the first location to be number 1; with locations
  // left over from an earlier load, it would be refused.
  game.content = Content();
  // The returned problems are dropped here, so content may stay partly filled;
  // LoadIntactDataCompendium is the one that acts on them.
  LoadContentFile(game.ReadOnlyFolder(), game.save_key_text, game.content);
}

bool DataTextIntact(std::string_view gbk_text, int columns, std::initializer_list<int> numeric,
                    int min_rows) {
  DecodedGbk decoded = DecodeGbk(gbk_text);
  return !decoded.damaged && DecodedTextIntact(decoded.text, columns, numeric, min_rows);
}

bool DataFilesIntact(const std::filesystem::path& folder, std::string_view key_text) {
  return FileIntact(GamePath(folder, kClassDataFile), key_text, 14, kClassNumbers, 1) &&
         FileIntact(GamePath(folder, kSkillDataFile), key_text, 9, kSkillNumbers, 1) &&
         ContentFileIntact(folder, key_text);
}

bool LoadIntactDataCompendium(Game& game) {
  const std::filesystem::path& folder = game.ReadOnlyFolder();
  std::optional<std::string> classes =
      ReadIntactText(GamePath(folder, kClassDataFile), game.save_key_text, 14, kClassNumbers, 1);
  if (!classes) return false;
  std::optional<std::string> skills =
      ReadIntactText(GamePath(folder, kSkillDataFile), game.save_key_text, 9, kSkillNumbers, 1);
  if (!skills) return false;
  // Read into a local first, since a broken file can leave content partly filled and the game must
  // not see that.
  Content content;
  if (!LoadContentFile(folder, game.save_key_text, content).empty()) return false;
  // From here on nothing returns false: the game changes only after all three files have passed.
  AppendDataRows(*classes, game.classes);
  AppendDataRows(*skills, game.skills);
  game.content = std::move(content);
  return true;
}

bool ContentFileIntact(const std::filesystem::path& folder, std::string_view key_text) {
  // Reading is the check: the content goes to a throwaway object, and only the absence of problems
  // counts.
  Content scratch;
  return LoadContentFile(folder, key_text, scratch).empty();
}

int64_t DataFilesTotal(const std::filesystem::path& folder) {
  int64_t total = 0;
  for (std::string_view name : {kClassDataFile, kSkillDataFile}) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(GamePath(folder, name), ec);
    // With one file of 3000 bytes and the other missing, the total is 2999; with both missing it
    // is -2. The third data file is not part of the sum.
    total += ec ? -1 : static_cast<int64_t>(size);
  }
  return total;
}

}  // namespace tolvarn
