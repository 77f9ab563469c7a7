// libFuzzer target: any bytes as a save file, a save text, a settings text and
// a data text. Nothing may crash, and whatever loads must save and load again
// to the same text.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/game.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/data_files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"
#include "persistence/settings.h"

namespace {

using namespace tolvarn;

void Check(bool ok) {
  if (!ok) std::abort();
}

void AddClasses(Game& game) {
  AppendDataRows("战士,300,30,5,3,90,8,20,,,,,,\r\n法师,180,18,3,3,90,8,25,,,,,,", game.classes);
}

void FuzzLoad(std::string_view text) {
  Game game;
  AddClasses(game);
  LoadGame(game, text);
  Check(game.battlefield.RowCount() == kBattlefieldRows);
  Check(game.info.RowCount() == kInfoRows);
  const std::string saved = BuildSaveText(TakeSnapshot(game));
  Check(Split(saved, "^").size() == 4);
  Game again;
  AddClasses(again);
  LoadGame(again, saved);
  Check(BuildSaveText(TakeSnapshot(again)) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The bytes as a file on disk.
  const std::string plain = DecryptBytes(bytes, kDefaultSaveKeyText);
  if (!plain.empty()) {
    Check(size % 8 == 0 && plain.size() + 4 <= size && size < plain.size() + 12);
    FuzzLoad(GbkToUtf8(plain));
  }
  // The bytes as what a file held once deciphered.
  const std::string text = GbkToUtf8(bytes);
  FuzzLoad(text);
  GameSettings settings = ParseSettingsText(text);
  Check(settings.boss_key_index >= -1 && settings.boss_key_index < 26);
  Table skills = MakeSkillTable();
  AppendDataRows(text, skills);
  for (int r = 0; r < skills.RowCount(); ++r) Check(skills.Row(r).size() == kSkillColumns.size());

  // The cipher and GBK round trips.
  if (size > 0) {
    const std::string cipher = EncryptBytes(bytes, kDefaultSaveKeyText);
    Check(DecryptBytes(cipher, kDefaultSaveKeyText) == bytes);
  }
  if (std::optional<std::string> gbk = Utf8ToGbk(bytes)) Check(GbkToUtf8(*gbk) == bytes);
  return 0;
}
