// The later worlds' foes: assault troopers, guard robots, battle mages,
// living polymers, gargoyles and lurkers.
#include <QtMath>

#include "pictures/monster_parts.h"
#include "pictures/paint_kit.h"

namespace pictures {
namespace {
// Offset added to the y of body parts. Since y grows downward, frame 1 lifts them by 1.5 and frame
// 2 sinks them by 1. Points that must stay on the ground leave it out.
double Bob(int frame) { return frame == 1 ? -1.5 : (frame == 2 ? 1.0 : 0.0); }

// A tapering limb from a to b, w0 wide at the start and w1 at the end. Metal limbs get a gradient
// fitted to the limb's own bounding box, so the shading follows its size and place.
void Limb(QPainter& p, const QPointF& a, const QPointF& b, double w0, double w1, const QColor& c,
          bool metal = false) {
  const QPainterPath path = Taper(a, b, w0, w1);
  if (metal) {
    Part(p, path, QBrush(Metal(c, path.boundingRect())), Ink(c, 1.1));
  } else {
    Part(p, path, c, 1.1);
  }
}

void Plate(QPainter& p, const QPainterPath& path, const QColor& c) {
  Part(p, path, QBrush(Metal(c, path.boundingRect())), Ink(c, 1.1));
}
}  // namespace

// Built from back to front: backpack, legs, torso, helmet, rifle, then the arm that holds it. The
// upper body takes the bob while the legs and boots stay put. Moving a block up or down in this
// function changes what covers what.
CrownSpot DrawTrooper(QPainter& p, int rank, int frame) {
  const double b = Bob(frame);
  const QColor armour =
      ByRank(rank, QColor(112, 128, 88), QColor(150, 160, 180), QColor(60, 56, 64));
  const QColor suit = ByRank(rank, QColor(70, 74, 64), QColor(60, 70, 90), QColor(110, 30, 36));
  const QColor visor =
      ByRank(rank, QColor(255, 150, 40), QColor(120, 220, 255), QColor(255, 60, 50));
  GroundShadow(p, 44, 22);
  // Backpack, then the legs in a wide stance.
  Plate(p, SmoothShape({{26, 48 + b}, {34, 46 + b}, {35, 66 + b}, {26, 66 + b}}),
        Tint(armour, -0.2));
  Limb(p, QPointF(38, 68), QPointF(32, 84), 8, 7, suit);
  Limb(p, QPointF(48, 68), QPointF(54, 84), 8, 7, suit);
  for (double x : {32.0, 54.0}) {
    QPainterPath boot;
    boot.addRoundedRect(QRectF(x - 5, 82, 12, 6.8), 2, 2);
    Plate(p, boot, Tint(armour, -0.3));
  }
  Plate(p, Ellipse(QPointF(52, 76), 4.5, 4), armour);
  // Torso: armoured chest and belt.
  QPainterPath chest =
      SmoothShape({{32, 50 + b}, {44, 45 + b}, {56, 49 + b}, {56, 64 + b}, {44, 70}, {33, 65 + b}});
  // The chest's lowest point at (44, 70) has no bob, so the torso stretches and squashes over
  // still hips instead of sliding off them.
  Plate(p, chest, armour);
  p.setPen(QPen(WithAlpha(visor, 200), 1.2));
  p.drawLine(QPointF(40, 55 + b), QPointF(50, 55 + b));
  QPainterPath belt;
  // The belt moves by half the bob, -0.75 on frame 1, which keeps it between the moving chest and
  // the fixed legs.
  belt.addRoundedRect(QRectF(33, 64 + b * 0.5, 23, 4), 1.5, 1.5);
  Part(p, belt, QColor(50, 46, 40), 0.9);
  // Helmet with the glowing visor.
  const QPointF h(46, 36 + b);
  Plate(p,
        SmoothShape({h + QPointF(-11, 4), h + QPointF(-10, -8), h + QPointF(0, -13),
                     h + QPointF(11, -8), h + QPointF(12, 3), h + QPointF(6, 10),
                     h + QPointF(-6, 10)}),
        armour);
  QPainterPath slit;
  slit.moveTo(h + QPointF(0, -2));
  slit.lineTo(h + QPointF(12, -3));
  slit.lineTo(h + QPointF(12, 2));
  slit.lineTo(h + QPointF(1, 2.5));
  slit.closeSubpath();
  p.setPen(Qt::NoPen);
  // The glow goes under the slit, so the bright slit keeps its sharp edge on top of it.
  p.setBrush(Glow(h + QPointF(8, 0), 9, WithAlpha(visor, 160)));
  p.drawEllipse(h + QPointF(8, 0), 9, 7);
  Part(p, slit, QBrush(Tint(visor, 0.3)), QPen(Tint(visor, -0.5), 0.9));
  p.setPen(QPen(Tint(armour, -0.5), 1.0));
  p.drawLine(h + QPointF(-6, -11), h + QPointF(-10, -20));
  // Rifle held level, a flash at the muzzle when firing.
  const double kick = frame == 2 ? -2 : 0;
  const QPointF g(50 + kick, 57 + b);
  QPainterPath gun;
  gun.addRoundedRect(QRectF(g.x() - 8, g.y() - 3.5, 28, 6.5), 1.5, 1.5);
  gun.addRect(QRectF(g.x() + 20, g.y() - 2, 12, 3));
  gun.addRoundedRect(QRectF(g.x() + 2, g.y() + 2, 4, 7), 1, 1);
  gun.addRoundedRect(QRectF(g.x() + 8, g.y() + 2, 5, 5), 1, 1);
  // The grip and the magazine overlap the gun's body by one unit. A painter path fills by the
  // odd-even rule unless told otherwise, which would leave holes in such overlaps, so the path
  // goes through Solid first.
  Plate(p, Solid(gun), QColor(70, 72, 80));
  p.setPen(QPen(visor, 1.0));
  p.drawLine(QPointF(g.x() - 4, g.y() - 1), QPointF(g.x() + 14, g.y() - 1));
  if (frame == 2) {
    const QPointF m(g.x() + 34, g.y() - 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Glow(m, 9, QColor(255, 220, 120, 230)));
    p.drawEllipse(m, 9, 9);
    Sparkle(p, m, 5, QColor(255, 240, 180));
  }
  // Arms around the rifle.
  Limb(p, QPointF(50, 50 + b), g + QPointF(6, 1), 7, 5.5, suit);
  Part(p, Ellipse(g + QPointF(6, 1), 3.4, 3.2), Tint(armour, -0.2), 1.0);
  Plate(p, Ellipse(QPointF(50, 49 + b), 5.5, 4.6), armour);
  // h already holds the bob, so a crown placed here rides along with the helmet.
  return {h + QPointF(0, -12), 16, 0};
}

// The robot hovers, so all its parts take the bob, enlarged to -2.1 and 1.4, and only the shadow
// stays still. A new part without b would seem to come loose from the body.
CrownSpot DrawGuardBot(QPainter& p, int rank, int frame) {
  const double b = Bob(frame) * 1.4;
  const QColor shell =
      ByRank(rank, QColor(226, 230, 238), QColor(180, 190, 210), QColor(60, 64, 76));
  const QColor light =
      ByRank(rank, QColor(70, 180, 255), QColor(120, 255, 220), QColor(255, 80, 60));
  GroundShadow(p, 46, 18);
  // Hover jet.
  const QPointF jet(44, 80 + b);
  p.setPen(Qt::NoPen);
  // The jet's glow and its ellipse both grow by one unit a frame, so the thrust flares up and then
  // drops back when the cycle restarts.
  p.setBrush(Glow(jet + QPointF(0, 4), 10 + frame, WithAlpha(light, 200)));
  p.drawEllipse(jet + QPointF(0, 4), 8 + frame, 10 + frame);
  Plate(p,
        SmoothShape({jet + QPointF(-8, -6), jet + QPointF(8, -6), jet + QPointF(5, 2),
                     jet + QPointF(-5, 2)}),
        Tint(shell, -0.3));
  // Round body with a panel light.
  const QPointF c(44, 62 + b);
  QPainterPath body;
  body.addRoundedRect(QRectF(c.x() - 15, c.y() - 15, 30, 28), 10, 10);
  Plate(p, body, shell);
  QPainterPath panel;
  panel.addRoundedRect(QRectF(c.x() - 2, c.y() - 7, 14, 12), 3, 3);
  Part(p, panel, QColor(40, 50, 70), 0.9);
  p.setPen(QPen(light, 1.2));
  // Three lines of read-out, 3.5 apart, each 2 shorter than the one above: 8, 6 and 4 units long.
  for (int i = 0; i < 3; ++i)
    p.drawLine(QPointF(c.x() + 1, c.y() - 4 + i * 3.5),
               QPointF(c.x() + 9 - i * 2, c.y() - 4 + i * 3.5));
  // Head: a dome with one sweeping eye.
  const QPointF h(46, 38 + b);
  Plate(p,
        SmoothShape({h + QPointF(-12, 6), h + QPointF(-11, -6), h + QPointF(0, -12),
                     h + QPointF(12, -6), h + QPointF(13, 6)}),
        shell);
  QPainterPath band;
  band.addRoundedRect(QRectF(h.x() - 8, h.y() - 4, 21, 7), 3.5, 3.5);
  Part(p, band, QColor(30, 36, 50), 0.9);
  // The eye jumps from 6 to 2 to 10 along the band, which ends at 13. With its half width of 2.6
  // the pupil reaches 12.6 at most, so it stays on the band.
  const double scan = frame == 0 ? 6 : (frame == 1 ? 2 : 10);
  const QPointF eye(h.x() + scan, h.y() - 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(eye, 8, WithAlpha(light, 220)));
  p.drawEllipse(eye, 8, 8);
  p.setBrush(Tint(light, 0.6));
  p.drawEllipse(eye, 2.6, 2.2);
  p.setPen(QPen(Tint(shell, -0.5), 1.0));
  p.drawLine(h + QPointF(-2, -12), h + QPointF(-4, -19));
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawEllipse(h + QPointF(-4, -20), 1.6, 1.6);
  // Energy shield on the front arm, a baton on the other.
  Limb(p, QPointF(34, 56 + b), QPointF(28, 70 + b), 5, 4, Tint(shell, -0.2), true);
  QPainterPath baton;
  baton.addRoundedRect(QRectF(24, 62 + b, 3.5, 20), 1.5, 1.5);
  Part(p, baton, QColor(50, 54, 64), 0.9);
  p.setPen(QPen(light, 1.4));
  p.drawLine(QPointF(25.7, 64 + b), QPointF(25.7, 72 + b));
  Limb(p, QPointF(54, 56 + b), QPointF(62, 62 + b), 5.5, 4.5, Tint(shell, -0.1), true);
  QPainterPath shield;
  shield.moveTo(64, 42 + b);
  shield.quadTo(78, 46 + b, 77, 62 + b);
  shield.quadTo(74, 76 + b, 64, 80 + b);
  // The closing curve bends to the right as well, its middle reaching x = 67, so the outline is a
  // crescent and not a half disc.
  shield.quadTo(70, 62 + b, 64, 42 + b);
  // The gradient is anchored to the canvas and not to the bobbing shield. The see-through colours
  // let whatever was painted before show behind it.
  QLinearGradient sg(QPointF(64, 42), QPointF(78, 80));
  sg.setColorAt(0, WithAlpha(Tint(light, 0.5), 150));
  sg.setColorAt(1, WithAlpha(light, 80));
  Part(p, shield, QBrush(sg), QPen(WithAlpha(Tint(light, 0.4), 230), 1.2));
  p.setPen(QPen(WithAlpha(Qt::white, 120), 0.6));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(67, 50 + i * 7 + b), QPointF(74, 48 + i * 7 + b));
  return {h + QPointF(0, -11.5), 15, 0};
}

