// What heroes carry: weapons in the near hand, shields and second blades in
// the far one, capes, wings, totems and tomes at their backs, and the little
// flourishes (a caster's shine, a jester's juggling) of each frame.
#include <QtMath>

#include "pictures/hero_look.h"
#include "pictures/paint_kit.h"

namespace pictures {
namespace {

// The x that capes and both kinds of wings are placed from. Totem and tome stand at an x of their
// own.
constexpr double kCentreX = 41;

// Everything below is drawn in the weapon's own frame: the grip at the origin,
// the business end toward negative y.
void Blade(QPainter& p, double width, double length, const QColor& steel, double curve = 0) {
  // The foot sits at y = -3 around the origin and the tip at -length. curve pushes the points
  // sideways more the nearer they are to the tip: 0 is straight, 1.6 puts the tip at x = 1.92.
  QPainterPath blade;
  blade.moveTo(-width / 2, -3);
  blade.quadTo(-width / 2 + curve, -length * 0.6, -width * 0.2 + curve * 1.4, -length + 3);
  blade.lineTo(curve * 1.2, -length);
  blade.quadTo(width / 2 + curve, -length * 0.55, width / 2, -3);
  blade.closeSubpath();
  Part(p, blade, QBrush(Metal(steel, blade.boundingRect())), Ink(steel, 0.9));
  // The shine goes on after Part, which would otherwise paint over it.
  p.setPen(QPen(WithAlpha(Tint(steel, 0.7), 200), 0.7));
  p.drawLine(QPointF(0, -4), QPointF(curve * 0.8, -length + 5));
}

// Call it after Blade: the guard covers y from -4.2 to -1.8 and so hides the blade's foot at -3.
// The grip reaches down past the hand and ends in a round pommel in the guard's colour.
void Hilt(QPainter& p, const QColor& guard, const QColor& grip, double guard_width) {
  QPainterPath g;
  g.addRoundedRect(QRectF(-guard_width / 2, -4.2, guard_width, 2.4), 1.1, 1.1);
  Part(p, g, guard, 0.8);
  QPainterPath h;
  h.addRoundedRect(QRectF(-1.3, -1.9, 2.6, 6.8), 0.8, 0.8);
  Part(p, h, grip, 0.8);
  Part(p, Ellipse(QPointF(0, 5.6), 1.9, 1.9), guard, 0.8);
}

// from is the lower end and to the upper one. As y points down, from must be the larger: 9 and -30
// give a pole 39 long.
void Shaft(QPainter& p, double from, double to, double width, const QColor& c) {
  QPainterPath s;
  s.addRoundedRect(QRectF(-width / 2, to, width, from - to), width / 2, width / 2);
  Part(p, s, QBrush(Lit(c, QRectF(-width / 2, to, width, 0.01 + width), 0.35)), Ink(c, 0.9));
}

// A glow of 0 gives a halo of 2.2 r at alpha 110, a glow of 1 one of 3.6 r at alpha 190; for r =
// 4.4 that is 9.7 and 15.8. The orb itself keeps its size.
void GlowOrb(QPainter& p, const QPointF& c, double r, const QColor& colour, double glow) {
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(c, r * (2.2 + glow * 1.4), WithAlpha(colour, static_cast<int>(110 + 80 * glow))));
  p.drawEllipse(c, r * (2.2 + glow * 1.4), r * (2.2 + glow * 1.4));
  // The gradient's centre lies to the upper left of the orb's, which puts the white spot there and
  // makes it look round.
  QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.2);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(0.35, Tint(colour, 0.4));
  g.setColorAt(1, Tint(colour, -0.35));
  Part(p, Ellipse(c, r, r), QBrush(g), Ink(colour, 0.9));
}

void Sword(QPainter& p, const Look& l) {
  Blade(p, 4.6, 31, l.weapon_main);
  Hilt(p, l.weapon_accent, QColor(90, 50, 40), 11);
}

void GoldSword(QPainter& p, const Look& l, double glow) {
  p.setPen(Qt::NoPen);
  // The gradient is round but the ellipse is narrow, so the light hugs the blade. It is painted
  // first to stay behind the steel.
  p.setBrush(Glow(QPointF(0, -17), 16, QColor(255, 230, 120, static_cast<int>(60 + 60 * glow))));
  p.drawEllipse(QPointF(0, -17), 9, 18);
  Blade(p, 5.2, 32, l.weapon_main);
  p.setPen(QPen(l.weapon_accent, 1.1));
  // An inlay on the lower half of the blade; it has to follow Blade and precede Hilt, which covers
  // its lower end.
  p.drawLine(QPointF(0, -5), QPointF(0, -15));
  Hilt(p, QColor(236, 196, 70), l.weapon_accent, 13);
}

