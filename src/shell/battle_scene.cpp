#include "shell/battle_scene.h"

#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "persistence/files.h"
#include "persistence/picture_archive.h"
#include "shell/battle_page.h"
#include "world/content_words.h"

namespace tolvarn {
namespace {

constexpr int kSideRows = 9;
constexpr int kFrameMs = 250;  // a figure's frame
constexpr int kTickMs = 30;    // effects and floating numbers
constexpr int kEffectSize = 48;
constexpr int kMeleeStep = 48;
constexpr int kFloatMs = 900;
constexpr int kFloatRise = 40;
constexpr std::size_t kMaxFloats = 24;
constexpr double kFigureScale = 0.75;  // pictures are drawn at 96 pixels
constexpr int kDefaultFigure = 72;
constexpr int kBarWidth = 64;

// Unit pictures are named after the class in the save or the data; a name
// must never reach outside the m/ folder.
bool SafeName(const QString& name) {
  return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains("..");
}

QPixmap ReadPicture(const std::filesystem::path& folder, const QString& name) {
  QPixmap picture;
  const std::string path = ("m/" + name).toStdString();
  std::optional<std::string> bytes = tolvarn::ReadPicture(folder, std::string_view(path));
  if (!bytes) return picture;
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                          static_cast<int>(bytes->size())))
    return picture;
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

void Outlined(QPainter& p, const QPointF& at, const QString& text, const QFont& font,
              const QColor& fill, qreal alpha) {
  QPainterPath path;
  path.addText(at, font, text);
  QColor edge(30, 16, 8);
  edge.setAlphaF(alpha);
  QColor face = fill;
  face.setAlphaF(alpha);
  p.setPen(QPen(edge, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawPath(path);
}

QProgressBar* MakeBar(QWidget* parent, const QString& name, const QString& chunk, int height) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setFixedSize(kBarWidth, height);
  bar->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Its own look, whatever the window's skin does to progress bars.
  bar->setStyleSheet(QString("QProgressBar{border:1px solid rgb(28,18,10);border-radius:2px;"
                             "background:rgba(20,14,8,170);}"
                             "QProgressBar::chunk{background:%1;border-radius:1px;}")
                         .arg(chunk));
  bar->hide();
  return bar;
}

}  // namespace

// The numbers that float up from a hit, drawn over everything on the canvas.
class FloatLayer : public QWidget {
 public:
  struct Floater {
    QPointF origin;
    QString text;
    QColor colour;
    int pixel_size = 18;
    qint64 born_ms = 0;
  };

  explicit FloatLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    clock_.start();
  }

