#include "battle/targeting.h"

#include <array>

#include "battle/battlefield.h"
#include "battle/units.h"
#include "world/content_words.h"

namespace tolvarn {
namespace {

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
  if (!units.AnyLiving(base)) return std::nullopt;
  while (true) {
    int row = base + static_cast<int>(rng.Rand(0, 8));
    if (units.living(row)) return row;
  }
}

std::optional<int> PickLineTarget(Game& game, const BattleUnits& units, LineMode mode,
                                  int actor_row, std::vector<std::string>* messages) {
  SeedFromClock(game);
  // Front: the opposing line nearest the actor's side first.
  std::array<int, 3> lines =
      IsPlayerRow(actor_row) ? std::array<int, 3>{7, 8, 9} : std::array<int, 3>{3, 2, 1};
  if (mode == LineMode::kBack) std::swap(lines[0], lines[2]);
  for (int line : lines) {
    if (units.LineHp(line) <= 0) continue;
    int first = LineFirstRow(line);
    // A line with HP left has a living row: 当前血量 never stays below 0.
    bool any = false;
    for (int r = first; r < first + 3; ++r) any = any || units.living(r);
    if (!any) continue;
    while (true) {
      int row = first + static_cast<int>(game.rng.Rand(1, 3)) - 1;
      if (units.living(row)) return row;
    }
  }
  if (messages) messages->emplace_back(kNoLineMessage);
  return std::nullopt;
}

TargetPlan PlanTargets(Game& game, const BattleUnits& units, int actor_row, std::string_view word,
                       int base) {
  TargetPlan plan;
  plan.actor_row = actor_row;
  plan.base = base;
  plan.hits = 1;
  if (word == "血量最少") {
    plan.rule = TargetRule::kLowestHp;
  } else if (word == "自己") {
    plan.rule = TargetRule::kSelf;
  } else if (word == "全体") {
    plan.rule = TargetRule::kAll;
    plan.hits = 9;
  } else if (word == "随机攻击多次") {
    plan.rule = TargetRule::kRandomEach;
    plan.hits = static_cast<int>(game.rng.Rand(2, 3));
  } else if (word == "多段攻击") {
    plan.rule = TargetRule::kRandomEach;
    plan.hits = static_cast<int>(game.rng.Rand(3, 5));
  } else if (word == "前排") {
    plan.rule = TargetRule::kFrontLine;
    plan.hits = 3;
  } else if (word == "后排") {
    plan.rule = TargetRule::kBackLine;
    plan.hits = 3;
  } else if (word == "直线") {
    plan.rule = TargetRule::kColumn;
    plan.hits = 3;
    plan.column = static_cast<int>(game.rng.Rand(1, 3));
  } else if (word == "随单") {
    plan.rule = TargetRule::kRandomOne;
  } else if (word == "后单") {
    plan.rule = TargetRule::kBackSingle;
  } else if (word == "前单") {
    plan.rule = TargetRule::kFrontSingle;
  } else {
    // The class's own word from the content tables; a class without one strikes 前单.
    std::string_view own = game.content.ClassTargeting(units.class_name(actor_row));
    if (!own.empty() && IsOneOf(own, kTargetingWords))
      return PlanTargets(game, units, actor_row, own, base);
    plan.rule = TargetRule::kFrontSingle;
  }
  return plan;
}

HitTarget TargetOfHit(Game& game, const BattleUnits& units, const TargetPlan& plan, int h,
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
      t.row = plan.base + h - 1;
      break;
    case TargetRule::kRandomEach:
    case TargetRule::kRandomOne:
      t.row = RandomLivingRow(units, game.rng, plan.base);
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
      t.row = PickLineTarget(game, units, LineMode::kBack, plan.actor_row, messages);
      break;
    case TargetRule::kFrontSingle:
      t.row = PickLineTarget(game, units, LineMode::kFront, plan.actor_row, messages);
      break;
  }
  return t;
}

}  // namespace tolvarn