void DarkSword(QPainter& p, const Look& l, double glow) {
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(QPointF(0, -17), 16, QColor(230, 30, 50, static_cast<int>(60 + 80 * glow))));
  p.drawEllipse(QPointF(0, -17), 9, 18);
  Blade(p, 5.2, 32, l.weapon_main);
  p.setPen(QPen(l.weapon_accent, 0.9));
  // The zigzag stays within 1 unit of the middle, well inside a blade that is 2.6 wide to either
  // side.
  p.drawPolyline(QPolygonF(
      {QPointF(-1, -6), QPointF(1, -11), QPointF(-1, -16), QPointF(1, -21), QPointF(-0.5, -26)}));
  Hilt(p, QColor(70, 64, 80), QColor(30, 26, 30), 12);
}

void Longsword(QPainter& p, const Look& l) {
  Blade(p, 3.6, 34, l.weapon_main, 1.6);
  // A small oval guard and a longer grip stand in for Hilt here; the grip comes second and
  // overlaps the guard.
  Part(p, Ellipse(QPointF(0, -3), 3.4, 1.6), QColor(210, 180, 80), 0.8);
  QPainterPath h;
  h.addRoundedRect(QRectF(-1.3, -2, 2.6, 9), 0.8, 0.8);
  Part(p, h, l.weapon_accent, 0.8);
}

void Jian(QPainter& p, const Look& l, int frame) {
  Blade(p, 3.2, 31, l.weapon_main);
  Hilt(p, QColor(200, 170, 90), QColor(50, 40, 40), 7);
  // The tassel swings with the blade.
  const double sway = frame == 1 ? 3 : (frame == 2 ? -3 : 0);
  // The upper end stays on the pommel while the lower one moves: x = 2 in frame 0, 5 in frame 1
  // and -1 in frame 2.
  Part(p, Taper(QPointF(0, 7), QPointF(2 + sway, 14), 1.2, 3.2), l.weapon_accent, 0.7);
}

void Rapier(QPainter& p, const Look& l) {
  Blade(p, 1.9, 35, l.weapon_main);
  p.setPen(QPen(QColor(220, 190, 90), 1.3));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so this is the
  // upper half, a bow in front of the hand.
  p.drawArc(QRectF(-4, -5, 8, 9), 0, 180 * 16);
  Hilt(p, QColor(220, 190, 90), l.weapon_accent, 8);
}

// The cutting edge lies on the positive x side and the spike on the other. Mirroring the axe means
// turning both paths and the shine along the edge.
void Axe(QPainter& p, const Look& l) {
  Shaft(p, 9, -30, 2.8, l.weapon_accent);
  QPainterPath head;
  head.moveTo(1, -29);
  head.quadTo(9, -33, 12, -36);
  head.quadTo(15, -28, 12, -17);
  head.quadTo(9, -21, 1, -21);
  head.closeSubpath();
  Part(p, head, QBrush(Metal(l.weapon_main, head.boundingRect())), Ink(l.weapon_main, 0.9));
  p.setPen(QPen(WithAlpha(Qt::white, 200), 0.9));
  p.drawPath(SmoothCurve({{11.6, -34}, {13.6, -27}, {11.6, -19}}));
  QPainterPath spike;
  spike.moveTo(-1, -28);
  spike.lineTo(-7, -25);
  spike.lineTo(-1, -22);
  spike.closeSubpath();
  Part(p, spike, QBrush(Metal(l.weapon_main, spike.boundingRect())), Ink(l.weapon_main, 0.8));
  // Painted last, as a socket over the place where head and spike meet the shaft.
  Part(p, Ellipse(QPointF(0, -25), 2.2, 4.8), QColor(120, 90, 60), 0.8);
}

void HolyStaff(QPainter& p, const Look& l, double glow) {
  Shaft(p, 18, -30, 2.6, QColor(240, 230, 210));
  p.setPen(QPen(l.weapon_main, 1.0));
  // Four slanted bindings, 9 units apart, starting at y = 8, -1, -10 and -19.
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(-1.3, 8 - i * 9), QPointF(1.3, 6.5 - i * 9));
  GlowOrb(p, QPointF(0, -36), 3.2, l.weapon_accent, glow);
  // The ring is stroked twice, dark at 3.4 and coloured at 2.0, which leaves a 0.7 outline on
  // either side. It comes after the orb so that the orb's halo does not wash over it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Ink(l.weapon_main).color(), 3.4));
  p.drawEllipse(QPointF(0, -36), 6.2, 6.2);
  p.setPen(QPen(l.weapon_main, 2.0));
  p.drawEllipse(QPointF(0, -36), 6.2, 6.2);
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(0, -36);
    // The angle is counted from the staff's axis, not from the last spike, so the save and restore
    // in the loop are needed. 45 puts the spikes on the diagonals, starting at the ring.
    p.rotate(45 + i * 90);
    Part(p, Taper(QPointF(0, -6), QPointF(0, -9.5), 2.2, 0.5), l.weapon_main, 0.6);
    p.restore();
  }
}

