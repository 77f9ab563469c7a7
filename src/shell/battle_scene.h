// Draws a battle on the battle page's canvas: the two formations facing each
// other, each unit's figure with its HP bar, attack progress bar and status
// tags, the effects the battle plays, and the numbers that float up from
// every hit. Everything is painted by the canvas itself, and only where it
// changed. Its timers (the figures' frames, the floating numbers, a fallen
// unit's fading) run only while something moves; an effect is timed by the
// battle's pause alone.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "battle/battle_view.h"
#include "model/tables.h"
#include "shell/battle_view_qt.h"

class QPainter;
class QTimer;

namespace tolvarn {

class BattleCanvas;
class BattleSprite;

// What the canvas shows of one unit besides its figure.
struct UnitMarks {
  bool shown = false;  // the HP bar (and the figure) of a living unit
  int hp_bar = 0;      // 0-100
  bool progress_shown = false;
  int progress = 0;  // 0-100
  QStringList tags;  // one a status, in the table's order
};

class BattleScene : public QObject {
  Q_OBJECT

 public:
  BattleScene(BattleCanvas* canvas, PictureFolders folder, QObject* parent = nullptr);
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
  // The unit fades and sinks; its bars, tags and numbers go with it.
  void ShowFell(int row);
  // After every action: HP bars and status tags.
  void ShowRefreshed(const BattleSnapshot& snapshot);
  // After every sweep: the progress bars.
  void ShowProgress(const BattleSnapshot& snapshot);
  void HideProgressBars();
  // The 18 slots drawn again from the newest snapshot, figures at their places.
  void Redraw();
  // The page goes to rest: the timers stop, effects and numbers are cleared.
  void Rest();

  // The centre of a slot's figure on the canvas's picture (of a figure of the
  // common size; every figure stands with its feet 30 pixels below it): the
  // player's formation on the left (line 1 furthest back, line 3 in front),
  // the enemies' on the right (line 7 in front, line 9 at the back), three
  // rows down each line. The battle background draws its spots there.
  static QPoint SlotCentre(int row);

  // The display objects, for the window's tests. Figure and EffectObject are
  // nullptr before the sprites exist.
  BattleSprite* Figure(int row) const;
  BattleSprite* EffectObject(int actor_row) const;
  const UnitMarks& Marks(int row) const { return marks_[static_cast<std::size_t>(row)]; }
  // A fallen unit still fading out.
  bool Falling(int row) const { return fall_ms_[static_cast<std::size_t>(row)] >= 0; }
  // Where a unit's bars and tags are drawn on the picture.
  QRect HealthBarRect(int row) const;
  QRect TagsRect(int row) const;
  int FloatingCount() const { return static_cast<int>(floaters_.size()); }
  // The picture places of the numbers on screen and the rows they belong to.
  std::vector<std::pair<int, QRect>> FloatingPlaces() const;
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
  // A number rising from a hit: made once as a picture, then only moved.
  struct Floater {
    int row = -1;
    QPointF origin;  // picture coordinates, the number's centre at its start
    QString text;
    QColor colour;
    int pixel_size = 18;
    qint64 born_ms = 0;
    qint64 life_ms = 0;
    QPixmap picture;  // at the canvas's scale
    QRect drawn;      // where it was last drawn, on the widget
  };

  const std::vector<QPixmap>& PicturesOf(const UnitSnapshot& unit, bool player_side);
  QRect FigureRect(int row) const;
  QRect MarksRect(int row) const;
  void PlaceSlot(int row);
  void SetMarks(int row, const UnitMarks& marks);
  void ShowBars(int row, const UnitSnapshot& unit);
  void HideSlot(int row);
  void SetProgress(const BattleSnapshot& snapshot);
  void EndEffect();
  void ShowEffectFrame(int frame);
  void StepFrames();
  void Tick();
  void EnsureTicking();
  void AddFloater(Floater f);
  QPixmap FloaterPicture(const Floater& f) const;
  QRect FloaterRect(const Floater& f, qint64 now) const;
  const QPixmap& TagPicture(const QString& tag);
  void Paint(QPainter& painter, const QRect& dirty);
  void Rescaled();

  QPointer<BattleCanvas> canvas_;
  PictureFolders folder_;
  std::vector<int> sprite_ids_;
  std::array<UnitMarks, kBattlefieldRows> marks_{};
  std::array<const std::vector<QPixmap>*, kBattlefieldRows> figures_{};
  std::array<bool, kBattlefieldRows> alive_{};
  std::array<qint64, kBattlefieldRows> fall_ms_{};  // when it fell, -1 standing
  std::optional<BattleSnapshot> snapshot_;
  QHash<QString, std::vector<QPixmap>> pictures_;
  QHash<QString, QPixmap> tag_pictures_;  // at the canvas's scale
  std::optional<Playing> effect_;
  std::deque<Floater> floaters_;
  QElapsedTimer clock_;
  QTimer* frame_timer_ = nullptr;  // the figures' three frames
  QTimer* tick_timer_ = nullptr;   // floating numbers and fading figures
  int frame_step_ = 0;
};

}  // namespace tolvarn