  void Add(Floater f) {
    f.born_ms = clock_.elapsed();
    // Two numbers on one target at once stand one above the other.
    for (const Floater& other : floaters_)
      if (other.origin == f.origin && f.born_ms - other.born_ms < kFloatMs / 3) f.origin.ry() -= 18;
    floaters_.push_back(std::move(f));
    while (floaters_.size() > kMaxFloats) floaters_.pop_front();
    update();
  }
  // Drops the numbers whose time is over; true while some are left.
  bool Age() {
    qint64 now = clock_.elapsed();
    while (!floaters_.empty() && now - floaters_.front().born_ms >= kFloatMs) floaters_.pop_front();
    update();
    return !floaters_.empty();
  }
  void Clear() {
    floaters_.clear();
    update();
  }
  int Count() const { return static_cast<int>(floaters_.size()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (floaters_.empty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    qint64 now = clock_.elapsed();
    for (const Floater& f : floaters_) {
      double t = std::clamp(static_cast<double>(now - f.born_ms) / kFloatMs, 0.0, 1.0);
      // Rises quickly, slows down, fades out over the last part.
      double rise = kFloatRise * (1.0 - (1.0 - t) * (1.0 - t));
      double alpha = t < 0.6 ? 1.0 : 1.0 - (t - 0.6) / 0.4;
      QFont font;
      font.setPixelSize(f.pixel_size);
      font.setBold(true);
      QFontMetricsF metrics(font);
      double width = metrics.horizontalAdvance(f.text);
      QPointF at(f.origin.x() - width / 2, f.origin.y() - rise);
      Outlined(p, at, f.text, font, f.colour, alpha);
    }
  }

 private:
  std::deque<Floater> floaters_;
  QElapsedTimer clock_;
};

BattleScene::BattleScene(BattleCanvas* canvas, std::filesystem::path folder, QObject* parent)
    : QObject(parent), canvas_(canvas), folder_(std::move(folder)) {
  for (int row = 0; row < kBattlefieldRows; ++row) {
    QString n = QString::number(row + 1);
    bool player = row < kSideRows;
    health_bars_[row] =
        MakeBar(canvas, "血条" + n, player ? "rgb(86,200,80)" : "rgb(226,70,54)", 7);
    progress_bars_[row] = MakeBar(canvas, "进度条" + n, "rgb(244,196,72)", 5);
    auto* label = new QLabel(canvas);
    label->setObjectName("状态条" + n);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(100, 16);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(
        "QLabel{color:rgb(255,236,160);background:rgba(24,14,6,150);"
        "border-radius:3px;font-size:11px;font-weight:bold;}");
    label->hide();
    status_labels_[row] = label;
  }
  floats_ = new FloatLayer(canvas);
  floats_->setGeometry(canvas->rect());
  floats_->show();
  floats_->raise();

  frame_timer_ = new QTimer(this);
  frame_timer_->setInterval(kFrameMs);
  connect(frame_timer_, &QTimer::timeout, this, &BattleScene::StepFrames);
  tick_timer_ = new QTimer(this);
  tick_timer_->setInterval(kTickMs);
  tick_timer_->setTimerType(Qt::PreciseTimer);
  connect(tick_timer_, &QTimer::timeout, this, &BattleScene::Tick);
}

BattleScene::~BattleScene() = default;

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

QLabel* BattleScene::Figure(int row) const {
  if (!canvas_ || row < 0 || row >= kBattlefieldRows || row >= static_cast<int>(sprite_ids_.size()))
    return nullptr;
  return canvas_->Sprite(sprite_ids_[row]);
}

QLabel* BattleScene::EffectObject(int actor_row) const {
  if (!canvas_ || actor_row < 0 || actor_row >= kBattlefieldRows) return nullptr;
  // Each battle position has its own: 18 + row for the player's, 9 + row for the enemy's.
  int index = actor_row < kSideRows ? actor_row + 18 : actor_row + 9;
  if (index >= static_cast<int>(sprite_ids_.size())) return nullptr;
  return canvas_->Sprite(sprite_ids_[index]);
}

int BattleScene::FloatingCount() const { return floats_ ? floats_->Count() : 0; }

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
    for (const QString& name : names) {
      QPixmap p = ReadPicture(folder_, name);
      if (!p.isNull()) frames.push_back(p);
    }
    if (frames.empty()) {
      QPixmap p = ReadPicture(folder_, cls);
      if (!p.isNull()) frames.push_back(p);
    }
  }
  if (frames.empty()) frames.push_back(StandIn(cls, player_side));
  return *pictures_.insert(key, std::move(frames));
}

QRect BattleScene::FigureRect(int row) const {
  QSize size(kDefaultFigure, kDefaultFigure);
  if (const std::vector<QPixmap>* frames = figures_[row]; frames && !frames->empty())
    size = (*frames)[0].size();
  // Figures stand on their spot: a tall monster grows upward, not into the row below.
  QPoint centre = SlotCentre(row);
  int bottom = centre.y() + kDefaultFigure / 2;
  return QRect(centre.x() - size.width() / 2, bottom - size.height(), size.width(), size.height());
}

