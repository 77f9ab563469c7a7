// The settings file "游戏设置.edb": the three play options, the boss-key
// letter and, on an optional sixth line, the battle speed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/files.h"

namespace tolvarn {

inline constexpr std::string_view kSettingsFile = "游戏设置.edb";

struct GameSettings {
  bool auto_continue = false;  // 自动连续战斗
  bool auto_pickup = false;    // 自动拾取装备
  bool show_effects = false;   // 显示技能效果
  int boss_key_index = -1;     // 0 "A" … 25 "Z"; -1 none selected
  std::string reserved;        // line 5: InfoTable row 7
  // Line 6, the battle page's speed: 1, 2, 4, or 0 for 跳过. Absent (an older
  // file of five lines, or a writer that does not choose the speed): 1×.
  std::optional<int> battle_speed;
};

// Five lines joined by "\r\n", no break after the last; a sixth when the
// battle speed is given.
std::string BuildSettingsText(const GameSettings& s);
// Missing lines read as unticked / no letter; an index outside 0-25 reads as
// none; a sixth line other than 0, 1, 2 or 4 reads as absent.
GameSettings ParseSettingsText(std::string_view text);

// Five short lines; a larger file is a damaged one and reads as missing.
inline constexpr std::uintmax_t kMaxSettingsBytes = 64u << 10;
// Decrypted text of the settings file, "" when missing, unreadable or over the cap.
std::string ReadSettingsText(const std::filesystem::path& folder, std::string_view key_text);
// Whether the file was written, and if not, why. Without a battle speed in s,
// the speed the file holds already is kept, so 保存设置 never forgets the one
// the battle page chose.
WriteResult WriteSettings(const std::filesystem::path& folder, std::string_view key_text,
                          const GameSettings& s);

}  // namespace tolvarn
