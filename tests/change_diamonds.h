// The diamond change as the tests call it: a credit without asking, or a charge
// performed with its question. True when the tables changed.
#pragma once

#include <cstdint>
#include <string>

#include "economy/diamonds.h"
#include "model/action.h"
#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn::testing {

// An empty prompt credits without asking; otherwise the charge is performed.
inline bool ChangeDiamonds(Game& game, Dialogs& dialogs, int64_t amount,
                           const std::string& prompt) {
  if (prompt.empty()) {
    CreditDiamonds(game, amount);
    return true;
  }
  ChangeDiamondsAction action(amount, prompt);
  return Perform(game, dialogs, action).changed;
}

}  // namespace tolvarn::testing
