// Diamonds, the currency of enhancement, skill resets and renaming, and the
// texts of the money labels. Every change of the balance goes through here:
// a credit without a question (the new-game gift, the fish, the sign-in) or a
// charge that asks first, as a piece of the action that pays with it.
#pragma once

#include <cstdint>
#include <string>

#include "model/action.h"
#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kNotEnoughDiamonds = "所持钻不足";
inline constexpr int64_t kNewGameDiamonds = 100;

// Where diamonds come from or go to when nobody says (the statistics' word).
inline constexpr std::string_view kOtherDiamondReason = "其他";
// Adds amount to the balance without asking; it never wraps past the 64-bit
// range. The change is counted in the lifetime statistics under reason (a
// source for a credit, a sink for a charge).
void CreditDiamonds(Game& game, int64_t amount, std::string_view reason = kOtherDiamondReason);

// A change of the balance that asks its prompt yes/no first: the building
// block of every action that pays with diamonds. Until answered, Check asks
// the prompt; after a "no" it refuses without a text; after a "yes" a charge
// larger than the balance is refused with "所持钻不足", else it says go.
// The balance is read at each check, so an apply that checks again sees it
// as it is then. A charge whose price or prompt depend on the action's
// target (the item's level, the name typed) gives them at each check.
class DiamondCharge {
 public:
  DiamondCharge() = default;
  DiamondCharge(int64_t amount, std::string prompt, std::string_view reason = kOtherDiamondReason)
      : amount_(amount), prompt_(std::move(prompt)), reason_(reason) {}
  Verdict Check(const Game& game) const { return Check(game, amount_, prompt_); }
  Verdict Check(const Game& game, int64_t amount, const std::string& prompt) const;
  void Answer(bool yes) { reply_.Give(yes); }
  // Changes the balance; call only after Check said go.
  void Apply(Game& game) const { CreditDiamonds(game, amount_, reason_); }
  static void Apply(Game& game, int64_t amount, std::string_view reason = kOtherDiamondReason) {
    CreditDiamonds(game, amount, reason);
  }

 private:
  int64_t amount_ = 0;
  std::string prompt_;
  std::string reason_{kOtherDiamondReason};
  Reply<bool> reply_;
};

// The charge (or credit) on its own, as an action.
class ChangeDiamondsAction : public Action {
 public:
  ChangeDiamondsAction(int64_t amount, std::string prompt) : charge_(amount, std::move(prompt)) {}
  Verdict Check(const Game& game) const override { return charge_.Check(game); }
  void Answer(bool yes) override { charge_.Answer(yes); }

 protected:
  Outcome Execute(Game& game) override;

 private:
  DiamondCharge charge_;
};

// What the fish gave when it was clicked.
enum class FishPrize { kDiamond, kAutoBattles };
inline constexpr int64_t kFishAutoBattles = 10;
// One draw from the game's generator: 1 in 5 a diamond, otherwise ten
// automatic battles.
FishPrize FishReward(Game& game);

std::string CopperLabel(const Game& game);      // 铜 + "G"
std::string DiamondLabel(const Game& game);     // 钻 + "钻"
std::string AutoBattleLabel(const Game& game);  // "自动战斗次数:" + 战斗次数

}  // namespace tolvarn
