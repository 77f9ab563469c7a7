/*
 * Paints a brass shield with a two-coloured field and two crossed swords over it. DrawIcon lays
 * everything out in a 256-unit space and scales the painter once, so the same coordinates serve
 * each size. Sword draws around its own origin and needs the caller to move and turn the painter
 * first. Later pieces cover earlier ones, so the call order is the stacking order.
 */
#include "pictures/icon.h"

#include <QPainter>
#include <QPainterPath>

#include "pictures/paint_kit.h"

namespace pictures {

namespace {

// One sword on a 256-unit canvas, drawn pointing up and turned by the caller.
void Sword(QPainter& p) {
  const QColor steel(205, 210, 222), brass(220, 180, 70), grip(95, 62, 40);
  QPainterPath blade;
  blade.moveTo(-9, 40);
  blade.lineTo(-9, -88);
  blade.lineTo(0, -108);
  blade.lineTo(9, -88);
  blade.lineTo(9, 40);
  blade.closeSubpath();
  Part(p, blade, QBrush(Metal(steel, blade.boundingRect())), Ink(steel, 3.0));
  p.setPen(QPen(Tint(steel, -0.35), 2.0));
  p.drawLine(QPointF(0, 36), QPointF(0, -96));
  QPainterPath guard;
  guard.addRoundedRect(QRectF(-34, 38, 68, 12), 6, 6);
  Part(p, guard, QBrush(Metal(brass, guard.boundingRect())), Ink(brass, 3.0));
  QPainterPath handle;
  handle.addRoundedRect(QRectF(-6, 50, 12, 38), 4, 4);
  Part(p, handle, grip, 3.0);
  Part(p, Ellipse(QPointF(0, 95), 10, 10), QBrush(Metal(brass, QRectF(-10, 85, 20, 20))),
       Ink(brass, 3.0));
}

}  // namespace

QImage DrawIcon(int size) {
  QImage image = NewCanvas(size, size);
  QPainter p(&image);
  Prepare(p);
  p.scale(size / 256.0, size / 256.0);

  const QColor wood(120, 74, 40), brass(220, 180, 70), cloth(60, 60, 140);
  QPainterPath shield;
  shield.moveTo(128, 14);
  shield.cubicTo(170, 34, 206, 38, 232, 36);
  shield.cubicTo(236, 130, 204, 202, 128, 244);
  shield.cubicTo(52, 202, 20, 130, 24, 36);
  shield.cubicTo(50, 38, 86, 34, 128, 14);
  shield.closeSubpath();
  Part(p, shield, QBrush(Metal(brass, shield.boundingRect())), Ink(brass, 4.0));

  // The field inside the brass rim: wood on the left, the banner's blue on the right.
  QPainterPath field;
  field.moveTo(128, 32);
  field.cubicTo(164, 50, 194, 54, 216, 52);
  field.cubicTo(218, 128, 192, 188, 128, 226);
  field.cubicTo(64, 188, 38, 128, 40, 52);
  field.cubicTo(62, 54, 92, 50, 128, 32);
  field.closeSubpath();
  p.save();
  // The clip trims the blue rectangle to the field's curved outline. It has to be dropped before
  // the outline is stroked, or the outer half of that line would be lost.
  p.setClipPath(field);
  p.fillPath(field, QBrush(Lit(wood, field.boundingRect(), 0.35)));
  p.fillRect(QRectF(128, 0, 128, 256), QBrush(Lit(cloth, QRectF(128, 30, 100, 200), 0.35)));
  p.restore();
  p.setPen(QPen(Tint(brass, -0.45), 3.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(field);

  // Both swords pivot on the shield's middle. Without save and restore the second turn would add
  // to the first. The +38 sword, turned clockwise, ends up on top.
  for (double angle : {-38.0, 38.0}) {
    p.save();
    p.translate(128, 128);
    p.rotate(angle);
    Sword(p);
    p.restore();
  }
  return image;
}

}  // namespace pictures
