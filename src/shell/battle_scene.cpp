/*
 * Plays a battle on the canvas: figures and effects are sprites, while bars, status tags and
 * floating numbers are painted over them through the canvas's overlay. ShowPrepared fills the
 * slots from a snapshot, and the later Show calls change them as the battle goes on. The state
 * lives in arrays indexed by battlefield row, the player's nine rows first: alive_, figures_,
 * marks_ and fall_ms_. One timer swings the figures until Rest; the other moves numbers and fades,
 * and stops itself when none are left. SetSpriteIds has to come first, since without ids no figure
 * or effect object is found.
 */
#include "shell/battle_scene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>

#include "battle/content_words.h"
#include "shell/battle_page.h"
#include "shell/battle_view_qt.h"
#include "shell/picture_reader.h"

namespace tolvarn {
namespace {

constexpr int kSideRows = 9;
constexpr int kFrameMs = 250;  // a figure's frame
constexpr int kTickMs = 40;    // floating numbers and fading figures
constexpr int kEffectSize = kEffectFrameSize;
constexpr int kMeleeStep = 48;
constexpr int kFloatMs = 900;
constexpr int kFloatRise = 40;
constexpr int kFallMs = 700;
constexpr std::size_t kMaxFloats = 24;
constexpr double kFigureScale = 0.75;  // pictures are drawn at 96 pixels
constexpr int kDefaultFigure = 72;
// A figure stands in its slot: never drawn taller or wider than the slots'
// pitch (the shipped ones are 72), however large the player's picture.
constexpr int kLargestFigure = 112;
constexpr int kBarWidth = 64;
constexpr int kHealthHeight = 7;
constexpr int kProgressHeight = 5;
constexpr int kTagHeight = 14;
constexpr int kTagGap = 2;
constexpr int kTagsPerLine = 3;

// Unit pictures are named after the class in the save or the data; a name
// must never reach outside the m/ folder.
bool SafeName(const QString& name) {
  return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains("..");
}

// Returns a null pixmap when nothing could be loaded, which callers test for. The size handed to
// the reader is the figure limit taken back to the picture's own scale: 112 / 0.75 gives 149, and
// a 149-pixel picture comes out at 111.
QPixmap ReadPicture(const PictureFolders& folder, const QString& name) {
  QPixmap picture;
  const std::string path = ("m/" + name).toStdString();
  const int largest_read = static_cast<int>(kLargestFigure / kFigureScale);
  QImage image = LoadPicture(folder, path, QSize(largest_read, largest_read));
  if (image.isNull()) return picture;
  // A side of one pixel would be cut to 0 by the cast, and a pixmap needs at least 1.
  QSize size(std::max(1, static_cast<int>(image.width() * kFigureScale)),
             std::max(1, static_cast<int>(image.height() * kFigureScale)));
  return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A unit whose pictures are missing still shows where it stands.
QPixmap StandIn(const QString& class_name, bool player_side) {
  QPixmap picture(kDefaultFigure, kDefaultFigure);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QColor body = player_side ? QColor(70, 120, 200) : QColor(170, 60, 50);
  p.setPen(QPen(body.darker(160), 2));
  p.setBrush(body);
  p.drawEllipse(QRectF(14, 10, 44, 52));
  p.setPen(Qt::white);
  QFont f;
  f.setPixelSize(22);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(14, 10, 44, 52), Qt::AlignCenter, class_name.left(1));
  return picture;
}

QFont TagFont(qreal scale) {
  QFont f;
  // The floor of 6 pixels applies on a small canvas: at scale 0.4 the size would be 4.
  f.setPixelSize(std::max(6, qRound(11 * scale)));
  f.setBold(true);
  return f;
}

// A bar with its dark edge, its dim groove and its fill, in widget pixels.
void PaintBar(QPainter& p, const QRect& at, int percent, const QColor& fill) {
  // Under 3 pixels there is no groove left inside the one-pixel edge.
  if (at.width() < 3 || at.height() < 3) return;
  p.fillRect(at, QColor(28, 18, 10));
  const QRect groove = at.adjusted(1, 1, -1, -1);
  p.fillRect(groove, QColor(20, 14, 8, 170));
  // Integer division rounds down: a bar 64 wide has a groove of 62, so 50 percent fills 31 pixels
  // and 1 percent fills none.
  const int filled = groove.width() * std::clamp(percent, 0, 100) / 100;
  if (filled > 0) p.fillRect(QRect(groove.topLeft(), QSize(filled, groove.height())), fill);
}

}  // namespace

BattleScene::BattleScene(BattleCanvas* canvas, PictureFolders folder, QObject* parent)
    : QObject(parent), canvas_(canvas), folder_(std::move(folder)) {
  // -1 marks a row that is not falling; otherwise the entry is the clock's time at the start of
  // the fall.
  fall_ms_.fill(-1);
  clock_.start();
  // Both callbacks capture this, so the destructor has to take them off the canvas, which may live
  // longer than the scene.
  canvas->SetOverlay([this](QPainter& p, const QRect& dirty) { Paint(p, dirty); });
  canvas->on_rescaled = [this] { Rescaled(); };

  frame_timer_ = new QTimer(this);
  frame_timer_->setInterval(kFrameMs);
  connect(frame_timer_, &QTimer::timeout, this, &BattleScene::StepFrames);
  tick_timer_ = new QTimer(this);
  tick_timer_->setInterval(kTickMs);
  connect(tick_timer_, &QTimer::timeout, this, &BattleScene::Tick);
}

BattleScene::~BattleScene() {
  if (canvas_) {
    canvas_->SetOverlay(nullptr);
    canvas_->on_rescaled = nullptr;
  }
}

// Indexes 0 up to the last row hold the figures in row order; the effect objects start at index
// 18. The scene keeps ids and asks the canvas for the sprite at each use.
void BattleScene::SetSpriteIds(const std::vector<int>& ids) { sprite_ids_ = ids; }

QPoint BattleScene::SlotCentre(int row) {
  bool player = row < kSideRows;
  int side_row = player ? row : row - kSideRows;
  int line = side_row / 3;  // 0 = lines 1 and 7
  int down = side_row % 3;
  // The formations mirror each other about the canvas's middle (785 / 2).
  int x = player ? 100 + 118 * line : 449 + 118 * line;
  int y = 100 + 112 * down;
  return {x, y};
}

// Gives nullptr without a canvas, for a row out of range or for an id list that is too short, so
// each caller tests the result.
BattleSprite* BattleScene::Figure(int row) const {
  if (!canvas_ || row < 0 || row >= kBattlefieldRows || row >= static_cast<int>(sprite_ids_.size()))
    return nullptr;
  return canvas_->Sprite(sprite_ids_[static_cast<std::size_t>(row)]);
}

BattleSprite* BattleScene::EffectObject(int actor_row) const {
  if (!canvas_ || actor_row < 0 || actor_row >= kBattlefieldRows) return nullptr;
  // Each battle position has its own: 18 + row for the player's, 9 + row for the enemy's.
  int index = actor_row < kSideRows ? actor_row + 18 : actor_row + 9;
  if (index >= static_cast<int>(sprite_ids_.size())) return nullptr;
  return canvas_->Sprite(sprite_ids_[static_cast<std::size_t>(index)]);
}

// The frame timer runs from ShowPrepared until Rest, so this stays true between blows as well.
bool BattleScene::Animating() const { return frame_timer_->isActive() || tick_timer_->isActive(); }

const std::vector<QPixmap>& BattleScene::PicturesOf(const UnitSnapshot& unit, bool player_side) {
  QString sex = QString::fromStdString(unit.sex);
  QString cls = QString::fromStdString(unit.class_name);
  QString key = sex + "|" + cls + (player_side ? "|p" : "|e");
  auto found = pictures_.find(key);
  if (found != pictures_.end()) return *found;

  std::vector<QPixmap> frames;
  if (SafeName(sex + cls)) {
    // A mercenary has three frames, 性别 + 职业 + "左1" … "左3"; a monster its
    // name alone, or three numbered frames where the archive has them.
    QStringList names;
    if (!sex.isEmpty()) {
      names = {sex + cls + "左1", sex + cls + "左2", sex + cls + "左3"};
    } else {
      names = {cls + "1", cls + "2", cls + "3"};
    }
    // A frame that cannot be read is left out, so a unit may end up with one or two frames; the
    // bare class name is tried when none was found.
    for (const QString& name : names) {
      QPixmap p = ReadPicture(folder_, name);
      if (!p.isNull()) frames.push_back(p);
    }
    if (frames.empty()) {
      QPixmap p = ReadPicture(folder_, cls);
      if (!p.isNull()) frames.push_back(p);
    }
  }
  // From here the list has at least one frame, which FigureRect's [0] and the modulo in PlaceSlot
  // rely on.
  if (frames.empty()) frames.push_back(StandIn(cls, player_side));
  return *pictures_.insert(key, std::move(frames));
}

// The first frame's size stands for all of them, and the default size is used while no pictures
// are loaded, so bars and tags still have a place. The row is not checked; callers pass a valid
// one.
QRect BattleScene::FigureRect(int row) const {
  QSize size(kDefaultFigure, kDefaultFigure);
  if (const std::vector<QPixmap>* frames = figures_[static_cast<std::size_t>(row)];
      frames && !frames->empty())
    size = (*frames)[0].size();
  // Figures stand on their spot: a tall monster grows upward, not into the row below.
  QPoint centre = SlotCentre(row);
  // Row 0 has its centre at y 100 and its ground at 136: a figure 72 high starts at 64, one 100
  // high at 36.
  int bottom = centre.y() + kDefaultFigure / 2;
  return QRect(centre.x() - size.width() / 2, bottom - size.height(), size.width(), size.height());
}

QRect BattleScene::HealthBarRect(int row) const {
  QRect figure = FigureRect(row);
  // QRect's bottom() is the last pixel inside the rectangle: for a 72-pixel figure in row 0 it is
  // 135, which puts the bar's top at 138.
  return QRect(figure.center().x() - kBarWidth / 2, figure.bottom() + 3, kBarWidth, kHealthHeight);
}

QRect BattleScene::TagsRect(int row) const {
  const QStringList& tags = marks_[static_cast<std::size_t>(row)].tags;
  if (tags.isEmpty()) return {};
  // Rounds up to whole lines: 4 tags make (4 + 2) / 3 = 2 lines, with a height of 2 × 14 + 2 = 30.
  // The top is held at 0 so that tall stacks stay on the picture.
  const int lines = (static_cast<int>(tags.size()) + kTagsPerLine - 1) / kTagsPerLine;
  const int height = lines * kTagHeight + (lines - 1) * kTagGap;
  QRect figure = FigureRect(row);
  // Wide enough for three tags of four characters.
  const int width = 3 * 48;
  return QRect(figure.center().x() - width / 2, std::max(0, figure.top() - 3 - height), width,
               height);
}

// Everything Paint draws for a row has to lie in here, since both the repaint requests and the
// dirty test use it. The progress bar begins 9 below the health bar's top. Without tags the tag
// area is a null rectangle, which united() ignores.
QRect BattleScene::MarksRect(int row) const {
  QRect health = HealthBarRect(row);
  QRect bars(health.topLeft(), QSize(kBarWidth, 9 + kProgressHeight));
  return bars.united(TagsRect(row)).adjusted(-2, -2, 2, 2);
}

// Unchanged marks return early, which keeps the sweeps over all rows from repainting bars that
// stand still.
void BattleScene::SetMarks(int row, const UnitMarks& marks) {
  UnitMarks& now = marks_[static_cast<std::size_t>(row)];
  if (now.shown == marks.shown && now.hp_bar == marks.hp_bar &&
      now.progress_shown == marks.progress_shown && now.progress == marks.progress &&
      now.tags == marks.tags)
    return;
  if (!canvas_) return;
  // The old tags' place and the new one's.
  canvas_->UpdatePicture(MarksRect(row));
  // MarksRect reads marks_, so the assignment has to stand between the two updates; otherwise tags
  // that are gone would stay on the screen.
  now = marks;
  canvas_->UpdatePicture(MarksRect(row));
}

// Puts a figure back on its own ground with full opacity and no sinking. EndEffect relies on this
// to undo a melee step. With no frames loaded the sprite keeps its old picture and place.
void BattleScene::PlaceSlot(int row) {
  QRect rect = FigureRect(row);
  if (BattleSprite* figure = Figure(row)) {
    const std::vector<QPixmap>* frames = figures_[static_cast<std::size_t>(row)];
    if (frames && !frames->empty()) {
      figure->setPixmap((*frames)[static_cast<std::size_t>(frame_step_) % frames->size()]);
      figure->setGeometry(rect);
    }
    figure->setOpacity(1.0);
    figure->setSink(0.0);
    figure->setVisible(alive_[static_cast<std::size_t>(row)]);
  }
}

void BattleScene::ShowBars(int row, const UnitSnapshot& unit) {
  if (!unit.alive) {
    HideSlot(row);
    return;
  }
  // Works on a copy, because SetMarks compares it with the stored marks; the progress fields carry
  // over untouched.
  UnitMarks marks = marks_[static_cast<std::size_t>(row)];
  marks.shown = true;
  marks.hp_bar = unit.hp_bar;
  marks.tags.clear();
  for (const std::string& tag : unit.status_tags) marks.tags << QString::fromStdString(tag);
  SetMarks(row, marks);
}

// Empties a slot and cuts short any fall. figures_ is left alone, so ShowFell can still show the
// figure afterwards.
void BattleScene::HideSlot(int row) {
  alive_[static_cast<std::size_t>(row)] = false;
  fall_ms_[static_cast<std::size_t>(row)] = -1;
  if (BattleSprite* figure = Figure(row)) {
    figure->hide();
    figure->setOpacity(1.0);
    figure->setSink(0.0);
  }
  SetMarks(row, UnitMarks{});
}

void BattleScene::SetProgress(const BattleSnapshot& snapshot) {
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& unit = snapshot.units[static_cast<std::size_t>(row)];
    UnitMarks marks = marks_[static_cast<std::size_t>(row)];
    // Both must agree: a unit the scene has already felled gets no bar back from a snapshot that
    // still counts it as alive.
    marks.progress_shown = unit.alive && alive_[static_cast<std::size_t>(row)];
    marks.progress = marks.progress_shown ? unit.progress : 0;
    SetMarks(row, marks);
  }
}

