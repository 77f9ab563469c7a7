// The battle's events carried over to the window's thread. The battle thread
// calls the view; the view copies what it was told into a mailbox, wakes the
// window and returns at once: the battle never waits on drawing and drawing
// never waits on it.
#pragma once

#include <QImage>
#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_view.h"

namespace tolvarn {

// An effect to play from an actor onto a target: its frames as read from the
// program folder (a null image is an empty frame) and how long each shows.
struct EffectShow {
  int actor_row = -1;
  int target_row = -1;
  std::string name;
  int frame_ms = 1000;
  std::vector<QImage> frames;
};

// What the window does with each event, on its own thread.
class BattleEventSink {
 public:
  virtual ~BattleEventSink() = default;
  virtual void OnPrepared(const BattleSnapshot& snapshot) = 0;
  virtual void OnActed(int actor_row) = 0;
  virtual void OnEffect(const EffectShow& effect) = 0;
  virtual void OnHit(const HitEvent& hit) = 0;
  virtual void OnFell(int row) = 0;
  virtual void OnRefreshed(const BattleSnapshot& snapshot) = 0;
  virtual void OnProgress(const BattleSnapshot& snapshot) = 0;
  virtual void OnEnded(const BattleEnd& end) = 0;
};

// The frames of an effect: "tx/<name><n>" for n from 0 to frames - 1. A
// missing or unreadable file, or a name that would leave the tx folder, gives
// an empty (null) frame. Safe on any thread.
std::vector<QImage> ReadEffectFrames(const std::filesystem::path& folder, const std::string& name,
                                     int frames);

class QtBattleView : public BattleView {
 public:
  // When events arrive in an empty mailbox, context's invokable method
  // wake_method is queued on its thread; it is to call Deliver. The battle
  // thread must have ended before context is destroyed. folder is where the
  // effect frames are read from.
  QtBattleView(QObject* context, const char* wake_method, std::filesystem::path folder);

  // On context's thread: hands every waiting event to sink, in order.
  void Deliver(BattleEventSink& sink);

  void Prepared(const BattleSnapshot& snapshot) override;
  void Acted(int actor_row) override;
  void Effect(int actor_row, int target_row, const std::string& effect_name, int frames) override;
  void Hit(const HitEvent& hit) override;
  void Fell(int row) override;
  void Refreshed(const BattleSnapshot& snapshot) override;
  void Progress(const BattleSnapshot& snapshot) override;
  void Ended(const BattleEnd& end) override;

 private:
  using Event = std::function<void(BattleEventSink&)>;
  // Progress comes after every sweep, far more often than anything else at
  // full speed; only the newest matters, so the one waiting in the mailbox
  // takes the newer ones until it is delivered (or its battle ends).
  struct ProgressSlot {
    std::optional<BattleSnapshot> snapshot;
  };
  void Push(Event event, bool new_battle = false);

  QObject* context_;
  const char* wake_method_;
  std::filesystem::path folder_;
  std::mutex mutex_;
  std::vector<Event> events_;
  std::shared_ptr<ProgressSlot> progress_;
  bool woken_ = false;
};

}  // namespace tolvarn
