// The background cycle: the automatic save, the backup save 150 s later, and
// now and then the fish, for as long as the game runs. A state machine on the
// game's thread: each step does what is due and says how long until the next,
// and whoever drives it comes back then (the window's timer, a GameTimer, so
// never while a box is open). The saves and the fish are hooks: the cycle
// itself writes no file and draws nothing.
#pragma once

#include <functional>

#include "model/game.h"

namespace tolvarn {

// Where the fish may swim: the window's size and the fish's current width.
struct FishBounds {
  int window_width = 800;
  int window_height = 600;
  int fish_width = 80;
};

// The fish swims 80 to 200 pixels wide, three quarters of its last width high:
// never drawn larger than this.
inline constexpr int kMinFishWidth = 80;
inline constexpr int kMaxFishWidth = 200;
inline constexpr int kMaxFishHeight = kMaxFishWidth * 3 / 4;

struct FishPlacement {
  int frame = 0;
  int left = 0, top = 0, width = 80, height = 60;
};

// The fish's place and size for one appearance, drawn from the game's
// generator. The height keeps the width the fish had before.
FishPlacement DrawFishPlacement(Rng& rng, const FishBounds& bounds);

class BackgroundCycle {
 public:
  struct Hooks {
    std::function<void(int mode)> save;  // 1 the save, 2 the backup
    std::function<void()> hide_fish;
    std::function<FishBounds()> bounds;
    std::function<void(const FishPlacement&)> show_fish;
  };
  inline static constexpr int kSavePauseMs = 150000;
  inline static constexpr int kFishPauseMs = 1000;

  BackgroundCycle(Game& game, Hooks hooks);

  // Seeds the generator from the clock and begins the first turn (the fish
  // hides); the pause until the first step.
  int Start();
  // Does what is due (the save; the backup and perhaps the fish; the end of
  // the fish's turn, which begins the next), and returns the pause until the
  // next step.
  int Step();

 private:
  enum class Due { kSave, kBackup, kNextTurn };

  Game& game_;
  Hooks hooks_;
  Due due_ = Due::kSave;
};

}  // namespace tolvarn