// Starts a battle from a clean field. Effect and numbers of the last one go first, while the old
// rows still describe where things were drawn.
void BattleScene::ShowPrepared(const BattleSnapshot& snapshot, bool load_pictures) {
  EndEffect();
  for (const Floater& f : floaters_)
    if (canvas_) canvas_->update(f.drawn);
  floaters_.clear();
  snapshot_ = snapshot;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& unit = snapshot.units[static_cast<std::size_t>(row)];
    // Has to come before figures_ changes: the old marks are repainted at a place worked out from
    // the old figure's size. It also clears alive_, which is why that is set after it.
    HideSlot(row);
    alive_[static_cast<std::size_t>(row)] = unit.alive;
    figures_[static_cast<std::size_t>(row)] =
        unit.alive && load_pictures ? &PicturesOf(unit, row < kSideRows) : nullptr;
    if (!unit.alive) continue;
    PlaceSlot(row);
    // PlaceSlot has just made the sprite visible, possibly with a picture from an earlier battle.
    if (!load_pictures)
      if (BattleSprite* figure = Figure(row)) figure->hide();
    ShowBars(row, unit);
  }
  SetProgress(snapshot);
  frame_step_ = 0;
  frame_timer_->start();
}

void BattleScene::ShowActed(int actor_row) {
  // A melee step that is still out comes back before anyone else moves.
  if (effect_ && effect_->actor != actor_row) EndEffect();
}

