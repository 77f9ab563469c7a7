/*
 * Plays out one fighter's action hit by hit, with a pause after each. The constructor sets up the
 * actor's power, crit and hit, applies its statuses and skills to them, then plans the targets.
 * Each Resume lands the hit left by the call before, rolls the next one and returns how long to
 * wait; the empty result comes after the end statuses, and Resume must not be called again after
 * it. State that lasts the whole action sits in a_, while a target's values are read anew for each
 * hit.
 */
#include "battle/action.h"

#include <string>
#include <vector>

#include "battle/battlefield.h"
#include "battle/formulas.h"
#include "battle/skills.h"
#include "battle/statuses.h"
#include "battle/targeting.h"
#include "battle/units.h"
#include "model/saturating.h"
#include "model/stats.h"
#include "model/text.h"

namespace tolvarn {
namespace {

// EffectNameOf returns a reference, so the fallback name has to be a string that outlives the
// call.
const std::string kBasicEffectName(kBasicAttackEffect);

const std::string& EffectNameOf(const ActionState& a) {
  return a.active ? a.active->effect_name : kBasicEffectName;
}

// Works from the caller's snapshot of statuses and ticks each one it uses. It runs before the
// skills, whose trigger chance reads chance_bonus and whose factors multiply the power left here.
void ApplyStartStatuses(BattleUnits& units, ActionState& a, StatusMask held) {
  if (held & NamedStatusBit("祖灵庇佑")) {
    a.chance_bonus = Trunc(units.strength(StrengthIndex("祖灵庇佑")));
    TickStatus(units, a.actor, "祖灵庇佑", StatusCell::kBuff);
  }
  if (held & NamedStatusBit("恐吓")) {
    a.power = Trunc(static_cast<double>(a.power) * units.strength(StrengthIndex("恐吓")));
    TickStatus(units, a.actor, "恐吓", StatusCell::kDebuff);
  }
  if (held & NamedStatusBit("心灵之火")) {
    a.power = Trunc(static_cast<double>(a.power) * units.strength(StrengthIndex("心灵之火")));
    TickStatus(units, a.actor, "心灵之火", StatusCell::kBuff);
  }
}

void ApplyOwnSkill(Rng& rng, BattleUnits& units, ActionState& a, const SkillData& skill,
                   int64_t level) {
  // The same growth is read in different units: with 0.25 at level 2, g is 0.5, which makes a
  // power of 200 into 300 for kLastStand but adds 0.5 to the critical multiplier.
  double g = skill.power_growth * static_cast<double>(level);
  switch (skill.own) {
    case OwnEffect::kRepeatCast:
      units.SetProgress(a.actor, SatAdd(units.progress(a.actor), 200));
      break;
    case OwnEffect::kLastStand: {
      double ratio = static_cast<double>(units.hp(a.actor)) /
                     static_cast<double>(units[a.actor].stats.max_hp) * 100.0;
      // The percentage is truncated first, so 299 of 1000 HP counts as 29 and triggers, while 300
      // does not.
      if (Trunc(ratio) < 30) a.power = Trunc(static_cast<double>(a.power) * (g + 1.0));
      break;
    }
    case OwnEffect::kBlessing:
      a.power = rng.Rand(a.power, Trunc(static_cast<double>(a.power) * (g + 1.0)));
      break;
    case OwnEffect::kCritChance:
      a.crit = Trunc(static_cast<double>(a.crit) + g);
      break;
    case OwnEffect::kCritMultiplier:
      a.crit_multiplier += g;
      break;
    case OwnEffect::kStatus:
      a.statuses |= skill.statuses;
      break;
    case OwnEffect::kActive:
      // An active skill: it decides what the action does.
      a.active = &skill;
      // Power 200 with a skill power of 150 and g 0.5 gives 200 * 1.5 * 1.5 = 450. If two active
      // skills trigger, the later one becomes a.active, but the power keeps both factors.
      a.power = Trunc(static_cast<double>(a.power) * static_cast<double>(skill.power) / 100.0 *
                      (g + 1.0));
      if (skill.area_kind == SkillArea::kOwn) {
        a.base = OwnBase(a.actor);
      } else if (skill.area_kind == SkillArea::kOpposing) {
        a.base = OpposingBase(a.actor);
      }
      break;
  }
}

void ApplyOwnSkills(Rng& rng, BattleUnits& units, ActionState& a) {
  for (const LearnedSlot& slot : units[a.actor].skills) {
    // Drawn before the slot is checked, so an unknown skill still uses up a number and the draws
    // of later slots do not shift.
    int64_t draw = rng.Rand(1, 100);
    // A name missing from the skill table never triggers.
    if (!slot.skill) continue;
    if (!ActorSkillTriggers(slot.skill->chance, slot.skill->chance_growth, slot.level,
                            a.chance_bonus, draw))
      continue;
    ApplyOwnSkill(rng, units, a, *slot.skill, slot.level);
  }
}

// The target's values for one hit.
struct Defender {
  // Stored with the pending hit as the cap that Land puts on the target's HP.
  int64_t max_hp = 0;
  int64_t attack = 0;   // TA
  int64_t defence = 0;  // TD
  int64_t dodge = 0;    // TV
};

Defender ReadDefender(const BattleUnits& units, int row) {
  const EffectiveStats& e = units[row].stats;
  return Defender{e.max_hp, e.attack, e.defence, e.dodge};
}

// Reads the statuses held now, not a snapshot, and ticks them once per hit. It must run before
// ApplyTargetPassives, which uses the defence and chance_bonus set here.
void ApplyTargetStatuses(BattleUnits& units, ActionState& a, Defender& d, int target) {
  const StatusMask t = units.held(target);
  if (!t) return;
  if (t & NamedStatusBit("守护")) {
    d.defence = Trunc(static_cast<double>(d.defence) * units.strength(StrengthIndex("守护")));
    TickStatus(units, target, "守护", StatusCell::kBuff);
  }
  if (t & NamedStatusBit("诅咒")) {
    d.defence = Trunc(static_cast<double>(d.defence) * units.strength(StrengthIndex("诅咒")));
    TickStatus(units, target, "诅咒", StatusCell::kDebuff);
  }
  if (t & NamedStatusBit("祖灵庇佑")) {
    a.chance_bonus = Trunc(units.strength(StrengthIndex("祖灵庇佑")));
    TickStatus(units, target, "祖灵庇佑", StatusCell::kBuff);
  }
}

// Runs before the hit is rolled, so passives also answer heals, dispels and misses. What they do
// to the actor's HP happens at once, without waiting for Land.
void ApplyTargetPassives(Rng& rng, BattleUnits& units, const ActionState& a, Defender& d,
                         int target) {
  for (const LearnedSlot& slot : units[target].skills) {
    int64_t draw = rng.Rand(1, 100);
    if (!slot.skill) continue;
    if (!PassiveTriggers(slot.skill->chance, slot.skill->chance_growth, slot.level, a.chance_bonus,
                         draw))
      continue;
    // Truncated before the 1 is added, unlike an own skill's growth: 0.5 at level 3 is 1.5, so k
    // is 1 and the factor 2, not 2.5.
    int64_t k = Trunc(slot.skill->power_growth * static_cast<double>(slot.level));
    double factor = static_cast<double>(SatAdd(k, 1));
    switch (slot.skill->passive) {
      case PassiveEffect::kThorns:  // 反伤
        units.LoseHp(a.actor, Trunc(static_cast<double>(a.power) * factor));
        break;
      case PassiveEffect::kDivine:  // 神之庇佑
        // Changed in place, so a kCounter in a later slot strikes with the scaled attack.
        d.attack = Trunc(static_cast<double>(d.attack) * factor);
        // A rise by a negative attack is none.
        units.SetHp(a.actor, SatAdd(units.hp(a.actor), d.attack < 0 ? 0 : d.attack));
        break;
      case PassiveEffect::kDeepen:  // 伤害加深
        // Slot order matters: a kIdeal after this leaves a defence of 99999, one before it is
        // wiped to 0.
        d.defence = 0;
        break;
      case PassiveEffect::kCounter:  // 反击
        units.LoseHp(a.actor, Trunc(static_cast<double>(d.attack) * factor));
        break;
      case PassiveEffect::kIdeal:  // 遥远的理想乡
        d.defence = SatAdd(d.defence, 99999);
        break;
      case PassiveEffect::kNone:
        break;
    }
  }
}

void ApplyEndStatuses(BattleUnits& units, const ActionState& a, StatusMask held) {
  if (!(held & (NamedStatusBit("灼伤") | NamedStatusBit("淬毒") | NamedStatusBit("吸血鬼之夜"))))
    return;
  // Strength is a divisor for the two damaging statuses below: 1000 max HP at strength 20 costs
  // 50, and a higher strength costs less.
  int64_t max_hp = units[a.actor].stats.max_hp;
  if (held & NamedStatusBit("灼伤")) {
    units.LoseHp(a.actor,
                 Trunc(static_cast<double>(max_hp) / units.strength(StrengthIndex("灼伤"))));
    TickStatus(units, a.actor, "灼伤", StatusCell::kDebuff);
  }
  if (held & NamedStatusBit("淬毒")) {
    units.LoseHp(a.actor,
                 Trunc(static_cast<double>(max_hp) / units.strength(StrengthIndex("淬毒"))));
    TickStatus(units, a.actor, "淬毒", StatusCell::kDebuff);
  }
  if (held & NamedStatusBit("吸血鬼之夜")) {
    // total_damage holds the damage as rolled, so a hit of 80 on a target with 5 HP left counts as
    // 80. The HP is read after the losses above.
    int64_t hp = SatAdd(units.hp(a.actor), a.total_damage);
    units.SetHp(a.actor, hp > max_hp ? (max_hp < 0 ? 0 : max_hp) : hp);
    TickStatus(units, a.actor, "吸血鬼之夜", StatusCell::kBuff);
  }
}

}  // namespace

ActionRun::ActionRun(BattleContext& context, Dice dice, int actor_row) : dice_(dice) {
  context.Sync();
  BattleUnits& units = context.units();
  // Has to come before the first draw, which the actor's skills make.
  dice.Reseed();
  context.view().Acted(actor_row);

  a_.actor = actor_row;
  const EffectiveStats& e = units[actor_row].stats;
  a_.power = e.attack;
  a_.crit = e.crit_chance;
  a_.hit = e.hit;
  a_.base = OpposingBase(actor_row);
  // The statuses as they were before the action: its start and its end read them.
  held_ = units.held(actor_row);

  ApplyStartStatuses(units, a_, held_);
  ApplyOwnSkills(dice.rng, units, a_);
  // Comes last because a triggered active skill may have changed both the targeting word and the
  // base.
  plan_ = PlanTargets(dice.rng, units, actor_row,
                      a_.active ? a_.active->targeting_word : TargetWord::kOther, a_.base);
}

std::optional<int64_t> ActionRun::Resume(BattleContext& context) {
  const Dice dice = dice_;
  Game& game = context.game();
  BattleUnits& units = context.units();
  effect_frames_ = 0;
  // Landing first lets the target choice and the living check below see the HP this hit leaves.
  if (pending_) Land(context);
  std::vector<std::string> messages;
  for (; next_hit_ <= plan_.hits; ++next_hit_) {
    HitTarget target = TargetOfHit(dice, units, plan_, next_hit_, &messages);
    if (!messages.empty()) context.Messages(messages);
    if (target.stop) break;
    if (!target.row || !units.living(*target.row)) continue;
    const int row = *target.row;

    Defender d = ReadDefender(units, row);
    ApplyTargetStatuses(units, a_, d, row);
    ApplyTargetPassives(dice.rng, units, a_, d, row);
    HitEvent hit;
    hit.actor_row = a_.actor;
    hit.target_row = row;
    if (a_.active) hit.skill = a_.active->name;
    bool rolls = true;
    const SkillData* active = a_.active;
    // Healing and dispelling skip the roll and cannot miss; slow and crit5 take effect before it,
    // so they work even if the hit misses.
    if (active && active->heal) {
      hit.heal = true;
      // A negative power heals nothing (and hurts nobody).
      hit.damage = a_.power < 0 ? 0 : -a_.power;
      rolls = false;
    } else if (active && active->dispel) {
      DispelStatuses(units, row);
      hit.dispel = true;
      rolls = false;
    } else if (active && active->slow) {
      units.SetProgress(row, SatSub(units.progress(row), 150));
    } else if (active && active->crit5) {
      // Builds up over the action: a crit of 20 is 25 for the first hit and 35 for the third.
      a_.crit = SatAdd(a_.crit, 5);
    }
    if (rolls) {
      // One draw decides both whether the hit lands and whether it is critical.
      int64_t r = dice.rng.Rand(1, 100);
      // With a hit chance of 90 and a crit of 20, a draw of 15 lands as a critical, 50 lands plain
      // and 95 misses. A sure skill lands on 95 too, but not as a critical.
      bool lands = HitChance(a_.hit, d.dodge) >= r || (active && active->sure);
      if (lands) {
        int64_t spread = dice.rng.Rand(35, 70);
        hit.critical = a_.crit >= r;
        // The critical factor grows with the actor's 暴击伤害 (B8).
        hit.damage = HitDamage(a_.power, d.defence, spread, hit.critical, a_.crit_multiplier,
                               units[a_.actor].crit_damage_bonus);
        PlaceHitStatuses(units, dice.rng, a_.statuses, a_.actor, row);
        a_.total_damage = SatAdd(a_.total_damage, hit.damage);
      } else {
        hit.missed = true;
      }
    }
    pending_ = hit;
    pending_max_hp_ = d.max_hp;
    // The returns below leave the loop without its own increment, so the hit is counted here.
    ++next_hit_;
    // Missed, healing and dispelling hits are shown like any other.
    if (!game.options.show_effects) return kPlainHitPauseMs;
    const std::string& effect_name = EffectNameOf(a_);
    effect_frames_ = game.content.EffectFrames(effect_name);
    context.view().Effect(a_.actor, row, effect_name, effect_frames_);
    return kEffectPauseMs;
  }
  ApplyEndStatuses(units, a_, held_);
  // Land reports only the target, but thorns, counters and end statuses can bring down the actor
  // as well.
  context.ReportAllFallen();
  return std::nullopt;
}

void ActionRun::Land(BattleContext& context) {
  BattleUnits& units = context.units();
  HitEvent hit = *pending_;
  pending_.reset();
  // A modded heal or hit past the 64-bit range lands at its bound below.
  int64_t hp = SatSub(units.hp(hit.target_row), hit.damage);
  if (hp <= 0) {
    // The floor and the cap keep HP between 0 and the maximum read when the hit was rolled. A heal
    // is negative damage, so the subtraction raises HP: 50 less -120 is 170, cut to 100 if that is
    // the maximum.
    hp = 0;
  } else if (hp > pending_max_hp_) {
    hp = pending_max_hp_ < 0 ? 0 : pending_max_hp_;
  }
  units.SetHp(hit.target_row, hp);
  hit.target_hp = hp;
  hit.target_max_hp = pending_max_hp_;
  context.view().Hit(hit);
  context.ReportFallen(hit.target_row);
}

}  // namespace tolvarn