void OrbStaff(QPainter& p, const Look& l, double glow) {
  Shaft(p, 18, -28, 2.8, l.weapon_main);
  p.setPen(QPen(Tint(l.weapon_main, -0.4), 0.8));
  p.drawLine(QPointF(-1, 2), QPointF(1, -8));
  GlowOrb(p, QPointF(0, -34), 4.4, l.weapon_accent, glow);
  // The prongs follow the orb and so lie in front of it. side mirrors both their end and their
  // bend.
  for (int side = -1; side <= 1; side += 2) {
    Part(p, Taper(QPointF(0, -27), QPointF(side * 4.5, -37), 2.4, 1.0, side * 1.5), l.weapon_main,
         0.8);
  }
}

void DarkStaff(QPainter& p, const Look& l, double glow) {
  Shaft(p, 18, -27, 2.6, l.weapon_main);
  // Green fire over a horned skull.
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(QPointF(0, -38), 10 + 3 * glow, WithAlpha(l.weapon_accent, 170)));
  p.drawEllipse(QPointF(0, -38), 10 + 3 * glow, 10 + 3 * glow);
  // The flame's tip climbs from -46 to -48 as glow goes from 0 to 1. The skull is painted
  // afterwards and covers the flame's foot.
  QPainterPath flame = SmoothShape(
      {{-3.6, -33}, {-2.8, -39}, {-0.5, -46 - glow * 2}, {1.2, -40}, {3.4, -43}, {3.6, -34}});
  Part(p, flame, QBrush(Tint(l.weapon_accent, 0.2)), QPen(Tint(l.weapon_accent, -0.3), 0.8));
  QPainterPath skull = SmoothShape(
      {{-4.2, -31}, {-4.6, -35}, {0, -38.5}, {4.6, -35}, {4.2, -31}, {2, -28}, {-2, -28}});
  Part(p, skull, QColor(232, 226, 206), 0.9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 20, 30));
  p.drawEllipse(QPointF(-1.7, -33), 1.2, 1.4);
  p.drawEllipse(QPointF(1.7, -33), 1.2, 1.4);
  // Small lights in the accent colour, inside the dark sockets drawn just before.
  p.setBrush(l.weapon_accent);
  p.drawEllipse(QPointF(-1.7, -33), 0.5, 0.5);
  p.drawEllipse(QPointF(1.7, -33), 0.5, 0.5);
  // Multiplying each x by side gives the right horn as the mirror image of the left one.
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath horn;
    horn.moveTo(side * 3.8, -34);
    horn.quadTo(side * 8, -36, side * 7, -41);
    horn.quadTo(side * 6, -37, side * 2.6, -36.5);
    horn.closeSubpath();
    Part(p, horn, QColor(70, 60, 60), 0.7);
  }
}

void TotemMace(QPainter& p, const Look& l, double glow) {
  Shaft(p, 16, -24, 3.0, l.weapon_main);
  QPainterPath head;
  head.addRoundedRect(QRectF(-5.5, -34, 11, 11), 3, 3);
  Part(p, head, QColor(128, 130, 140), 1.0);
  p.setPen(QPen(QColor(80, 200, 230), 1.1));
  p.drawLine(QPointF(-3, -30), QPointF(3, -30));
  p.drawLine(QPointF(-3, -27), QPointF(3, -27));
  // Crackle of lightning at the head.
  p.setPen(QPen(WithAlpha(l.weapon_accent, static_cast<int>(140 + 110 * glow)), 1.0));
  p.drawPolyline(
      QPolygonF({QPointF(5, -36), QPointF(8, -39), QPointF(6.5, -41), QPointF(10, -44)}));
  p.drawPolyline(QPolygonF({QPointF(-5, -35), QPointF(-8, -37), QPointF(-7, -40)}));
  Part(p, Taper(QPointF(-4, -23), QPointF(-7, -15), 1.6, 3.2), QColor(250, 246, 236), 0.7);
}

void CrossStaff(QPainter& p, const Look& l, double glow) {
  Shaft(p, 18, -28, 2.6, QColor(250, 250, 252));
  p.setPen(QPen(l.weapon_main, 1.0));
  p.drawLine(QPointF(0, 10), QPointF(0, -24));
  const QPointF c(0, -35);
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(c, 10 + 4 * glow, QColor(255, 240, 170, 150)));
  p.drawEllipse(c, 10 + 4 * glow, 10 + 4 * glow);
  QPainterPath cross;
  // One arm is modelled pointing up from the origin. The transform turns it by i quarter turns and
  // then moves it to c, and the mapped copies join one path so that the cross is outlined as a
  // whole.
  for (int i = 0; i < 4; ++i) {
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(i * 90);
    QPainterPath arm;
    arm.moveTo(-1.6, -1.5);
    arm.lineTo(-3.6, -7.5);
    arm.lineTo(0, -6.2);
    arm.lineTo(3.6, -7.5);
    arm.lineTo(1.6, -1.5);
    arm.closeSubpath();
    cross.addPath(t.map(arm));
  }
  // The arms' inner corners are about 2.2 from the centre, so a disc of 2.4 covers them and ties
  // the arms together.
  cross.addEllipse(c, 2.4, 2.4);
  // Disc and arms overlap, so the path goes through Solid as the cross on the shield does.
  Part(p, Solid(cross), QBrush(Metal(l.weapon_main, cross.boundingRect())),
       Ink(l.weapon_main, 0.8));
  Part(p, Ellipse(c, 1.4, 1.4), QColor(40, 40, 60), 0.5);
}