// One effect plays at a time, so the running one is ended first, even when the new rows turn out
// to be invalid.
void BattleScene::ShowEffect(const EffectShow& show) {
  EndEffect();
  if (show.actor_row < 0 || show.actor_row >= kBattlefieldRows || show.target_row < 0 ||
      show.target_row >= kBattlefieldRows)
    return;
  Playing playing;
  playing.name = QString::fromStdString(show.name);
  playing.actor = show.actor_row;
  playing.target = show.target_row;
  bool player_actor = show.actor_row < kSideRows;
  for (const QImage& image : show.frames) {
    if (image.isNull()) {
      // Keeps its place in the list, so the frames after it still come at their proper time.
      playing.frames.emplace_back();  // an empty frame
      continue;
    }
    // The frames are drawn for a blow toward the right: an enemy's effect
    // faces the other way.
    QImage frame = player_actor ? image : image.mirrored(true, false);
    playing.frames.push_back(
        QPixmap::fromImage(frame.size() == QSize(kEffectSize, kEffectSize)
                               ? frame
                               : frame.scaled(kEffectSize, kEffectSize, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation)));
  }
  QRect target_rect = FigureRect(show.target_row);
  QPoint target = target_rect.center();
  if (IsMeleeEffect(show.name)) {
    // The melee step: up to the target, on its own ground.
    if (BattleSprite* figure = Figure(show.actor_row)) {
      // The actor stops 48 short of the target's centre on its own side. For a player striking row
      // 9 with a 72-pixel figure, the centre is at 448 and the actor moves to 400. Setting the
      // bottom edge afterwards puts both on the same ground whatever their heights.
      QRect at = figure->geometry();
      at.moveCenter(
          QPoint(target.x() + (player_actor ? -kMeleeStep : kMeleeStep), at.center().y()));
      at.moveBottom(target_rect.bottom());
      figure->setGeometry(at);
    }
  }
  if (BattleSprite* object = EffectObject(show.actor_row)) {
    QRect at(0, 0, kEffectSize, kEffectSize);
    at.moveCenter(target);
    object->setGeometry(at);
    object->clear();
    object->show();
  }
  // ShowEffectFrame reads effect_, so it has to be set before the first frame is asked for.
  effect_ = std::move(playing);
  ShowEffectFrame(0);
}

