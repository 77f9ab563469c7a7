#include "shell/battle_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace tolvarn {
namespace {

// The battle log keeps this many lines of the battle (the older ones go).
constexpr int kLogLines = 400;
constexpr int kGap = 4;
constexpr int kColumnMin = 240;
constexpr int kColumnMax = 420;
constexpr int kBelowLogHeight = 120;
constexpr qsizetype kScaledPictures = 160;

}  // namespace

void BattleSprite::Dirty() const {
  if (!visible_ || geometry_.isEmpty()) return;
  canvas_->UpdatePicture(DrawnRect());
}

QRect BattleSprite::DrawnRect() const {
  return geometry_.translated(0, qRound(sink_ * geometry_.height() / 3));
}

void BattleSprite::setGeometry(const QRect& rect) {
  if (rect == geometry_) return;
  Dirty();
  geometry_ = rect;
  Dirty();
}

void BattleSprite::setPixmap(const QPixmap& pixmap) {
  if (pixmap.cacheKey() == pixmap_.cacheKey() && !pixmap.isNull()) return;
  if (pixmap.isNull() && pixmap_.isNull()) return;
  pixmap_ = pixmap;
  Dirty();
}

void BattleSprite::setVisible(bool visible) {
  if (visible == visible_) return;
  Dirty();
  visible_ = visible;
  Dirty();
}

void BattleSprite::setOpacity(qreal opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  Dirty();
}

void BattleSprite::setSink(qreal sink) {
  if (sink == sink_) return;
  Dirty();
  sink_ = sink;
  Dirty();
}

BattleCanvas::BattleCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("战斗背景");
  // Paints every pixel itself: nothing under it is painted again.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  prototype1 = MakeLabel(this, "动画物体1", "");
  prototype1->setGeometry(88, 128, 48, 48);
  prototype2 = MakeLabel(this, "动画物体2", "");
  prototype2->setGeometry(240, 112, 136, 205);
  prototype3 = MakeLabel(this, "动画物体3", "");
  prototype3->setGeometry(567, 136, 48, 48);
  health_bar = MakeLabel(this, "血条", "");
  health_bar->setGeometry(24, 373, 100, 8);
  status_bar = MakeLabel(this, "状态条", "");
  status_bar->setGeometry(25, 369, 100, 15);
  for (QLabel* l : {prototype1, prototype2, prototype3, health_bar, status_bar}) l->hide();
  resize(kPictureWidth, kPictureHeight);
  Rescale();
}

BattleCanvas::~BattleCanvas() = default;

bool BattleCanvas::SetBackground(std::function<QImage(QSize)> read) {
  read_background_ = std::move(read);
  Rescale();
  if (!HasBackground()) read_background_ = nullptr;
  update();
  return HasBackground();
}

int BattleCanvas::CreateSprite() {
  sprites_.push_back(std::make_unique<BattleSprite>(this));
  return static_cast<int>(sprites_.size());
}

BattleSprite* BattleCanvas::Sprite(int id) const {
  if (id < 1 || id > SpriteCount()) return nullptr;
  return sprites_[static_cast<std::size_t>(id - 1)].get();
}

QRect BattleCanvas::ToWidget(const QRect& r) const { return ToWidget(QRectF(r)).toAlignedRect(); }

QRectF BattleCanvas::ToWidget(const QRectF& r) const {
  return QRectF(ToWidget(r.topLeft()), r.size() * scale_);
}

QPointF BattleCanvas::ToWidget(const QPointF& p) const {
  return QPointF(picture_rect_.x() + p.x() * scale_, picture_rect_.y() + p.y() * scale_);
}

void BattleCanvas::UpdatePicture(const QRect& picture_rect) {
  if (picture_rect.isEmpty()) return;
  update(ToWidget(picture_rect).adjusted(-1, -1, 1, 1));
}

