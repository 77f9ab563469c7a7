// One unit's action, resumable at each hit's pause: its statuses and skills
// shape it, then every hit is resolved against its target, whose statuses and
// passives may answer. A hit is drawn before its pause and lands after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/session.h"
#include "battle/targeting.h"

namespace tolvarn {

inline constexpr int64_t kPlainHitPauseMs = 2100;
inline constexpr int64_t kEffectPauseMs = 1000;

// The values an action carries from its start to its last hit.
struct ActionState {
  int actor = 0;
  int64_t power = 0;             // ActionPower
  int64_t crit = 0;              // CRIT
  int64_t hit = 0;               // HIT
  double crit_multiplier = 1.5;  // M
  int64_t chance_bonus = 0;      // ChanceBonus
  std::string effect_name = "平砍";
  std::string skill_name;  // the active skill's 名称, "" for a basic attack
  std::string active_effect;
  std::string targeting;
  std::string status_list;
  int base = 0;
  int64_t total_damage = 0;
};

class ActionRun {
 public:
  // The action's start: the reseed, Acted, the starting statuses, the actor's
  // own skills and the target plan.
  ActionRun(BattleContext& context, int actor_row);

  // Lands the hit whose pause has just ended, then draws hits until the next
  // one's pause, whose length it returns. nullopt once the action is over
  // (its end statuses applied, the fallen reported).
  std::optional<int64_t> Resume(BattleContext& context);
  // Frames of the effect the last Resume began, 0 when it began none.
  int effect_frames() const { return effect_frames_; }

 private:
  void Land(BattleContext& context);

  ActionState a_;
  std::string statuses_;  // BUFF + "," + DEBUFF as they were before the action
  TargetPlan plan_;
  int next_hit_ = 1;
  std::optional<HitEvent> pending_;  // drawn, waiting for its pause to end
  int64_t pending_max_hp_ = 0;
  int effect_frames_ = 0;
};

}  // namespace tolvarn