// Picks the frame from the share of time that has passed. With 4 frames, 250 of 1000 gives frame
// 1; 1000 of 1000 would give 4 and is held at 3, so the last frame stays until EndEffect.
void BattleScene::ShowEffectTime(int64_t part, int64_t whole) {
  if (!effect_ || effect_->frames.empty() || whole <= 0) return;
  const int64_t count = static_cast<int64_t>(effect_->frames.size());
  ShowEffectFrame(static_cast<int>(std::clamp<int64_t>(part * count / whole, 0, count - 1)));
}

void BattleScene::ShowEffectFrame(int frame) {
  if (!effect_ || frame < 0 || frame >= static_cast<int>(effect_->frames.size())) return;
  if (frame == effect_->shown) return;
  effect_->shown = frame;
  BattleSprite* object = EffectObject(effect_->actor);
  if (!object) return;
  object->setPixmap(effect_->frames[static_cast<std::size_t>(frame)]);
}

// Does nothing when no effect is running, so callers need not ask.
void BattleScene::EndEffect() {
  if (!effect_) return;
  if (BattleSprite* object = EffectObject(effect_->actor)) {
    object->clear();
    object->hide();
  }
  // Copied out because the reset destroys the effect that holds it.
  int actor = effect_->actor;
  effect_.reset();
  // The actor's figure goes back to its own place (undoing a melee step).
  if (actor >= 0 && alive_[static_cast<std::size_t>(actor)]) PlaceSlot(actor);
}

