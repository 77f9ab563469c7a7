#include "shell/battle_view_qt.h"

#include <QMetaObject>

#include "persistence/picture_archive.h"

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
    std::optional<std::string> bytes = ReadPicture(folder, "tx/" + name + std::to_string(n));
    if (!bytes) continue;
    images[n].loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                           static_cast<int>(bytes->size()));
  }
  return images;
}

QtBattleView::QtBattleView(QObject* context, const char* wake_method, std::filesystem::path folder)
    : context_(context), wake_method_(wake_method), folder_(std::move(folder)) {}

void QtBattleView::Push(Event event, bool new_battle) {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    // The progress of a battle that ended must not take the next one's.
    if (new_battle) progress_.reset();
    events_.push_back(std::move(event));
    wake = !woken_;
    woken_ = true;
  }
  if (wake) QMetaObject::invokeMethod(context_, wake_method_, Qt::QueuedConnection);
}

void QtBattleView::Deliver(BattleEventSink& sink) {
  std::vector<Event> events;
  {
    std::lock_guard lock(mutex_);
    events.swap(events_);
    progress_.reset();
    woken_ = false;
  }
  for (Event& event : events) event(sink);
}

void QtBattleView::Prepared(const BattleSnapshot& snapshot) {
  Push([snapshot](BattleEventSink& sink) { sink.OnPrepared(snapshot); }, true);
}

void QtBattleView::Acted(int actor_row) {
  Push([actor_row](BattleEventSink& sink) { sink.OnActed(actor_row); });
}

void QtBattleView::Effect(int actor_row, int target_row, const std::string& effect_name,
                          int frames) {
  // The frames are read here, on every hit, as the battle asks for them: the
  // window's thread only shows them.
  auto show = std::make_shared<EffectShow>();
  show->actor_row = actor_row;
  show->target_row = target_row;
  show->name = effect_name;
  show->frame_ms = frames > 0 ? 1000 / frames : 1000;
  show->frames = ReadEffectFrames(folder_, effect_name, frames);
  Push([show](BattleEventSink& sink) { sink.OnEffect(*show); });
}

void QtBattleView::Hit(const HitEvent& hit) {
  Push([hit](BattleEventSink& sink) { sink.OnHit(hit); });
}

void QtBattleView::Fell(int row) {
  Push([row](BattleEventSink& sink) { sink.OnFell(row); });
}

void QtBattleView::Refreshed(const BattleSnapshot& snapshot) {
  Push([snapshot](BattleEventSink& sink) { sink.OnRefreshed(snapshot); });
}

void QtBattleView::Progress(const BattleSnapshot& snapshot) {
  std::shared_ptr<ProgressSlot> slot;
  {
    std::lock_guard lock(mutex_);
    if (progress_) {
      progress_->snapshot = snapshot;
      return;
    }
    slot = std::make_shared<ProgressSlot>();
    slot->snapshot = snapshot;
    progress_ = slot;
  }
  // Read only once delivered, when no newer snapshot can be written into it.
  Push([slot](BattleEventSink& sink) {
    if (slot->snapshot) sink.OnProgress(*slot->snapshot);
  });
}

void QtBattleView::Ended(const BattleEnd& end) {
  Push([end](BattleEventSink& sink) { sink.OnEnded(end); }, true);
}

}  // namespace tolvarn
