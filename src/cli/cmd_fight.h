// tolvarn-cli fight: battles at one location with the saved team, at full
// speed and without a window, through the same engine the game runs. The
// modders' balance tool.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "battle/battle_totals.h"
#include "battle/battle_view.h"
#include "battle/engine.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "model/clock.h"
#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn::cli {

inline constexpr char kFightUsage[] =
    "fight --dir FOLDER --location L [--battles N] [--seed S] [--pickup] [--save] [--times]";

Command FightCommand();
int RunFight(const Args& args, std::ostream& out, std::ostream& err);

// The clock of a seeded run: its ticks start at the seed and step on at every
// reading (each battle's placement, each battle's start, from which the
// battle's own clock counts its pauses), so a seed repeats its run exactly.
class SeededClock : public Clock {
 public:
  explicit SeededClock(uint32_t seed) : ticks_(seed) {}
  uint32_t Ticks() override {
    uint32_t t = ticks_;
    ticks_ += kStep;
    return t;
  }
  DateTime Now() override { return DateTime{2026, 1, 1, 12, 0, 0}; }

 private:
  static constexpr uint32_t kStep = 16;  // one timer tick of a desktop clock
  uint32_t ticks_;
};

// What one battle of a run printed.
struct FightRecord {
  BattleSummary summary;
  BattleEndReason reason = BattleEndReason::kNone;
  std::vector<std::string> enemies;  // "name/level" of the living enemies at the start
  std::vector<std::string> levels;   // team levels after the battle, "+" when gained
  std::string drop;                  // the dropped item's name, or ""
  int64_t pauses_ms = 0;             // the battle's length at 1×: its pauses added up
};

// Fights the battle StartBattle has just begun to its end, as the window's
// timer would but without the pauses; what the rules say goes to dialogs.
// With record the battle goes into game.history (written with the save).
FightRecord FightToTheEnd(Game& game, Dialogs& dialogs, bool record = false);

// "battle 3: won enemies=史莱姆/2 exp=2 levels=2+,1 drop=- sweeps=31 actions=9"; a battle
// that ended because nobody was left or because it ran too long is lost and
// says why: "... actions=9 reason=both-fell" or "reason=timeout".
std::string FightLine(int number, const FightRecord& record);
// "summary: location=1 battles=10 wins=9 losses=1 stalled=0 mean_sweeps=30.4 mean_actions=8.7"
// (every battle ends now, so stalled stays 0; the field is kept for scripts).
std::string FightSummaryLine(int location, const BattleTotals& totals);
// With --times: "time 3: pauses_ms=48720", the game time of battle 3 at 1× (the pauses
// between sweeps and of every hit, as the window waits them with 显示技能效果 off), and after
// the summary "times: location=1 battles=10 pauses_ms=487200 mean_pauses_s=48.7".
std::string FightTimeLine(int number, int64_t pauses_ms);
std::string FightTimesLine(int location, int64_t battles, int64_t pauses_ms);

}  // namespace tolvarn::cli
