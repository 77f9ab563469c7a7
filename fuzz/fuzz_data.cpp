// libFuzzer target: any bytes as a data file (class or skill table, or the
// content tables of the third file) and as its text. The content check and the
// table reader must never crash, and a text the check passes gives rows with a
// name and every number readable, or content the battle can use.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/game.h"
#include "model/tables.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/content_tables.h"
#include "persistence/data_files.h"
#include "persistence/gbk.h"

namespace {

using namespace tolvarn;

void Check(bool ok) {
  if (!ok) std::abort();
}

void FuzzText(std::string_view gbk) {
  const bool classes_ok = DataTextIntact(gbk, 14, {1, 2, 3, 4, 5, 6, 7}, 1);
  const bool skills_ok = DataTextIntact(gbk, 9, {1, 2, 5, 6}, 1);
  Check(!(classes_ok && skills_ok));  // no text has both 14 and 9 fields a line
  const std::string text = GbkToUtf8(gbk);
  Table classes = MakeClassTable();
  AppendDataRows(text, classes);
  Table skills = MakeSkillTable();
  AppendDataRows(text, skills);
  for (int r = 0; r < skills.RowCount(); ++r) Check(skills.Row(r).size() == kSkillColumns.size());
  if (classes_ok) {
    for (int r = 0; r < classes.RowCount(); ++r) {
      if (r + 1 == classes.RowCount() && classes.Cell(r, 0).empty()) break;  // a closing break
      Check(!classes.Cell(r, 0).empty());
      for (int c = 1; c <= 7; ++c) Check(ToInt(classes.Cell(r, c)) < 1000000000);
    }
  }
  if (skills_ok) {
    for (int r = 0; r < skills.RowCount(); ++r) {
      if (r + 1 == skills.RowCount() && skills.Cell(r, 0).empty()) break;
      Check(!skills.Cell(r, 0).empty());
      ToNumber(skills.Cell(r, 2));
    }
  }
  Content content;
  if (ReadContentText(gbk, content).empty()) {
    Check(content.locations.size() == static_cast<std::size_t>(kLocationCount));
    for (std::string_view status : kDivisorStatuses) Check(content.StatusStrength(status) > 0);
    for (const auto& [name, frames] : content.effect_frames) Check(frames >= 1 && frames <= 99);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FuzzText(DecryptBytes(bytes, kDefaultSaveKeyText));
  FuzzText(bytes);
  return 0;
}
