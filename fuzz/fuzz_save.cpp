// libFuzzer target: any bytes as a save file and as a save text. Nothing may
// crash or overflow; whatever loads must become a save text GBK can hold (so
// the next save never fails), and that text must load back to itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/game.h"
#include "model/stats.h"
#include "model/tables.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/data_files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"

namespace {

using namespace tolvarn;

// Says which check failed, so that a crash found in CI is read at once.
void CheckAt(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_save: the check on line %d failed\n", line);
  std::abort();
}
#define Check(ok) CheckAt((ok), __LINE__)

// The largest base values the data-file check lets through, so that the
// stat arithmetic runs at its limits.
void AddClasses(Game& game) {
  AppendDataRows(
      "战士,999999999,999999999,999999999,100,999999999,999999999,999999999,,,,,,\r\n"
      "法师,180,18,3,3,90,8,25,,,,,,",
      game.classes);
}

// The arithmetic of a battle's set-up and of its rewards over every loaded
// character: under UndefinedBehaviorSanitizer an overflow aborts.
void Compute(const Game& game) {
  const Table* tables[] = {&game.roster, &game.battlefield};
  for (const Table* table : tables) {
    const int rows = table == &game.battlefield ? kTeamRows : table->RowCount();
    int64_t side_hp = 0;
    for (int row = 0; row < rows; ++row) {
      EffectiveStats stats =
          ComputeEffectiveStats(game.classes, *table, row, SumEquipment(*table, row));
      side_hp += stats.max_hp + stats.attack + stats.defence;
      const int64_t level = IntCell(*table, row, "等级");
      const int64_t experience = IntCell(*table, row, "经验") + 1000000;
      Check(experience > 3 * level * level || experience <= 3 * level * level);
    }
    (void)side_hp;
  }
}

void FuzzLoad(std::string_view text) {
  Game game;
  AddClasses(game);
  LoadGame(game, text);
  Check(game.battlefield.RowCount() == kBattlefieldRows);
  Check(game.info.RowCount() == kInfoRows);
  Check(game.roster.RowCount() <= kMaxRosterLines);
  Check(game.items.RowCount() <= kMaxItemLines);
  Compute(game);
  const std::string saved = BuildSaveText(game);
  Check(Split(saved, "^").size() == 4);
  // The next save must be able to write what was loaded.
  const std::optional<std::string> gbk = Utf8ToGbk(saved);
  Check(gbk.has_value());
  Check(DecodeGbk(*gbk).text == saved);
  Game again;
  AddClasses(again);
  LoadGame(again, saved);
  Check(BuildSaveText(again) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The bytes as a file on disk, read the way the start-up reads it.
  const std::string plain = DecryptBytes(bytes, kDefaultSaveKeyText);
  if (!plain.empty()) {
    Check(size % 8 == 0 && plain.size() + 4 <= size && size < plain.size() + 12);
    if (SaveTextWithinBounds(plain)) FuzzLoad(DecodeGbk(plain).text);
  }
  // The bytes as what a file held once deciphered.
  if (SaveTextWithinBounds(bytes)) FuzzLoad(DecodeGbk(bytes).text);
  return 0;
}
