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

inline constexpr int64_t kPlainHitWaitMs = 2100;
inline constexpr int64_t kEffectWaitMs = 1000;

// The values an action carries from its start to its last hit.
struct ActionState {
  int actor = 0;
  int64_t power = 0;             // ActionPower
  int64_t crit = 0;              // CRIT
  int64_t hit = 0;               // HIT
  double crit_multiplier = 1.5;  // M
  int64_t chance_bonus = 0;      // ChanceBonus
  std::string effect_name = "平砍";
  std::string active_effect;
  std::string targeting;
  std::string status_list;
  int base = 0;
  int64_t total_damage = 0;
};

void LoseHp(Table& bf, int row, int64_t amount) {
  int64_t hp = CurrentHp(bf, row) - amount;
  SetCurrentHp(bf, row, hp < 0 ? 0 : hp);
}

void ApplyStartStatuses(Table& bf, ActionState& a, const std::string& s) {
  if (Holds(s, "祖灵庇佑")) {
    a.chance_bonus = 5;
    TickStatus(bf, a.actor, "祖灵庇佑", kBuffCell);
  }
  if (Holds(s, "恐吓")) {
    a.power = Trunc(static_cast<double>(a.power) * 0.9);
    TickStatus(bf, a.actor, "恐吓", kDebuffCell);
  }
  if (Holds(s, "心灵之火")) {
    a.power = Trunc(static_cast<double>(a.power) * 1.1);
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
  const Table& bf = game.battlefield;
  EquipmentBonuses b = BonusesOf(bf, row);
  Defender d;
  d.max_hp = MaxHp(game, row);
  d.attack = TrainedStat(game.classes, bf, row, "攻击") + b[kBonusAttack];
  d.defence = TrainedStat(game.classes, bf, row, "防御") + b[kBonusDefence];
  d.dodge = TrainedStat(game.classes, bf, row, "闪避") + b[kBonusDodge];
  return d;
}

void ApplyTargetStatuses(Table& bf, ActionState& a, Defender& d, int target) {
  std::string t = Cell(bf, target, "BUFF") + "," + Cell(bf, target, "DEBUFF");
  if (Holds(t, "守护")) {
    d.defence = Trunc(static_cast<double>(d.defence) * 1.1);
    TickStatus(bf, target, "守护", kBuffCell);
  }
  if (Holds(t, "诅咒")) {
    d.defence = Trunc(static_cast<double>(d.defence) * 0.9);
    TickStatus(bf, target, "诅咒", kDebuffCell);
  }
  if (Holds(t, "祖灵庇佑")) {
    a.chance_bonus = 5;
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

// One hit on a living target. False when the player fled during its wait.
bool ResolveHit(BattleSession& session, ActionState& a, int target) {
  Game& game = session.game();
  Table& bf = game.battlefield;
  Defender d = ReadDefender(game, target);
  ApplyTargetStatuses(bf, a, d, target);
  ApplyTargetPassives(game, a, d, target);

  HitEvent hit;
  hit.actor_row = a.actor;
  hit.target_row = target;
  bool rolls = true;
  if (Holds(a.active_effect, "治疗")) {
    hit.heal = true;
    hit.damage = -a.power;
    rolls = false;
  } else if (Holds(a.active_effect, "驱散")) {
    DispelStatuses(bf, target);
    hit.dispel = true;
    rolls = false;
  } else if (Holds(a.active_effect, "减速1")) {
    SetProgress(bf, target, Progress(bf, target) - 150);
  } else if (Holds(a.active_effect, "暴击5")) {
    a.crit += 5;
  }

  if (rolls) {
    // One draw decides both whether the hit lands and whether it is critical.
    int64_t r = game.rng.Rand(1, 100);
    bool lands = HitChance(a.hit, d.dodge) >= r || Holds(a.active_effect, "必中");
    if (lands) {
      int64_t spread = game.rng.Rand(35, 70);
      hit.critical = a.crit >= r;
      int64_t attack_bonus = BonusesOf(bf, a.actor)[kBonusAttack];
      hit.damage =
          HitDamage(a.power, d.defence, spread, hit.critical, a.crit_multiplier, attack_bonus);
      PlaceHitStatuses(bf, game.rng, a.status_list, a.actor, target);
      a.total_damage += hit.damage;
    } else {
      hit.missed = true;
    }
  }

  // Missed, healing and dispelling hits are shown like any other.
  int64_t wait_ms = kPlainHitWaitMs;
  if (game.options.show_effects.load()) {
    int frames = EffectFrames(a.effect_name);
    session.Post([actor = a.actor, target, name = a.effect_name, frames](BattleView& v) {
      v.Effect(actor, target, name, frames);
    });
    wait_ms = kEffectWaitMs;
  }
  if (!session.Wait(wait_ms)) return false;

  int64_t hp = CurrentHp(bf, target) - hit.damage;
  if (hp <= 0) {
    hp = 0;
  } else if (hp > d.max_hp) {
    hp = d.max_hp;
  }
  SetCurrentHp(bf, target, hp);
  hit.target_hp = hp;
  hit.target_max_hp = d.max_hp;
  session.Post([hit](BattleView& v) { v.Hit(hit); });
  session.ReportFallen(target);
  return true;
}

void ApplyEndStatuses(Game& game, const ActionState& a, const std::string& s) {
  Table& bf = game.battlefield;
  int64_t max_hp = MaxHp(game, a.actor);
  if (Holds(s, "灼伤")) {
    LoseHp(bf, a.actor, Trunc(static_cast<double>(max_hp) / 5.0));
    TickStatus(bf, a.actor, "灼伤", kDebuffCell);
  }
  if (Holds(s, "淬毒")) {
    LoseHp(bf, a.actor, Trunc(static_cast<double>(max_hp) / 8.0));
    TickStatus(bf, a.actor, "淬毒", kDebuffCell);
  }
  if (Holds(s, "吸血鬼之夜")) {
    int64_t hp = CurrentHp(bf, a.actor) + a.total_damage;
    SetCurrentHp(bf, a.actor, hp > max_hp ? max_hp : hp);
    TickStatus(bf, a.actor, "吸血鬼之夜", kBuffCell);
  }
}

}  // namespace

bool RunAction(BattleSession& session, int actor_row) {
  Game& game = session.game();
  Table& bf = game.battlefield;
  SeedFromClock(game);
  session.Post([actor_row](BattleView& v) { v.Acted(actor_row); });

  ActionState a;
  a.actor = actor_row;
  EquipmentBonuses b = BonusesOf(bf, actor_row);
  a.power = TrainedStat(game.classes, bf, actor_row, "攻击") + b[kBonusAttack];
  a.crit = IntCell(bf, actor_row, "暴击") + b[kBonusCritChance];
  a.hit = TrainedStat(game.classes, bf, actor_row, "命中") + b[kBonusHit];
  a.base = OpposingBase(actor_row);
  // The statuses as they were before the action: its start and its end read them.
  const std::string s = Cell(bf, actor_row, "BUFF") + "," + Cell(bf, actor_row, "DEBUFF");

  ApplyStartStatuses(bf, a, s);
  ApplyOwnSkills(game, a);

  TargetPlan plan = PlanTargets(game, actor_row, a.targeting, a.base);
  std::vector<std::string> messages;
  for (int h = 1; h <= plan.hits; ++h) {
    HitTarget target = TargetOfHit(game, plan, h, &messages);
    session.Messages(messages);
    if (target.stop) break;
    if (!target.row || !IsLiving(bf, *target.row)) continue;
    if (!ResolveHit(session, a, *target.row)) return false;
  }

  ApplyEndStatuses(game, a, s);
  session.ReportAllFallen();
  return true;
}

}  // namespace tolvarn
