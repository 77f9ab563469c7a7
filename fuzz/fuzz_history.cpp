// libFuzzer target: any bytes as a battle history line, a history file and a
// statistics file. Whatever reads must write again and read back the same.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/battle_history_file.h"

namespace {

using namespace tolvarn;

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (std::optional<BattleRecord> record = ParseBattleRecord(text)) {
    const std::string line = FormatBattleRecord(*record);
    Check(line.find('\n') == std::string::npos);
    std::optional<BattleRecord> again = ParseBattleRecord(line);
    Check(again.has_value() && *again == *record);
  }
  Check(UnescapeHistoryValue(EscapeHistoryValue(text)) == text);
  return 0;
}
