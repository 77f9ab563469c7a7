// The wild things of the first worlds: slimes, goblins, flies, weeping
// mushrooms, man-eating flowers, sleepy moths, demon ants, poison frogs and
// killer bees.
#include <QtMath>

#include "pictures/monster_parts.h"
#include "pictures/paint_kit.h"

namespace pictures {

void GroundShadow(QPainter& p, double cx, double half_width, double y) {
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient g(QPointF(0, 0), half_width);
  g.setColorAt(0, QColor(20, 12, 8, 110));
  g.setColorAt(1, QColor(20, 12, 8, 0));
  p.translate(cx, y);
  p.scale(1.0, 0.24);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), half_width, half_width);
  p.restore();
}

void MonsterEye(QPainter& p, const QPointF& c, double r, const QColor& iris, double lid, bool angry,
                const QColor& lid_colour) {
  p.save();
  const QPainterPath ball = Ellipse(c, r, r * 1.08);
  Part(p, ball, QBrush(QColor(252, 250, 244)), Ink(QColor(120, 110, 110), 0.9));
  p.setClipPath(ball);
  p.setPen(Qt::NoPen);
  const QPointF look = c + QPointF(r * 0.25, r * 0.05);
  QRadialGradient g(look - QPointF(0, r * 0.2), r * 0.7);
  g.setColorAt(0, Tint(iris, 0.35));
  g.setColorAt(1, Tint(iris, -0.3));
  p.setBrush(g);
  p.drawEllipse(look, r * 0.62, r * 0.66);
  p.setBrush(QColor(18, 12, 14));
  p.drawEllipse(look, r * 0.3, r * 0.36);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawEllipse(look + QPointF(-r * 0.25, -r * 0.28), r * 0.18, r * 0.18);
  if (lid > 0) {
    p.setBrush(lid_colour);
    p.drawRect(QRectF(c.x() - r - 1, c.y() - r * 1.1 - 1, 2 * r + 2, 2.2 * r * lid + 1));
    p.setPen(QPen(Tint(lid_colour, -0.5), 1.0));
    p.drawLine(QPointF(c.x() - r, c.y() - r * 1.1 + 2.2 * r * lid),
               QPointF(c.x() + r, c.y() - r * 1.1 + 2.2 * r * lid));
  }
  p.restore();
  if (angry) {
    p.setPen(QPen(QColor(30, 16, 16), std::max(1.2, r * 0.35), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r * 1.0, -r * 1.35), c + QPointF(r * 0.9, -r * 0.75));
  }
}

QColor ByRank(int rank, const QColor& common, const QColor& elite, const QColor& leader) {
  return rank == 0 ? common : (rank == 1 ? elite : leader);
}

namespace {
double Bob(int frame) { return frame == 1 ? -1.5 : (frame == 2 ? 1.0 : 0.0); }
}  // namespace

