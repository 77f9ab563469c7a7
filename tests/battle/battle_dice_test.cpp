// A battle draws from a generator and a clock of its own: both start as the
// game's when the run begins, and nothing of the game's is drawn from or read
// again while it runs, nor reaches the battle from outside.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/engine.h"
#include "battle_fixture.h"
#include "model/text.h"
#include "world/map.h"

namespace tolvarn {
namespace {

using testing::MakeBattleGame;
using testing::PutUnit;
using testing::RecordingView;
using testing::UnitSpec;

// A fake clock that counts how often its ticks are read.
class CountingClock : public FakeClock {
 public:
  uint32_t Ticks() override {
    ++reads;
    return FakeClock::Ticks();
  }
  int reads = 0;
};

CountingClock& CountingClockOf(Game& game) { return static_cast<CountingClock&>(*game.clock); }

// Three chained battles at 地点1 begun by the real start, each won battle
// dropping an item by the real drop: every draw a battle makes, its hooks too.
std::unique_ptr<Game> ChainGame(uint32_t seed) {
  auto game = MakeBattleGame();
  auto clock = std::make_shared<CountingClock>();
  clock->ticks = 5000;
  game->clock = clock;
  PutUnit(*game, 4, UnitSpec("剑士", 30));
  game->battle_running = false;
  game->current_location = 1;
  game->options.auto_continue = true;
  game->options.auto_pickup = true;
  game->drop_chance = 100;
  SetInfoInt(game->info, kInfoAutoBattles, 2);
  game->rng.Seed(seed);
  EXPECT_TRUE(StartBattle(*game).started);
  return game;
}

// What a run came to.
struct Fought {
  std::vector<std::string> log;
  std::vector<BattleSummary> summaries;
  Table battlefield, items;
};

// Steps the run to its end; between two steps `between` may do what the
// window does while it waits.
template <typename Between>
Fought Fight(Game& game, Between between) {
  RecordingView view;
  BattleRun run(game, view);
  while (!run.over()) {
    run.Resume();
    between(game);
  }
  Fought fought{view.lines, {}, game.battlefield, game.items};
  for (const BattleEnd& end : view.ends) fought.summaries.push_back(end.summary);
  return fought;
}
Fought Fight(Game& game) {
  return Fight(game, [](Game&) {});
}

void ExpectSameBattles(const Fought& a, const Fought& b) {
  EXPECT_EQ(a.log, b.log);
  ASSERT_EQ(a.summaries.size(), b.summaries.size());
  for (std::size_t i = 0; i < a.summaries.size(); ++i) {
    SCOPED_TRACE("battle " + Str(static_cast<int64_t>(i) + 1));
    EXPECT_EQ(a.summaries[i].rng_state, b.summaries[i].rng_state);
    EXPECT_EQ(a.summaries[i].rng_counter, b.summaries[i].rng_counter);
    EXPECT_EQ(a.summaries[i].start_ticks, b.summaries[i].start_ticks);
    EXPECT_EQ(a.summaries[i].end_ticks, b.summaries[i].end_ticks);
  }
  EXPECT_EQ(a.battlefield, b.battlefield);
  EXPECT_EQ(a.items, b.items);
}

TEST(BattleDiceTest, ARunLeavesTheGamesGeneratorAsItWasAndReadsItsClockOnce) {
  auto game = ChainGame(77);
  const Rng before = game->rng;
  CountingClockOf(*game).reads = 0;
  RecordingView view;
  BattleRun run(*game, view);
  while (!run.over()) {
    run.Resume();
    EXPECT_EQ(game->rng.state(), before.state()) << "between two steps";
  }
  ASSERT_EQ(view.ends.size(), 3u) << "two chained starts";
  for (const BattleEnd& end : view.ends) EXPECT_EQ(end.summary.result, BattleResult::kVictory);
  EXPECT_EQ(game->items.RowCount(), 3) << "three drops";
  EXPECT_EQ(game->rng.state(), before.state());
  EXPECT_EQ(game->rng.counter(), before.counter());
  EXPECT_EQ(CountingClockOf(*game).reads, 1) << "the run's start only";
  EXPECT_NE(run.rng().counter(), before.counter()) << "the battle reseeded its own generator";
}

TEST(BattleDiceTest, TheFirstBattleStartsFromTheGamesGeneratorAndClock) {
  auto game = ChainGame(77);
  const uint32_t state = game->rng.state(), counter = game->rng.counter();
  const uint32_t ticks = CountingClockOf(*game).ticks;
  const Fought fought = Fight(*game);
  ASSERT_FALSE(fought.summaries.empty());
  EXPECT_EQ(fought.summaries[0].rng_state, state);
  EXPECT_EQ(fought.summaries[0].rng_counter, counter);
  EXPECT_EQ(fought.summaries[0].start_ticks, ticks);
}

TEST(BattleDiceTest, EqualGeneratorsGiveEqualBattlesAndAnotherCounterOthers) {
  auto game = ChainGame(77);
  auto same = ChainGame(77);
  auto other = ChainGame(77);
  // The same placement, but the generator's seeding counter moved on: every
  // reseed of the battle comes out otherwise.
  other->rng.Restore(other->rng.state(), other->rng.counter() + 1);
  const Fought fought = Fight(*game);
  ExpectSameBattles(fought, Fight(*same));
  EXPECT_NE(fought.log, Fight(*other).log);
}

TEST(BattleDiceTest, WhatTheGameDrawsAndReadsBetweenStepsNeverReachesTheBattle) {
  auto game = ChainGame(77);
  auto busy = ChainGame(77);
  const Fought quiet = Fight(*game);
  // Between two steps the window's fish reseeds and draws on the game's
  // generator, and the wall clock moves on.
  const Fought fished = Fight(*busy, [](Game& g) {
    SeedFromClock(g);
    g.rng.Rand(1, 6);
    CountingClockOf(g).ticks += 16;
  });
  ExpectSameBattles(quiet, fished);
}

}  // namespace
}  // namespace tolvarn