void HeartStaff(QPainter& p, const Look& l, double glow) {
  Shaft(p, 18, -26, 2.6, l.weapon_main);
  p.setPen(QPen(QColor(230, 190, 80), 1.2));
  p.drawLine(QPointF(-1.2, -22), QPointF(1.2, -24));
  const QPointF c(0, -33);
  // A hollow band: the first two curves trace the outer edge, the line turns inwards and the last
  // two come back along the inner edge. At the top it is 2.9 thick, and the space inside is for
  // the orb.
  QPainterPath frame;
  frame.moveTo(-1.5, -25);
  frame.cubicTo(-10, -27, -10, -41, 0, -41.5);
  frame.cubicTo(9, -41.5, 10, -29, 3.2, -26.5);
  frame.lineTo(2.5, -28.5);
  frame.cubicTo(7, -30.5, 6.5, -38.5, 0, -38.6);
  frame.cubicTo(-7, -38.5, -6.8, -29.5, -0.5, -27.5);
  frame.closeSubpath();
  Part(p, frame, QBrush(Metal(QColor(236, 196, 80), frame.boundingRect())),
       Ink(QColor(236, 196, 80), 0.8));
  // After the frame, so the orb's halo shines over the gold.
  GlowOrb(p, c, 3.6, l.weapon_accent, glow);
}