// The order of the tests decides what is written: a miss wins over a heal, and a heal over a
// critical hit. A heal arrives as negative damage, so -30 is shown as +30.
void BattleScene::ShowHit(const HitEvent& hit) {
  // The hit's pause is over, and with it the effect.
  EndEffect();
  if (hit.target_row < 0 || hit.target_row >= kBattlefieldRows) return;
  Floater f;
  f.row = hit.target_row;
  QRect target = FigureRect(hit.target_row);
  f.origin = QPointF(target.center().x(), target.top() + 18);
  if (hit.missed) {
    f.text = "miss";
    f.colour = QColor(200, 210, 230);
    f.pixel_size = 16;
  } else if (hit.heal) {
    f.text = "+" + QString::number(-hit.damage);
    f.colour = QColor(110, 235, 110);
  } else if (hit.dispel) {
    f.text = "驱散";
    f.colour = QColor(150, 210, 255);
    f.pixel_size = 16;
  } else if (hit.critical) {
    f.text = "暴击 -" + QString::number(hit.damage);
    f.colour = QColor(255, 196, 40);
    f.pixel_size = 22;
  } else {
    f.text = "-" + QString::number(hit.damage);
    f.colour = QColor(255, 92, 64);
  }
  AddFloater(std::move(f));
}

