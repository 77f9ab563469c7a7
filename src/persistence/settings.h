// The settings file "游戏设置.edb": the three play options and the boss-key letter.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tolvarn {

inline constexpr std::string_view kSettingsFile = "游戏设置.edb";

struct GameSettings {
  bool auto_continue = false;  // 自动连续战斗
  bool auto_pickup = false;    // 自动拾取装备
  bool show_effects = false;   // 显示技能效果
  int boss_key_index = -1;     // 0 "A" … 25 "Z"; -1 none selected
  std::string reserved;        // line 5: InfoTable row 7
};

// Five lines joined by "\r\n", no break after the last.
std::string BuildSettingsText(const GameSettings& s);
// Missing lines read as unticked / no letter; an index outside 0-25 reads as none.
GameSettings ParseSettingsText(std::string_view text);

// Five short lines; a larger file is a damaged one and reads as missing.
inline constexpr std::uintmax_t kMaxSettingsBytes = 64u << 10;
// Decrypted text of the settings file, "" when missing, unreadable or over the cap.
std::string ReadSettingsText(const std::filesystem::path& folder, std::string_view key_text);
bool WriteSettings(const std::filesystem::path& folder, std::string_view key_text,
                   const GameSettings& s);

}  // namespace tolvarn
