// The numbers of an action: skill triggers, the hit chance, the damage of a
// landed hit, and the length of an effect. All truncations happen here.
#pragma once

#include <cstdint>
#include <string_view>

namespace tolvarn {

// An actor's own skill: trunc(chance × growth × level) + bonus >= draw.
bool ActorSkillTriggers(int64_t chance, double growth, int64_t level, int64_t bonus, int64_t draw);
// A target's passive answers a hit: trunc(chance + growth × level) + bonus >= draw.
bool PassiveTriggers(int64_t chance, double growth, int64_t level, int64_t bonus, int64_t draw);

// Percent chance that a hit lands: trunc(hit / dodge × 65), at least 10.
// A dodge of 0 or less makes the ratio unbounded: the hit always lands (100).
int64_t HitChance(int64_t hit, int64_t dodge);
inline constexpr int64_t kMinHitChance = 10;
inline constexpr int64_t kNoDodgeHitChance = 100;

// The damage of a landed hit, spread being the rand(35, 70) draw:
// base = trunc(trunc((power − defence) × spread) / 100); a critical hit
// multiplies by (multiplier + crit_damage_bonus / 100), the bonus being the
// actor's equipment 暴击伤害; below 1 becomes 1; then
// trunc(damage + power / 10 + 1), which is at least 2 for a power of 0 or
// more. Below 0 (only a negative power gets there) it is 0: a hit never heals.
int64_t HitDamage(int64_t power, int64_t defence, int64_t spread, bool critical,
                  double crit_multiplier, int64_t crit_damage_bonus);

}  // namespace tolvarn
