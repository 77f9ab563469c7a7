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

void CreditDiamonds(Game& game, int64_t amount, std::string_view reason) {
  const int64_t before = InfoInt(game.info, kInfoDiamonds);
  const int64_t after = SaturatingAdd(before, amount);
  SetInfoInt(game.info, kInfoDiamonds, after);
  // What really changed, for the lifetime statistics (battle history files).
  int64_t change = 0;
  if (after != before && !__builtin_sub_overflow(after, before, &change)) {
    game.history.stats.AddDiamonds(std::string(reason), change);
    game.history.changed = true;
  }
}

Verdict DiamondCharge::Check(const Game& game) const {
  if (!answer_) return Verdict::Ask(prompt_);
  if (!*answer_) return Verdict::Refuse();
  if (amount_ < 0 && SaturatingAdd(InfoInt(game.info, kInfoDiamonds), amount_) < 0)
    return Verdict::Refuse(std::string(kNotEnoughDiamonds));
  return Verdict::Go();
}

Outcome ChangeDiamondsAction::Apply(Game& game) {
  if (Verdict v = charge_.Check(game); !v.go()) return Refused(v);
  charge_.Apply(game);
  return Outcome::Changed();
}

bool ChangeDiamonds(Game& game, Dialogs& dialogs, int64_t amount, const std::string& prompt,
                    std::string_view reason) {
  if (prompt.empty()) {
    CreditDiamonds(game, amount, reason);
    return true;
  }
  ChangeDiamondsAction action(amount, prompt, reason);
  return Perform(game, dialogs, action).changed;
}

FishPrize FishReward(Game& game) {
  if (game.rng.Rand(1, 5) == 1) {
    CreditDiamonds(game, 1, "彩蛋");
    return FishPrize::kDiamond;
  }
  SetInfoInt(game.info, kInfoAutoBattles, InfoInt(game.info, kInfoAutoBattles) + kFishAutoBattles);
  return FishPrize::kAutoBattles;
}

std::string CopperLabel(const Game& game) { return Str(InfoInt(game.info, kInfoCopper)) + "G"; }

std::string DiamondLabel(const Game& game) { return Str(InfoInt(game.info, kInfoDiamonds)) + "钻"; }

std::string AutoBattleLabel(const Game& game) {
  return "自动战斗次数:" + Str(InfoInt(game.info, kInfoAutoBattles));
}

}  // namespace tolvarn