void BattleScene::AddFloater(Floater f) {
  if (!canvas_) return;
  f.born_ms = clock_.elapsed();
  f.life_ms = kFloatMs;
  // Two numbers on one target at once stand one above the other.
  for (const Floater& other : floaters_)
    if (other.row == f.row && f.born_ms - other.born_ms < kFloatMs / 3) f.origin.ry() -= 18;
  // The rectangle takes its size from the picture, so the picture is made first.
  f.picture = FloaterPicture(f);
  f.drawn = FloaterRect(f, f.born_ms);
  canvas_->update(f.drawn);
  floaters_.push_back(std::move(f));
  // Beyond 24 the oldest number goes, and its place is repainted before it is forgotten.
  while (floaters_.size() > kMaxFloats) {
    canvas_->update(floaters_.front().drawn);
    floaters_.pop_front();
  }
  EnsureTicking();
}

// The outlined number, drawn once at the canvas's scale.
QPixmap BattleScene::FloaterPicture(const Floater& f) const {
  const qreal scale = canvas_ ? canvas_->Scale() : 1.0;
  QFont font;
  font.setPixelSize(std::max(6, qRound(f.pixel_size * scale)));
  font.setBold(true);
  QFontMetricsF metrics(font);
  const qreal edge = 2.0;
  QSizeF size(metrics.horizontalAdvance(f.text) + 2 * edge + 2, metrics.height() + 2 * edge);
  QPixmap picture(size.toSize());
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addText(QPointF(edge + 1, edge + metrics.ascent()), font, f.text);
  // The dark stroke goes first; the fill then covers its inner half and leaves about 1.75 pixels
  // as an outline.
  p.setPen(QPen(QColor(30, 16, 8), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(f.colour);
  p.drawPath(path);
  return picture;
}

QRect BattleScene::FloaterRect(const Floater& f, qint64 now) const {
  if (!canvas_) return {};
  // Measured against the full 900 ms even when ShowFell has shortened the number's life, so it
  // never jumps upward. Halfway, at 450 ms, the rise is 40 × (1 - 0.25) = 30.
  const double t = std::clamp(static_cast<double>(now - f.born_ms) / kFloatMs, 0.0, 1.0);
  // Rises quickly, then slows down.
  const double rise = kFloatRise * (1.0 - (1.0 - t) * (1.0 - t));
  const QPointF centre = canvas_->ToWidget(QPointF(f.origin.x(), f.origin.y() - rise));
  QRect at(QPoint(0, 0), f.picture.size());
  at.moveCenter(centre.toPoint());
  return at;
}

// Takes the drawn places from widget back to picture coordinates: at scale 2 with the picture
// starting at x 10, a number at 210 is reported at 100. Each is widened to whole pixels.
std::vector<std::pair<int, QRect>> BattleScene::FloatingPlaces() const {
  std::vector<std::pair<int, QRect>> places;
  const qreal scale = canvas_ ? canvas_->Scale() : 1.0;
  const QPoint corner = canvas_ ? canvas_->PictureRect().topLeft() : QPoint();
  for (const Floater& f : floaters_) {
    QRectF r = QRectF(f.drawn.translated(-corner));
    places.emplace_back(f.row, QRectF(r.topLeft() / scale, r.size() / scale).toAlignedRect());
  }
  return places;
}

void BattleScene::ShowFell(int row) {
  if (row < 0 || row >= kBattlefieldRows) return;
  // The actor is still alive here, so EndEffect brings it home; after HideSlot it would be left
  // fading at its target.
  if (effect_ && effect_->actor == row) EndEffect();
  // Read before HideSlot clears it. A second call for the same row finds false and simply ends the
  // fade.
  const bool was_alive = alive_[static_cast<std::size_t>(row)];
  BattleSprite* figure = Figure(row);
  const qint64 now = clock_.elapsed();
  HideSlot(row);
  // It fades and sinks where it stood; its numbers end with it.
  if (was_alive && figure && figures_[static_cast<std::size_t>(row)]) {
    figure->show();
    fall_ms_[static_cast<std::size_t>(row)] = now;
    // Caps what is left at 700 ms: a number 100 ms old now ends at 800, while one 300 ms old keeps
    // its 900.
    for (Floater& f : floaters_)
      if (f.row == row) f.life_ms = std::min<qint64>(f.life_ms, now - f.born_ms + kFallMs);
    EnsureTicking();
  }
}

// Fells units that died since the last news and updates those still standing. A unit the scene has
// already felled does not rise again here; that takes ShowPrepared.
void BattleScene::ShowRefreshed(const BattleSnapshot& snapshot) {
  snapshot_ = snapshot;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& unit = snapshot.units[static_cast<std::size_t>(row)];
    if (!unit.alive && alive_[static_cast<std::size_t>(row)]) ShowFell(row);
    if (unit.alive && alive_[static_cast<std::size_t>(row)]) ShowBars(row, unit);
  }
  // The progress bars wait for the sweep's own news: a newer one may already
  // have been shown.
}

void BattleScene::ShowProgress(const BattleSnapshot& snapshot) { SetProgress(snapshot); }

void BattleScene::HideProgressBars() {
  for (int row = 0; row < kBattlefieldRows; ++row) {
    UnitMarks marks = marks_[static_cast<std::size_t>(row)];
    marks.progress_shown = false;
    marks.progress = 0;
    SetMarks(row, marks);
  }
}

// Rebuilds the field from the last snapshot, loading pictures that ShowPrepared was told to skip.
// Rows dead in either the snapshot or the scene are emptied, which also ends their fades.
void BattleScene::Redraw() {
  if (!snapshot_) return;
  EndEffect();
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& unit = snapshot_->units[static_cast<std::size_t>(row)];
    if (!alive_[static_cast<std::size_t>(row)] || !unit.alive) {
      HideSlot(row);
      continue;
    }
    figures_[static_cast<std::size_t>(row)] = &PicturesOf(unit, row < kSideRows);
    PlaceSlot(row);
    ShowBars(row, unit);
    UnitMarks marks = marks_[static_cast<std::size_t>(row)];
    marks.progress_shown = true;  // with the newest sweep's value
    SetMarks(row, marks);
  }
  if (!frame_timer_->isActive()) frame_timer_->start();
}