const QPixmap& BattleCanvas::Scaled(const QPixmap& picture) {
  if (scale_ == 1.0 || picture.isNull()) return picture;
  auto found = scaled_.find(picture.cacheKey());
  if (found != scaled_.end()) return *found;
  // Effect frames are read afresh for every hit: the cache never outgrows a
  // battle's figures and a few effects.
  if (scaled_.size() >= kScaledPictures) scaled_.clear();
  QSize size(std::max(1, qRound(picture.width() * scale_)),
             std::max(1, qRound(picture.height() * scale_)));
  // Figures and effects are small: their smooth scaling stays on this thread.
  return *scaled_.insert(picture.cacheKey(),
                         picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void BattleCanvas::Rescale() {
  const qreal scale = std::min(width() / qreal(kPictureWidth), height() / qreal(kPictureHeight));
  scale_ = scale > 0 ? scale : 1.0;
  QSize size(qRound(kPictureWidth * scale_), qRound(kPictureHeight * scale_));
  // Within a pixel of the widget the picture fills it exactly.
  if (std::abs(size.width() - width()) <= 1 && std::abs(size.height() - height()) <= 1)
    size = this->size();
  picture_rect_ = QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  scaled_.clear();
  scaled_background_ = QPixmap();
  if (read_background_) {
    // Once per size; painting then copies it unscaled.
    const QPixmap picture = QPixmap::fromImage(read_background_(size));
    scaled_background_ =
        picture.isNull() || picture.size() == size
            ? picture
            : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (on_rescaled) on_rescaled();
}

void BattleCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Rescale();
}

void BattleCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  // The margins of a picture that does not fill the widget.
  const QRegion margins = QRegion(rect()).subtracted(picture_rect_);
  for (const QRect& r : margins) painter.fillRect(r & dirty, QColor(40, 34, 26));
  if (scaled_background_.isNull()) {
    painter.fillRect(picture_rect_ & dirty, QColor(58, 74, 52));
  } else {
    // Each changed place on its own: the bounding rectangle of a bar at one
    // side and a number at the other is most of the canvas, and a copy that
    // large is split over Qt's painting threads, each woken for it.
    for (const QRect& changed : event->region()) {
      const QRect part = picture_rect_ & changed;
      painter.drawPixmap(part, scaled_background_, part.translated(-picture_rect_.topLeft()));
    }
  }
  for (const auto& sprite : sprites_) {
    if (!sprite->isVisible() || sprite->pixmap().isNull() || sprite->opacity() <= 0) continue;
    const QRect at = ToWidget(sprite->DrawnRect());
    if (!event->region().intersects(at)) continue;
    const QPixmap& picture = Scaled(sprite->pixmap());
    painter.setOpacity(sprite->opacity());
    if (picture.size() == at.size()) {
      painter.drawPixmap(at.topLeft(), picture);
    } else {
      painter.drawPixmap(at, picture);
    }
  }
  painter.setOpacity(1.0);
  if (overlay_) overlay_(painter, dirty);
}

BattlePage::BattlePage(QWidget* parent) : Page(parent) {
  canvas = new BattleCanvas(this);
  flee = MakeButton(this, "战斗逃跑", "挥刀自宫(自杀)");
  cancel_auto = MakeButton(this, "取消自动战斗", "取消自动战斗");
  speed = MakeCombo(this, "战斗速度", {"1×", "2×", "4×", "跳过"});
  speed->setToolTip("战斗速度：跳过立即结算本场战斗");
  battle_box = MakeGroup(this, "战斗分组框", "");
  battle_label = MakeLabel(battle_box, "标签1", "");
  battle_label->setGeometry(396, 5, 40, 80);
  battle_box->setGeometry(0, 446, 792, 80);
  battle_box->hide();
  Arrange();
}

void BattlePage::BuildLog() {
  log = new QPlainTextEdit(this);
  log->setObjectName("战斗记录");
  log->setReadOnly(true);
  log->setMaximumBlockCount(kLogLines);
  log->setUndoRedoEnabled(false);
  log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  log->setPlaceholderText("战斗记录");
  log->setFocusPolicy(Qt::NoFocus);
  log->stackUnder(flee);  // where it stood when it was built with the page
  log->show();
}

void BattlePage::resizeEvent(QResizeEvent* event) {
  Page::resizeEvent(event);
  Arrange();
}

void BattlePage::showEvent(QShowEvent* event) {
  if (!log) BuildLog();
  Page::showEvent(event);
  Arrange();
}

// The canvas takes the room its picture can use at the larger scale: with the
// log in a column beside it, or in a band below it. The buttons and the speed
// keep their places on the picture's lower corners.
void BattlePage::Arrange() {
  const int w = std::max(width(), 200);
  const int h = std::max(height(), 200);
  const int column = std::clamp(w * 28 / 100, kColumnMin, kColumnMax);
  const qreal beside = std::min((w - column - kGap) / qreal(BattleCanvas::kPictureWidth),
                                h / qreal(BattleCanvas::kPictureHeight));
  const qreal below = std::min(w / qreal(BattleCanvas::kPictureWidth),
                               (h - kBelowLogHeight - kGap) / qreal(BattleCanvas::kPictureHeight));
  const bool side = beside >= below;
  const qreal scale = std::max<qreal>(0.2, side ? beside : below);
  const QSize picture(qRound(BattleCanvas::kPictureWidth * scale),
                      qRound(BattleCanvas::kPictureHeight * scale));
  if (side) {
    canvas->setGeometry(QRect(QPoint(0, (h - picture.height()) / 2), picture));
    const int x = canvas->geometry().right() + 1 + kGap;
    log_area_ = QRect(x, kGap, w - x - kGap, h - 2 * kGap);
  } else {
    canvas->setGeometry(QRect(QPoint((w - picture.width()) / 2, 0), picture));
    const int y = canvas->geometry().bottom() + 1 + kGap;
    log_area_ = QRect(kGap, y, w - 2 * kGap, h - y - kGap);
  }
  // Where the page's design has them over the picture (785 × 520 from the
  // picture's corner): 挥刀自宫 at the lower left, the speed and 取消自动战斗
  // at the lower right.
  const QRect c = canvas->geometry();
  // Kept at their distances from the picture's lower corners, scaled.
  auto at = [&](int x, int y, int width, int height, bool right) {
    const int gap_below = qRound((BattleCanvas::kPictureHeight - y - height) * scale);
    const int top = c.bottom() + 1 - gap_below - height;
    const int left =
        right ? c.right() + 1 - qRound((BattleCanvas::kPictureWidth - x - width) * scale) - width
              : c.left() + qRound(x * scale);
    return QRect(std::clamp(left, c.left(), c.right() + 1 - width), std::max(top, c.top()), width,
                 height);
  };
  flee->setGeometry(at(0, 406, 120, 40, false));
  cancel_auto->setGeometry(at(665, 409, 120, 40, true));
  // The speed just left of 取消自动战斗, on its middle, whatever the scale.
  const QRect cancel = cancel_auto->geometry();
  speed->setGeometry(cancel.left() - kGap - 72, cancel.center().y() - 12, 72, 24);
  PlaceLog();
}

void BattlePage::SetResultPanel(QWidget* panel) {
  result_panel_ = panel;
  PlaceLog();
}

// A result shown on this page (during a chain) takes the top of the log's place.
void BattlePage::PlaceLog() {
  QRect area = log_area_;
  if (result_panel_ && result_panel_->parentWidget() == this && result_panel_->isVisible()) {
    const int ph = std::min(result_panel_->sizeHint().height(), area.height() / 2);
    result_panel_->setGeometry(area.x(), area.y(), area.width(), ph);
    result_panel_->raise();
    area.setTop(area.y() + ph + kGap);
  }
  if (log) log->setGeometry(area);
}

}  // namespace tolvarn
