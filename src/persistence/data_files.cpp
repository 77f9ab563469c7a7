#include "persistence/data_files.h"

#include <system_error>

#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/content_tables.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

void LoadDataFile(const std::filesystem::path& path, std::string_view key_text, Table& table) {
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxDataFileBytes);
  if (!bytes) return;
  AppendDataRows(GbkToUtf8(DecryptBytes(*bytes, key_text)), table);
}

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

bool FileIntact(const std::filesystem::path& path, std::string_view key_text, int columns,
                std::initializer_list<int> numeric, int min_rows) {
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxDataFileBytes);
  if (!bytes) return false;
  return DataTextIntact(DecryptBytes(*bytes, key_text), columns, numeric, min_rows);
}

}  // namespace

void AppendDataRows(std::string_view text, Table& table) {
  if (text.empty()) return;
  for (const std::string& line : Split(text, "\r\n")) {
    int row = table.AppendRow();
    std::vector<std::string> fields = Split(line, ",");
    for (int c = 0; c < table.ColumnCount() && c < static_cast<int>(fields.size()); ++c)
      table.SetCell(row, c, std::move(fields[static_cast<std::size_t>(c)]));
  }
}

void LoadDataCompendium(Game& game) {
  LoadDataFile(GamePath(game.ReadOnlyFolder(), kClassDataFile), game.save_key_text, game.classes);
  LoadDataFile(GamePath(game.ReadOnlyFolder(), kSkillDataFile), game.save_key_text, game.skills);
  game.content = Content();
  LoadContentFile(game.ReadOnlyFolder(), game.save_key_text, game.content);
}

bool DataTextIntact(std::string_view gbk_text, int columns, std::initializer_list<int> numeric,
                    int min_rows) {
  DecodedGbk decoded = DecodeGbk(gbk_text);
  if (decoded.damaged || decoded.text.empty()) return false;
  std::vector<std::string> lines = Split(decoded.text, "\r\n");
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  if (static_cast<int>(lines.size()) < min_rows) return false;
  for (const std::string& line : lines) {
    std::vector<std::string> fields = Split(line, ",");
    if (static_cast<int>(fields.size()) != columns || fields[0].empty()) return false;
    for (int column : numeric)
      if (!IsNumber(fields[static_cast<std::size_t>(column)])) return false;
  }
  return true;
}

bool DataFilesIntact(const std::filesystem::path& folder, std::string_view key_text) {
  return FileIntact(GamePath(folder, kClassDataFile), key_text, 14, {1, 2, 3, 4, 5, 6, 7}, 1) &&
         FileIntact(GamePath(folder, kSkillDataFile), key_text, 9, {1, 2, 5, 6}, 1) &&
         ContentFileIntact(folder, key_text);
}

bool ContentFileIntact(const std::filesystem::path& folder, std::string_view key_text) {
  Content scratch;
  return LoadContentFile(folder, key_text, scratch).empty();
}

int64_t DataFilesTotal(const std::filesystem::path& folder) {
  int64_t total = 0;
  for (std::string_view name : {kClassDataFile, kSkillDataFile}) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(GamePath(folder, name), ec);
    total += ec ? -1 : static_cast<int64_t>(size);
  }
  return total;
}

}  // namespace tolvarn
