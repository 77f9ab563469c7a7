// The battle's events handed to the window as they happen: the engine runs on
// the window's thread, so each event goes straight to the sink. Only the
// effect frames are read here, from the program folder.
#pragma once

#include <QImage>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_view.h"
#include "persistence/picture_archive.h"

namespace tolvarn {

// An effect to play from an actor onto a target: its frames as read from the
// program folder (a null image is an empty frame). The battle's pause, not a
// clock of the window, decides when each frame shows and when it ends.
struct EffectShow {
  int actor_row = -1;
  int target_row = -1;
  std::string name;
  std::vector<QImage> frames;
};

// What the window does with each event.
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

// Effect frames are drawn stretched to this square on the canvas's picture.
inline constexpr int kEffectFrameSize = 48;

// The frames of an effect: "tx/<name><n>" for n from 0 to frames - 1, a frame
// larger than kEffectFrameSize scaled down to it as it is read. A missing or
// unreadable file, or a name that would leave the tx folder, gives an empty
// (null) frame.
std::vector<QImage> ReadEffectFrames(const PictureFolders& folders, const std::string& name,
                                     int frames);

class QtBattleView : public BattleView {
 public:
  // folder is where the effect frames are read from.
  QtBattleView(BattleEventSink& sink, PictureFolders folders);

  // While skipping, effects are not shown (no frames are read): nobody could
  // see them. Hits still reach the sink, for the battle log.
  void set_skipping(bool skipping) { skipping_ = skipping; }
  bool skipping() const { return skipping_; }

  void Prepared(const BattleSnapshot& snapshot) override { sink_.OnPrepared(snapshot); }
  void Acted(int actor_row) override { sink_.OnActed(actor_row); }
  void Effect(int actor_row, int target_row, const std::string& effect_name, int frames) override;
  void Hit(const HitEvent& hit) override { sink_.OnHit(hit); }
  void Fell(int row) override { sink_.OnFell(row); }
  void Refreshed(const BattleSnapshot& snapshot) override { sink_.OnRefreshed(snapshot); }
  void Progress(const BattleSnapshot& snapshot) override { sink_.OnProgress(snapshot); }
  void Ended(const BattleEnd& end) override { sink_.OnEnded(end); }

 private:
  BattleEventSink& sink_;
  PictureFolders folder_;
  bool skipping_ = false;
  // Effects whose every frame was read, so that an action shows them without
  // reading a file: a few dozen effects of at most 48 x 48 pixels a frame.
  std::map<std::pair<std::string, int>, std::vector<QImage>> frames_;
};

}  // namespace tolvarn
