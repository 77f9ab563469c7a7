/*
 * Chooses which battlefield rows an action strikes, in two stages. PlanTargets turns a targeting
 * word into a rule and a number of hits, making the draws that hold for the whole action.
 * TargetOfHit then finds the row of each hit from that plan and the units as they stand, so a unit
 * that falls between two hits is no longer drawn by the random rules.
 */
#include "battle/targeting.h"

#include <array>

#include "battle/battlefield.h"
#include "battle/units.h"

namespace tolvarn {
namespace {

// The comparison is strict, so of several units with equal HP the one in the lowest row is taken.
// A side with no living unit gives no row.
std::optional<int> LowestHpRow(const BattleUnits& units, int base) {
  std::optional<int> best;
  for (int r = base; r < base + kSideRows; ++r) {
    if (!units.living(r)) continue;
    if (!best || units.hp(r) < units.hp(*best)) best = r;
  }
  return best;
}

}  // namespace

std::optional<int> RandomLivingRow(const BattleUnits& units, Rng& rng, int base) {
  // Without this check the loop below would never end on a side with nobody living.
  if (!units.AnyLiving(base)) return std::nullopt;
  while (true) {
    // Drawing again on a fallen or empty row keeps the living rows equally likely, but the number
    // of draws used varies with how many are left.
    int row = base + static_cast<int>(rng.Rand(0, 8));
    if (units.living(row)) return row;
  }
}

std::optional<int> PickLineTarget(Dice dice, const BattleUnits& units, LineMode mode, int actor_row,
                                  std::vector<std::string>* messages) {
  dice.Reseed();
  // Front: the opposing line nearest the actor's side first.
  std::array<int, 3> lines =
      IsPlayerRow(actor_row) ? std::array<int, 3>{7, 8, 9} : std::array<int, 3>{3, 2, 1};
  // Only the outer lines change places: 7, 8, 9 becomes 9, 8, 7, and the middle line stays second.
  if (mode == LineMode::kBack) std::swap(lines[0], lines[2]);
  for (int line : lines) {
    if (units.LineHp(line) <= 0) continue;
    int first = LineFirstRow(line);
    // A line with HP left has a living row: 当前血量 never stays below 0.
    bool any = false;
    for (int r = first; r < first + 3; ++r) any = any || units.living(r);
    // The draw below repeats until it meets a living row, so it must not start on a line without
    // one.
    if (!any) continue;
    while (true) {
      int row = first + static_cast<int>(dice.rng.Rand(1, 3)) - 1;
      if (units.living(row)) return row;
    }
  }
  if (messages) messages->emplace_back(kNoLineMessage);
  return std::nullopt;
}

TargetPlan PlanTargets(Rng& rng, const BattleUnits& units, int actor_row, TargetWord word,
                       int base) {
  TargetPlan plan;
  plan.actor_row = actor_row;
  plan.base = base;
  plan.hits = 1;
  switch (word) {
    case TargetWord::kLowestHp:
      plan.rule = TargetRule::kLowestHp;
      break;
    case TargetWord::kSelf:
      plan.rule = TargetRule::kSelf;
      break;
    case TargetWord::kAll:
      plan.rule = TargetRule::kAll;
      // One hit for each row of a side.
      plan.hits = 9;
      break;
    case TargetWord::kRandomSeveral:
      plan.rule = TargetRule::kRandomEach;
      plan.hits = static_cast<int>(rng.Rand(2, 3));
      break;
    case TargetWord::kMultiHit:
      plan.rule = TargetRule::kRandomEach;
      plan.hits = static_cast<int>(rng.Rand(3, 5));
      break;
    case TargetWord::kFrontLine:
      plan.rule = TargetRule::kFrontLine;
      plan.hits = 3;
      break;
    case TargetWord::kBackLine:
      plan.rule = TargetRule::kBackLine;
      plan.hits = 3;
      break;
    case TargetWord::kColumn:
      plan.rule = TargetRule::kColumn;
      plan.hits = 3;
      // Drawn once here, so that all three hits stay in the same column.
      plan.column = static_cast<int>(rng.Rand(1, 3));
      break;
    case TargetWord::kRandomOne:
      plan.rule = TargetRule::kRandomOne;
      break;
    case TargetWord::kBackSingle:
      plan.rule = TargetRule::kBackSingle;
      break;
    case TargetWord::kFrontSingle:
      plan.rule = TargetRule::kFrontSingle;
      break;
    case TargetWord::kOther: {
      // The class's own word from the content tables; a class without one strikes 前单.
      const TargetWord own = units.class_targeting(actor_row);
      // This goes one level deep at most, because the word passed on is never kOther. Any draw
      // that word needs is made in the inner call.
      if (own != TargetWord::kOther) return PlanTargets(rng, units, actor_row, own, base);
      plan.rule = TargetRule::kFrontSingle;
      break;
    }
  }
  return plan;
}

HitTarget TargetOfHit(Dice dice, const BattleUnits& units, const TargetPlan& plan, int h,
                      std::vector<std::string>* messages) {
  bool player = IsPlayerRow(plan.actor_row);
  HitTarget t;
  switch (plan.rule) {
    case TargetRule::kLowestHp:
      t.row = LowestHpRow(units, plan.base);
      break;
    case TargetRule::kSelf:
      t.row = plan.actor_row;
      break;
    case TargetRule::kAll:
      // Hits count from 1: with base 9, hit 1 is row 9 and hit 9 is row 17. The row is not tested
      // for life, so it may be fallen or empty.
      t.row = plan.base + h - 1;
      break;
    case TargetRule::kRandomEach:
    case TargetRule::kRandomOne:
      t.row = RandomLivingRow(units, dice.rng, plan.base);
      // No living unit is left on that side, so further hits of this plan would find none either.
      // The other rules do not set stop; some just leave the row empty.
      t.stop = !t.row;
      break;
    case TargetRule::kFrontLine:
      t.row = player ? 5 + h : 8 + h;
      break;
    case TargetRule::kBackLine:
      t.row = player ? h - 1 : 14 + h;
      break;
    case TargetRule::kColumn:
      t.row = player ? 3 * (h - 1) + plan.column - 1 : 3 * (h + 2) + plan.column - 1;
      break;
    case TargetRule::kBackSingle:
      t.row = PickLineTarget(dice, units, LineMode::kBack, plan.actor_row, messages);
      break;
    case TargetRule::kFrontSingle:
      t.row = PickLineTarget(dice, units, LineMode::kFront, plan.actor_row, messages);
      break;
  }
  return t;
}

}  // namespace tolvarn
