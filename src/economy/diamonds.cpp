#include "economy/diamonds.h"

#include "model/saturating.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {

void CreditDiamonds(Game& game, int64_t amount) {
  SetInfoInt(game.info, kInfoDiamonds, SatAdd(InfoInt(game.info, kInfoDiamonds), amount));
}

Verdict DiamondCharge::Check(const Game& game) const {
  if (!answer_) return Verdict::Ask(prompt_);
  if (!*answer_) return Verdict::Refuse();
  if (amount_ < 0 && SatAdd(InfoInt(game.info, kInfoDiamonds), amount_) < 0)
    return Verdict::Refuse(std::string(kNotEnoughDiamonds));
  return Verdict::Go();
}

Outcome ChangeDiamondsAction::Apply(Game& game) {
  if (Verdict v = charge_.Check(game); !v.go()) return Refused(v);
  charge_.Apply(game);
  return Outcome::Changed();
}

bool ChangeDiamonds(Game& game, Dialogs& dialogs, int64_t amount, const std::string& prompt) {
  if (prompt.empty()) {
    CreditDiamonds(game, amount);
    return true;
  }
  ChangeDiamondsAction action(amount, prompt);
  return Perform(game, dialogs, action).changed;
}

FishPrize FishReward(Game& game) {
  if (game.rng.Rand(1, 5) == 1) {
    CreditDiamonds(game, 1);
    return FishPrize::kDiamond;
  }
  SetInfoInt(game.info, kInfoAutoBattles,
             SatAdd(InfoInt(game.info, kInfoAutoBattles), kFishAutoBattles));
  return FishPrize::kAutoBattles;
}

std::string CopperLabel(const Game& game) { return Str(InfoInt(game.info, kInfoCopper)) + "G"; }

std::string DiamondLabel(const Game& game) { return Str(InfoInt(game.info, kInfoDiamonds)) + "钻"; }

std::string AutoBattleLabel(const Game& game) {
  return "自动战斗次数:" + Str(InfoInt(game.info, kInfoAutoBattles));
}

}  // namespace tolvarn
