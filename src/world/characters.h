// Actions on the selected reserve character: dismissal, renaming for a
// diamond, and the switch between the two picture forms of the saber class.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kNamePrompt = "请问该角色名称是?";
inline constexpr std::string_view kIllegalNameMessage = "名称含有非法字符";
inline constexpr int64_t kRenameCost = 1;

// A name may not hold the game's reserved character, nor anything that would
// break the save file ("|", "^", ",", a line break) or that GBK cannot hold.
bool IsLegalName(const Game& game, std::string_view name);
// Asks for a name until it is legal; nullopt when cancelled or left empty.
std::optional<std::string> AskCharacterName(const Game& game, Dialogs& dialogs);

// Each takes the character list's selection and mode and returns true when it
// changed the roster (then rebuild the character list, the formation buttons
// and the panel). All are callable with game.mutex held.
bool DismissCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view);
bool RenameCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view);
bool SwitchForm(Game& game, int selection, bool team_view);

}  // namespace tolvarn