void Scythe(QPainter& p, const Look& l, double glow) {
  Shaft(p, 18, -30, 2.6, l.weapon_main);
  Part(p, Ellipse(QPointF(0, -31), 3, 2.4), QColor(236, 196, 80), 0.8);
  // The first curve is the back of the blade out to its point at (26, -22), the second the inner
  // edge back to the shaft.
  QPainterPath edge;
  edge.moveTo(0, -32);
  edge.cubicTo(10, -40, 22, -34, 26, -22);
  edge.cubicTo(19, -29, 10, -31, 1, -28);
  edge.closeSubpath();
  // The glow has to be painted before the edge, whose path is already built above, or it would
  // veil the blade.
  p.setPen(Qt::NoPen);
  p.setBrush(
      Glow(QPointF(14, -31), 16, WithAlpha(l.weapon_accent, static_cast<int>(90 + 90 * glow))));
  p.drawEllipse(QPointF(14, -31), 16, 12);
  Part(p, edge, QBrush(Tint(l.weapon_accent, 0.3)), QPen(Tint(l.weapon_accent, -0.25), 0.9));
  p.setPen(QPen(QColor(255, 255, 240), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(SmoothCurve({{3, -31}, {12, -35.5}, {22, -29}}));
}

void Spear(QPainter& p, const Look& l, double glow) {
  Shaft(p, 20, -30, 2.4, l.weapon_main);
  p.setPen(Qt::NoPen);
  p.setBrush(
      Glow(QPointF(0, -36), 11, WithAlpha(l.weapon_main, static_cast<int>(80 + 100 * glow))));
  p.drawEllipse(QPointF(0, -36), 8, 13);
  // The foot is notched: its corners are at -30 and the middle at -32, so the shaft, which ends at
  // -30, shows in the gap.
  QPainterPath head;
  head.moveTo(0, -46);
  head.quadTo(4.5, -38, 3.5, -30);
  head.lineTo(0, -32);
  head.lineTo(-3.5, -30);
  head.quadTo(-4.5, -38, 0, -46);
  Part(p, head, QBrush(Metal(l.weapon_main, head.boundingRect())), Ink(l.weapon_main, 0.8));
  p.setPen(QPen(l.weapon_accent, 0.8));
  p.drawLine(QPointF(0, -44), QPointF(0, -33));
}

// Takes its colours directly instead of a Look because the callers differ: the pair of daggers has
// a fixed brown grip, the juggler's has the accent colour.
void Dagger(QPainter& p, const QColor& steel, const QColor& grip) {
  Blade(p, 3.2, 14, steel);
  QPainterPath g;
  g.addRoundedRect(QRectF(-3.6, -3.8, 7.2, 1.8), 0.8, 0.8);
  Part(p, g, QColor(170, 150, 120), 0.7);
  QPainterPath h;
  h.addRoundedRect(QRectF(-1.2, -2, 2.4, 5.2), 0.7, 0.7);
  Part(p, h, grip, 0.7);
}

void Kunai(QPainter& p, const Look& l) {
  QPainterPath blade;
  blade.moveTo(0, -15);
  blade.lineTo(2.6, -5);
  blade.lineTo(0, -3.5);
  blade.lineTo(-2.6, -5);
  blade.closeSubpath();
  Part(p, blade, QBrush(Metal(l.weapon_main, blade.boundingRect())), Ink(l.weapon_main, 0.8));
  QPainterPath h;
  h.addRect(QRectF(-1.1, -3.5, 2.2, 6.5));
  Part(p, h, QColor(210, 200, 180), 0.7);
  // A finger ring without a fill, stroked dark at 2.0 and then at 1.0, which leaves an outline of
  // 0.5 on either side.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Ink(l.weapon_main).color(), 2.0));
  p.drawEllipse(QPointF(0, 5), 2, 2);
  p.setPen(QPen(l.weapon_main, 1.0));
  p.drawEllipse(QPointF(0, 5), 2, 2);
}

// How far the business end reaches from the hand, for the flourishes.
double Reach(Weapon w) {
  // The staff values follow the y at which the staff painters place their heads, such as -36 for
  // the holy staff's orb and -34 for the orb staff's, so a head that moves needs its number
  // changed here. The default is not seen in the picture, as DrawFlourish uses the tip for staffs
  // alone.
  switch (w) {
    case Weapon::kHolyStaff:
      return 36;
    case Weapon::kOrbStaff:
      return 34;
    case Weapon::kDarkStaff:
      return 38;
    case Weapon::kTotemMace:
      return 32;
    case Weapon::kCrossStaff:
      return 35;
    case Weapon::kHeartStaff:
      return 33;
    default:
      return 28;
  }
}

// Names the same six weapons that have a case in Reach. A new staff belongs in both, or it gets no
// sparkles or gets them at the wrong distance.
bool IsStaff(Weapon w) {
  return w == Weapon::kHolyStaff || w == Weapon::kOrbStaff || w == Weapon::kDarkStaff ||
         w == Weapon::kTotemMace || w == Weapon::kCrossStaff || w == Weapon::kHeartStaff;
}

// CrossStaff paints its light in a fixed pale gold and does not use weapon_accent, so its sparkles
// get a matching colour here.
QColor FocusColour(const Look& l) {
  return l.weapon == Weapon::kCrossStaff ? QColor(255, 236, 150) : l.weapon_accent;
}

void Cape(QPainter& p, const Look& l, const Frame& f) {
  const double top = f.near_shoulder.y() - 3;
  // Added to the rear hem points and not to the shoulders: the hem swings 2.5 to the left in frame
  // 1 and as far to the right in frame 2.
  const double fl = f.index == 1 ? -2.5 : (f.index == 2 ? 2.5 : 0);
  QPainterPath cape = SmoothShape({{kCentreX - 7, top},
                                   {kCentreX + 6, top},
                                   {kCentreX + 6, top + 20},
                                   {kCentreX + 3, 85},
                                   {kCentreX - 8, 86.5},
                                   {kCentreX - 17 + fl, 84},
                                   {kCentreX - 21 + fl, 72},
                                   {kCentreX - 14, top + 8}});
  Part(p, cape, l.back_main, 1.1);
  p.save();
  // The lining's shape runs past the cape's rear edge on purpose; the clip trims it to the
  // outline. The restore must come before the fold line so that it is drawn unclipped.
  p.setClipPath(cape);
  Part(p,
       SmoothShape({{kCentreX - 17, top + 12},
                    {kCentreX - 15.5, top + 24},
                    {kCentreX - 16 + fl, 86},
                    {kCentreX - 24 + fl, 86},
                    {kCentreX - 24, top + 8}}),
       l.back_inner, 0.9);
  p.restore();
  p.setPen(QPen(Tint(l.back_main, -0.3), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(SmoothCurve({{kCentreX - 4, top + 10}, {kCentreX - 6, top + 26}, {kCentreX - 5, 84}}));
}

void BatWing(QPainter& p, const Look& l, const QPointF& root, double scale, double lift,
             bool near) {
  QPainterPath wing;
  // Stretches heights in proportion to their distance from the root, then scales: a lift of 4
  // takes y = -20 to -24 and leaves y = 0 alone, so the wing beats while its root stays put.
  // Outline and bones both go through it and move together.
  const auto at = [&](double x, double y) {
    return root + QPointF(x, y - lift * (-y / 20.0)) * scale;
  };
  // The curves sag inwards between the tips at (-24, -20), (-26, -6) and (-18, 2), as skin does
  // between fingers; the bones below end at the same three points.
  wing.moveTo(at(0, 0));
  wing.quadTo(at(-8, -16), at(-24, -20));
  wing.quadTo(at(-22, -12), at(-26, -6));
  wing.quadTo(at(-18, -6), at(-18, 2));
  wing.quadTo(at(-12, -2), at(-9, 6));
  wing.quadTo(at(-6, 1), at(0, 4));
  wing.closeSubpath();
  // The far wing is darkened so that it recedes behind the near one.
  Part(p, wing, near ? l.back_main : Tint(l.back_main, -0.25), 1.0);
  p.setPen(QPen(l.back_inner, 0.9));
  p.drawLine(at(0, 0), at(-24, -20));
  p.drawLine(at(-3, 0), at(-26, -6));
  p.drawLine(at(-3, 2), at(-18, 2));
}

void FairyWings(QPainter& p, const Look& l, const Frame& f) {
  const QPointF root(kCentreX - 4, f.near_shoulder.y() + 2);
  // Up in frame 1 and down in frame 2. The upper wing subtracts it from y and the lower one adds
  // it, so the two pairs open and close against each other.
  const double lift = f.index == 1 ? 3 : (f.index == 2 ? -2 : 0);
  const QColor fill = l.back_main;
  // The second pass draws the same wings at 0.8 of the size. Both are translucent, so the overlap
  // looks denser, like a second pair behind.
  for (int i = 0; i < 2; ++i) {
    const double spread = i == 0 ? 1.0 : 0.8;
    QPainterPath upper =
        SmoothShape({root, root + QPointF(-10, -12 - lift) * spread,
                     root + QPointF(-28, -24 - lift) * spread, root + QPointF(-22, -10) * spread});
    QPainterPath lower =
        SmoothShape({root + QPointF(0, 2), root + QPointF(-20, 6 + lift) * spread,
                     root + QPointF(-22, 14) * spread, root + QPointF(-9, 10) * spread});
    for (const QPainterPath& w : {upper, lower}) {
      QLinearGradient g(root, root + QPointF(-26, -20));
      g.setColorAt(0, WithAlpha(Tint(fill, 0.3), 170));
      g.setColorAt(1, WithAlpha(fill, 90));
      Part(p, w, QBrush(g), QPen(WithAlpha(Tint(fill, -0.35), 200), 0.8));
    }
    p.setPen(QPen(WithAlpha(Qt::white, 170), 0.6));
    p.drawLine(root, root + QPointF(-24, -20 - lift) * spread);
    p.drawLine(root, root + QPointF(-18, 10) * spread);
  }
  Sparkle(p, root + QPointF(-26, -26), 2.2, QColor(200, 255, 210));
}

void Totem(QPainter& p, const Frame& f) {
  // The pole's place is fixed and does not follow the hero's movement; of the frame, only the
  // index is used, for the glow.
  const double x = 14;
  QPainterPath pole;
  pole.addRoundedRect(QRectF(x - 5.5, 50, 11, 38.5), 2, 2);
  Part(p, pole, QColor(140, 92, 54), 1.1);
  const QColor faces[2] = {QColor(196, 64, 46), QColor(40, 140, 160)};
  for (int i = 0; i < 2; ++i) {
    // Two faces, 15 units apart, on bands slightly wider than the pole.
    const double y = 56 + i * 15;
    QPainterPath band;
    band.addRoundedRect(QRectF(x - 6, y - 5, 12, 11), 2, 2);
    Part(p, band, faces[i], 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 240, 220));
    p.drawEllipse(QPointF(x - 2.5, y - 1), 1.6, 1.4);
    p.drawEllipse(QPointF(x + 2.5, y - 1), 1.6, 1.4);
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(QPointF(x - 2.5, y - 1), 0.7, 0.7);
    p.drawEllipse(QPointF(x + 2.5, y - 1), 0.7, 0.7);
    p.drawRect(QRectF(x - 2.5, y + 2.5, 5, 1.4));
  }
  // Wings on top, and the spirit's glow.
  for (int side = -1; side <= 1; side += 2) {
    Part(p, SmoothShape({{x, 49}, {x + side * 12, 44}, {x + side * 13, 49}, {x + side * 5, 52}}),
         QColor(240, 220, 150), 1.0);
  }
  p.setPen(Qt::NoPen);
  // The spirit's light pulses with the frame: alpha 90, 130 and 170 for index 0, 1 and 2.
  const int a = 90 + 40 * f.index;
  p.setBrush(Glow(QPointF(x, 45), 9, QColor(120, 230, 255, a)));
  p.drawEllipse(QPointF(x, 45), 9, 9);
  Part(p, Ellipse(QPointF(x, 45), 3, 3), QColor(160, 240, 255), 0.8);
}

void Tome(QPainter& p, const Look& l, const Frame& f) {
  // The book floats: it follows the body's bob, enlarged 2.5 times, and rises one unit more with
  // each frame index.
  const QPointF c(15, 50 + f.bob * 2.5 - f.index);
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(c, 14, QColor(255, 240, 170, 110)));
  p.drawEllipse(c, 14, 14);
  // Left and right halves are mirror images. The page is smaller than its cover and painted over
  // it, so a rim of cover stays visible.
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath cover;
    cover.moveTo(c);
    cover.lineTo(c + QPointF(side * 10, -3));
    cover.lineTo(c + QPointF(side * 10, 8));
    cover.lineTo(c + QPointF(0, 10));
    cover.closeSubpath();
    Part(p, cover, l.back_main, 1.0);
    QPainterPath page;
    page.moveTo(c + QPointF(0, -1.5));
    page.quadTo(c + QPointF(side * 5, -4), c + QPointF(side * 9, -3.5));
    page.lineTo(c + QPointF(side * 9, 6.5));
    page.quadTo(c + QPointF(side * 5, 6), c + QPointF(0, 8.5));
    page.closeSubpath();
    Part(p, page, QColor(252, 246, 224), 0.8);
    p.setPen(QPen(QColor(170, 150, 110), 0.5));
    for (int k = 0; k < 3; ++k) {
      // The lines of writing end half a unit higher at the outer side than at the spine, in step
      // with the slant of the page.
      p.drawLine(c + QPointF(side * 2, 0.5 + k * 2), c + QPointF(side * 7.5, k * 2));
    }
  }
  p.setPen(QPen(l.back_inner, 1.2));
  p.drawLine(c + QPointF(0, -7), c + QPointF(0, -13));
  p.drawLine(c + QPointF(-2.5, -10.5), c + QPointF(2.5, -10.5));
}

}  // namespace

