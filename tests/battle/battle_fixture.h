// A small world for battle tests: a few classes and skills of our own (not the
// shipped content), units placed straight into battlefield rows, a view that
// writes down every event, and a pacer that drives a battle pause by pause and
// flees on cue.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_view.h"
#include "battle/dice.h"
#include "battle/engine.h"
#include "model/clock.h"
#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn::testing {

// 血量, 攻击, 防御, 暴击, 命中, 闪避, 速度.
using BaseStats = std::array<int64_t, 7>;

struct SkillRow {
  explicit SkillRow(std::string name_) : name(std::move(name_)) {}
  SkillRow& Chance(std::string v) {
    chance = std::move(v);
    return *this;
  }
  SkillRow& ChanceGrowth(std::string v) {
    chance_growth = std::move(v);
    return *this;
  }
  SkillRow& Area(std::string v) {
    area = std::move(v);
    return *this;
  }
  SkillRow& Targeting(std::string v) {
    targeting = std::move(v);
    return *this;
  }
  SkillRow& Power(std::string v) {
    power = std::move(v);
    return *this;
  }
  SkillRow& PowerGrowth(std::string v) {
    power_growth = std::move(v);
    return *this;
  }
  SkillRow& Sfx(std::string v) {
    effect_name = std::move(v);
    return *this;
  }
  SkillRow& Effect(std::string v) {
    effect = std::move(v);
    return *this;
  }

  std::string name;
  std::string chance = "100";
  std::string chance_growth = "1";
  std::string area;
  std::string targeting;
  std::string power = "100";
  std::string power_growth = "0";
  std::string effect_name;
  std::string effect;
};

void AddClass(Game& game, const std::string& name, const BaseStats& stats,
              const std::vector<std::string>& skills = {});
void AddSkill(Game& game, const SkillRow& skill);

struct UnitSpec {
  UnitSpec(std::string class_name_, int64_t level_ = 1,
           std::string skill_levels_ = "0,0,0,0,0,0,0,0,0,0")
      : class_name(std::move(class_name_)), level(level_), skill_levels(std::move(skill_levels_)) {}
  UnitSpec(const char* class_name_) : UnitSpec(std::string(class_name_)) {}

  std::string class_name;
  int64_t level = 1;
  // Trained 攻击 防御 命中 闪避, then the six class skill slots.
  std::string skill_levels;
  std::string abilities = "0,0,0,0,0,0,0";
  std::string name;  // defaults to the class name
};
// Writes the unit's record into a battlefield row (base stats from its class).
void PutUnit(Game& game, int row, const UnitSpec& unit);
// Puts a unit and gives it its battle columns as the preparation would.
void PutPreparedUnit(Game& game, int row, const UnitSpec& unit);
void SetHp(Game& game, int row, int64_t hp);
int64_t Hp(const Game& game, int row);

// A game with a fake clock, the fixture's classes, and no units.
std::unique_ptr<Game> MakeBattleGame();
FakeClock& ClockOf(Game& game);
// The game's own generator and clock, for a rule run outside a battle.
Dice GameDice(Game& game);

// Writes every event down, one readable line each.
class RecordingView : public BattleView {
 public:
  void Prepared(const BattleSnapshot& s) override;
  void Acted(int actor_row) override;
  void Effect(int actor_row, int target_row, const std::string& name, int frames) override;
  void Hit(const HitEvent& hit) override;
  void Fell(int row) override;
  void Refreshed(const BattleSnapshot& s) override;
  void Progress(const BattleSnapshot& s) override;
  void Ended(const BattleEnd& end) override;

  std::vector<std::string> lines;
  std::vector<int> acted;
  std::vector<HitEvent> hits;
  std::vector<int> fell;
  std::vector<BattleEnd> ends;
  int prepared = 0, refreshed = 0, progress = 0;
  std::vector<std::string> effects;  // "actor>target name frames"
  BattleSnapshot last;
  bool log_progress = false;  // sweep lines make long logs; off unless asked
};

// Takes every pause at once and writes it down, but the player flees at the
// flee_at-th pause (before it passes).
class FleeingPacer {
 public:
  explicit FleeingPacer(int64_t flee_at = -1) : flee_at_(flee_at) {}
  // False when the player flees now.
  bool Wait(int64_t ms);
  int64_t total_ms() const;
  std::vector<int64_t> waits;

 private:
  int64_t flee_at_;
};

// Drives a run as the window does, one Resume per pause, without waiting;
// the messages go to dialogs after each step.
void Drive(BattleRun& run, FleeingPacer& pacer, Dialogs& dialogs);
// One battle (BattleRun::kOneBattle): no chain, no Ended.
BattleResult RunBattle(Game& game, FleeingPacer& pacer, BattleView& view, Dialogs& dialogs,
                       const BattleHooks& hooks = DefaultBattleHooks(),
                       BattleSummary* summary = nullptr, bool* return_to_rest = nullptr);
// The battle and its automatic chain.
void RunBattleChain(Game& game, FleeingPacer& pacer, BattleView& view, Dialogs& dialogs,
                    const BattleHooks& hooks = DefaultBattleHooks());

// Hooks whose drop and start are counted; the start places one slime again.
struct CountingHooks {
  int drops = 0;
  int starts = 0;
  BattleHooks hooks;
};
std::unique_ptr<CountingHooks> MakeCountingHooks(std::vector<UnitSpec> enemies);

// Runs one action of the unit in row, pause by pause. False when the player
// fled during a pause.
bool Act(Game& game, int row, BattleView& view, FleeingPacer& pacer, Dialogs& dialogs);

}  // namespace tolvarn::testing
