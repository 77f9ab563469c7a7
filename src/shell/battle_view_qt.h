// The battle's events carried over to the window's thread. The battle thread
// calls the view; the view copies what it was told, posts it, and returns at
// once: the battle never waits on drawing and drawing never waits on it.
#pragma once

#include <QImage>
#include <QObject>
#include <cstdint>
#include <filesystem>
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
  // Events are delivered to sink on context's thread, and dropped once
  // context is gone; the battle thread must have ended before context is
  // destroyed. folder is where the effect frames are read from.
  QtBattleView(QObject* context, BattleEventSink* sink, std::filesystem::path folder);

  void Prepared(const BattleSnapshot& snapshot) override;
  void Acted(int actor_row) override;
  void Effect(int actor_row, int target_row, const std::string& effect_name, int frames) override;
  void Hit(const HitEvent& hit) override;
  void Fell(int row) override;
  void Refreshed(const BattleSnapshot& snapshot) override;
  void Progress(const BattleSnapshot& snapshot) override;
  void Ended(const BattleEnd& end) override;

 private:
  template <typename Fn>
  void Post(Fn&& fn);

  // Progress comes after every sweep, far more often than anything else at
  // full speed; only the newest matters, so at most one is on its way.
  struct PendingProgress {
    std::mutex mutex;
    std::optional<BattleSnapshot> latest;
    bool posted = false;
    uint64_t battle = 0;  // a new battle drops what the last one left
  };

  QObject* context_;
  BattleEventSink* sink_;
  std::filesystem::path folder_;
  std::shared_ptr<PendingProgress> progress_ = std::make_shared<PendingProgress>();
};

}  // namespace tolvarn