CrownSpot DrawSlime(QPainter& p, int rank, int frame) {
  const double squash = frame == 1 ? -1 : (frame == 2 ? 1 : 0);
  const double cx = 48, base = 87;
  const double w = 25 + squash * 2.5, h = 38 - squash * 4;
  const QColor body = ByRank(rank, QColor(96, 206, 96), QColor(96, 164, 232), QColor(232, 96, 80));
  GroundShadow(p, cx, w + 4);
  QPainterPath blob;
  blob.moveTo(cx - w, base);
  blob.cubicTo(cx - w - 3, base - h * 0.62, cx - w * 0.45, base - h, cx + 2, base - h);
  blob.cubicTo(cx + w * 0.62, base - h, cx + w + 3, base - h * 0.55, cx + w, base);
  blob.quadTo(cx + w * 0.5, base + 2.5, cx, base + 1);
  blob.quadTo(cx - w * 0.5, base + 2.5, cx - w, base);
  QRadialGradient g(QPointF(cx - w * 0.3, base - h * 0.75), w * 1.6);
  g.setColorAt(0, WithAlpha(Tint(body, 0.55), 235));
  g.setColorAt(0.5, WithAlpha(body, 225));
  g.setColorAt(1, WithAlpha(Tint(body, -0.45), 240));
  Part(p, blob, QBrush(g), Ink(body, 1.3));
  // Bubbles inside the jelly and the shine on top.
  p.setPen(QPen(WithAlpha(Tint(body, 0.7), 200), 0.8));
  p.setBrush(WithAlpha(Tint(body, 0.4), 90));
  p.drawEllipse(QPointF(cx - 12, base - 10), 2.6, 2.6);
  p.drawEllipse(QPointF(cx - 6, base - 16), 1.6, 1.6);
  p.drawEllipse(QPointF(cx + 14, base - 7), 2.0, 2.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.save();
  p.translate(cx - w * 0.42, base - h * 0.7);
  p.rotate(-35);
  p.drawEllipse(QPointF(0, 0), 6.5, 3.2);
  p.restore();
  p.drawEllipse(QPointF(cx - w * 0.12, base - h * 0.86), 1.8, 1.8);
  if (rank >= 1) {
    // Stronger slimes carry a swallowed gem in their core.
    const QPointF gem(cx - 2, base - h * 0.35);
    p.setBrush(Glow(gem, 8, rank == 1 ? QColor(230, 240, 255, 200) : QColor(255, 220, 90, 210)));
    p.drawEllipse(gem, 8, 8);
    QPainterPath stone;
    stone.moveTo(gem + QPointF(0, -4.5));
    stone.lineTo(gem + QPointF(3.5, 0));
    stone.lineTo(gem + QPointF(0, 4.5));
    stone.lineTo(gem + QPointF(-3.5, 0));
    stone.closeSubpath();
    Part(p, stone, rank == 1 ? QColor(220, 230, 245) : QColor(250, 200, 60), 0.8);
  }
  const double ey = base - h * 0.56;
  MonsterEye(p, QPointF(cx + 6, ey), 4.6, QColor(40, 40, 50), 0, rank == 2);
  MonsterEye(p, QPointF(cx + 16.5, ey + 0.5), 4.0, QColor(40, 40, 50), 0, rank == 2);
  p.setPen(QPen(QColor(40, 30, 30), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(QColor(150, 50, 60));
  QPainterPath mouth;
  mouth.moveTo(cx + 8, base - h * 0.3);
  mouth.quadTo(cx + 12, base - h * 0.3 + (frame == 2 ? 5 : 3.5), cx + 16.5, base - h * 0.31);
  if (frame == 2) mouth.closeSubpath();
  p.drawPath(mouth);
  return {QPointF(cx + 2, base - h + 1.5), 19, 0};
}

CrownSpot DrawGoblin(QPainter& p, int rank, int frame) {
  const double b = Bob(frame);
  const QColor skin =
      ByRank(rank, QColor(118, 176, 74), QColor(92, 146, 120), QColor(150, 160, 66));
  const QColor cloth = ByRank(rank, QColor(130, 92, 56), QColor(80, 80, 96), QColor(140, 40, 40));
  GroundShadow(p, 46, 22);
  // Legs, bowed, with big feet.
  for (int i = 0; i < 2; ++i) {
    const double x = 40 + i * 10;
    Part(p, Taper(QPointF(x, 70), QPointF(x + 2 - i * 1.5, 84), 7, 5.5, i ? 1.5 : -1.5), skin, 1.1);
    Part(p, SmoothShape({{x - 3, 83}, {x + 6, 82.5}, {x + 9, 86}, {x + 7, 88.6}, {x - 3, 88.6}}),
         Tint(skin, -0.12), 1.0);
  }
  // Far arm.
  Part(p, Taper(QPointF(38, 56 + b), QPointF(30, 70 + b), 6, 4.5), Tint(skin, -0.15), 1.1);
  // Hunched body and loincloth.
  Part(p, SmoothShape({{34, 54 + b}, {46, 49 + b}, {58, 56 + b}, {57, 70}, {46, 74}, {34, 70}}),
       skin, 1.2);
  p.setPen(QPen(Tint(skin, -0.25), 0.9));
  p.drawArc(QRectF(42, 58 + b, 12, 10), 200 * 16, 120 * 16);
  Part(p, SmoothShape({{34, 68}, {58, 68}, {56, 79}, {50, 76}, {46, 81}, {41, 76}, {36, 78}}),
       cloth, 1.1);
  QPainterPath belt;
  belt.addRoundedRect(QRectF(34, 66.5, 24, 3.5), 1.5, 1.5);
  Part(p, belt, QColor(70, 46, 30), 0.9);
  // Head with long ears and a hooked nose.
  const QPointF h(52, 41 + b);
  Part(p, SmoothShape({h + QPointF(-9, -2), h + QPointF(-24, -12), h + QPointF(-12, 5)}),
       Tint(skin, -0.06), 1.1);
  Part(p, SmoothShape({h + QPointF(4, -9), h + QPointF(16, -20), h + QPointF(10, -4)}),
       Tint(skin, -0.2), 1.0);
  Part(p,
       SmoothShape({h + QPointF(-12, -2), h + QPointF(-8, -12), h + QPointF(3, -13),
                    h + QPointF(12, -6), h + QPointF(13, 5), h + QPointF(6, 12),
                    h + QPointF(-6, 11)}),
       skin, 1.2);
  Part(p,
       SmoothShape({h + QPointF(9, -1), h + QPointF(17, 3), h + QPointF(16, 6), h + QPointF(9, 5)}),
       Tint(skin, -0.08), 1.0);
  MonsterEye(p, h + QPointF(1.5, -3), 3.4, QColor(240, 200, 40), 0, true);
  MonsterEye(p, h + QPointF(9, -3.5), 2.8, QColor(240, 200, 40), 0, true);
  QPainterPath mouth;
  mouth.moveTo(h + QPointF(1, 6));
  mouth.quadTo(h + QPointF(6, 10), h + QPointF(11, 7));
  mouth.quadTo(h + QPointF(6, 8), h + QPointF(1, 6));
  Part(p, mouth, QColor(90, 30, 30), 0.9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 246, 220));
  p.drawPolygon(QPolygonF({h + QPointF(3, 6.6), h + QPointF(4.4, 6.9), h + QPointF(3.8, 9.2)}));
  p.drawPolygon(QPolygonF({h + QPointF(8, 7.5), h + QPointF(9.4, 7.2), h + QPointF(8.9, 9.4)}));
  if (rank >= 1) {
    // An iron cap for the veterans.
    QPainterPath cap;
    cap.moveTo(h + QPointF(-12, -3));
    cap.quadTo(h + QPointF(-8, -17), h + QPointF(4, -15));
    cap.quadTo(h + QPointF(13, -12), h + QPointF(13, -5));
    cap.quadTo(h + QPointF(0, -8), h + QPointF(-12, -3));
    const QColor metal = rank == 1 ? QColor(176, 182, 196) : QColor(120, 96, 70);
    Part(p, cap, QBrush(Metal(metal, cap.boundingRect())), Ink(metal, 1.0));
  }
  // Near arm and weapon.
  const double swing = frame == 1 ? -35 : (frame == 2 ? 50 : 10);
  const QPointF hand(62, 60 + b);
  p.save();
  p.translate(hand);
  p.rotate(swing);
  if (rank == 0) {
    Part(p, SmoothShape({{-1.6, 4}, {1.6, 4}, {4.5, -14}, {0, -19}, {-4.5, -14}}),
         QColor(140, 96, 56), 1.0);
    p.setPen(QPen(QColor(90, 60, 36), 0.8));
    p.drawLine(QPointF(-1.5, -12), QPointF(1.5, -10));
  } else {
    QPainterPath blade;
    blade.moveTo(-2, -2);
    blade.lineTo(-2.5, -18);
    blade.quadTo(4, -22, 5.5, -16);
    blade.lineTo(2, -2);
    blade.closeSubpath();
    const QColor steel = rank == 1 ? QColor(200, 206, 220) : QColor(180, 120, 80);
    Part(p, blade, QBrush(Metal(steel, blade.boundingRect())), Ink(steel, 0.9));
    QPainterPath grip;
    grip.addRect(QRectF(-1.2, -2, 2.4, 6));
    Part(p, grip, QColor(80, 50, 30), 0.8);
  }
  p.restore();
  Part(p, Taper(QPointF(52, 55 + b), hand, 6.5, 4.8), skin, 1.1);
  Part(p, Ellipse(hand, 3.2, 3.0), skin, 1.0);
  return {h + QPointF(0, -12.5), 17, -4};
}

CrownSpot DrawFruitFly(QPainter& p, int rank, int frame) {
  const double b = Bob(frame) * 1.6;
  const QColor body =
      ByRank(rank, QColor(206, 160, 96), QColor(150, 140, 170), QColor(170, 70, 50));
  GroundShadow(p, 48, 15);
  // Wings behind, their beat by frame.
  const double beat = frame == 1 ? -30 : (frame == 2 ? 8 : -12);
  for (int i = 0; i < 2; ++i) {
    p.save();
    p.translate(48, 44 + b);
    p.rotate(beat - 20 - i * 22);
    QPainterPath wing = Ellipse(QPointF(-17, 0), 18, 7.5);
    QLinearGradient g(QPointF(0, 0), QPointF(-34, 0));
    g.setColorAt(0, QColor(230, 240, 255, 170));
    g.setColorAt(1, QColor(200, 220, 255, 80));
    Part(p, wing, QBrush(g), QPen(QColor(120, 130, 160, 200), 0.8));
    p.setPen(QPen(QColor(120, 130, 160, 150), 0.5));
    p.drawLine(QPointF(-2, 0), QPointF(-32, -1));
    p.drawLine(QPointF(-8, 0), QPointF(-28, 5));
    p.drawLine(QPointF(-8, 0), QPointF(-26, -5));
    p.restore();
  }
  // Legs.
  p.setPen(QPen(Tint(body, -0.55), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    const QPointF root(46 + i * 5, 56 + b);
    p.drawPolyline(
        QPolygonF({root, root + QPointF(-3 + i * 2, 8), root + QPointF(-1 + i * 3, 15)}));
  }
  // Abdomen with stripes.
  const QPainterPath abdomen = Ellipse(QPointF(34, 55 + b), 14, 9.5);
  Part(p, abdomen, body, 1.2);
  p.save();
  p.setClipPath(abdomen);
  p.setPen(QPen(WithAlpha(Tint(body, -0.45), 200), 2.4));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(24 + i * 6, 44 + b), QPointF(21 + i * 6, 66 + b));
  p.restore();
  // Thorax, fuzzy.
  Part(p, Ellipse(QPointF(50, 50 + b), 9.5, 8.5), Tint(body, -0.1), 1.2);
  p.setPen(QPen(Tint(body, -0.35), 0.8));
  for (int i = 0; i < 8; ++i) {
    const double a = qDegreesToRadians(200.0 + i * 20);
    const QPointF e(50 + std::cos(a) * 9.5, 50 + b + std::sin(a) * 8.5);
    p.drawLine(e, e + QPointF(std::cos(a) * 1.8, std::sin(a) * 1.8));
  }
  // Head with the big red eyes.
  const QPointF h(63, 47 + b);
  Part(p, Ellipse(h, 7.5, 7.5), Tint(body, 0.05), 1.1);
  const QPointF e = h + QPointF(2.5, -1.5);
  const QPainterPath eye = Ellipse(e, 6.5, 7.2);
  QRadialGradient eg(e + QPointF(-2, -2), 8);
  eg.setColorAt(0, QColor(255, 120, 100));
  eg.setColorAt(1, QColor(170, 20, 20));
  Part(p, eye, QBrush(eg), Ink(QColor(170, 20, 20), 1.0));
  p.save();
  p.setClipPath(eye);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 10, 10, 120));
  for (int y = -3; y <= 3; ++y) {
    for (int x = -3; x <= 3; ++x) {
      p.drawEllipse(e + QPointF(x * 2.2 + (y % 2) * 1.1, y * 2.0), 0.6, 0.6);
    }
  }
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(e + QPointF(-2.5, -3), 1.8, 1.4);
  p.restore();
  p.setPen(QPen(Tint(body, -0.5), 1.0));
  p.drawLine(h + QPointF(4, 5), h + QPointF(7, 10));
  p.drawLine(h + QPointF(-1, -6), h + QPointF(-3, -12));
  p.drawLine(h + QPointF(2, -7), h + QPointF(4, -13));
  return {h + QPointF(0, -7.5), 12, 8};
}