// The robe hides the legs, so the motion comes from its top, the hood and the staff, while the hem
// stays on the ground.
CrownSpot DrawBattleMage(QPainter& p, int rank, int frame) {
  const double b = Bob(frame);
  const QColor robe = ByRank(rank, QColor(60, 70, 120), QColor(110, 114, 140), QColor(70, 30, 70));
  const QColor energy =
      ByRank(rank, QColor(80, 230, 255), QColor(220, 230, 255), QColor(255, 90, 200));
  GroundShadow(p, 44, 20);
  // Robe to the ground.
  QPainterPath body =
      SmoothShape({{36, 46 + b}, {52, 46 + b}, {58, 70}, {62, 87}, {44, 88.6}, {26, 87}, {31, 68}});
  Part(p, body, robe, 1.2);
  p.setPen(QPen(WithAlpha(energy, 220), 1.1));
  p.setBrush(Qt::NoBrush);
  // Only the first point, at the collar, takes the bob. The rest of the glowing trace lies on the
  // still part of the robe.
  p.drawPolyline(
      QPolygonF({QPointF(44, 50 + b), QPointF(44, 62), QPointF(48, 66), QPointF(48, 86)}));
  p.drawPolyline(QPolygonF({QPointF(38, 60), QPointF(36, 72), QPointF(32, 76), QPointF(31, 86)}));
  p.setPen(Qt::NoPen);
  p.setBrush(energy);
  // The dots sit on bends of the two traces above, so they have to move when those corners do.
  for (const QPointF& n : {QPointF(48, 66), QPointF(32, 76)}) p.drawEllipse(n, 1.4, 1.4);
  // Hood with a glowing visor where the face would be.
  const QPointF h(46, 36 + b);
  Part(p,
       SmoothShape({h + QPointF(-12, 12), h + QPointF(-13, -2), h + QPointF(-4, -13),
                    h + QPointF(8, -11), h + QPointF(13, 0), h + QPointF(10, 12)}),
       Tint(robe, 0.05), 1.2);
  Part(p, Ellipse(h + QPointF(4, 1), 7.5, 8), QBrush(QColor(20, 20, 30)),
       QPen(Tint(robe, -0.5), 1.0));
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(h + QPointF(6, 0), 7, WithAlpha(energy, 230)));
  p.drawEllipse(h + QPointF(6, 0), 7, 5);
  p.setBrush(Tint(energy, 0.5));
  p.drawRoundedRect(QRectF(h.x() + 2, h.y() - 1.2, 8.5, 2.4), 1.2, 1.2);
  // The staff with its floating rings.
  const QPointF hand(60, 60 + b);
  // Degrees, positive being clockwise, so the staff leans forward at rest, slightly back on frame
  // 1 and far forward on frame 2. The origin is the hand, with 30 units of shaft above it and 20
  // below.
  const double tilt = frame == 2 ? 25 : (frame == 1 ? -5 : 8);
  p.save();
  p.translate(hand);
  p.rotate(tilt);
  QPainterPath shaft;
  shaft.addRoundedRect(QRectF(-1.4, -30, 2.8, 50), 1.4, 1.4);
  Plate(p, shaft, QColor(90, 96, 110));
  const QPointF top(0, -34);
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(top, 10, WithAlpha(energy, 200)));
  p.drawEllipse(top, 10, 10);
  Part(p, Ellipse(top, 3.4, 3.4), QBrush(Tint(energy, 0.5)), QPen(energy, 0.8));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(energy, 220), 1.1));
  // Two crossed rings, one wide and one tall. The short radius goes 2.6, 3.6, 4.6 over the frames,
  // which makes them look as if they open.
  p.drawEllipse(top, 7, 2.6 + frame);
  p.drawEllipse(top, 2.6 + frame, 7);
  // Back to canvas coordinates, which the sleeve and the hand need. Drawn after the staff, they
  // cover the place where it is gripped.
  p.restore();
  Limb(p, QPointF(50, 50 + b), hand, 6, 4.8, robe);
  Part(p, Ellipse(hand, 3, 2.8), QColor(90, 96, 110), 1.0);
  // At 25 degrees the staff's tip lies about (14.4, -30.8) from the hand, so this spark appears
  // just ahead of it. A change of tilt or staff length needs a new offset here.
  if (frame == 2) Sparkle(p, hand + QPointF(18, -30), 4, energy);
  return {h + QPointF(0, -12), 15, 0};
}