void DrawBackGear(QPainter& p, const Look& l, const Frame& f) {
  switch (l.back) {
    case Back::kCape:
      Cape(p, l, f);
      break;
    case Back::kBatWings: {
      const double lift = f.index == 1 ? 4 : (f.index == 2 ? -3 : 0);
      // The far wing is smaller, set further right and painted first, so the near one overlaps it.
      // Both share one lift and beat together.
      BatWing(p, l, QPointF(kCentreX + 2, f.near_shoulder.y() + 1), 0.8, lift, false);
      BatWing(p, l, QPointF(kCentreX - 4, f.near_shoulder.y() + 3), 1.0, lift, true);
      break;
    }
    case Back::kFairyWings:
      FairyWings(p, l, f);
      break;
    case Back::kTotem:
      Totem(p, f);
      break;
    case Back::kTome:
      Tome(p, l, f);
      break;
    case Back::kNone:
      break;
  }
}

void DrawWeapon(QPainter& p, const Look& l, const Frame& f) {
  p.save();
  // Puts the grip at the near hand and then turns the weapon about it. As weapons point toward
  // negative y, a weapon_dir of 0 is straight up and 90 points right. DrawFlourish repeats this
  // arithmetic to find the tip.
  p.translate(f.near_hand);
  p.rotate(f.weapon_dir);
  switch (l.weapon) {
    case Weapon::kSword:
      Sword(p, l);
      break;
    case Weapon::kGoldSword:
      GoldSword(p, l, f.glow);
      break;
    case Weapon::kDarkSword:
      DarkSword(p, l, f.glow);
      break;
    case Weapon::kLongsword:
      Longsword(p, l);
      break;
    case Weapon::kJian:
      Jian(p, l, f.index);
      break;
    case Weapon::kRapier:
      Rapier(p, l);
      break;
    case Weapon::kAxe:
      Axe(p, l);
      break;
    case Weapon::kHolyStaff:
      HolyStaff(p, l, f.glow);
      break;
    case Weapon::kOrbStaff:
      OrbStaff(p, l, f.glow);
      break;
    case Weapon::kDarkStaff:
      DarkStaff(p, l, f.glow);
      break;
    case Weapon::kTotemMace:
      TotemMace(p, l, f.glow);
      break;
    case Weapon::kCrossStaff:
      CrossStaff(p, l, f.glow);
      break;
    case Weapon::kHeartStaff:
      HeartStaff(p, l, f.glow);
      break;
    case Weapon::kScythe:
      Scythe(p, l, f.glow);
      break;
    case Weapon::kSpear:
      Spear(p, l, f.glow);
      break;
    // Only the near hand's blade is drawn here; for daggers and kunai DrawOffHand adds the second.
    case Weapon::kDaggers:
      Dagger(p, l.weapon_main, QColor(70, 40, 34));
      break;
    case Weapon::kKunai:
      Kunai(p, l);
      break;
    case Weapon::kJuggle:
      Dagger(p, l.weapon_main, l.weapon_accent);
      break;
  }
  p.restore();
}

