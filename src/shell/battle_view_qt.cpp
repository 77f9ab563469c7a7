#include "shell/battle_view_qt.h"

#include <algorithm>

#include "shell/picture_reader.h"

namespace tolvarn {
namespace {

// Effect names come from the skill data; one must never reach outside tx/.
bool SafePictureName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// More effects than the skills have: a bound, not a size to reach.
constexpr std::size_t kRememberedEffects = 256;

}  // namespace

std::vector<QImage> ReadEffectFrames(const PictureFolders& folder, const std::string& name,
                                     int frames) {
  std::vector<QImage> images(static_cast<std::size_t>(std::max(frames, 0)));
  if (!SafePictureName(name)) return images;
  for (int n = 0; n < frames; ++n) {
    images[static_cast<std::size_t>(n)] =
        LoadPicture(folder, "tx/" + name + std::to_string(n),
                    QSize(kEffectFrameSize, kEffectFrameSize), PictureFit::kStretch);
  }
  return images;
}

QtBattleView::QtBattleView(BattleEventSink& sink, PictureFolders folder)
    : sink_(sink), folder_(std::move(folder)) {}

void QtBattleView::Effect(int actor_row, int target_row, const std::string& effect_name,
                          int frames) {
  if (skipping_) return;
  EffectShow show;
  show.actor_row = actor_row;
  show.target_row = target_row;
  show.name = effect_name;
  const auto key = std::make_pair(effect_name, frames);
  if (auto found = frames_.find(key); found != frames_.end()) {
    show.frames = found->second;  // shared, not copied: QImage counts its users
  } else {
    show.frames = ReadEffectFrames(folder_, effect_name, frames);
    // A frame still missing may come with the pictures still being unpacked.
    const bool whole = std::none_of(show.frames.begin(), show.frames.end(),
                                    [](const QImage& frame) { return frame.isNull(); });
    if (whole) {
      if (frames_.size() >= kRememberedEffects) frames_.clear();
      frames_.emplace(key, show.frames);
    }
  }
  sink_.OnEffect(show);
}

}  // namespace tolvarn
