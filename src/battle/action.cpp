#include "battle/action.h"

#include <string>
#include <vector>

#include "battle/battlefield.h"
#include "battle/formulas.h"
#include "battle/skills.h"
#include "battle/statuses.h"
#include "battle/targeting.h"
#include "model/stats.h"
#include "model/text.h"

namespace tolvarn {
namespace {

void LoseHp(Table& bf, int row, int64_t amount) {
  int64_t hp = CurrentHp(bf, row) - amount;
  SetCurrentHp(bf, row, hp < 0 ? 0 : hp);
}

void ApplyStartStatuses(const Content& c, Table& bf, ActionState& a, const std::string& s) {
  if (Holds(s, "祖灵庇佑")) {
    a.chance_bonus = Trunc(c.StatusStrength("祖灵庇佑"));
    TickStatus(bf, a.actor, "祖灵庇佑", kBuffCell);
  }
  if (Holds(s, "恐吓")) {
    a.power = Trunc(static_cast<double>(a.power) * c.StatusStrength("恐吓"));
    TickStatus(bf, a.actor, "恐吓", kDebuffCell);
  }
  if (Holds(s, "心灵之火")) {
    a.power = Trunc(static_cast<double>(a.power) * c.StatusStrength("心灵之火"));
    TickStatus(bf, a.actor, "心灵之火", kBuffCell);
  }
}

void ApplyOwnSkill(Game& game, ActionState& a, const SkillData& skill, int64_t level) {
  Table& bf = game.battlefield;
  double g = skill.power_growth * static_cast<double>(level);
  const std::string& effect = skill.effect;
  if (effect == "连续施法") {
    SetProgress(bf, a.actor, Progress(bf, a.actor) + 200);
  } else if (effect == "背水一战") {
    double ratio = static_cast<double>(CurrentHp(bf, a.actor)) /
                   static_cast<double>(MaxHp(game, a.actor)) * 100.0;
    if (Trunc(ratio) < 30) a.power = Trunc(static_cast<double>(a.power) * (g + 1.0));
  } else if (effect == "祖灵祝福") {
    a.power = game.rng.Rand(a.power, Trunc(static_cast<double>(a.power) * (g + 1.0)));
  } else if (effect == "会心一击") {
    a.crit = Trunc(static_cast<double>(a.crit) + g);
  } else if (effect == "致命一击") {
    a.crit_multiplier += g;
  } else if (IsStatusName(effect)) {
    a.status_list += effect + "，";
  } else {
    // An active skill: it decides what the action does.
    a.active_effect = effect;
    a.targeting = skill.targeting;
    a.effect_name = skill.effect_name;
    a.power =
        Trunc(static_cast<double>(a.power) * static_cast<double>(skill.power) / 100.0 * (g + 1.0));
    if (skill.area == "己方") {
      a.base = OwnBase(a.actor);
    } else if (skill.area == "敌方") {
      a.base = OpposingBase(a.actor);
    }
  }
}

void ApplyOwnSkills(Game& game, ActionState& a) {
  for (const LearnedSlot& slot : LearnedSlots(game, a.actor)) {
    int64_t draw = game.rng.Rand(1, 100);
    // A name missing from the skill table never triggers.
    if (!slot.skill) continue;
    if (!ActorSkillTriggers(slot.skill->chance, slot.skill->chance_growth, slot.level,
                            a.chance_bonus, draw))
      continue;
    ApplyOwnSkill(game, a, *slot.skill, slot.level);
  }
}

// The target's values for one hit.
struct Defender {
  int64_t max_hp = 0;
  int64_t attack = 0;   // TA
  int64_t defence = 0;  // TD
  int64_t dodge = 0;    // TV
};

Defender ReadDefender(const Game& game, int row) {
  EffectiveStats e = EffectiveStatsOf(game, row);
  return Defender{e.max_hp, e.attack, e.defence, e.dodge};
}

void ApplyTargetStatuses(const Content& c, Table& bf, ActionState& a, Defender& d, int target) {
  std::string t = Cell(bf, target, "BUFF") + "," + Cell(bf, target, "DEBUFF");
  if (Holds(t, "守护")) {
    d.defence = Trunc(static_cast<double>(d.defence) * c.StatusStrength("守护"));
    TickStatus(bf, target, "守护", kBuffCell);
  }
  if (Holds(t, "诅咒")) {
    d.defence = Trunc(static_cast<double>(d.defence) * c.StatusStrength("诅咒"));
    TickStatus(bf, target, "诅咒", kDebuffCell);
  }
  if (Holds(t, "祖灵庇佑")) {
    a.chance_bonus = Trunc(c.StatusStrength("祖灵庇佑"));
    TickStatus(bf, target, "祖灵庇佑", kBuffCell);
  }
}

void ApplyTargetPassives(Game& game, const ActionState& a, Defender& d, int target) {
  Table& bf = game.battlefield;
  for (const LearnedSlot& slot : LearnedSlots(game, target)) {
    int64_t draw = game.rng.Rand(1, 100);
    if (!slot.skill) continue;
    if (!PassiveTriggers(slot.skill->chance, slot.skill->chance_growth, slot.level, a.chance_bonus,
                         draw))
      continue;
    int64_t k = Trunc(slot.skill->power_growth * static_cast<double>(slot.level));
    double factor = static_cast<double>(k + 1);
    const std::string& effect = slot.skill->effect;
    if (effect == "反伤") {
      LoseHp(bf, a.actor, Trunc(static_cast<double>(a.power) * factor));
    } else if (effect == "神之庇佑") {
      d.attack = Trunc(static_cast<double>(d.attack) * factor);
      SetCurrentHp(bf, a.actor, CurrentHp(bf, a.actor) + d.attack);
    } else if (effect == "伤害加深") {
      d.defence = 0;
    } else if (effect == "反击") {
      LoseHp(bf, a.actor, Trunc(static_cast<double>(d.attack) * factor));
    } else if (effect == "遥远的理想乡") {
      d.defence += 99999;
    }
  }
}

void ApplyEndStatuses(Game& game, const ActionState& a, const std::string& s) {
  Table& bf = game.battlefield;
  int64_t max_hp = MaxHp(game, a.actor);
  if (Holds(s, "灼伤")) {
    LoseHp(bf, a.actor, Trunc(static_cast<double>(max_hp) / game.content.StatusStrength("灼伤")));
    TickStatus(bf, a.actor, "灼伤", kDebuffCell);
  }
  if (Holds(s, "淬毒")) {
    LoseHp(bf, a.actor, Trunc(static_cast<double>(max_hp) / game.content.StatusStrength("淬毒")));
    TickStatus(bf, a.actor, "淬毒", kDebuffCell);
  }
  if (Holds(s, "吸血鬼之夜")) {
    int64_t hp = CurrentHp(bf, a.actor) + a.total_damage;
    SetCurrentHp(bf, a.actor, hp > max_hp ? max_hp : hp);
    TickStatus(bf, a.actor, "吸血鬼之夜", kBuffCell);
  }
}

}  // namespace

ActionRun::ActionRun(BattleContext& context, int actor_row) {
  Game& game = context.game();
  Table& bf = game.battlefield;
  SeedFromClock(game);
  context.view().Acted(actor_row);

  a_.actor = actor_row;
  EffectiveStats e = EffectiveStatsOf(game, actor_row);
  a_.power = e.attack;
  a_.crit = e.crit_chance;
  a_.hit = e.hit;
  a_.base = OpposingBase(actor_row);
  // The statuses as they were before the action: its start and its end read them.
  statuses_ = Cell(bf, actor_row, "BUFF") + "," + Cell(bf, actor_row, "DEBUFF");

  ApplyStartStatuses(game.content, bf, a_, statuses_);
  ApplyOwnSkills(game, a_);
  plan_ = PlanTargets(game, actor_row, a_.targeting, a_.base);
}

std::optional<int64_t> ActionRun::Resume(BattleContext& context) {
  Game& game = context.game();
  Table& bf = game.battlefield;
  effect_frames_ = 0;
  if (pending_) Land(context);
  std::vector<std::string> messages;
  for (; next_hit_ <= plan_.hits; ++next_hit_) {
    HitTarget target = TargetOfHit(game, plan_, next_hit_, &messages);
    context.Messages(messages);
    if (target.stop) break;
    if (!target.row || !IsLiving(bf, *target.row)) continue;
    const int row = *target.row;

    Defender d = ReadDefender(game, row);
    ApplyTargetStatuses(game.content, bf, a_, d, row);
    ApplyTargetPassives(game, a_, d, row);
    HitEvent hit;
    hit.actor_row = a_.actor;
    hit.target_row = row;
    bool rolls = true;
    if (Holds(a_.active_effect, "治疗")) {
      hit.heal = true;
      hit.damage = -a_.power;
      rolls = false;
    } else if (Holds(a_.active_effect, "驱散")) {
      DispelStatuses(bf, row);
      hit.dispel = true;
      rolls = false;
    } else if (Holds(a_.active_effect, "减速1")) {
      SetProgress(bf, row, Progress(bf, row) - 150);
    } else if (Holds(a_.active_effect, "暴击5")) {
      a_.crit += 5;
    }
    if (rolls) {
      // One draw decides both whether the hit lands and whether it is critical.
      int64_t r = game.rng.Rand(1, 100);
      bool lands = HitChance(a_.hit, d.dodge) >= r || Holds(a_.active_effect, "必中");
      if (lands) {
        int64_t spread = game.rng.Rand(35, 70);
        hit.critical = a_.crit >= r;
        // The critical factor grows with the actor's 暴击伤害 (B8).
        int64_t crit_damage_bonus = BonusesOf(bf, a_.actor)[kBonusCritDamage];
        hit.damage = HitDamage(a_.power, d.defence, spread, hit.critical, a_.crit_multiplier,
                               crit_damage_bonus);
        PlaceHitStatuses(bf, game.rng, a_.status_list, a_.actor, row);
        a_.total_damage += hit.damage;
      } else {
        hit.missed = true;
      }
    }
    pending_ = hit;
    pending_max_hp_ = d.max_hp;
    ++next_hit_;
    // Missed, healing and dispelling hits are shown like any other.
    if (!game.options.show_effects.load()) return kPlainHitPauseMs;
    effect_frames_ = game.content.EffectFrames(a_.effect_name);
    context.view().Effect(a_.actor, row, a_.effect_name, effect_frames_);
    return kEffectPauseMs;
  }
  ApplyEndStatuses(game, a_, statuses_);
  context.ReportAllFallen();
  return std::nullopt;
}

void ActionRun::Land(BattleContext& context) {
  Table& bf = context.game().battlefield;
  HitEvent hit = *pending_;
  pending_.reset();
  int64_t hp = CurrentHp(bf, hit.target_row) - hit.damage;
  if (hp <= 0) {
    hp = 0;
  } else if (hp > pending_max_hp_) {
    hp = pending_max_hp_;
  }
  SetCurrentHp(bf, hit.target_row, hp);
  hit.target_hp = hp;
  hit.target_max_hp = pending_max_hp_;
  context.view().Hit(hit);
  context.ReportFallen(hit.target_row);
}

}  // namespace tolvarn
