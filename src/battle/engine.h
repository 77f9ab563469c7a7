// The battle: preparation, the sweep loop, the battle end with its rewards,
// the after-battle reset and the automatic chain. Runs on its own thread and
// takes game.mutex for each step itself (never while waiting in the Pacer,
// never during a Dialogs or BattleView call).
#pragma once

#include <functional>

#include "battle/battle_view.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/pacer.h"
#include "world/map.h"

namespace tolvarn {

// The world around a battle: the drop at a won battle's end and the start of
// the next chained battle. Both are called with game.mutex held.
struct BattleHooks {
  std::function<void(Game&)> generate_drop;
  std::function<StartResult(Game&)> start_battle;
};
BattleHooks DefaultBattleHooks();  // GenerateDrop and StartBattle

// One battle whose enemies are already placed (StartBattle did it): prepares,
// loops, and on its end gives the rewards, the story progress and the drop,
// then runs the after-battle reset. The caller must not hold game.mutex. It
// sends every view event but Ended (RunBattleChain sends that); summary and
// return_to_rest, when given, receive what the battle came to.
//
// Fleeing: cancel the pacer. The battle returns kFled at once from whatever
// wait it is in, leaves no experience, level, story or drop behind, sets
// current_location to -1 and runs the after-battle reset. A cancelled
// RealPacer stays cancelled: Reset() it before the next battle.
BattleResult RunBattle(Game& game, Pacer& pacer, BattleView& view, Dialogs& dialogs);
BattleResult RunBattle(Game& game, Pacer& pacer, BattleView& view, Dialogs& dialogs,
                       const BattleHooks& hooks, BattleSummary* summary,
                       bool* return_to_rest = nullptr);

// The battle thread's entry point: runs the battle StartBattle began, then as
// long as 自动连续战斗 is ticked, a location is chosen and 战斗次数 lasts,
// lowers the counter and starts the next one. Sends Ended after every battle.
void RunBattleChain(Game& game, Pacer& pacer, BattleView& view, Dialogs& dialogs);
void RunBattleChain(Game& game, Pacer& pacer, BattleView& view, Dialogs& dialogs,
                    const BattleHooks& hooks);

// The after-battle reset (the caller holds game.mutex): the running flag
// drops, the enemy rows' 名称 … 闪避 are emptied. True when the window is to
// return to rest (no automatic chain is about to go on).
bool AfterBattleReset(Game& game);

}  // namespace tolvarn