CrownSpot DrawSadMushroom(QPainter& p, int rank, int frame) {
  const double b = Bob(frame);
  const QColor cap = ByRank(rank, QColor(72, 136, 232), QColor(112, 102, 220), QColor(40, 70, 176));
  const QColor stem(246, 236, 214);
  GroundShadow(p, 48, 22);
  // Stem with the weeping face.
  Part(p, SmoothShape({{36, 56 + b}, {60, 56 + b}, {63, 80}, {60, 88}, {36, 88}, {33, 80}}), stem,
       1.2);
  p.setPen(QPen(QColor(60, 50, 60), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Drooping eyes, shut tight.
  p.drawArc(QRectF(42, 64 + b, 6, 4), 20 * 16, 140 * 16);
  p.drawArc(QRectF(52, 64 + b, 6, 4), 20 * 16, 140 * 16);
  p.drawLine(QPointF(41.5, 61.5 + b), QPointF(47, 63 + b));
  p.drawLine(QPointF(58.5, 61.5 + b), QPointF(53, 63 + b));
  // A wobbly, unhappy mouth.
  p.drawPath(SmoothCurve({{45, 78}, {47.5, 75.5}, {50, 77}, {52.5, 75.5}, {55, 78}}));
  // Rivers of tears, a drop falling in each frame.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 43 : 57;
    QLinearGradient g(QPointF(x, 68), QPointF(x, 86));
    g.setColorAt(0, QColor(120, 200, 255, 230));
    g.setColorAt(1, QColor(120, 200, 255, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(x - 1.4, 67 + b, 2.8, 17), 1.4, 1.4);
    const QPointF drop(x + (side ? 4 : -4), 72 + frame * 5);
    Part(p,
         SmoothShape({drop + QPointF(0, -3.5), drop + QPointF(2.2, 0.8), drop + QPointF(0, 2.6),
                      drop + QPointF(-2.2, 0.8)}),
         QColor(130, 206, 255), 0.8);
  }
  // Cap with spots and gills.
  const double top = 20 + b;
  Part(p,
       SmoothShape(
           {{19, 57 + b}, {24, 36 + b}, {48, top}, {72, 36 + b}, {77, 57 + b}, {48, 61 + b}}),
       cap, 1.3);
  p.setPen(QPen(Tint(cap, -0.4), 0.9));
  for (int i = 0; i < 7; ++i)
    p.drawLine(QPointF(26 + i * 7.3, 57.5 + b), QPointF(30 + i * 6, 60.5 + b));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawEllipse(QPointF(38, 33 + b), 5, 4);
  p.drawEllipse(QPointF(56, 30 + b), 4, 3.4);
  p.drawEllipse(QPointF(66, 44 + b), 3.5, 3.5);
  p.drawEllipse(QPointF(29, 47 + b), 3, 2.6);
  p.drawEllipse(QPointF(48, 45 + b), 2.6, 2.2);
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawEllipse(QPointF(36, 27 + b), 7, 3);
  return {QPointF(48, top + 1.5), 18, 0};
}

CrownSpot DrawManEater(QPainter& p, int rank, int frame) {
  const QColor head = ByRank(rank, QColor(214, 50, 56), QColor(150, 60, 190), QColor(150, 20, 36));
  const QColor leaf(70, 160, 70);
  const double open = frame == 1 ? 1.0 : (frame == 2 ? 0.25 : 0.6);
  const double sway = frame == 1 ? -2 : (frame == 2 ? 3 : 0);
  GroundShadow(p, 46, 24);
  // Leaves at the root.
  Part(p, SmoothShape({{46, 87}, {26, 78}, {16, 82}, {30, 88}}), Tint(leaf, -0.1), 1.1);
  Part(p, SmoothShape({{48, 87}, {68, 77}, {80, 82}, {64, 88.5}}), leaf, 1.1);
  // The stem bends up toward the head.
  QPainterPath stem;
  stem.moveTo(43, 88);
  stem.cubicTo(38, 70, 50, 62, 46 + sway, 48);
  stem.lineTo(53 + sway, 50);
  stem.cubicTo(57, 62, 46, 72, 50, 88);
  stem.closeSubpath();
  Part(p, stem, QColor(84, 150, 66), 1.1);
  Part(p, SmoothShape({{47, 68}, {34, 58}, {28, 62}, {38, 70}}), leaf, 1.0);
  // Head: two jaws hinged at the back, mouth to the right.
  const QPointF hinge(44 + sway, 40);
  const double gape = 8 + open * 10;
  QPainterPath upper;
  upper.moveTo(hinge);
  upper.cubicTo(hinge + QPointF(-6, -20), hinge + QPointF(26, -26),
                hinge + QPointF(34, -gape * 0.5));
  upper.quadTo(hinge + QPointF(18, -gape * 0.2), hinge);
  QPainterPath lower;
  lower.moveTo(hinge);
  lower.cubicTo(hinge + QPointF(-4, 16), hinge + QPointF(24, 18), hinge + QPointF(32, gape * 0.5));
  lower.quadTo(hinge + QPointF(16, gape * 0.2), hinge);
  // The dark inside first, then teeth, then the jaws over them.
  QPainterPath inside;
  inside.moveTo(hinge);
  inside.quadTo(hinge + QPointF(18, -gape * 0.2), hinge + QPointF(34, -gape * 0.5));
  inside.lineTo(hinge + QPointF(32, gape * 0.5));
  inside.quadTo(hinge + QPointF(16, gape * 0.2), hinge);
  Part(p, inside, QColor(90, 16, 30), 1.0);
  Part(p, Taper(hinge + QPointF(8, 1), hinge + QPointF(26, 2 + open * 3), 4, 3, 2),
       QColor(236, 110, 140), 0.8);
  p.setPen(QPen(QColor(120, 100, 90), 0.6));
  p.setBrush(QColor(252, 248, 230));
  for (int i = 0; i < 4; ++i) {
    const double t = 0.35 + i * 0.18;
    const QPointF top = hinge + QPointF(34 * t, -gape * 0.5 * t - 0.6);
    const QPointF bottom = hinge + QPointF(32 * t, gape * 0.5 * t + 0.6);
    p.drawPolygon(QPolygonF({top + QPointF(-1.8, 0), top + QPointF(1.8, 0), top + QPointF(0, 4)}));
    p.drawPolygon(QPolygonF(
        {bottom + QPointF(-1.6, 0), bottom + QPointF(1.6, 0), bottom + QPointF(0, -3.5)}));
  }
  Part(p, upper, head, 1.2);
  Part(p, lower, Tint(head, -0.1), 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(rank == 2 ? QColor(255, 214, 90, 230) : QColor(255, 246, 236, 220));
  p.drawEllipse(hinge + QPointF(8, -12), 3, 2.4);
  p.drawEllipse(hinge + QPointF(18, -15), 2.4, 2);
  p.drawEllipse(hinge + QPointF(4, -4), 2, 1.8);
  p.drawEllipse(hinge + QPointF(12, 9), 2.4, 1.8);
  p.drawEllipse(hinge + QPointF(22, 10), 1.8, 1.5);
  MonsterEye(p, hinge + QPointF(16, -8 - open * 1.5), 3.0, QColor(250, 200, 40), 0, true);
  return {hinge + QPointF(10, -16), 15, 12};
}

CrownSpot DrawSleepMoth(QPainter& p, int rank, int frame) {
  const double b = Bob(frame) * 1.5;
  const QColor wing =
      ByRank(rank, QColor(196, 160, 226), QColor(150, 170, 220), QColor(120, 60, 130));
  const QColor fur =
      ByRank(rank, QColor(240, 228, 246), QColor(220, 230, 246), QColor(200, 170, 200));
  GroundShadow(p, 48, 14);
  const double flap = frame == 1 ? 0.8 : (frame == 2 ? 1.08 : 0.95);
  const QPointF root(46, 50 + b);
  // Hind wings then fore wings, each with an eye spot.
  for (int i = 0; i < 2; ++i) {
    p.save();
    p.translate(root);
    p.scale(1.0, i == 0 ? flap : flap * 0.96);
    const QPainterPath fore = SmoothShape({{0, 0}, {-10, -22}, {-30, -30}, {-38, -18}, {-28, -4}});
    const QPainterPath hind = SmoothShape({{0, 2}, {-24, 4}, {-30, 16}, {-18, 22}, {-4, 12}});
    const QColor c = i == 0 ? Tint(wing, -0.15) : wing;
    if (i == 0) p.translate(6, -3);
    Part(p, hind, c, 1.0);
    Part(p, fore, c, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Tint(c, 0.45));
    p.drawEllipse(QPointF(-24, -17), 6, 5);
    p.setBrush(QColor(80, 50, 100));
    p.drawEllipse(QPointF(-24, -17), 3.4, 3);
    p.setBrush(QColor(250, 240, 150));
    p.drawEllipse(QPointF(-23, -18), 1.2, 1.2);
    p.setBrush(Tint(c, 0.35));
    p.drawEllipse(QPointF(-18, 12), 3.5, 3);
    p.restore();
  }
  // Fuzzy body.
  Part(p,
       SmoothShape({root + QPointF(2, -6), root + QPointF(-6, 6), root + QPointF(-14, 22),
                    root + QPointF(-8, 24), root + QPointF(6, 6)}),
       Tint(wing, -0.25), 1.1);
  const QPointF h = root + QPointF(9, -6);
  Part(p, Ellipse(h, 8, 7.5), fur, 1.1);
  p.setPen(QPen(Tint(fur, -0.2), 0.9));
  for (int i = 0; i < 9; ++i) {
    const double a = qDegreesToRadians(120.0 + i * 28);
    const QPointF e = h + QPointF(std::cos(a) * 8, std::sin(a) * 7.5);
    p.drawLine(e, e + QPointF(std::cos(a) * 1.8, std::sin(a) * 1.8));
  }
  // Feathery antennae: a thin stalk carrying a soft, leaf-shaped plume.
  for (int side = 0; side < 2; ++side) {
    const QPointF a0 = h + QPointF(side * 4 - 1, -6);
    const QPointF a1 = a0 + QPointF(5 + side * 4, -13);
    p.setPen(QPen(Tint(wing, -0.45), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a0, a1);
    Part(p, Taper(a0 + (a1 - a0) * 0.3, a1 + (a1 - a0) * 0.08, 1.0, 4.4, side ? 1.2 : -1.2),
         QBrush(WithAlpha(Tint(fur, -0.12), 230)), Ink(fur, 0.7));
  }
  MonsterEye(p, h + QPointF(1, 1), 3.2, QColor(90, 60, 140), 0.62, false, fur);
  MonsterEye(p, h + QPointF(7, 1), 2.6, QColor(90, 60, 140), 0.62, false, fur);
  // Z z z drifting up.
  p.setPen(QPen(QColor(120, 110, 200), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 2; ++k) {
    const double s = 3.0 + k * 1.5;
    const QPointF z = h + QPointF(10 + k * 7, -14 - k * 8 - frame * 1.5);
    p.drawPolyline(QPolygonF({z, z + QPointF(s, 0), z + QPointF(0, s), z + QPointF(s, s)}));
  }
  // Sleeping dust.
  Dice dice(7 + frame);
  for (int i = 0; i < 6; ++i) {
    Sparkle(p, QPointF(dice.Real(14, 60), dice.Real(40, 82)), dice.Real(1.0, 2.0),
            QColor(240, 220, 255));
  }
  return {h + QPointF(0, -7), 12, 6};
}

CrownSpot DrawDemonAnt(QPainter& p, int rank, int frame) {
  const QColor shell = ByRank(rank, QColor(150, 34, 40), QColor(60, 60, 90), QColor(40, 20, 30));
  const QColor glow =
      ByRank(rank, QColor(255, 70, 60), QColor(140, 200, 255), QColor(255, 190, 60));
  const double step = frame == 1 ? 2 : (frame == 2 ? -2 : 0);
  GroundShadow(p, 46, 30);
  // Six jointed legs: the far three darker and behind the body, the near
  // three over it.
  struct LegLine {
    QPointF root, knee, foot;
  };
  const LegLine legs[3] = {{{54, 66}, {64, 58}, {73, 88}},
                           {{50, 67}, {48, 57}, {46, 88}},
                           {{46, 66}, {34, 57}, {24, 88}}};
  auto draw_legs = [&](int side) {
    const QColor c = side == 0 ? Tint(shell, -0.35) : Tint(shell, -0.1);
    const QPointF shift = side == 0 ? QPointF(4, -1.5) : QPointF(0, 0);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
      const double s = ((i + side) % 2 ? step : -step);
      const QPolygonF line({legs[i].root + shift, legs[i].knee + shift + QPointF(s, 0),
                            legs[i].foot + shift + QPointF(s * 1.5, 0)});
      p.setPen(QPen(Ink(shell).color(), 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(line);
      p.setPen(QPen(c, 2.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(line);
    }
  };
  draw_legs(0);
  // Abdomen, waist, thorax.
  Part(p, Ellipse(QPointF(25, 64), 15, 12), shell, 1.3);
  p.setPen(QPen(WithAlpha(glow, 160), 1.0));
  p.drawArc(QRectF(13, 56, 22, 16), 100 * 16, 120 * 16);
  p.drawArc(QRectF(17, 54, 20, 18), 100 * 16, 100 * 16);
  Part(p, Ellipse(QPointF(40, 64), 4, 3.4), shell, 1.0);
  Part(p, Ellipse(QPointF(50, 62), 9, 7), shell, 1.2);
  draw_legs(1);
  // Head with mandibles and horns.
  const QPointF h(65, 53);
  const double bite = frame == 2 ? 6 : (frame == 1 ? -3 : 2);
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath m;
    m.moveTo(h + QPointF(6, side * 3));
    m.quadTo(h + QPointF(16, side * (7 + bite)), h + QPointF(17, side * (1 + bite * 0.3)));
    m.quadTo(h + QPointF(12, side * 4), h + QPointF(6, side * 1));
    m.closeSubpath();
    Part(p, m, Tint(shell, -0.1), 1.0);
  }
  Part(p, Ellipse(h, 9.5, 8.5), shell, 1.2);
  for (int side = 0; side < 2; ++side) {
    QPainterPath horn;
    horn.moveTo(h + QPointF(-4 + side * 5, -7));
    horn.quadTo(h + QPointF(-8 + side * 5, -16), h + QPointF(-13 + side * 6, -17));
    horn.quadTo(h + QPointF(-6 + side * 5, -12), h + QPointF(0 + side * 5, -7.5));
    horn.closeSubpath();
    Part(p, horn, QColor(60, 40, 50), 0.9);
  }
  p.setPen(QPen(Tint(shell, -0.3), 1.2));
  p.drawPolyline(QPolygonF({h + QPointF(2, -7), h + QPointF(6, -17), h + QPointF(15, -20)}));
  p.setPen(Qt::NoPen);
  for (const QPointF& e : {h + QPointF(2, -2), h + QPointF(7, -1.5)}) {
    p.setBrush(Glow(e, 5, WithAlpha(glow, 200)));
    p.drawEllipse(e, 5, 5);
    p.setBrush(Tint(glow, 0.5));
    p.drawEllipse(e, 1.8, 1.5);
  }
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawEllipse(QPointF(20, 57), 5, 2.6);
  p.drawEllipse(QPointF(62, 47), 3.6, 1.8);
  return {h + QPointF(-1, -8.5), 13, 4};
}

CrownSpot DrawPoisonFrog(QPainter& p, int rank, int frame) {
  const QColor skin =
      ByRank(rank, QColor(40, 126, 232), QColor(150, 70, 200), QColor(120, 200, 40));
  const QColor spots = ByRank(rank, QColor(20, 24, 40), QColor(250, 150, 40), QColor(20, 30, 20));
  const double b = frame == 1 ? -2 : (frame == 2 ? 1 : 0);
  GroundShadow(p, 46, 26);
  // Hind leg folded at the back, then the body.
  Part(p, SmoothShape({{26, 70 + b}, {20, 84}, {30, 88.5}, {46, 88.5}, {40, 80}}),
       Tint(skin, -0.15), 1.2);
  QPainterPath body = SmoothShape(
      {{22, 74}, {28, 58 + b}, {46, 50 + b}, {66, 52 + b}, {72, 66}, {62, 82}, {40, 84}});
  Part(p, body, skin, 1.3);
  p.save();
  p.setClipPath(body);
  Part(p, Ellipse(QPointF(56, 82), 16, 10), QBrush(Tint(skin, 0.45)), QPen(Qt::NoPen));
  p.setPen(Qt::NoPen);
  p.setBrush(spots);
  Dice dice(rank * 11 + 3);
  for (int i = 0; i < 9; ++i) {
    p.drawEllipse(QPointF(dice.Real(26, 62), dice.Real(55, 74) + b), dice.Real(1.6, 3.4),
                  dice.Real(1.4, 2.8));
  }
  p.restore();
  // Front leg with sticky toes.
  Part(p, Taper(QPointF(60, 70), QPointF(64, 86), 6, 4), Tint(skin, -0.05), 1.1);
  for (int t = 0; t < 3; ++t)
    Part(p, Ellipse(QPointF(61 + t * 3.2, 87.5), 1.8, 1.4), Tint(skin, 0.3), 0.8);
  // Bulging eyes on top.
  for (const QPointF& e : {QPointF(50, 50 + b), QPointF(62, 50 + b)}) {
    Part(p, Ellipse(e, 6.5, 6.5), skin, 1.1);
    MonsterEye(p, e + QPointF(0.5, -0.5), 4.2, QColor(30, 20, 20), 0.15, rank > 0, skin);
  }
  // Mouth line and, on the lunge, the tongue.
  p.setPen(QPen(Tint(skin, -0.6), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(SmoothCurve({{52, 63 + b}, {62, 65 + b}, {70, 61 + b}}));
  if (frame == 2) {
    Part(p, Taper(QPointF(69, 62 + b), QPointF(88, 58), 3, 4.5), QColor(240, 110, 150), 0.9);
  }
  // Venom drips.
  const QColor venom(150, 255, 80);
  const QPointF drop(66, 68 + frame * 4);
  Part(p,
       SmoothShape({drop + QPointF(0, -3), drop + QPointF(2, 1), drop + QPointF(0, 2.5),
                    drop + QPointF(-2, 1)}),
       QBrush(venom), Ink(venom, 0.7));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(QPointF(36, 60 + b), 6, 2.6);
  return {QPointF(56, 44 + b), 16, 0};
}

CrownSpot DrawKillerBee(QPainter& p, int rank, int frame) {
  const double b = Bob(frame) * 1.6;
  const QColor yellow =
      ByRank(rank, QColor(250, 196, 40), QColor(210, 214, 226), QColor(250, 140, 30));
  const QColor black(36, 30, 30);
  GroundShadow(p, 46, 15);
  const double beat = frame == 1 ? -38 : (frame == 2 ? 5 : -15);
  for (int i = 0; i < 2; ++i) {
    p.save();
    p.translate(50, 40 + b);
    p.rotate(beat - i * 24);
    QLinearGradient g(QPointF(0, 0), QPointF(-28, 0));
    g.setColorAt(0, QColor(240, 248, 255, 180));
    g.setColorAt(1, QColor(210, 230, 255, 90));
    Part(p, Ellipse(QPointF(-14, 0), 15, 6.5), QBrush(g), QPen(QColor(110, 120, 150, 190), 0.8));
    p.restore();
  }
  // Abdomen curls under, the stinger aimed ahead.
  const QPointF a(34, 56 + b);
  QPainterPath abdomen =
      SmoothShape({a + QPointF(10, -10), a + QPointF(-6, -12), a + QPointF(-16, -2),
                   a + QPointF(-12, 10), a + QPointF(2, 14), a + QPointF(12, 6)});
  Part(p, abdomen, yellow, 1.3);
  p.save();
  p.setClipPath(abdomen);
  p.setPen(QPen(black, 4.0));
  for (int i = 0; i < 3; ++i)
    p.drawLine(a + QPointF(-14 + i * 8, -14), a + QPointF(-18 + i * 8, 14));
  p.restore();
  QPainterPath sting;
  sting.moveTo(a + QPointF(0, 12));
  sting.lineTo(a + QPointF(14, 24 + (frame == 2 ? 2 : 0)));
  sting.lineTo(a + QPointF(5, 10));
  sting.closeSubpath();
  Part(p, sting, QColor(60, 54, 60), 0.9);
  // Thorax, legs, head.
  Part(p, Ellipse(QPointF(52, 50 + b), 9, 8), QColor(70, 50, 30), 1.2);
  p.setPen(QPen(black, 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) {
    const QPointF r(48 + i * 5, 57 + b);
    p.drawPolyline(QPolygonF({r, r + QPointF(2, 6), r + QPointF(0, 12)}));
  }
  const QPointF h(64, 45 + b);
  Part(p, Ellipse(h, 7.5, 7), yellow, 1.2);
  MonsterEye(p, h + QPointF(2, -1.5), 3.2, QColor(200, 20, 20), 0, true);
  p.setPen(QPen(black, 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(h + QPointF(5, 4), h + QPointF(9, 6));
  p.drawLine(h + QPointF(4, 5.5), h + QPointF(7, 8.5));
  p.drawPolyline(QPolygonF({h + QPointF(-1, -6), h + QPointF(1, -12), h + QPointF(5, -14)}));
  p.drawPolyline(QPolygonF({h + QPointF(3, -6), h + QPointF(7, -11), h + QPointF(11, -12)}));
  return {h + QPointF(-1, -7), 12, 6};
}

}  // namespace pictures
