/*
 * Changes the diamond and automatic-battle counters in the game's info table and formats them for
 * labels. Charges and credits alike end in CreditDiamonds, which updates balance and history
 * together; DiamondCharge::Check only decides and leaves the balance alone.
 */
#include "economy/diamonds.h"

#include "model/saturating.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {

void CreditDiamonds(Game& game, int64_t amount, std::string_view reason) {
  const int64_t before = InfoInt(game.info, kInfoDiamonds);
  const int64_t after = SatAdd(before, amount);
  SetInfoInt(game.info, kInfoDiamonds, after);
  // What really changed, for the lifetime statistics (battle history files).
  int64_t change = 0;
  // The sum stops at the 64-bit limit, so a credit of 10 with room for 3 is counted as 3, and one
  // with no room leaves the history unmarked.
  if (after != before && !__builtin_sub_overflow(after, before, &change)) {
    game.history.stats.AddDiamonds(std::string(reason), change);
    game.history.changed = true;
  }
}

Verdict DiamondCharge::Check(const Game& game, int64_t amount, const std::string& prompt) const {
  if (reply_.pending()) return Verdict::Ask(prompt);
  if (!*reply_) return Verdict::Refuse();
  // A charge may empty the balance: with 5 diamonds, -5 leaves 0 and goes, -6 is refused. Credits
  // skip this test.
  if (amount < 0 && SatAdd(InfoInt(game.info, kInfoDiamonds), amount) < 0)
    return Verdict::Refuse(std::string(kNotEnoughDiamonds));
  return Verdict::Go();
}

Outcome ChangeDiamondsAction::Execute(Game& game) {
  charge_.Apply(game);
  return Outcome::Changed();
}

FishPrize FishReward(Game& game) {
  if (game.rng.Rand(1, 5) == 1) {
    CreditDiamonds(game, 1, "彩蛋");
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
