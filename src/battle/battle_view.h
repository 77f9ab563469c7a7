// What the battle tells the window. Every event is called on the game thread
// in the middle of a step (BattleRun::Resume) and must not ask the player
// anything or change the tables. The engine never reads a widget.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "equipment/items.h"
#include "model/tables.h"

namespace tolvarn {

enum class BattleResult { kVictory, kDefeat, kFled };

// One battlefield row as the window draws it.
struct UnitSnapshot {
  bool alive = false;          // 当前血量 > 0; a dead or empty row hides its bars
  std::string name;            // 名称
  std::string class_name;      // 职业 (the picture is chosen by class and sex)
  std::string sex;             // 性别 ("" for monsters)
  int64_t hp = 0;              // 当前血量
  int64_t max_hp = 0;          // LeveledStat(血量) + equipment 血量
  int hp_bar = 0;              // trunc(hp / max_hp × 100), 0-100
  int64_t progress_value = 0;  // 进攻进度条 as stored (may be negative after a slow)
  int progress = 0;            // the progress bar: trunc(progress / 10), 0-100
  std::string status_label;    // first two characters of every status entry, run together

  // The same characters, one tag a status entry, in that order.
  std::vector<std::string> status_tags;
};

struct BattleSnapshot {
  std::array<UnitSnapshot, kBattlefieldRows> units;
};

// One resolved hit, sent after the target's HP has changed.
struct HitEvent {
  int actor_row = -1;
  int target_row = -1;
  // What came off the target's 当前血量 by the rules: the damage of a landed
  // hit, 0 for a miss or a dispel, minus the healing power for a heal.
  int64_t damage = 0;
  bool missed = false;
  bool critical = false;
  bool heal = false;
  bool dispel = false;
  // The action's active skill (名称), empty for a basic attack; valid during the call.
  std::string_view skill;
  int64_t target_hp = 0;  // after the change
  int64_t target_max_hp = 0;
};

// What one battle came to (also what tolvarn-cli prints).
struct BattleSummary {
  BattleResult result = BattleResult::kDefeat;
  int location = 0;                  // current_location during the battle
  std::vector<std::string> enemies;  // names of the living enemy rows at the start
  int64_t experience = 0;            // given to each living member; 0 unless won
  std::vector<int> rewarded_rows;    // team rows that got the experience
  std::vector<int> levelled_rows;    // team rows that gained a level
  bool item_dropped = false;         // the item table grew: refresh the item list
  int64_t sweeps = 0;
  int64_t actions = 0;

  // For the result the window shows: what became of the drop, the new item's
  // 名称 when one was taken, whether 剧情 rose to this location, and whether
  // the battle ended as a defeat after kBattleSweepLimit sweeps.
  DropOutcome drop = DropOutcome::kNone;
  std::string drop_name;
  bool story_advanced = false;
  bool timed_out = false;
  bool both_fell = false;  // ended as a defeat with nobody left on either side

  // What the battle drew from: its generator (state and seeding counter) and
  // its clock at the preparation, and its clock at the end. A record of the
  // battle is fought again from these.
  uint32_t rng_state = 0;
  uint32_t rng_counter = 0;
  uint32_t start_ticks = 0;
  uint32_t end_ticks = 0;
};

// The end of one battle, after the after-battle reset and the chain decision.
struct BattleEnd {
  BattleSummary summary;
  // The tab control returns to rest: every page unlocked, the battle page
  // locked, the map page current. False while an automatic chain goes on.
  bool return_to_rest = false;
  bool hide_progress_bars = true;  // always: the enemy rows are empty now
  // The chain stopped: the 自动连续战斗 box has been cleared (game.options)
  // and the location list must be rebuilt.
  bool rebuild_location_list = false;
  bool auto_continue_cleared = false;
  // A chained battle starts right after this event (its Prepared follows).
  bool next_battle = false;
};

class BattleView {
 public:
  virtual ~BattleView() = default;
  // False for a view that draws no snapshot: the battle then builds none, and
  // Prepared, Refreshed and Progress carry an empty one.
  virtual bool WantsSnapshots() const { return true; }
  virtual void Prepared(const BattleSnapshot&) {}  // after the preparation
  virtual void Acted(int /*actor_row*/) {}         // a unit begins an action
  // Play an effect from the actor to the target over the step's pause (1000 ms at 1×).
  virtual void Effect(int /*actor_row*/, int /*target_row*/, const std::string& /*effect_name*/,
                      int /*frames*/) {}
  virtual void Hit(const HitEvent&) {}
  virtual void Fell(int /*row*/) {}                 // a unit's HP reached 0
  virtual void Refreshed(const BattleSnapshot&) {}  // after every action: HP bars, labels
  virtual void Progress(const BattleSnapshot&) {}   // after every sweep: progress bars
  virtual void Ended(const BattleEnd&) {}
};

// A view that draws nothing (tolvarn-cli, benchmarks).
class SilentBattleView : public BattleView {
 public:
  bool WantsSnapshots() const override { return false; }
};

}  // namespace tolvarn
