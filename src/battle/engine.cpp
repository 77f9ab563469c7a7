#include "battle/engine.h"

#include <string>

#include "battle/action.h"
#include "battle/battlefield.h"
#include "battle/rewards.h"
#include "battle/session.h"
#include "equipment/items.h"
#include "model/stats.h"
#include "model/text.h"

namespace tolvarn {
namespace {

inline constexpr int64_t kActThreshold = 1000;
inline constexpr int64_t kSpeedBase = 80;

// Both side totals start above 0 so that the loop runs until a unit that is
// due to act finds one side empty.
inline constexpr int64_t kStartTotal = 9;

struct LoopResult {
  bool fled = false;
  int64_t sweeps = 0;
  int64_t actions = 0;
};

// The sweeps: every living unit gains its speed + 80; one past 1000 acts
// while both sides have HP. The lock is held on entry and on return.
LoopResult RunSweeps(BattleSession& session) {
  Game& game = session.game();
  Table& bf = game.battlefield;
  LoopResult result;
  int64_t own_total = kStartTotal;
  int64_t opposing_total = kStartTotal;
  while (true) {
    for (int row = 0; row < kBattlefieldRows; ++row) {
      if (!IsLiving(bf, row)) continue;
      int64_t increment = LeveledStat(game.classes, bf, row, "速度") + kSpeedBase;
      int64_t progress = Progress(bf, row) + increment;
      SetProgress(bf, row, progress);
      if (progress <= kActThreshold) continue;
      bool player = IsPlayerRow(row);
      own_total = SideTotal(bf, player);
      opposing_total = SideTotal(bf, !player);
      if (own_total <= 0 || opposing_total <= 0) continue;  // keeps its progress
      SetCell(bf, row, "进攻进度条", "0");
      ++result.actions;
      if (!RunAction(session, row)) {
        result.fled = true;
        return result;
      }
      session.Post([snapshot = TakeBattleSnapshot(game)](BattleView& v) { v.Refreshed(snapshot); });
    }
    ++result.sweeps;
    session.Post([snapshot = TakeBattleSnapshot(game)](BattleView& v) { v.Progress(snapshot); });
    // Read at every sweep, so a change takes effect at the next one.
    if (!session.Wait(game.battle_tick_delay.load())) {
      result.fled = true;
      return result;
    }
    if (own_total <= 0 || opposing_total <= 0) return result;
  }
}

std::vector<std::string> LivingEnemyNames(const Table& bf) {
  std::vector<std::string> names;
  for (int row = kEnemyBase; row < kBattlefieldRows; ++row)
    if (IsLiving(bf, row)) names.push_back(Cell(bf, row, "名称"));
  return names;
}

}  // namespace

BattleHooks DefaultBattleHooks() { return BattleHooks{GenerateDrop, StartBattle}; }

bool AfterBattleReset(Game& game) {
  game.battle_running = false;
  bool chain_goes_on = game.options.auto_continue.load() && game.current_location.load() >= 0 &&
                       InfoInt(game.info, kInfoAutoBattles) > 0;
  // 名称 … 闪避 of the enemy rows: they count as empty positions again.
  for (int row = kEnemyBase; row < kBattlefieldRows; ++row)
    for (std::size_t c = 0; c < 9; ++c) SetCell(game.battlefield, row, kCharacterColumns[c], "");
  return !chain_goes_on;
}

BattleResult RunBattle(Game& game, Pacer& pacer, BattleView& view, Dialogs& dialogs) {
  return RunBattle(game, pacer, view, dialogs, DefaultBattleHooks(), nullptr);
}

BattleResult RunBattle(Game& game, Pacer& pacer, BattleView& view, Dialogs& dialogs,
                       const BattleHooks& hooks, BattleSummary* summary, bool* return_to_rest) {
  BattleSession session(game, pacer, view, dialogs);
  BattleSummary s;
  session.Lock();
  s.location = game.current_location.load();
  PrepareBattlefield(game);
  s.enemies = LivingEnemyNames(game.battlefield);
  session.MarkShownAlive();
  session.Post([snapshot = TakeBattleSnapshot(game)](BattleView& v) { v.Prepared(snapshot); });

  LoopResult loop = RunSweeps(session);
  s.sweeps = loop.sweeps;
  s.actions = loop.actions;
  if (loop.fled) {
    // Nothing of a fled battle stays: no experience, level, story or drop.
    s.result = BattleResult::kFled;
    game.current_location = -1;
  } else if (IsVictory(game.battlefield)) {
    s.result = BattleResult::kVictory;
    Rewards rewards = GiveVictoryRewards(game, s.location);
    s.experience = rewards.experience;
    s.rewarded_rows = std::move(rewards.rewarded_rows);
    s.levelled_rows = std::move(rewards.levelled_rows);
    int items_before = game.items.RowCount();
    if (hooks.generate_drop) hooks.generate_drop(game);
    s.item_dropped = game.items.RowCount() > items_before;
  } else {
    s.result = BattleResult::kDefeat;
  }
  bool rest = AfterBattleReset(game);
  session.Unlock();
  if (summary) *summary = s;
  if (return_to_rest) *return_to_rest = rest;
  return s.result;
}

void RunBattleChain(Game& game, Pacer& pacer, BattleView& view, Dialogs& dialogs) {
  RunBattleChain(game, pacer, view, dialogs, DefaultBattleHooks());
}

void RunBattleChain(Game& game, Pacer& pacer, BattleView& view, Dialogs& dialogs,
                    const BattleHooks& hooks) {
  while (true) {
    BattleEnd end;
    RunBattle(game, pacer, view, dialogs, hooks, &end.summary, &end.return_to_rest);
    std::string refusal;
    if (end.summary.result != BattleResult::kFled) {
      if (game.options.auto_continue.load() && game.current_location.load() > 0 &&
          InfoInt(game.info, kInfoAutoBattles) > 0) {
        SetInfoInt(game.info, kInfoAutoBattles, InfoInt(game.info, kInfoAutoBattles) - 1);
        StartResult start = hooks.start_battle ? hooks.start_battle(game) : StartResult{};
        end.next_battle = start.started;
        refusal = start.refusal;
      }
      if (!end.next_battle) {
        game.options.auto_continue = false;
        end.auto_continue_cleared = true;
        end.rebuild_location_list = true;
        game.current_location = -1;
      }
    }
    // However the reset judged it, a chain that stops leaves the window at rest.
    if (!end.next_battle) end.return_to_rest = true;
    if (!refusal.empty()) dialogs.Inform(refusal);
    view.Ended(end);
    if (!end.next_battle) return;
  }
}

}  // namespace tolvarn
