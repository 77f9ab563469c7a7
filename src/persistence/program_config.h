// Per-installation choices read from the optional plain-text file
// "tolvarn.ini": the cipher key of the game's files and the character reserved
// for the game's own names, the network time sources and the pages opened at a
// sign-in.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"
#include "persistence/game_folders.h"

namespace tolvarn {

inline constexpr std::string_view kProgramConfigFile = "tolvarn.ini";

// The base addresses of the four network time sources when tolvarn.ini does
// not name them: the first serves the plain server-time page; the fourth's
// page has no time, but its Date header stands in when no page gives one.
inline constexpr std::array<std::string_view, 4> kDefaultTimeSources = {
    "http://cgi.im.qq.com", "", "", "https://www.baidu.com"};
inline constexpr std::size_t kMaxSignInPages = 3;

struct ProgramConfig {
  std::string save_key_text{kDefaultSaveKeyText};
  std::string reserved_name_char{kDefaultReservedNameChar};
  std::array<std::string, 4> time_sources{
      std::string(kDefaultTimeSources[0]), std::string(kDefaultTimeSources[1]),
      std::string(kDefaultTimeSources[2]), std::string(kDefaultTimeSources[3])};
  std::vector<std::string> sign_in_pages;  // opened in the browser at a sign-in
};

// The one tolvarn.ini a game reads: the player's own copy in the writable
// folder when there is one, else the copy shipped beside the data files (a
// portable game has both in one folder). Only one of them is read: a player's
// copy replaces the shipped one whole, it does not add to it.
std::filesystem::path ProgramConfigPath(const GameFolders& folders);

// UTF-8 lines "save_key=...", "reserved_name_char=...", "time_source1=" …
// "time_source4=" and "sign_in_pages=A,B,C"; "#" or ";" starts a comment line,
// unknown lines are ignored. A missing file, a missing line or an unusable
// value (a key GBK cannot hold or that is empty; a reserved character that is
// not exactly one GBK character; a source that is not an http:// or https://
// address) keeps the default. An empty time_sourceN= skips that source. Of
// sign_in_pages only http(s) addresses count, at most three.
ProgramConfig ReadProgramConfig(const GameFolders& folders);
// Of game.folder and game.ReadOnlyFolder().
ProgramConfig ReadProgramConfig(const Game& game);
// The same reading over the text of such a file.
ProgramConfig ParseProgramConfig(std::string_view text);

void ApplyProgramConfig(Game& game, const ProgramConfig& config);

}  // namespace tolvarn
