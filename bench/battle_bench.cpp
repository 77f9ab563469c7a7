// How fast the engine fights with no pacing: battles and actions per second
// of a five-member team at locations 1, 25 and 50, on the shipped data.
// The data is read from $TOLVARN_PROGRAM_DIR, else from ../game beside the
// benchmark's folder (the build's program folder).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "battle/engine.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/stats.h"
#include "model/text.h"
#include "persistence/data_files.h"
#include "world/map.h"

namespace tolvarn {
namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
  if (const char* dir = std::getenv("TOLVARN_PROGRAM_DIR")) return dir;
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  return ec ? fs::path("game") : exe.parent_path().parent_path() / "game";
}

// A clock that steps on at every reading, so each run draws the same battles.
class SteppingClock : public Clock {
 public:
  uint32_t Ticks() override { return ticks_ += 16; }
  DateTime Now() override { return DateTime{2026, 1, 1, 12, 0, 0}; }

 private:
  uint32_t ticks_ = 1;
};

// Five members of the first five classes, on the front, middle and back
// lines, levelled to the location.
void MakeTeam(Game& game, int location) {
  const int rows[] = {6, 7, 8, 3, 5};
  for (int i = 0; i < 5; ++i) {
    const int r = rows[i];
    SetCell(game.battlefield, r, "名称", "队员" + Str(i + 1));
    SetIntCell(game.battlefield, r, "等级", location + 2);
    SetCell(game.battlefield, r, "职业", Cell(game.classes, i, "职业"));
    SetCell(game.battlefield, r, "性别", i % 2 ? "女" : "男");
    SetCell(game.battlefield, r, "能力值", "3,3,3,3,3,3,3");
    SetCell(game.battlefield, r, "技能等级", "0,0,0,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0");
    SetCell(game.battlefield, r, "经验", "0");
    RefreshBaseStatsRow(game.classes, game.battlefield, r);
  }
}

void BM_Battle(benchmark::State& state) {
  const int location = static_cast<int>(state.range(0));
  Game game;
  game.folder = ProgramFolder();
  game.clock = std::make_shared<SteppingClock>();
  LoadDataCompendium(game);
  if (game.classes.RowCount() < 5) {
    state.SkipWithError("no class data in the program folder");
    return;
  }
  MakeTeam(game, location);
  const Table team = game.battlefield;

  SilentBattleView view;
  SilentDialogs dialogs;
  const BattleHooks hooks = DefaultBattleHooks();
  int64_t battles = 0, actions = 0, sweeps = 0, wins = 0;
  for (auto _ : state) {
    for (int r = 0; r < kTeamRows; ++r) game.battlefield.SetRow(r, team.Row(r));
    game.current_location = location;
    if (!StartBattle(game).started) {
      state.SkipWithError("the battle did not start");
      return;
    }
    // Step by step, as the window drives it, without the pauses.
    BattleRun run(game, view, hooks, BattleRun::Mode::kOneBattle);
    while (!run.over())
      for (const std::string& text : run.Resume().messages) dialogs.Inform(text);
    const BattleSummary& summary = run.summary();
    ++battles;
    actions += summary.actions;
    sweeps += summary.sweeps;
    if (summary.result == BattleResult::kVictory) ++wins;
  }
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
  state.counters["actions/s"] =
      benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
  state.counters["sweeps/battle"] =
      battles ? static_cast<double>(sweeps) / static_cast<double>(battles) : 0.0;
  state.counters["wins%"] =
      battles ? 100.0 * static_cast<double>(wins) / static_cast<double>(battles) : 0.0;
}
BENCHMARK(BM_Battle)->Arg(1)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvarn

BENCHMARK_MAIN();