// Brings the scene to a standstill. Rows still falling are hidden at once, since without the tick
// timer they would stay half faded; living figures and their bars remain.
void BattleScene::Rest() {
  EndEffect();
  for (const Floater& f : floaters_)
    if (canvas_) canvas_->update(f.drawn);
  floaters_.clear();
  for (int row = 0; row < kBattlefieldRows; ++row)
    if (fall_ms_[static_cast<std::size_t>(row)] >= 0) HideSlot(row);
  frame_timer_->stop();
  tick_timer_->stop();
}

void BattleScene::StepFrames() {
  if (!canvas_ || !canvas_->isVisible()) return;
  // 1, 2, 3, 2, 1 …: a small ready-and-swing loop.
  frame_step_ = (frame_step_ + 1) % 4;
  // Steps 0 to 3 show frames 0, 1, 2, 1; with two frames the modulo turns this into 0, 1, 0, 1.
  // Fallen units are passed over and keep their pose while they fade.
  int frame = frame_step_ == 3 ? 1 : frame_step_;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const std::vector<QPixmap>* frames = figures_[static_cast<std::size_t>(row)];
    if (!alive_[static_cast<std::size_t>(row)] || !frames || frames->size() < 2) continue;
    if (BattleSprite* figure = Figure(row))
      figure->setPixmap((*frames)[static_cast<std::size_t>(frame) % frames->size()]);
  }
}

void BattleScene::Tick() {
  if (!canvas_) return;
  const qint64 now = clock_.elapsed();
  // The numbers: each repaints where it was and where it is now.
  for (auto it = floaters_.begin(); it != floaters_.end();) {
    // The old place is repainted before the number moves or is erased, so no trace stays behind.
    canvas_->update(it->drawn);
    if (now - it->born_ms >= it->life_ms) {
      it = floaters_.erase(it);
      continue;
    }
    it->drawn = FloaterRect(*it, now);
    canvas_->update(it->drawn);
    ++it;
  }
  bool falling = false;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    if (fall_ms_[static_cast<std::size_t>(row)] < 0) continue;
    BattleSprite* figure = Figure(row);
    const double t = static_cast<double>(now - fall_ms_[static_cast<std::size_t>(row)]) / kFallMs;
    // A missing sprite ends the fall as well; otherwise the row would keep the timer running.
    if (!figure || t >= 1.0) {
      HideSlot(row);
      continue;
    }
    figure->setOpacity(1.0 - t);
    figure->setSink(t);
    falling = true;
  }
  if (floaters_.empty() && !falling) tick_timer_->stop();
}

