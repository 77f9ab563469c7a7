/*
 * Runs the endless turn of two saves and a possible fish on a thread of its own. Waits go through
 * the pacer, whose false answer ends the turn and then the thread. The game's mutex is held for
 * the seeding and the draws, but not across a wait or a hook.
 */
#include "shell/background_cycle.h"

#include <algorithm>
#include <mutex>

#include "model/text.h"
#include "persistence/save.h"

namespace tolvarn {

FishPlacement DrawFishPlacement(Rng& rng, const FishBounds& b) {
  FishPlacement p;
  p.frame = static_cast<int>(rng.Rand(50, 50 + 32767));
  p.left = static_cast<int>(rng.Rand(0, std::max(0, b.window_width - b.fish_width)));
  // An 80 wide fish in a 600 high window gets a top from 0 to 540; a window smaller than the fish
  // gives 0.
  p.top = static_cast<int>(
      rng.Rand(0, std::max<int64_t>(0, b.window_height - Trunc(0.75 * b.fish_width))));
  p.width = static_cast<int>(rng.Rand(80, 200));
  p.height = static_cast<int>(Trunc(0.75 * b.fish_width));
  return p;
}

BackgroundCycle::BackgroundCycle(Game& game, Pacer& pacer, std::function<void()> cancel,
                                 Hooks hooks)
    : game_(game), pacer_(pacer), cancel_(std::move(cancel)), hooks_(std::move(hooks)) {}

BackgroundCycle::~BackgroundCycle() { Stop(); }

void BackgroundCycle::Start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { Run(); });
}

void BackgroundCycle::Stop() {
  // Cancelling comes first: it wakes a waiting thread, which the join would otherwise sit out.
  if (cancel_) cancel_();
  if (thread_.joinable()) thread_.join();
}

void BackgroundCycle::Join() {
  if (thread_.joinable()) thread_.join();
}

void BackgroundCycle::Run() {
  {
    std::lock_guard lock(game_.mutex);
    SeedFromClock(game_);
  }
  while (RunOnce()) {
  }
}

bool BackgroundCycle::RunOnce() {
  if (hooks_.hide_fish) hooks_.hide_fish();
  if (!pacer_.Wait(kSavePauseMs)) return false;
  SaveGame(game_, 1);
  if (!pacer_.Wait(kSavePauseMs)) return false;
  SaveGame(game_, 2);
  FishBounds bounds = hooks_.bounds ? hooks_.bounds() : FishBounds{};
  bool show = false;
  FishPlacement placement;
  {
    std::lock_guard lock(game_.mutex);
    // One turn in six shows the fish.
    if (game_.rng.Rand(1, 6) == 1) {
      show = true;
      placement = DrawFishPlacement(game_.rng, bounds);
    }
  }
  if (show && hooks_.show_fish) hooks_.show_fish(placement);
  return pacer_.Wait(kFishPauseMs);
}

}  // namespace tolvarn
