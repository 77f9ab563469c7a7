#include "persistence/data_files.h"

#include <system_error>

#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

void LoadDataFile(const std::filesystem::path& path, std::string_view key_text, Table& table) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return;
  AppendDataRows(GbkToUtf8(DecryptBytes(*bytes, key_text)), table);
}

}  // namespace

void AppendDataRows(std::string_view text, Table& table) {
  if (text.empty()) return;
  for (const std::string& line : Split(text, "\r\n")) {
    int row = table.AppendRow();
    std::vector<std::string> fields = Split(line, ",");
    for (int c = 0; c < table.ColumnCount() && c < static_cast<int>(fields.size()); ++c)
      table.SetCell(row, c, std::move(fields[c]));
  }
}

void LoadDataCompendium(Game& game) {
  LoadDataFile(GamePath(game.ReadOnlyFolder(), kClassDataFile), game.save_key_text, game.classes);
  LoadDataFile(GamePath(game.ReadOnlyFolder(), kSkillDataFile), game.save_key_text, game.skills);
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
