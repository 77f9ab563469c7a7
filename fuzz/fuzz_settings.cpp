// libFuzzer target: any bytes as the settings file and as its text. The
// settings read must always be writable again and read back the same.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/game.h"
#include "persistence/cipher.h"
#include "persistence/gbk.h"
#include "persistence/settings.h"

namespace {

using namespace tolvarn;

void Check(bool ok) {
  if (!ok) std::abort();
}

void FuzzText(std::string_view text) {
  const GameSettings s = ParseSettingsText(text);
  Check(s.boss_key_index >= -1 && s.boss_key_index < 26);
  const std::string built = BuildSettingsText(s);
  Check(Utf8ToGbk(built).has_value());
  const GameSettings again = ParseSettingsText(built);
  Check(again.auto_continue == s.auto_continue && again.auto_pickup == s.auto_pickup &&
        again.show_effects == s.show_effects && again.boss_key_index == s.boss_key_index &&
        again.reserved == s.reserved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (size > kMaxSettingsBytes) return 0;
  FuzzText(DecodeGbk(DecryptBytes(bytes, kDefaultSaveKeyText)).text);
  FuzzText(DecodeGbk(bytes).text);
  return 0;
}
