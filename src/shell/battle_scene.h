// Draws a battle on the battle page's canvas: the two formations facing each
// other, each unit's figure with its HP bar, attack progress bar and status
// label, the effects the battle plays, and the numbers that float up from
// every hit. Its timers (the figures' frames, the floating numbers) run only
// while a battle is shown; an effect is timed by the battle's pause alone.
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "battle/battle_view.h"
#include "model/tables.h"
#include "shell/battle_view_qt.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace tolvarn {

class BattleCanvas;
class FloatLayer;

class BattleScene : public QObject {
  Q_OBJECT

 public:
  BattleScene(BattleCanvas* canvas, std::filesystem::path folder, QObject* parent = nullptr);
  ~BattleScene() override;

  // The canvas sprites of the battle: rows 0-17 the figures, 18-26 the effect
  // objects (0 for a missing one).
  void SetSpriteIds(const std::vector<int>& ids);

  // A battle begins: every living unit at its place. Without load_pictures
  // (the window is minimised) the figures are drawn at the next Redraw.
  void ShowPrepared(const BattleSnapshot& snapshot, bool load_pictures);
  void ShowActed(int actor_row);
  // An effect begins; it shows its first frame until ShowEffectTime moves it
  // on, and ends with the hit it belongs to (or the next action, or rest).
  void ShowEffect(const EffectShow& effect);
  // The frame due at `part` of `whole` of the effect's pause.
  void ShowEffectTime(int64_t part, int64_t whole);
  // The hit lands: its effect ends (the actor steps back), its number rises.
  void ShowHit(const HitEvent& hit);
  void ShowFell(int row);
  // After every action: HP bars and status labels.
  void ShowRefreshed(const BattleSnapshot& snapshot);
  // After every sweep: the progress bars.
  void ShowProgress(const BattleSnapshot& snapshot);
  void HideProgressBars();
  // The 18 slots drawn again from the newest snapshot, figures at their places.
  void Redraw();
  // The page goes to rest: the timers stop, effects and numbers are cleared.
  void Rest();

  // The centre of a slot's figure on the canvas (of a figure of the common
  // size; every figure stands with its feet 30 pixels below it): the
  // player's formation on the left (line 1 furthest back, line 3 in front),
  // the enemies' on the right (line 7 in front, line 9 at the back), three
  // rows down each line. The battle background draws its spots there.
  static QPoint SlotCentre(int row);

  // The display objects, for the window's tests. Figure and EffectObject are
  // nullptr before the sprites exist.
  QLabel* Figure(int row) const;
  QLabel* EffectObject(int actor_row) const;
  QProgressBar* HealthBar(int row) const { return health_bars_[row]; }
  QProgressBar* ProgressBar(int row) const { return progress_bars_[row]; }
  QLabel* StatusLabel(int row) const { return status_labels_[row]; }
  int FloatingCount() const;
  bool Animating() const;
  int CachedPictures() const { return static_cast<int>(pictures_.size()); }
  // The effect on screen, or "" when none plays.
  QString PlayingEffect() const { return effect_ ? effect_->name : QString(); }
  int PlayingActor() const { return effect_ ? effect_->actor : -1; }
  int PlayingTarget() const { return effect_ ? effect_->target : -1; }

 private:
  struct Playing {
    QString name;
    int actor = -1;
    int target = -1;
    int shown = -1;
    std::vector<QPixmap> frames;
  };

  const std::vector<QPixmap>& PicturesOf(const UnitSnapshot& unit, bool player_side);
  QRect FigureRect(int row) const;
  void PlaceSlot(int row);
  void ShowBars(int row, const UnitSnapshot& unit);
  void HideSlot(int row);
  void SetProgress(const BattleSnapshot& snapshot);
  void EndEffect();
  void ShowEffectFrame(int frame);
  void StepFrames();
  void Tick();
  void EnsureTicking();

  QPointer<BattleCanvas> canvas_;
  std::filesystem::path folder_;
  std::vector<int> sprite_ids_;
  std::array<QProgressBar*, kBattlefieldRows> health_bars_{};
  std::array<QProgressBar*, kBattlefieldRows> progress_bars_{};
  std::array<QLabel*, kBattlefieldRows> status_labels_{};
  std::array<const std::vector<QPixmap>*, kBattlefieldRows> figures_{};
  std::array<bool, kBattlefieldRows> alive_{};
  std::optional<BattleSnapshot> snapshot_;
  QHash<QString, std::vector<QPixmap>> pictures_;
  std::optional<Playing> effect_;
  FloatLayer* floats_ = nullptr;
  QTimer* frame_timer_ = nullptr;  // the figures' three frames
  QTimer* tick_timer_ = nullptr;   // effects and floating numbers
  int frame_step_ = 0;
};

}  // namespace tolvarn
