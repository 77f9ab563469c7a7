// Who the hits of an action strike: the hit count and the target of each hit
// by the action's targeting word, and the line picks of the single-target words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/dice.h"
#include "battle/skills.h"

namespace tolvarn {

class BattleUnits;

inline constexpr std::string_view kNoLineMessage = "选择数据溢出";

// A random living row of the side starting at base (base + rand(0, 8), drawn
// again until living); nullopt, with no draw, when that side has none.
std::optional<int> RandomLivingRow(const BattleUnits& units, Rng& rng, int base);

enum class LineMode { kFront, kBack };
// Reseeds from the clock, takes the first opposing line with HP left (front:
// nearest the actor's side first; back: farthest first) and draws one of its
// living rows. With no such line it adds kNoLineMessage to messages (the
// caller shows it once the lock is released) and returns nullopt.
std::optional<int> PickLineTarget(Dice dice, const BattleUnits& units, LineMode mode, int actor_row,
                                  std::vector<std::string>* messages);

enum class TargetRule {
  kLowestHp,     // 血量最少
  kSelf,         // 自己
  kAll,          // 全体
  kRandomEach,   // 随机攻击多次, 多段攻击
  kFrontLine,    // 前排: the actor's own front line
  kBackLine,     // 后排: the actor's own back line
  kColumn,       // 直线: the actor's own column k
  kRandomOne,    // 随单
  kBackSingle,   // 后单
  kFrontSingle,  // 前单
};

struct TargetPlan {
  TargetRule rule = TargetRule::kFrontSingle;
  int hits = 1;
  int actor_row = 0;
  int base = 0;    // first row of the side the side-dependent words aim at
  int column = 1;  // k of 直线, 1-3
};

// The rule and hit count of a targeting word (and the 直线 column), drawing
// what the word needs. Any other word, the empty one of a basic attack too,
// goes by the actor's class.
TargetPlan PlanTargets(Rng& rng, const BattleUnits& units, int actor_row, TargetWord word,
                       int base);
inline TargetPlan PlanTargets(Rng& rng, const BattleUnits& units, int actor_row,
                              std::string_view word, int base) {
  return PlanTargets(rng, units, actor_row, ParseTargetWord(word), base);
}

struct HitTarget {
  std::optional<int> row;  // nullopt: this hit strikes no one
  bool stop = false;       // no living unit left to pick: this and later hits are skipped
};
// The target of hit h (1-based), chosen when the hit comes. The row may be
// empty or dead; the hit loop skips those.
HitTarget TargetOfHit(Dice dice, const BattleUnits& units, const TargetPlan& plan, int hit,
                      std::vector<std::string>* messages);

}  // namespace tolvarn
