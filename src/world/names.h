// The one rule for every name the player gives (a renamed mercenary, the
// marriage agency's child, any other): the same characters, the same length
// and the same refusal texts wherever the name is typed.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kNamePrompt = "请问该角色名称是?";
inline constexpr std::string_view kIllegalNameMessage = "名称含有非法字符";
inline constexpr std::string_view kNameTooLongMessage = "名称过长";
// Longer names break every list and stretch every box; counted in characters.
inline constexpr std::size_t kMaxNameLength = 12;

// A name may not hold the game's reserved character, nor anything that would
// break the save file ("|", "^", ",", a line break) or that GBK cannot hold,
// nor a control character (C0, DEL, C1) or a mark that turns the direction of
// the text around it (U+200E, U+200F, U+202A-U+202E, U+2066-U+2069), which
// would garble every list the name shows in. Text that is no UTF-8 is illegal.
bool IsLegalName(const Game& game, std::string_view name);
// Why a name typed by the player is refused ("名称含有非法字符", then "名称过长"),
// or nullopt. An empty answer is the caller's to handle (a cancel, or the box
// again). Names already in a save are never checked again.
std::optional<std::string_view> NameRefusal(const Game& game, std::string_view name);

}  // namespace tolvarn