void DrawOffHand(QPainter& p, const Look& l, const Frame& f) {
  // The shield comes first and returns, so a hero with a shield shows no second blade even when
  // the weapon is a pair.
  if (l.shield) {
    const QPointF c = f.far_hand + QPointF(6.5, 1.5);
    QPainterPath shield;
    shield.moveTo(c + QPointF(-7.5, -9.5));
    shield.quadTo(c + QPointF(0, -11.5), c + QPointF(7.5, -9.5));
    shield.quadTo(c + QPointF(8, 3), c + QPointF(0, 11.5));
    shield.quadTo(c + QPointF(-8, 3), c + QPointF(-7.5, -9.5));
    Part(p, shield, QBrush(Metal(QColor(200, 204, 214), shield.boundingRect())),
         Ink(QColor(190, 190, 200), 1.1));
    QTransform inset;
    // Read from the bottom up: c goes to the origin, the outline shrinks, and c comes back. The
    // corner at (-7.5, -9.5) from c ends at (-5.7, -7.41), which leaves the steel visible as a
    // border.
    inset.translate(c.x(), c.y());
    inset.scale(0.76, 0.78);
    inset.translate(-c.x(), -c.y());
    const QPainterPath field = inset.map(shield);
    Part(p, field, QBrush(Lit(l.shield_main, field.boundingRect(), 0.35)), QPen(Qt::NoPen));
    QPainterPath cross;
    cross.addRect(QRectF(c.x() - 1.2, c.y() - 7, 2.4, 13));
    cross.addRect(QRectF(c.x() - 4.8, c.y() - 3, 9.6, 2.4));
    // The bars cross, so they go through Solid first.
    Part(p, Solid(cross), QColor(236, 196, 80), 0.7);
    return;
  }
  if (l.weapon == Weapon::kDaggers || l.weapon == Weapon::kKunai) {
    p.save();
    p.translate(f.far_hand);
    // The off hand ignores weapon_dir: its blade points to the lower right at 120 degrees and
    // drops further, to 150, in frame 1.
    p.rotate(f.index == 1 ? 150 : 120);
    if (l.weapon == Weapon::kKunai) {
      Kunai(p, l);
    } else {
      Dagger(p, l.weapon_main, QColor(70, 40, 34));
    }
    p.restore();
    // The fist is painted over the grip so that the hand closes round it.
    Part(p, Ellipse(f.far_hand, 2.8, 2.6), l.skin, 1.0);
  }
}

