/*
 * Turns an actor's and a target's numbers into trigger results, a hit chance and hit damage. The
 * functions keep no state, and a random draw comes in as an argument.
 */
#include "battle/formulas.h"

#include "model/text.h"

namespace tolvarn {

bool ActorSkillTriggers(int64_t chance, double growth, int64_t level, int64_t bonus, int64_t draw) {
  double product = static_cast<double>(chance) * growth * static_cast<double>(level);
  return Trunc(product) + bonus >= draw;
}

bool PassiveTriggers(int64_t chance, double growth, int64_t level, int64_t bonus, int64_t draw) {
  double sum = static_cast<double>(chance) + growth * static_cast<double>(level);
  return Trunc(sum) + bonus >= draw;
}

int64_t HitChance(int64_t hit, int64_t dodge) {
  // Nothing to dodge with: the ratio has no bound, so the hit is certain.
  if (dodge <= 0) return kNoDodgeHitChance;
  // There is no upper limit here: 100 against 50 gives 130.
  int64_t p = Trunc(static_cast<double>(hit) / static_cast<double>(dodge) * 65.0);
  return p < kMinHitChance ? kMinHitChance : p;
}

int64_t HitDamage(int64_t power, int64_t defence, int64_t spread, bool critical,
                  double crit_multiplier, int64_t crit_damage_bonus) {
  // Power 200, defence 50 and spread 50 give 7500, then 75. A critical hit with multiplier 1.5 and
  // bonus 20 has factor 1.7, so 127; the last step adds 20 + 1 for 148.
  int64_t spread_damage = Trunc((static_cast<double>(power) - static_cast<double>(defence)) *
                                static_cast<double>(spread));
  int64_t damage = Trunc(static_cast<double>(spread_damage) / 100.0);
  if (critical) {
    double factor = crit_multiplier + static_cast<double>(crit_damage_bonus) / 100.0;
    damage = Trunc(static_cast<double>(damage) * factor);
  }
  // The floor comes before the power share: power 50 against defence 80 gives 1, then 1 + 5 + 1 =
  // 7.
  if (damage < 1) damage = 1;
  damage = Trunc(static_cast<double>(damage) + static_cast<double>(power) / 10.0 + 1.0);
  // Only a negative power gets here below 0: a hit never heals.
  return damage < 0 ? 0 : damage;
}

}  // namespace tolvarn