void BattleScene::EnsureTicking() {
  // Starting a running QTimer begins its interval anew, so frequent hits would keep putting the
  // next tick off.
  if (!tick_timer_->isActive()) tick_timer_->start();
}

// Draws each tag text once at the canvas's current scale and reuses it; Rescaled empties the cache
// because the sizes no longer fit.
const QPixmap& BattleScene::TagPicture(const QString& tag) {
  auto found = tag_pictures_.find(tag);
  if (found != tag_pictures_.end()) return *found;
  const qreal scale = canvas_ ? canvas_->Scale() : 1.0;
  QFont font = TagFont(scale);
  QFontMetrics metrics(font);
  QSize size(metrics.horizontalAdvance(tag) + qRound(8 * scale), qRound(kTagHeight * scale));
  QPixmap picture(size.expandedTo(QSize(4, 4)));
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 14, 6, 170));
  p.drawRoundedRect(QRectF(picture.rect()), 3 * scale, 3 * scale);
  p.setPen(QColor(255, 236, 160));
  p.setFont(font);
  p.drawText(picture.rect(), Qt::AlignCenter, tag);
  // The painter has to let go of the pixmap before it is copied into the cache.
  p.end();
  return *tag_pictures_.insert(tag, picture);
}

// Numbers keep their age and are redrawn at the new scale. Bars need nothing here, since Paint
// converts their places each time.
void BattleScene::Rescaled() {
  tag_pictures_.clear();
  for (Floater& f : floaters_) {
    f.picture = FloaterPicture(f);
    f.drawn = FloaterRect(f, clock_.elapsed());
  }
}

// Over the sprites: every unit's bars and tags, then the numbers above all.
void BattleScene::Paint(QPainter& p, const QRect& dirty) {
  if (!canvas_) return;
  const qreal scale = canvas_->Scale();
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitMarks& m = marks_[static_cast<std::size_t>(row)];
    if (!m.shown && !m.progress_shown) continue;
    if (!canvas_->ToWidget(MarksRect(row)).intersects(dirty)) continue;
    const QRect health = canvas_->ToWidget(HealthBarRect(row));
    if (m.shown)
      PaintBar(p, health, m.hp_bar, row < kSideRows ? QColor(86, 200, 80) : QColor(226, 70, 54));
    if (m.progress_shown) {
      QRect progress = canvas_->ToWidget(
          QRect(HealthBarRect(row).topLeft() + QPoint(0, 9), QSize(kBarWidth, kProgressHeight)));
      PaintBar(p, progress, m.progress, QColor(244, 196, 72));
    }
    if (m.tags.isEmpty()) continue;
    // The tags one by one, kTagsPerLine a line, the last line nearest the figure.
    const QRect area = canvas_->ToWidget(TagsRect(row));
    const int gap = std::max(1, qRound(kTagGap * scale));
    const int line_height = qRound(kTagHeight * scale) + gap;
    const int count = static_cast<int>(m.tags.size());
    for (int first = 0; first < count; first += kTagsPerLine) {
      const int last = std::min(count, first + kTagsPerLine);
      // Starts at minus one gap because each tag adds its own: three tags of 40 with a gap of 2
      // give -2 + 3 × 42 = 124.
      int width = -gap;
      for (int i = first; i < last; ++i) width += TagPicture(m.tags[i]).width() + gap;
      int x = area.center().x() - width / 2;
      const int y = area.top() + (first / kTagsPerLine) * line_height;
      for (int i = first; i < last; ++i) {
        const QPixmap& tag = TagPicture(m.tags[i]);
        p.drawPixmap(x, y, tag);
        x += tag.width() + gap;
      }
    }
  }
  const qint64 now = clock_.elapsed();
  for (const Floater& f : floaters_) {
    if (!f.drawn.intersects(dirty)) continue;
    // Counted in the number's own life, so a shortened one still fades out fully. With 900 ms the
    // fade begins at 540, and at 720 the opacity is 0.5.
    const double t =
        std::clamp(static_cast<double>(now - f.born_ms) / static_cast<double>(f.life_ms), 0.0, 1.0);
    // Fades out over the last part of its life.
    p.setOpacity(t < 0.6 ? 1.0 : 1.0 - (t - 0.6) / 0.4);
    p.drawPixmap(f.drawn.topLeft(), f.picture);
  }
  p.setOpacity(1.0);
}

}  // namespace tolvarn
