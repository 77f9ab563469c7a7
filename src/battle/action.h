// One unit's action, resumable at each hit's pause: its statuses and skills
// shape it, then every hit is resolved against its target, whose statuses and
// passives may answer. A hit is drawn before its pause and lands after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/dice.h"
#include "battle/session.h"
#include "battle/statuses.h"
#include "battle/targeting.h"

namespace tolvarn {

inline constexpr int64_t kPlainHitPauseMs = 2100;
inline constexpr int64_t kEffectPauseMs = 1000;

struct SkillData;

// The values an action carries from its start to its last hit.
struct ActionState {
  int actor = 0;
  int64_t power = 0;             // ActionPower
  int64_t crit = 0;              // CRIT
  int64_t hit = 0;               // HIT
  double crit_multiplier = 1.5;  // M
  int64_t chance_bonus = 0;      // ChanceBonus
  // The last active skill that triggered (nullptr: a basic attack); its
  // 技能特效, 攻击方式 and markers shape the action.
  const SkillData* active = nullptr;
  StatusMask statuses = 0;  // placed by every landed hit
  int base = 0;
  int64_t total_damage = 0;
};

class ActionRun {
 public:
  // The action's start: the reseed, Acted, the starting statuses, the actor's
  // own skills and the target plan. The action draws from dice to its end.
  ActionRun(BattleContext& context, Dice dice, int actor_row);

  // Lands the hit whose pause has just ended, then draws hits until the next
  // one's pause, whose length it returns. nullopt once the action is over
  // (its end statuses applied, the fallen reported).
  std::optional<int64_t> Resume(BattleContext& context);
  // Frames of the effect the last Resume began, 0 when it began none.
  int effect_frames() const { return effect_frames_; }

 private:
  void Land(BattleContext& context);

  Dice dice_;
  ActionState a_;
  StatusMask held_ = 0;  // the actor's statuses as they were before the action
  TargetPlan plan_;
  int next_hit_ = 1;
  std::optional<HitEvent> pending_;  // drawn, waiting for its pause to end
  int64_t pending_max_hp_ = 0;
  int effect_frames_ = 0;
};

}  // namespace tolvarn
