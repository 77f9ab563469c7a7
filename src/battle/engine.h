// The battle as a resumable object: preparation, the sweeps, every action and
// hit, the battle end with its rewards, the after-battle reset and the
// automatic chain. Everything runs on the caller's thread; the caller owns the
// time between two steps (the window waits on a timer, tolvarn-cli and the
// tests go on at once).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/action.h"
#include "battle/battle_view.h"
#include "battle/dice.h"
#include "battle/session.h"
#include "model/clock.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/rng.h"
#include "world/map.h"

namespace tolvarn {

// A battle still going after this many sweeps ends as a defeat with
// kBattleTimeoutMessage. The longest battles of the play-through take a few
// thousand sweeps; at 1× this limit is more than three hours.
inline constexpr int64_t kBattleSweepLimit = 100000;
inline constexpr char kBattleTimeoutMessage[] = "战斗超时";

// The world around a battle: the drop at a won battle's end and the start of
// the next chained battle. Both are given the battle's generator and clock.
struct BattleHooks {
  std::function<DropOutcome(Game&, Dice)> generate_drop;
  std::function<StartResult(Game&, Dice)> start_battle;
};
BattleHooks DefaultBattleHooks();  // GenerateDrop and StartBattle

// What one Resume() did.
struct BattleStep {
  // How long to wait before the next Resume, in ms at speed 1 (0: go on at
  // once). The caller may scale it; the battle's clock counts it unscaled.
  int64_t pause_ms = 0;
  // Nothing is left to resume: the chain has ended (its last Ended was sent).
  bool over = false;
  // An Ended was sent during this step.
  bool battle_ended = false;
  // An effect began in this step and plays over its pause in this many frames.
  int effect_frames = 0;
  // What the rules had to tell the player, to be shown after the step, in order.
  std::vector<std::string> messages;
};

// How the battle that just ended came about, beyond BattleSummary.
enum class BattleEndReason { kNone, kBothFell, kTimeout };

class BattleRun {
 public:
  // kChain: the battle StartBattle began, then the automatic chain; Ended is
  // sent after every battle. kOneBattle: that battle only, no chain decision
  // and no Ended (tolvarn-cli starts each battle itself).
  enum class Mode { kChain, kOneBattle };

  // The enemies are placed already. The battle's clock starts at the game
  // clock's ticks now; its generator starts as a copy of the game's. The run
  // draws only from these two: it never reads or changes the game's
  // generator again, nor reads the game clock's ticks.
  BattleRun(Game& game, BattleView& view, BattleHooks hooks = DefaultBattleHooks(),
            Mode mode = Mode::kChain);
  ~BattleRun();
  BattleRun(const BattleRun&) = delete;
  BattleRun& operator=(const BattleRun&) = delete;

  // Runs until the next pause (or the end of the chain) and says how long the
  // pause is. The view is told everything at once, on this thread. After
  // `over`, a Resume does nothing and returns `over` again.
  BattleStep Resume();
  // The player fled: the running battle ends at once wherever it was (a hit
  // drawn but not landed is dropped), leaving no experience, level, story or
  // drop behind; current_location becomes -1, the after-battle reset runs and
  // Ended (kFled, return to rest) is sent. The run is then over.
  BattleStep Flee();

  // For a driver that never reads or saves the tables between steps (tolvarn-cli): HP,
  // progress and statuses are written back to the battlefield when the battle ends instead
  // of after every step. The battle runs the same either way.
  void WriteBackAtBattleEndOnly() { write_back_each_step_ = false; }
  // For a driver that also never waits (tolvarn-cli): a Resume runs on through the pauses to
  // the end of the battle, each pause still counted on the battle's clock, so the battle draws
  // the same numbers as one stepped pause by pause. Implies WriteBackAtBattleEndOnly.
  void RunThroughPauses() {
    write_back_each_step_ = false;
    run_through_pauses_ = true;
  }
  // For a driver that must not wait for a long battle (the fuzz target): the
  // battle times out after this many sweeps instead of kBattleSweepLimit.
  void LimitSweeps(int64_t sweeps) { sweep_limit_ = sweeps; }

  bool over() const { return phase_ == Phase::kOver; }
  // The battle's clock: the game clock's ticks when the run began plus every
  // pause given since (wrapping as the game clock does).
  uint32_t ticks() const;
  // The battle's generator as it stands.
  const Rng& rng() const { return rng_; }
  int64_t paused_ms() const { return paused_ms_; }
  // Of the battle that ended last (kOneBattle: read them after `over`).
  const BattleSummary& summary() const { return summary_; }
  BattleEndReason end_reason() const { return end_reason_; }
  bool return_to_rest() const { return return_to_rest_; }

 private:
  enum class Phase { kPrepare, kSweep, kInAction, kAfterSweep, kOver };

  // The battle's own time: what the game clock read when the run began plus
  // the pauses given since (ticks()), so that a battle draws the same numbers
  // at any speed. Its date is the game clock's.
  class RunClock final : public Clock {
   public:
    RunClock(const BattleRun& run, std::shared_ptr<Clock> wall)
        : run_(run), wall_(std::move(wall)) {}
    uint32_t Ticks() override { return run_.ticks(); }
    DateTime Now() override { return wall_->Now(); }

   private:
    const BattleRun& run_;
    std::shared_ptr<Clock> wall_;
  };
  // What every rule of this run and its hooks draw from.
  Dice dice() { return Dice{rng_, clock_}; }

  void Prepare();
  // Runs rows of the sweep from row_ on; returns a pause when one is given.
  std::optional<int64_t> Sweep();
  std::optional<int64_t> ContinueAction();
  // The battle's end: rewards, reset, chain decision and Ended.
  void EndBattle(BattleResult result);

  Game& game_;
  BattleView& view_;
  BattleHooks hooks_;
  Mode mode_;
  BattleContext context_;
  Rng rng_;
  RunClock clock_;
  uint32_t start_ticks_ = 0;
  int64_t paused_ms_ = 0;

  Phase phase_ = Phase::kPrepare;
  int row_ = 0;
  int64_t own_total_ = 0;
  int64_t opposing_total_ = 0;
  std::optional<ActionRun> action_;
  BattleSummary summary_;
  BattleEndReason end_reason_ = BattleEndReason::kNone;
  bool return_to_rest_ = false;
  bool write_back_each_step_ = true;
  bool run_through_pauses_ = false;
  int64_t sweep_limit_ = kBattleSweepLimit;
};

// Drives a whole run without waiting (tolvarn-cli, benchmarks, tests): the
// messages go to dialogs.Inform after each step. Returns the pauses' sum.
int64_t RunBattleChain(Game& game, BattleView& view, Dialogs& dialogs,
                       const BattleHooks& hooks = DefaultBattleHooks());

// The after-battle reset: the running flag drops, the enemy rows' 名称 …
// 闪避 are emptied. True when the window is to return to rest (no automatic
// chain is about to go on).
bool AfterBattleReset(Game& game);

}  // namespace tolvarn
