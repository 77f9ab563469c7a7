// The data compendium: the class table and the skill table, read from two
// enciphered files at every start, and the content tables of the third
// (persistence/content_tables.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kClassDataFile = "数据大全.edb";
inline constexpr std::string_view kSkillDataFile = "数据大全2.edb";
inline constexpr std::string_view kDataErrorMessage = "加载数据大全错误！程序自动关闭";

// Fills game.classes, game.skills and game.content from the files in game.ReadOnlyFolder(),
// deciphered with game.save_key_text (rows appended, fields by position; a trailing "\r\n" makes
// one extra row with an empty first cell, as the format has it). A missing or unreadable file
// leaves its table empty. Runs at start-up.
void LoadDataCompendium(Game& game);
// One row per "\r\n"-separated line of a deciphered data text, its ","-separated
// fields into columns 0, 1, … (fields beyond the columns are dropped); "" adds nothing.
void AppendDataRows(std::string_view text, Table& table);
// Far above the shipped tables (a few KB each); a larger file is a damaged one
// and reads as missing.
inline constexpr std::uintmax_t kMaxDataFileBytes = 16u << 20;
// Whether a deciphered data text is a table the game can use: at least
// min_rows rows, each of exactly `columns` ","-separated fields (one empty
// line may end it), a name in the first field, a number (optional sign, digits,
// optional fraction) in each of the numeric columns, and clean GBK.
bool DataTextIntact(std::string_view gbk_text, int columns, std::initializer_list<int> numeric,
                    int min_rows);
// Whether the class and skill files of the folder decipher with the key into the class table
// (14 columns, 血量 … 速度 numbers) and the
// skill table (9 columns, 发动几率, 几率增幅, 等级伤害, 伤害增幅 numbers). Checked at
// start-up beside the size total: a broken file gets kDataErrorMessage. The
// third file must be intact too (ContentFileIntact).
bool DataFilesIntact(const std::filesystem::path& folder, std::string_view key_text);
// Whether the third data file deciphers into content tables with their header
// rows (checked by name), numbers and all fifty locations.
bool ContentFileIntact(const std::filesystem::path& folder, std::string_view key_text);
// DataFilesIntact and then LoadDataCompendium, each file read and deciphered once. When a file
// is not intact, false, and the game's tables are left as they were.
bool LoadIntactDataCompendium(Game& game);
// Combined size of the class and skill files (missing files count -1 each, so a missing
// file never matches).
int64_t DataFilesTotal(const std::filesystem::path& folder);

}  // namespace tolvarn