void BattleScene::PlaceSlot(int row) {
  QRect rect = FigureRect(row);
  if (QLabel* figure = Figure(row)) {
    const std::vector<QPixmap>* frames = figures_[row];
    if (frames && !frames->empty()) {
      figure->setPixmap((*frames)[static_cast<std::size_t>(frame_step_) % frames->size()]);
      figure->setGeometry(rect);
    }
    figure->setVisible(alive_[row]);
  }
  int x = rect.center().x();
  health_bars_[row]->move(x - kBarWidth / 2, rect.bottom() + 3);
  progress_bars_[row]->move(x - kBarWidth / 2, rect.bottom() + 12);
  QLabel* status = status_labels_[row];
  status->move(x - status->width() / 2, std::max(0, rect.top() - 17));
}

void BattleScene::ShowBars(int row, const UnitSnapshot& unit) {
  if (!unit.alive) {
    HideSlot(row);
    return;
  }
  health_bars_[row]->setValue(unit.hp_bar);
  health_bars_[row]->show();
  QString status = QString::fromStdString(unit.status_label);
  QLabel* label = status_labels_[row];
  if (label->text() != status) {
    label->setText(status);
    // As wide as its text (at most the 100 pixels of a slot), over the figure.
    label->ensurePolished();
    int width = std::min(100, label->fontMetrics().horizontalAdvance(status) + 12);
    int centre = label->geometry().center().x();
    label->setFixedSize(std::max(width, 24), 16);
    label->move(centre - label->width() / 2, label->y());
  }
  label->setVisible(!status.isEmpty());
}

void BattleScene::HideSlot(int row) {
  alive_[row] = false;
  if (QLabel* figure = Figure(row)) figure->hide();
  health_bars_[row]->hide();
  progress_bars_[row]->hide();
  status_labels_[row]->hide();
  status_labels_[row]->setText(QString());
}

void BattleScene::SetProgress(const BattleSnapshot& snapshot) {
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& unit = snapshot.units[row];
    if (!unit.alive) {
      progress_bars_[row]->hide();
      continue;
    }
    progress_bars_[row]->setValue(unit.progress);
    progress_bars_[row]->show();
  }
}

void BattleScene::ShowPrepared(const BattleSnapshot& snapshot, bool load_pictures) {
  EndEffect();
  floats_->Clear();
  snapshot_ = snapshot;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& unit = snapshot.units[row];
    alive_[row] = unit.alive;
    figures_[row] = unit.alive && load_pictures ? &PicturesOf(unit, row < kSideRows) : nullptr;
    if (!unit.alive) {
      HideSlot(row);
      continue;
    }
    PlaceSlot(row);
    if (!load_pictures)
      if (QLabel* figure = Figure(row)) figure->hide();
    ShowBars(row, unit);
  }
  SetProgress(snapshot);
  floats_->raise();
  frame_step_ = 0;
  frame_timer_->start();
}

