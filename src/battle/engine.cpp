#include "battle/engine.h"

#include <array>
#include <bit>
#include <string>
#include <utility>

#include "battle/battlefield.h"
#include "battle/rewards.h"
#include "equipment/items.h"
#include "model/saturating.h"
#include "model/stats.h"
#include "model/text.h"

namespace tolvarn {
namespace {

inline constexpr int64_t kActThreshold = 1000;

// Both side totals start above 0 so that the loop runs until a unit that is
// due to act finds one side empty.
inline constexpr int64_t kStartTotal = 9;

std::vector<std::string> LivingEnemyNames(const Table& bf, const BattleUnits& units) {
  std::vector<std::string> names;
  for (int row = kEnemyBase; row < kBattlefieldRows; ++row)
    if (units.living(row)) names.push_back(bf.Cell(row, BattlefieldColumns::Of(bf).name));
  return names;
}

}  // namespace

BattleHooks DefaultBattleHooks() {
  return BattleHooks{[](Game& game, Dice dice) { return GenerateDrop(game, dice.rng); },
                     [](Game& game, Dice dice) { return StartBattle(game, dice.rng, dice.clock); }};
}

bool AfterBattleReset(Game& game) {
  game.battle_running = false;
  bool chain_goes_on = game.options.auto_continue && game.current_location >= 0 &&
                       InfoInt(game.info, kInfoAutoBattles) > 0;
  // 名称 … 闪避 of the enemy rows: they count as empty positions again.
  Table& bf = game.battlefield;
  const std::array<int, 9> reset = BattlefieldColumns::Of(bf).reset;
  for (int row = kEnemyBase; row < kBattlefieldRows; ++row) bf.ClearCells(row, reset);
  return !chain_goes_on;
}

BattleRun::BattleRun(Game& game, BattleView& view, BattleHooks hooks, Mode mode)
    : game_(game),
      view_(view),
      hooks_(std::move(hooks)),
      mode_(mode),
      context_(game, view),
      rng_(game.rng),
      clock_(*this, game.clock),
      start_ticks_(game.clock->Ticks()) {}

BattleRun::~BattleRun() = default;

uint32_t BattleRun::ticks() const {
  return start_ticks_ + static_cast<uint32_t>(static_cast<uint64_t>(paused_ms_));
}

void BattleRun::Prepare() {
  summary_ = BattleSummary{};
  end_reason_ = BattleEndReason::kNone;
  summary_.location = game_.current_location;
  PrepareBattlefield(game_);
  context_.Reload();
  summary_.enemies = LivingEnemyNames(game_.battlefield, context_.units());
  context_.MarkShownAlive();
  summary_.rng_state = rng_.state();
  summary_.rng_counter = rng_.counter();
  summary_.start_ticks = ticks();
  view_.Prepared(context_.Snapshot());
  own_total_ = kStartTotal;
  opposing_total_ = kStartTotal;
  row_ = 0;
  phase_ = Phase::kSweep;
}

std::optional<int64_t> BattleRun::Sweep() {
  BattleUnits& units = context_.units();
  // Only the living rows from row_ on; nobody falls or rises before an action,
  // and an action leaves the loop.
  for (uint32_t rows = units.living_mask() >> row_ << row_; rows != 0; rows &= rows - 1) {
    row_ = std::countr_zero(rows);
    int64_t progress = SatAdd(units.progress(row_), units[row_].sweep_step);
    units.SetProgress(row_, progress);
    if (progress <= kActThreshold) continue;
    bool player = IsPlayerRow(row_);
    own_total_ = units.SideTotal(player);
    opposing_total_ = units.SideTotal(!player);
    if (own_total_ <= 0 || opposing_total_ <= 0) continue;  // keeps its progress
    units.SetProgress(row_, 0);
    ++summary_.actions;
    action_.emplace(context_, dice(), row_);
    phase_ = Phase::kInAction;
    return ContinueAction();
  }
  row_ = kBattlefieldRows;
  ++summary_.sweeps;
  // Read at every sweep, so a change takes effect at the next one (a change
  // the view makes on hearing of this sweep counts from the next).
  const int64_t delay = game_.battle_tick_delay;
  view_.Progress(context_.Snapshot());
  phase_ = Phase::kAfterSweep;
  return delay;
}

std::optional<int64_t> BattleRun::ContinueAction() {
  if (std::optional<int64_t> pause = action_->Resume(context_)) return pause;
  action_.reset();
  view_.Refreshed(context_.Snapshot());
  ++row_;
  phase_ = Phase::kSweep;
  // The last units of both sides may fall in one action (a killing blow and
  // the actor's own poison, a counter-attack): nobody is left to act.
  const BattleUnits& units = context_.units();
  if (!units.AnyLiving(kPlayerBase) && !units.AnyLiving(kEnemyBase)) {
    end_reason_ = BattleEndReason::kBothFell;
    summary_.both_fell = true;
    EndBattle(BattleResult::kDefeat);
  }
  return std::nullopt;
}

void BattleRun::EndBattle(BattleResult result) {
  action_.reset();
  // The rewards, the reset and the hooks read the table.
  context_.Flush();
  BattleSummary& s = summary_;
  s.result = result;
  s.end_ticks = ticks();
  if (result == BattleResult::kFled) {
    // Nothing of a fled battle stays: no experience, level, story or drop.
    game_.current_location = -1;
  } else if (result == BattleResult::kVictory) {
    const int64_t story_before = InfoInt(game_.info, kInfoStory);
    Rewards rewards = GiveVictoryRewards(game_, s.location);
    s.story_advanced = InfoInt(game_.info, kInfoStory) > story_before;
    s.experience = rewards.experience;
    s.rewarded_rows = std::move(rewards.rewarded_rows);
    s.levelled_rows = std::move(rewards.levelled_rows);
    int items_before = game_.items.RowCount();
    if (hooks_.generate_drop) s.drop = hooks_.generate_drop(game_, dice());
    s.item_dropped = game_.items.RowCount() > items_before;
    if (s.item_dropped) s.drop_name = Cell(game_.items, game_.items.RowCount() - 1, "名称");
  }
  return_to_rest_ = AfterBattleReset(game_);
  if (mode_ == Mode::kOneBattle) {
    phase_ = Phase::kOver;
    return;
  }

  BattleEnd end;
  end.summary = s;
  end.return_to_rest = return_to_rest_;
  if (result != BattleResult::kFled) {
    if (game_.options.auto_continue && game_.current_location > 0 &&
        InfoInt(game_.info, kInfoAutoBattles) > 0) {
      SetInfoInt(game_.info, kInfoAutoBattles, InfoInt(game_.info, kInfoAutoBattles) - 1);
      StartResult start = hooks_.start_battle ? hooks_.start_battle(game_, dice()) : StartResult{};
      end.next_battle = start.started;
      if (!start.refusal.empty()) context_.Message(start.refusal);
    }
    if (!end.next_battle) {
      game_.options.auto_continue = false;
      end.auto_continue_cleared = true;
      end.rebuild_location_list = true;
      game_.current_location = -1;
    }
  }
  // However the reset judged it, a chain that stops leaves the window at rest.
  if (!end.next_battle) end.return_to_rest = true;
  return_to_rest_ = end.return_to_rest;
  view_.Ended(end);
  phase_ = end.next_battle ? Phase::kPrepare : Phase::kOver;
}

BattleStep BattleRun::Resume() {
  BattleStep step;
  if (phase_ == Phase::kOver) {
    step.over = true;
    return step;
  }
  // Whatever changed the table since the last step is read first.
  if (phase_ != Phase::kPrepare) context_.Sync();
  std::optional<int64_t> pause;
  while (!pause && phase_ != Phase::kOver && !step.battle_ended) {
    switch (phase_) {
      case Phase::kPrepare:
        Prepare();
        break;
      case Phase::kSweep:
        pause = Sweep();
        break;
      case Phase::kInAction:
        pause = ContinueAction();
        break;
      case Phase::kAfterSweep:
        if (own_total_ <= 0 || opposing_total_ <= 0) {
          const BattleUnits& units = context_.units();
          EndBattle(IsVictory(units.SideTotal(true), units.SideTotal(false))
                        ? BattleResult::kVictory
                        : BattleResult::kDefeat);
        } else if (summary_.sweeps >= sweep_limit_) {
          end_reason_ = BattleEndReason::kTimeout;
          summary_.timed_out = true;
          context_.Message(kBattleTimeoutMessage);
          EndBattle(BattleResult::kDefeat);
        } else {
          row_ = 0;
          phase_ = Phase::kSweep;
        }
        break;
      case Phase::kOver:
        break;
    }
    if (run_through_pauses_) paused_ms_ += std::exchange(pause, std::nullopt).value_or(0);
    // A battle that ended makes a step of its own: the window shows the end
    // before the next battle of the chain is prepared.
    if (phase_ == Phase::kOver || (phase_ == Phase::kPrepare && !pause)) step.battle_ended = true;
  }
  if (pause) {
    step.pause_ms = pause.value_or(0);
    paused_ms_ += step.pause_ms;
    if (phase_ == Phase::kInAction && action_) step.effect_frames = action_->effect_frames();
  }
  step.over = phase_ == Phase::kOver;
  step.messages = context_.TakeMessages();
  // Between two steps the table is whole: a save taken there sees no half action.
  if (write_back_each_step_) context_.Flush();
  return step;
}

BattleStep BattleRun::Flee() {
  BattleStep step;
  if (phase_ != Phase::kOver) {
    // A chained battle that was started but not yet prepared is prepared
    // first, as it would have been before its first pause.
    if (phase_ == Phase::kPrepare) {
      Prepare();
    } else {
      context_.Sync();
    }
    EndBattle(BattleResult::kFled);
    step.battle_ended = true;
  }
  step.over = true;
  step.messages = context_.TakeMessages();
  return step;
}

int64_t RunBattleChain(Game& game, BattleView& view, Dialogs& dialogs, const BattleHooks& hooks) {
  BattleRun run(game, view, hooks);
  while (!run.over()) {
    BattleStep step = run.Resume();
    for (const std::string& text : step.messages) dialogs.Inform(text);
  }
  return run.paused_ms();
}

}  // namespace tolvarn