// The core stays still and the beads circling it carry the animation, so there is no bob.
CrownSpot DrawPolymer(QPainter& p, int rank, int frame) {
  const QColor goo =
      ByRank(rank, QColor(220, 80, 190), QColor(180, 196, 220), QColor(240, 190, 60));
  GroundShadow(p, 48, 24);
  const QPointF c(48, 58);
  // Bonds and satellite beads turning around the core.
  struct Bead {
    QPointF at;
    double r;
  };
  std::vector<Bead> beads;
  for (int i = 0; i < 6; ++i) {
    // Six beads stand 60 degrees apart and move on by 20 a frame. Distances alternate between 21
    // and 25, and the 0.8 flattens the circle so that the ring looks tipped. Bead 1 on frame 1 is
    // at 80 degrees with d = 25, which puts it about (4.3, 19.7) from the core.
    const double a = qDegreesToRadians(i * 60.0 + frame * 20.0);
    const double d = 21 + (i % 2) * 4;
    beads.push_back({c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8), 5.5 + (i % 3)});
  }
  // Each bond is stroked twice, and the wide dark line shows 1.1 units either side of the light
  // one. All the dark lines go first, or they would cut across light ones where they meet.
  p.setPen(QPen(Tint(goo, -0.3), 4.2, Qt::SolidLine, Qt::RoundCap));
  for (const Bead& bd : beads) p.drawLine(c, bd.at);
  p.setPen(QPen(Tint(goo, 0.3), 2.0, Qt::SolidLine, Qt::RoundCap));
  for (const Bead& bd : beads) p.drawLine(c, bd.at);
  auto bead = [&](const QPointF& at, double r) {
    QRadialGradient g(at + QPointF(-r * 0.4, -r * 0.4), r * 1.4);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.3, Tint(goo, 0.35));
    g.setColorAt(1, Tint(goo, -0.45));
    Part(p, Ellipse(at, r, r), QBrush(g), Ink(goo, 1.1));
  };
  // Beads above the core's centre are painted before it and pass behind, the others after it and
  // in front. The < and >= tests split them so that each bead is drawn once. Bead 0 on frame 0 is
  // level with the centre and counts as in front.
  for (const Bead& bd : beads) {
    if (bd.at.y() < c.y()) bead(bd.at, bd.r);
  }
  bead(c, 15);
  for (const Bead& bd : beads) {
    if (bd.at.y() >= c.y()) bead(bd.at, bd.r);
  }
  // Three eyes on the core, never quite in line.
  MonsterEye(p, c + QPointF(2, -5), 4.0, QColor(60, 30, 80), 0, rank == 2);
  MonsterEye(p, c + QPointF(10, -3), 3.2, QColor(60, 30, 80), 0, rank == 2);
  MonsterEye(p, c + QPointF(5, 4), 2.6, QColor(60, 30, 80), 0.2, false, goo);
  return {c + QPointF(0, -14.5), 14, 0};
}