void DrawFlourish(QPainter& p, const Look& l, const Frame& f) {
  const double dir = qDegreesToRadians(f.weapon_dir);
  // (sin, -cos) is where DrawWeapon's rotation takes the upward direction: at 90 degrees it is (1,
  // 0), so the tip lies Reach units right of the hand. A change to the placement there must be
  // made here too.
  const QPointF tip = f.near_hand + QPointF(std::sin(dir), -std::cos(dir)) * Reach(l.weapon);
  // Staffs shine by frame: three sparkles in frame 2, one in frame 1, none in frame 0.
  if (IsStaff(l.weapon) && f.index == 2) {
    const QColor c = FocusColour(l);
    Sparkle(p, tip + QPointF(7, -4), 3.4, c);
    Sparkle(p, tip + QPointF(11, 5), 2.2, c);
    Sparkle(p, tip + QPointF(2, -10), 1.8, c);
  } else if (IsStaff(l.weapon) && f.index == 1) {
    Sparkle(p, tip + QPointF(-5, -6), 2.0, FocusColour(l));
  }
  if (l.weapon == Weapon::kJuggle) {
    static const QColor kBalls[3] = {QColor(230, 50, 60), QColor(60, 140, 230),
                                     QColor(250, 210, 60)};
    const QPointF centre(f.head.x() + 14, f.head.y() - 4);
    for (int i = 0; i < 3; ++i) {
      // The balls keep 70 degrees apart and move on by 40 a frame. Frame 0 has them at 200, 270
      // and 340, an arc above the centre since y points down.
      const double a = qDegreesToRadians(200.0 + i * 70.0 + f.index * 40.0);
      const QPointF b = centre + QPointF(std::cos(a) * 9, std::sin(a) * 12);
      Part(p, Ellipse(b, 3, 3), kBalls[i], 0.9);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 190));
      p.drawEllipse(b + QPointF(-1, -1), 0.9, 0.9);
    }
  }
  // Weapons that leave a trail. Rapier, spear, daggers and kunai are not among them, so they get
  // none.
  const bool blade = l.weapon == Weapon::kSword || l.weapon == Weapon::kGoldSword ||
                     l.weapon == Weapon::kDarkSword || l.weapon == Weapon::kLongsword ||
                     l.weapon == Weapon::kJian || l.weapon == Weapon::kAxe ||
                     l.weapon == Weapon::kScythe;
  if (blade && f.index == 2) {
    // The trail of the swing.
    QPainterPath arc;
    const QPointF c = f.near_shoulder;
    // Both curves join the same two ends but bulge differently, which leaves a thin crescent from
    // above the shoulder to the front.
    arc.moveTo(c + QPointF(-6, -28));
    arc.quadTo(c + QPointF(30, -30), c + QPointF(40, 10));
    arc.quadTo(c + QPointF(24, -20), c + QPointF(-6, -28));
    QColor trail = l.weapon == Weapon::kDarkSword ? QColor(255, 80, 90)
                   : l.weapon == Weapon::kScythe  ? QColor(255, 236, 120)
                                                  : QColor(255, 255, 255);
    QLinearGradient g(c + QPointF(-6, -28), c + QPointF(40, 10));
    // Clear where the swing began and strongest, at alpha 150, where it ends, so the trail seems
    // to follow the weapon.
    g.setColorAt(0, WithAlpha(trail, 0));
    g.setColorAt(1, WithAlpha(trail, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(arc);
  }
}

}  // namespace pictures
