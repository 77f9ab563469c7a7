// Diamonds, the currency of enhancement, skill resets and renaming, and the
// texts of the money labels. Every change of the balance goes through here.
#pragma once

#include <cstdint>
#include <string>

#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kNotEnoughDiamonds = "所持钻不足";

// Adds amount (negative: a charge) to the diamond balance. An empty prompt
// credits without asking; otherwise the prompt is asked yes/no, and a charge
// larger than the balance is refused with "所持钻不足". Returns true when the
// balance changed; the caller then refreshes the money labels.
// Callable with game.mutex held: the balance is read after the answer.
bool ChangeDiamonds(Game& game, Dialogs& dialogs, int64_t amount, const std::string& prompt);

std::string CopperLabel(const Game& game);      // 铜 + "G"
std::string DiamondLabel(const Game& game);     // 钻 + "钻"
std::string AutoBattleLabel(const Game& game);  // "自动战斗次数:" + 战斗次数

}  // namespace tolvarn