// A crouching figure with tail, hind leg and claws fixed on the ground, while wings, chest,
// shoulder and head move above them.
CrownSpot DrawGargoyle(QPainter& p, int rank, int frame) {
  const double b = Bob(frame);
  const QColor stone =
      ByRank(rank, QColor(140, 140, 150), QColor(176, 186, 206), QColor(90, 70, 70));
  const QColor eyes =
      ByRank(rank, QColor(255, 160, 40), QColor(120, 220, 255), QColor(255, 50, 40));
  GroundShadow(p, 46, 26);
  // Wings half-spread behind.
  const double lift = frame == 1 ? 5 : (frame == 2 ? -3 : 0);
  for (int i = 0; i < 2; ++i) {
    const QPointF r(i == 0 ? 40 : 46, 50 + b);
    // The scale works on offsets from the root r, so the second wing shrinks toward its own
    // shoulder. It is darker and painted over the first.
    const double s = i == 0 ? 1.0 : 0.8;
    QPainterPath wing;
    wing.moveTo(r);
    wing.quadTo(r + QPointF(-10, -26 - lift) * s, r + QPointF(-30, -30 - lift) * s);
    wing.quadTo(r + QPointF(-26, -18) * s, r + QPointF(-34, -10) * s);
    wing.quadTo(r + QPointF(-22, -10) * s, r + QPointF(-24, 0) * s);
    wing.quadTo(r + QPointF(-12, -4) * s, r + QPointF(-10, 8) * s);
    wing.closeSubpath();
    Part(p, wing, i == 0 ? Tint(stone, -0.15) : Tint(stone, -0.3), 1.1);
  }
  // Crouching legs, tail, body.
  p.setBrush(Qt::NoBrush);
  // The tail is one curve stroked twice, dark at 4.2 and stone at 2.4, leaving an outline of 0.9
  // on each side. Both calls must keep the same points.
  p.setPen(QPen(Ink(stone).color(), 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(SmoothCurve({{30, 80}, {18, 84}, {12, 76}, {16, 70}}));
  p.setPen(QPen(stone, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(SmoothCurve({{30, 80}, {18, 84}, {12, 76}, {16, 70}}));
  Part(p, SmoothShape({{14, 70}, {18, 64}, {19, 71}}), stone, 0.9);
  Part(p, SmoothShape({{30, 70}, {40, 64}, {46, 76}, {42, 88.5}, {30, 88.5}}), Tint(stone, -0.1),
       1.2);
  QPainterPath torso =
      SmoothShape({{34, 56 + b}, {48, 48 + b}, {60, 54 + b}, {58, 70}, {46, 76}, {34, 70}});
  Part(p, torso, stone, 1.3);
  p.setPen(QPen(Tint(stone, -0.45), 0.8));
  p.drawPolyline(
      QPolygonF({QPointF(44, 56 + b), QPointF(47, 61 + b), QPointF(45, 66), QPointF(49, 70)}));
  // Arm with claws on the ground, ready to spring.
  Part(p, Taper(QPointF(54, 56 + b), QPointF(62, 84), 7, 5), stone, 1.1);
  for (int k = 0; k < 3; ++k) {
    Part(p, SmoothShape({{60.0 + k * 2.5, 84}, {62.0 + k * 3.0, 89}, {64.0 + k * 2.5, 84.5}}),
         QColor(60, 56, 60), 0.7);
  }
  // Head with horns and a snarl.
  const QPointF h(58, 42 + b);
  for (int side = 0; side < 2; ++side) {
    QPainterPath horn;
    horn.moveTo(h + QPointF(-5 + side * 6, -7));
    horn.quadTo(h + QPointF(-9 + side * 6, -16), h + QPointF(-16 + side * 6, -19));
    horn.quadTo(h + QPointF(-8 + side * 6, -12), h + QPointF(1 + side * 6, -8));
    horn.closeSubpath();
    Part(p, horn, Tint(stone, -0.3), 1.0);
  }
  Part(p,
       SmoothShape({h + QPointF(-10, 2), h + QPointF(-8, -8), h + QPointF(2, -10),
                    h + QPointF(10, -5), h + QPointF(15, 2), h + QPointF(10, 9),
                    h + QPointF(-4, 10)}),
       stone, 1.2);
  Part(p, SmoothShape({h + QPointF(-8, -2), h + QPointF(-18, -8), h + QPointF(-10, 3)}),
       Tint(stone, -0.1), 1.0);
  p.setPen(Qt::NoPen);
  for (const QPointF& e : {h + QPointF(4, -3), h + QPointF(10, -2.5)}) {
    p.setBrush(Glow(e, 5, WithAlpha(eyes, 220)));
    p.drawEllipse(e, 5, 5);
    p.setBrush(Tint(eyes, 0.5));
    p.drawEllipse(e, 1.6, 1.3);
  }
  p.setPen(QPen(QColor(40, 30, 30), 1.2));
  // A brow line falling toward the snout, which gives the scowl.
  p.drawLine(h + QPointF(1, -6.5), h + QPointF(7, -4.5));
  p.setBrush(QColor(60, 20, 20));
  QPainterPath mouth;
  mouth.moveTo(h + QPointF(4, 5));
  mouth.quadTo(h + QPointF(10, 8), h + QPointF(14, 4));
  mouth.closeSubpath();
  Part(p, mouth, QColor(70, 24, 24), 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 236, 220));
  p.drawPolygon(QPolygonF({h + QPointF(6, 5.5), h + QPointF(7.5, 5.8), h + QPointF(6.8, 8)}));
  p.drawPolygon(QPolygonF({h + QPointF(11, 5.5), h + QPointF(12.5, 5), h + QPointF(12, 7.6)}));
  return {h + QPointF(1, -9.5), 15, 6};
}

// The body keeps still on all frames. Life comes from the smoke, one narrowed eye and the reaching
// arm.
CrownSpot DrawLurker(QPainter& p, int rank, int frame) {
  const QColor shade = ByRank(rank, QColor(60, 44, 84), QColor(70, 80, 110), QColor(40, 16, 30));
  const QColor eyes =
      ByRank(rank, QColor(230, 255, 90), QColor(160, 230, 255), QColor(255, 80, 60));
  GroundShadow(p, 44, 30);
  // Smoke trailing off the back.
  Dice dice(31 + frame);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 7; ++i) {
    const QPointF s(dice.Real(8, 30), dice.Real(60, 86));
    p.setBrush(Glow(s, dice.Real(5, 9), WithAlpha(shade, 150)));
    // The fixed radius of 9 matches the largest glow radius drawn, so a puff is not cut off at its
    // edge.
    p.drawEllipse(s, 9, 9);
  }
  // A low, cloaked body hugging the ground.
  QPainterPath cloak = SmoothShape({{16, 86},
                                    {22, 66},
                                    {36, 52},
                                    {54, 48},
                                    {64, 56},
                                    {68, 72},
                                    {72, 88},
                                    {56, 86},
                                    {44, 89},
                                    {30, 86}});
  QLinearGradient g(QPointF(40, 48), QPointF(40, 90));
  g.setColorAt(0, Tint(shade, 0.15));
  g.setColorAt(1, Tint(shade, -0.5));
  Part(p, cloak, QBrush(g), Ink(shade, 1.2));
  p.setPen(QPen(Tint(shade, -0.4), 0.9));
  p.drawPath(SmoothCurve({{30, 60}, {36, 74}, {34, 86}}));
  p.drawPath(SmoothCurve({{46, 56}, {50, 72}, {48, 88}}));
  // The hood: a hollow dark with too many eyes.
  const QPointF h(58, 52);
  Part(p,
       SmoothShape({h + QPointF(-12, 6), h + QPointF(-10, -10), h + QPointF(4, -14),
                    h + QPointF(14, -4), h + QPointF(14, 8), h + QPointF(2, 12)}),
       Tint(shade, 0.1), 1.2);
  Part(p, Ellipse(h + QPointF(5, 0), 8, 8.5), QBrush(QColor(10, 6, 14)),
       QPen(Tint(shade, -0.5), 0.9));
  p.setPen(Qt::NoPen);
  const QPointF spots[4] = {h + QPointF(3, -3), h + QPointF(9, -2), h + QPointF(5, 3),
                            h + QPointF(10, 4)};
  for (int i = 0; i < 4; ++i) {
    // The eye whose index equals the frame is squashed from 1.3 to 0.52 high. Frames run from 0 to
    // 2, so the fourth eye stays open.
    const double blink = (i == frame) ? 0.4 : 1.0;
    p.setBrush(Glow(spots[i], 4, WithAlpha(eyes, 200)));
    p.drawEllipse(spots[i], 4, 4);
    p.setBrush(Tint(eyes, 0.5));
    p.drawEllipse(spots[i], 1.5, 1.3 * blink);
  }
  // A long arm with hooked claws, reaching further on the strike.
  const double reach = frame == 2 ? 10 : (frame == 1 ? -4 : 0);
  // Reaching further also lifts the hand: it is at (78, 74) at rest, (74, 75.6) drawn back and
  // (88, 70) on the strike.
  const QPointF hand(78 + reach, 74 - reach * 0.4);
  Part(p, Taper(QPointF(60, 64), hand, 6, 3.5, -3), Tint(shade, -0.1), 1.1);
  for (int k = 0; k < 3; ++k) {
    QPainterPath claw;
    // The claws start 2 units apart and spread toward the tips, which lie 0, 4.5 and 9 below the
    // hand's centre.
    const QPointF r = hand + QPointF(0, -2 + k * 2);
    claw.moveTo(r);
    claw.quadTo(r + QPointF(6, -3 + k * 2), r + QPointF(9, 2 + k * 2.5));
    claw.quadTo(r + QPointF(5, 0 + k * 2), r + QPointF(0, 1.5));
    claw.closeSubpath();
    Part(p, claw, QColor(220, 214, 200), 0.8);
  }
  return {h + QPointF(2, -13), 14, 8};
}

}  // namespace pictures