void BattleScene::ShowActed(int actor_row) {
  // A melee step that is still out comes back before anyone else moves.
  if (effect_ && effect_->actor != actor_row) EndEffect();
}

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
      playing.frames.emplace_back();  // an empty frame
      continue;
    }
    // The frames are drawn for a blow toward the right: an enemy's effect
    // faces the other way.
    QImage frame = player_actor ? image : image.mirrored(true, false);
    playing.frames.push_back(QPixmap::fromImage(
        frame.scaled(kEffectSize, kEffectSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  }
  QRect target_rect = FigureRect(show.target_row);
  QPoint target = target_rect.center();
  if (IsMeleeEffect(show.name)) {
    // The melee step: up to the target, on its own ground.
    if (QLabel* figure = Figure(show.actor_row)) {
      QRect at = figure->geometry();
      at.moveCenter(
          QPoint(target.x() + (player_actor ? -kMeleeStep : kMeleeStep), at.center().y()));
      at.moveBottom(target_rect.bottom());
      figure->setGeometry(at);
    }
  }
  if (QLabel* object = EffectObject(show.actor_row)) {
    QRect at(0, 0, kEffectSize, kEffectSize);
    at.moveCenter(target);
    object->setGeometry(at);
    object->clear();
    object->show();
    object->raise();
    floats_->raise();
  }
  effect_ = std::move(playing);
  ShowEffectFrame(0);
}

void BattleScene::ShowEffectTime(int64_t part, int64_t whole) {
  if (!effect_ || effect_->frames.empty() || whole <= 0) return;
  const int64_t count = static_cast<int64_t>(effect_->frames.size());
  ShowEffectFrame(static_cast<int>(std::clamp<int64_t>(part * count / whole, 0, count - 1)));
}

void BattleScene::ShowEffectFrame(int frame) {
  if (!effect_ || frame < 0 || frame >= static_cast<int>(effect_->frames.size())) return;
  if (frame == effect_->shown) return;
  effect_->shown = frame;
  QLabel* object = EffectObject(effect_->actor);
  if (!object) return;
  const QPixmap& picture = effect_->frames[static_cast<std::size_t>(frame)];
  if (picture.isNull()) {
    object->clear();
  } else {
    object->setPixmap(picture);
  }
}

void BattleScene::EndEffect() {
  if (!effect_) return;
  if (QLabel* object = EffectObject(effect_->actor)) {
    object->clear();
    object->hide();
  }
  int actor = effect_->actor;
  effect_.reset();
  // The actor's figure goes back to its own place (undoing a melee step).
  if (actor >= 0 && alive_[actor]) PlaceSlot(actor);
}

void BattleScene::ShowHit(const HitEvent& hit) {
  // The hit's pause is over, and with it the effect.
  EndEffect();
  if (hit.target_row < 0 || hit.target_row >= kBattlefieldRows) return;
  FloatLayer::Floater f;
  QRect target = FigureRect(hit.target_row);
  f.origin = QPointF(target.center().x(), target.top() + 14);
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
  floats_->Add(std::move(f));
  floats_->raise();
  EnsureTicking();
}

void BattleScene::ShowFell(int row) {
  if (row < 0 || row >= kBattlefieldRows) return;
  if (effect_ && effect_->actor == row) EndEffect();
  HideSlot(row);
}

void BattleScene::ShowRefreshed(const BattleSnapshot& snapshot) {
  snapshot_ = snapshot;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& unit = snapshot.units[row];
    if (!unit.alive && alive_[row]) HideSlot(row);
    if (unit.alive) ShowBars(row, unit);
  }
  // The progress bars wait for the sweep's own news: a newer one may already
  // have been shown.
}

void BattleScene::ShowProgress(const BattleSnapshot& snapshot) { SetProgress(snapshot); }

void BattleScene::HideProgressBars() {
  for (QProgressBar* bar : progress_bars_) bar->hide();
}

void BattleScene::Redraw() {
  if (!snapshot_) return;
  EndEffect();
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& unit = snapshot_->units[row];
    if (!alive_[row] || !unit.alive) {
      HideSlot(row);
      continue;
    }
    figures_[row] = &PicturesOf(unit, row < kSideRows);
    PlaceSlot(row);
    ShowBars(row, unit);
    progress_bars_[row]->show();  // with the newest sweep's value
  }
  floats_->raise();
  if (!frame_timer_->isActive()) frame_timer_->start();
}

void BattleScene::Rest() {
  EndEffect();
  floats_->Clear();
  frame_timer_->stop();
  tick_timer_->stop();
}

void BattleScene::StepFrames() {
  if (!canvas_ || !canvas_->isVisible()) return;
  // 1, 2, 3, 2, 1 …: a small ready-and-swing loop.
  frame_step_ = (frame_step_ + 1) % 4;
  int frame = frame_step_ == 3 ? 1 : frame_step_;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const std::vector<QPixmap>* frames = figures_[row];
    if (!alive_[row] || !frames || frames->size() < 2) continue;
    if (QLabel* figure = Figure(row))
      figure->setPixmap((*frames)[static_cast<std::size_t>(frame) % frames->size()]);
  }
}

void BattleScene::Tick() {
  // Only the floating numbers age here; an effect waits for the battle.
  if (floats_->Count() == 0 || !floats_->Age()) tick_timer_->stop();
}

void BattleScene::EnsureTicking() {
  if (!tick_timer_->isActive()) tick_timer_->start();
}

}  // namespace tolvarn
