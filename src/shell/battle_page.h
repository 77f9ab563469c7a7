// Page 2 "战斗": the battlefield canvas with its sprites, the battle log, the
// two buttons and the battle speed. The canvas draws its picture scaled to the
// room it has (aspect kept, centred); the log stands beside it when the page
// is wide and below it otherwise.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "shell/page.h"

class QPlainTextEdit;

namespace tolvarn {

class BattleCanvas;

// A picture the canvas draws at a place of its own picture (785 × 520): a
// unit's figure or an effect object. No widget: the canvas paints it and
// repaints only the places it leaves and takes.
class BattleSprite {
 public:
  explicit BattleSprite(BattleCanvas* canvas) : canvas_(canvas) {}

  QRect geometry() const { return geometry_; }
  QPoint pos() const { return geometry_.topLeft(); }
  QSize size() const { return geometry_.size(); }
  void setGeometry(const QRect& rect);
  void move(int x, int y) { setGeometry(QRect(QPoint(x, y), geometry_.size())); }
  const QPixmap& pixmap() const { return pixmap_; }
  void setPixmap(const QPixmap& pixmap);
  void clear() { setPixmap(QPixmap()); }
  bool isHidden() const { return !visible_; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  qreal opacity() const { return opacity_; }
  void setOpacity(qreal opacity);
  // A fallen figure sinks by up to a third of its height as it fades.
  qreal sink() const { return sink_; }
  void setSink(qreal sink);
  // Where it is drawn, sinking included.
  QRect DrawnRect() const;

 private:
  void Dirty() const;
  BattleCanvas* canvas_;
  QRect geometry_;
  QPixmap pixmap_;
  bool visible_ = false;
  qreal opacity_ = 1.0;
  qreal sink_ = 0.0;
};

// The battlefield: its background picture and the sprites laid over it, and
// whatever the battle draws over them (bars, tags, numbers). Opaque: nothing
// beneath it is painted again when it changes.
class BattleCanvas : public QWidget {
  Q_OBJECT

 public:
  // The size of the canvas's own picture; everything on it is placed in it.
  static constexpr int kPictureWidth = 785;
  static constexpr int kPictureHeight = 520;

  explicit BattleCanvas(QWidget* parent = nullptr);
  ~BattleCanvas() override;
  // The battlefield's picture, read through `read` (told the size it is drawn
  // at) now and again whenever the canvas changes its scale: only the copy at
  // the canvas's scale is kept. False when there was no picture to read (the
  // reader is then dropped).
  bool SetBackground(std::function<QImage(QSize)> read);
  bool HasBackground() const { return !scaled_background_.isNull(); }
  // Creates one hidden sprite and returns its id.
  int CreateSprite();
  // nullptr for an unknown id.
  BattleSprite* Sprite(int id) const;
  int SpriteCount() const { return static_cast<int>(sprites_.size()); }

  // Where the picture stands on the widget, and its scale.
  QRect PictureRect() const { return picture_rect_; }
  qreal Scale() const { return scale_; }
  // A place of the picture on the widget, and back.
  QRect ToWidget(const QRect& picture_rect) const;
  QRectF ToWidget(const QRectF& picture_rect) const;
  QPointF ToWidget(const QPointF& picture_point) const;
  // Repaints the widget's part under a place of the picture.
  void UpdatePicture(const QRect& picture_rect);
  // A pixmap of the picture's scale, made once per scale (the raster engine
  // then only copies it: no scaled and no threaded fills while painting).
  const QPixmap& Scaled(const QPixmap& picture);

  // Painted over the sprites in widget coordinates; the second argument is
  // the dirty part of the widget.
  void SetOverlay(std::function<void(QPainter&, const QRect&)> overlay) {
    overlay_ = std::move(overlay);
  }
  // The picture was scaled anew (the overlay drops what it made at the old scale).
  std::function<void()> on_rescaled;

  QLabel* prototype1;  // 动画物体1
  QLabel* prototype2;  // 动画物体2
  QLabel* prototype3;  // 动画物体3
  QLabel* health_bar;  // 血条
  QLabel* status_bar;  // 状态条

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Rescale();

  std::function<QImage(QSize)> read_background_;
  QPixmap scaled_background_;
  std::vector<std::unique_ptr<BattleSprite>> sprites_;  // id n is sprites_[n - 1]
  QHash<qint64, QPixmap> scaled_;
  QRect picture_rect_{0, 0, kPictureWidth, kPictureHeight};
  qreal scale_ = 1.0;
  std::function<void(QPainter&, const QRect&)> overlay_;
};

class BattlePage : public Page {
  Q_OBJECT

 public:
  explicit BattlePage(QWidget* parent = nullptr);

  BattleCanvas* canvas;  // 战斗背景
  // 战斗记录: a text box costs a few hundred kB, so it is built only when the
  // page is first shown; until then a battle's lines wait.
  QPlainTextEdit* log = nullptr;
  QPushButton* flee;         // 战斗逃跑
  QPushButton* cancel_auto;  // 取消自动战斗
  // 战斗速度: "1×", "2×", "4×", "跳过" (the rest of the battle at once).
  QComboBox* speed;
  QGroupBox* battle_box;  // 战斗分组框
  QLabel* battle_label;   // 标签1

  // The battle's result while a chain goes on: at the top of the log's place.
  void SetResultPanel(QWidget* panel);
  void PlaceLog();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Arrange();
  void BuildLog();
  QRect log_area_;
  QPointer<QWidget> result_panel_;
};

}  // namespace tolvarn
