/*
 * Repeats a turn of save, backup and perhaps a fish, one stage for each Step. Start seeds the
 * generator the fish is drawn from and makes the save due. Both return the pause before the next
 * Step, so a turn lasts 150 s + 1 s + 150 s.
 */
#include "world/background_cycle.h"

#include <algorithm>

#include "model/text.h"

namespace tolvarn {

FishPlacement DrawFishPlacement(Rng& rng, const FishBounds& b) {
  FishPlacement p;
  p.frame = static_cast<int>(rng.Rand(50, 50 + 32767));
  // The old width bounds the place: 80 in an 800 by 600 window gives left up to 720 and top up to
  // 540; an oversized fish gets 0.
  p.left = static_cast<int>(rng.Rand(0, std::max(0, b.window_width - b.fish_width)));
  p.top = static_cast<int>(
      rng.Rand(0, std::max<int64_t>(0, b.window_height - Trunc(0.75 * b.fish_width))));
  p.width = static_cast<int>(rng.Rand(kMinFishWidth, kMaxFishWidth));
  p.height = static_cast<int>(Trunc(0.75 * b.fish_width));
  return p;
}

BackgroundCycle::BackgroundCycle(Game& game, Hooks hooks) : game_(game), hooks_(std::move(hooks)) {}

int BackgroundCycle::Start() {
  SeedFromClock(game_);
  if (hooks_.hide_fish) hooks_.hide_fish();
  due_ = Due::kSave;
  return kSavePauseMs;
}

int BackgroundCycle::Step() {
  switch (due_) {
    case Due::kSave:
      if (hooks_.save) hooks_.save(1);
      due_ = Due::kBackup;
      return kSavePauseMs;
    case Due::kBackup: {
      if (hooks_.save) hooks_.save(2);
      FishBounds bounds = hooks_.bounds ? hooks_.bounds() : FishBounds{};
      if (game_.rng.Rand(1, 6) == 1) {
        FishPlacement placement = DrawFishPlacement(game_.rng, bounds);
        if (hooks_.show_fish) hooks_.show_fish(placement);
      }
      // This stage follows even when no fish was drawn.
      due_ = Due::kNextTurn;
      return kFishPauseMs;
    }
    case Due::kNextTurn:
      break;
  }
  if (hooks_.hide_fish) hooks_.hide_fish();
  due_ = Due::kSave;
  return kSavePauseMs;
}

}  // namespace tolvarn
