// Per-installation choices read from the optional plain-text file
// "tolvarn.ini" in the program folder: the cipher key of the game's files and
// the character reserved for the game's own names.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kProgramConfigFile = "tolvarn.ini";

struct ProgramConfig {
  std::string save_key_text{kDefaultSaveKeyText};
  std::string reserved_name_char{kDefaultReservedNameChar};
};

// UTF-8 lines "save_key=..." and "reserved_name_char=..."; "#" or ";" starts a
// comment line, unknown lines are ignored. A missing file, a missing line or
// an unusable value (a key GBK cannot hold or that is empty; a reserved
// character that is not exactly one GBK character) keeps the default.
ProgramConfig ReadProgramConfig(const std::filesystem::path& folder);
// The same reading over the text of such a file.
ProgramConfig ParseProgramConfig(std::string_view text);

void ApplyProgramConfig(Game& game, const ProgramConfig& config);

}  // namespace tolvarn
