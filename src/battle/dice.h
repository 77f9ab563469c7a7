// What a battle's rules draw from: a generator, and the clock they reseed it
// from. During a run both are the battle's own (BattleRun), so nothing drawn
// elsewhere in the meantime reaches a battle, and a battle draws nothing of
// the game's.
#pragma once

#include "model/clock.h"
#include "model/rng.h"

namespace tolvarn {

struct Dice {
  Rng& rng;
  Clock& clock;

  // Seeds the generator from the clock's ticks (each action's start, each line pick).
  void Reseed() const { rng.SeedFromTicks(clock.Ticks()); }
};

}  // namespace tolvarn
