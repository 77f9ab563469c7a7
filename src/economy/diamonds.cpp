#include "economy/diamonds.h"

#include <limits>

#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {
namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

bool ChangeDiamonds(Game& game, Dialogs& dialogs, int64_t amount, const std::string& prompt) {
  if (!prompt.empty() && !dialogs.Ask(prompt)) return false;
  // Read only now: while the question was open the balance may have moved.
  int64_t balance = InfoInt(game.info, kInfoDiamonds);
  int64_t after = SaturatingAdd(balance, amount);
  if (!prompt.empty() && amount < 0 && after < 0) {
    dialogs.Inform(std::string(kNotEnoughDiamonds));
    return false;
  }
  SetInfoInt(game.info, kInfoDiamonds, after);
  return true;
}

std::string CopperLabel(const Game& game) { return Str(InfoInt(game.info, kInfoCopper)) + "G"; }

std::string DiamondLabel(const Game& game) { return Str(InfoInt(game.info, kInfoDiamonds)) + "钻"; }

std::string AutoBattleLabel(const Game& game) {
  return "自动战斗次数:" + Str(InfoInt(game.info, kInfoAutoBattles));
}

}  // namespace tolvarn
