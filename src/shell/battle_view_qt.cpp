#include "shell/battle_view_qt.h"

#include <QMetaObject>

#include "persistence/files.h"

namespace tolvarn {
namespace {

// Effect names come from the skill data; one must never reach outside tx/.
bool SafePictureName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

std::vector<QImage> ReadEffectFrames(const std::filesystem::path& folder, const std::string& name,
                                     int frames) {
  std::vector<QImage> images(static_cast<std::size_t>(std::max(frames, 0)));
  if (!SafePictureName(name)) return images;
  for (int n = 0; n < frames; ++n) {
    std::optional<std::string> bytes =
        ReadWholeFile(GamePath(folder, "tx/" + name + std::to_string(n)));
    if (!bytes) continue;
    images[n].loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                           static_cast<int>(bytes->size()));
  }
  return images;
}

QtBattleView::QtBattleView(QObject* context, BattleEventSink* sink, std::filesystem::path folder)
    : context_(context), sink_(sink), folder_(std::move(folder)) {}

template <typename Fn>
void QtBattleView::Post(Fn&& fn) {
  QMetaObject::invokeMethod(context_, std::forward<Fn>(fn), Qt::QueuedConnection);
}

void QtBattleView::Prepared(const BattleSnapshot& snapshot) {
  {
    std::lock_guard lock(progress_->mutex);
    ++progress_->battle;
    progress_->latest.reset();
    progress_->posted = false;
  }
  Post([sink = sink_, snapshot] { sink->OnPrepared(snapshot); });
}

void QtBattleView::Acted(int actor_row) {
  Post([sink = sink_, actor_row] { sink->OnActed(actor_row); });
}

void QtBattleView::Effect(int actor_row, int target_row, const std::string& effect_name,
                          int frames) {
  // The frames are read here, on every hit, as the battle asks for them: the
  // window's thread only shows them.
  EffectShow show;
  show.actor_row = actor_row;
  show.target_row = target_row;
  show.name = effect_name;
  show.frame_ms = frames > 0 ? 1000 / frames : 1000;
  show.frames = ReadEffectFrames(folder_, effect_name, frames);
  Post([sink = sink_, show = std::move(show)] { sink->OnEffect(show); });
}

void QtBattleView::Hit(const HitEvent& hit) {
  Post([sink = sink_, hit] { sink->OnHit(hit); });
}

void QtBattleView::Fell(int row) {
  Post([sink = sink_, row] { sink->OnFell(row); });
}

void QtBattleView::Refreshed(const BattleSnapshot& snapshot) {
  Post([sink = sink_, snapshot] { sink->OnRefreshed(snapshot); });
}

void QtBattleView::Progress(const BattleSnapshot& snapshot) {
  uint64_t battle = 0;
  {
    std::lock_guard lock(progress_->mutex);
    progress_->latest = snapshot;
    if (progress_->posted) return;
    progress_->posted = true;
    battle = progress_->battle;
  }
  Post([sink = sink_, pending = progress_, battle] {
    std::optional<BattleSnapshot> latest;
    {
      std::lock_guard lock(pending->mutex);
      if (pending->battle != battle) return;
      latest.swap(pending->latest);
      pending->posted = false;
    }
    if (latest) sink->OnProgress(*latest);
  });
}

void QtBattleView::Ended(const BattleEnd& end) {
  {
    // Progress of the battle that ended must not show after its end.
    std::lock_guard lock(progress_->mutex);
    ++progress_->battle;
    progress_->latest.reset();
    progress_->posted = false;
  }
  Post([sink = sink_, end] { sink->OnEnded(end); });
}

}  // namespace tolvarn
