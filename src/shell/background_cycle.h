// The background cycle: the automatic save, the backup save 150 s later, and
// now and then the fish, for as long as the game runs.
#pragma once

#include <functional>
#include <thread>

#include "model/game.h"
#include "model/pacer.h"

namespace tolvarn {

// Where the fish may swim: the window's size and the fish's current width.
struct FishBounds {
  int window_width = 800;
  int window_height = 600;
  int fish_width = 80;
};

struct FishPlacement {
  int frame = 0;
  int left = 0, top = 0, width = 80, height = 60;
};

// The fish's place and size for one appearance, drawn from the game's generator
// (caller holds game.mutex). The height keeps the width the fish had before.
FishPlacement DrawFishPlacement(Rng& rng, const FishBounds& bounds);

class BackgroundCycle {
 public:
  struct Hooks {
    std::function<void()> hide_fish;
    std::function<FishBounds()> bounds;  // called from the cycle's thread
    std::function<void(const FishPlacement&)> show_fish;
  };
  inline static constexpr int kSavePauseMs = 150000;
  inline static constexpr int kFishPauseMs = 1000;

  // cancel must make every current and later pacer.Wait return false.
  BackgroundCycle(Game& game, Pacer& pacer, std::function<void()> cancel, Hooks hooks);
  ~BackgroundCycle();  // stops and joins
  BackgroundCycle(const BackgroundCycle&) = delete;
  BackgroundCycle& operator=(const BackgroundCycle&) = delete;

  void Start();
  void Stop();  // cancels the pacer and waits for the thread
  void Join();  // waits for the thread to end by itself (its pacer ran out)
  // One whole turn of the cycle in the calling thread: false once cancelled.
  bool RunOnce();

 private:
  void Run();

  Game& game_;
  Pacer& pacer_;
  std::function<void()> cancel_;
  Hooks hooks_;
  std::thread thread_;
};

}  // namespace tolvarn
