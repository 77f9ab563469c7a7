// The data compendium: the class table and the skill table, read from two
// enciphered files at every start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kClassDataFile = "数据大全.edb";
inline constexpr std::string_view kSkillDataFile = "数据大全2.edb";
inline constexpr std::string_view kDataErrorMessage = "加载数据大全错误！程序自动关闭";

// Fills game.classes and game.skills from the files in game.ReadOnlyFolder(), deciphered
// with game.save_key_text (rows appended, fields by position; a trailing "\r\n"
// makes one extra row with an empty first cell, as the format has it). A
// missing or unreadable file leaves its table empty. Runs at start-up.
void LoadDataCompendium(Game& game);
// One row per "\r\n"-separated line of a deciphered data text, its ","-separated
// fields into columns 0, 1, … (fields beyond the columns are dropped); "" adds nothing.
void AppendDataRows(std::string_view text, Table& table);
// Combined size of the two files (missing files count -1 each, so a missing
// file never matches).
int64_t DataFilesTotal(const std::filesystem::path& folder);

}  // namespace tolvarn
