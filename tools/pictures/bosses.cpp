// The five bosses, each at the end of a world: the dark matter, the infected,
// the necromancer, Gade's war machine and Yule the demon dragon.
#include <QtMath>

#include "pictures/monster_parts.h"
#include "pictures/paint_kit.h"

namespace pictures {
namespace {

// Sets the pen to none and the brush to the glow, and puts neither back. Code that paints next
// inherits both: the pinpricks in the necromancer's eye sockets rely on that missing pen to stay
// without an outline.
void Aura(QPainter& p, const QPointF& c, double r, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(c, r, colour));
  p.drawEllipse(c, r, r);
}

// The scatter comes from a Dice built on the seed. The callers pass a base plus the frame number
// (500, 600 and 900), so the specks of one frame are not tied to those of the next. Points are
// drawn inside area, but a sparkle has a size of its own of 1.2 to 2.8 and can reach past its
// edge.
void Embers(QPainter& p, uint32_t seed, const QRectF& area, const QColor& colour, int count) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const QPointF at(dice.Real(area.left(), area.right()), dice.Real(area.top(), area.bottom()));
    Sparkle(p, at, dice.Real(1.2, 2.8), colour);
  }
}

// The gradient gets the path's own bounding box, so the metal is fitted to each plate and not to
// the whole machine. w is the outline width; the hull (1.6) and the cannon (1.5) ask for a heavier
// line than the default.
void Plate(QPainter& p, const QPainterPath& path, const QColor& c, double w = 1.3) {
  Part(p, path, QBrush(Metal(c, path.boundingRect())), Ink(c, w));
}

}  // namespace

// Paints from back to front, so the order of the blocks decides what hides what. Frames 1 and 2
// have their own poses and any other number falls to the resting one where a choice is made. Pen
// and brush changed outside a save and restore pair stay changed for the caller.
void DrawDarkMatter(QPainter& p, int frame) {
  // Qt's y axis points down, so frame 1 lifts the body by 2 and frame 2 lowers it by 1. The arms,
  // shards, tendrils, core and eye are all placed from c, while the ground shadow has fixed
  // numbers and stays still beneath the hovering shape.
  const QPointF c(80, 76 + (frame == 1 ? -2 : (frame == 2 ? 1 : 0)));
  GroundShadow(p, 80, 38, 150);
  Aura(p, c, 78, QColor(120, 40, 200, 150));
  // Spiral arms of dust, turning with each frame.
  p.setPen(Qt::NoPen);
  for (int arm = 0; arm < 3; ++arm) {
    for (int k = 0; k < 26; ++k) {
      // t runs from 0 at the root of an arm to exactly 1 at its tip (25 / 25). Over that run the
      // angle gains 3.4 radians, about 195 degrees, and the distance grows from 30 to 74. The
      // roots start inside the core's radius of 34, so the core painted later covers them. For arm
      // 1 in frame 2 the first dot stands at 120 + 28 = 148 degrees.
      const double t = k / 25.0;
      const double a = qDegreesToRadians(arm * 120.0 + frame * 14.0) + t * 3.4;
      const double d = 30 + t * 44;
      const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.72);
      // Dots shrink from 3.4 to 0.8 towards the tip while their alpha falls from 230 to about 92,
      // so an arm thins out instead of ending abruptly.
      const double r = 2.6 * (1 - t) + 0.8;
      p.setBrush(WithAlpha(Mix(QColor(220, 160, 255), QColor(90, 30, 160), t),
                           static_cast<int>(230 * (1 - t * 0.6))));
      p.drawEllipse(at, r, r);
    }
  }
  // Orbiting shards.
  for (int i = 0; i < 6; ++i) {
    // The frame is subtracted here and added for the dust arms, so the shards circle the other
    // way. They keep to an ellipse of 54 by 40 around c.
    const double a = qDegreesToRadians(i * 60.0 - frame * 10.0 + 15);
    const QPointF s = c + QPointF(std::cos(a) * 54, std::sin(a) * 40);
    p.save();
    // The shard's points are laid out around the origin, so the move must come before the turn for
    // it to spin in place. Shard 2 in frame 1 is turned 94 + 20 = 114 degrees. The restore keeps
    // one shard's move and turn from adding to the next.
    p.translate(s);
    p.rotate(i * 47.0 + frame * 20);
    QPainterPath shard;
    shard.moveTo(0, -8);
    shard.lineTo(4, 0);
    shard.lineTo(0, 9);
    shard.lineTo(-3.5, 0);
    shard.closeSubpath();
    Part(p, shard, QBrush(QColor(40, 20, 60)), QPen(QColor(200, 140, 255), 1.1));
    p.restore();
  }
  // Tendrils below the core.
  for (int i = 0; i < 4; ++i) {
    const double x = c.x() - 24 + i * 16;
    // Odd tendrils swing right and even ones left, by 4, 6 and 8 units over frames 0 to 2. Their
    // tops, 20 below c, lie within the core even for the outer two: 24 units to the side the
    // circle still reaches 24 down, so the joints are covered.
    const double w = (i % 2 ? 1 : -1) * (4 + frame * 2);
    Part(p, Taper(QPointF(x, c.y() + 20), QPointF(x + w, c.y() + 62 - i * 4), 9, 1.5, w),
         QBrush(QColor(34, 14, 50)), QPen(QColor(170, 100, 240, 220), 1.2));
  }
  // The core: a sphere of nothing with light bending round its rim.
  QRadialGradient core(c + QPointF(-8, -10), 40);
  // The gradient's centre is shifted up and left to make the sphere look lit from there. The far
  // rim is nearly 47 units from that centre, past the radius of 40, where Qt's default spread
  // simply continues the last, darkest colour.
  core.setColorAt(0, QColor(60, 20, 90));
  core.setColorAt(0.6, QColor(16, 6, 26));
  core.setColorAt(1, QColor(4, 0, 10));
  Part(p, Ellipse(c, 34, 34), QBrush(core), QPen(QColor(210, 150, 255), 2.2));
  p.setPen(QPen(QColor(255, 220, 255, 160), 1.2));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. This arc therefore
  // runs from 100 to 180 degrees, along the upper left just inside the rim.
  p.drawArc(QRectF(c.x() - 30, c.y() - 30, 60, 60), 100 * 16, 80 * 16);
  // The eye.
  const QPointF e = c + QPointF(6, 0);
  QPainterPath lid;
  // Half closes the eye in frame 1. A quadratic curve rises only half as far as its control point,
  // so each lid stands 9 * 1.6 / 2 = 7.2 units from the middle, against 10.4 in the other frames.
  const double open = frame == 1 ? 9 : 13;
  lid.moveTo(e + QPointF(-22, 0));
  lid.quadTo(e + QPointF(0, -open * 1.6), e + QPointF(22, 0));
  lid.quadTo(e + QPointF(0, open * 1.6), e + QPointF(-22, 0));
  Part(p, lid, QBrush(QColor(250, 230, 240)), QPen(QColor(130, 60, 160), 1.4));
  p.save();
  // The iris, 12 units in radius, is taller than the open eye, so the lid's outline has to cut it.
  // The clip must be gone before the embers, which are spread over nearly the whole picture.
  p.setClipPath(lid);
  QRadialGradient iris(e + QPointF(5, 0), 13);
  iris.setColorAt(0, QColor(255, 210, 80));
  iris.setColorAt(0.45, QColor(230, 40, 70));
  iris.setColorAt(1, QColor(90, 0, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(iris);
  p.drawEllipse(e + QPointF(5, 0), 12, 12);
  p.setBrush(QColor(10, 0, 10));
  p.drawEllipse(e + QPointF(6, 0), 2.6, 9);
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawEllipse(e + QPointF(1, -5), 2.6, 2.2);
  p.restore();
  Embers(p, 500 + frame, QRectF(10, 10, 140, 130), QColor(230, 190, 255), 8);
}

void DrawInfected(QPainter& p, int frame) {
  // b moves the shoulders, head and upper torso only. The lower torso points and the legs have
  // fixed heights, so the body seems to breathe and stretch while the feet stay planted.
  const double b = frame == 1 ? -2 : (frame == 2 ? 1.5 : 0);
  const QColor flesh(134, 156, 118);
  const QColor rot(96, 110, 74);
  const QColor pus(170, 255, 80);
  GroundShadow(p, 78, 50, 150);
  Aura(p, QPointF(78, 96), 74, QColor(120, 200, 60, 70));
  // Legs in torn trousers.
  for (int i = 0; i < 2; ++i) {
    const double x = 62 + i * 30;
    Part(p, Taper(QPointF(x, 106), QPointF(x + (i ? 4 : -4), 142), 20, 15), QColor(70, 64, 80),
         1.4);
    // The uneven offsets yield the same foot twice: its sole goes from 13 left to 20 right of the
    // shin's end. The left shin ends at 58 and its sole spans 45 to 78; the right one ends at 96
    // and spans 83 to 116.
    Part(p,
         SmoothShape({{x - 12.0 + (i ? 4 : -4), 138},
                      {x + 12.0 + (i ? 8 : 0), 138},
                      {x + 16.0 + (i ? 8 : 0), 150},
                      {x - 13.0 + (i ? 4 : -4), 150}}),
         rot, 1.3);
  }
  // Small far arm.
  Part(p, Taper(QPointF(48, 64 + b), QPointF(34, 104 + b), 14, 9, -4), Tint(flesh, -0.2), 1.4);
  // Hulking torso.
  QPainterPath torso = SmoothShape({{40, 70 + b},
                                    {56, 42 + b},
                                    {84, 32 + b},
                                    {106, 42 + b},
                                    {120, 64 + b},
                                    {116, 100},
                                    {94, 114},
                                    {58, 112},
                                    {42, 96}});
  QRadialGradient g(QPointF(72, 56 + b), 70);
  g.setColorAt(0, Tint(flesh, 0.2));
  g.setColorAt(1, Tint(flesh, -0.4));
  Part(p, torso, QBrush(g), Ink(flesh, 1.6));
  // Rags of a shirt.
  p.save();
  // The rag is drawn wider and lower than the body, and the clip trims it to the torso's outline.
  // Only its jagged upper edge is seen as drawn. Without the restore the boils, head and arms
  // would be cut off too.
  p.setClipPath(torso);
  Part(p, SmoothShape({{36, 92}, {56, 84}, {78, 92}, {98, 84}, {124, 96}, {124, 120}, {36, 120}}),
       QColor(96, 84, 110), 1.2);
  p.restore();
  // Glowing boils.
  Dice dice(77);
  // The dice seed does not depend on the frame, so the boils keep their places on the skin and
  // merely ride along with b. What changes is the halo, whose alpha goes 170, 190, 210.
  for (int i = 0; i < 7; ++i) {
    const QPointF at(dice.Real(56, 112), dice.Real(52, 84) + b);
    const double r = dice.Real(3, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Glow(at, r * 2.2, WithAlpha(pus, 170 + frame * 20)));
    p.drawEllipse(at, r * 2.2, r * 2.2);
    Part(p, Ellipse(at, r, r), QBrush(Tint(pus, 0.2)), QPen(Tint(pus, -0.5), 1.0));
  }
  // Head sunk between the shoulders.
  const QPointF h(114, 42 + b);
  Part(p,
       SmoothShape({h + QPointF(-15, 4), h + QPointF(-11, -13), h + QPointF(6, -16),
                    h + QPointF(18, -5), h + QPointF(18, 10), h + QPointF(4, 17),
                    h + QPointF(-11, 13)}),
       Tint(flesh, 0.12), 1.6);
  p.setPen(QPen(Tint(flesh, -0.4), 1.2));
  p.drawLine(h + QPointF(-2, -12), h + QPointF(1, -6));
  p.drawLine(h + QPointF(-7, -8), h + QPointF(-3, -3));
  for (const QPointF& e : {h + QPointF(4, -4), h + QPointF(12, -3)}) {
    p.setPen(Qt::NoPen);
    p.setBrush(Glow(e, 7, QColor(230, 255, 80, 230)));
    p.drawEllipse(e, 7, 7);
    p.setBrush(QColor(250, 255, 200));
    p.drawEllipse(e, 2, 1.6);
  }
  // Frame 2 opens the mouth wider. jaw deepens the lower lip's curve and also shifts the start of
  // the drool further down by half its value, from 12.5 to 14.5 below h, so that the strand stays
  // near the lip.
  const double jaw = frame == 2 ? 9 : 5;
  QPainterPath mouth;
  mouth.moveTo(h + QPointF(2, 6));
  mouth.quadTo(h + QPointF(12, 6 + jaw), h + QPointF(17, 5));
  mouth.quadTo(h + QPointF(10, 8), h + QPointF(2, 6));
  Part(p, mouth, QColor(60, 20, 24), 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 232, 200));
  for (int i = 0; i < 4; ++i) {
    const QPointF t = h + QPointF(5 + i * 3, 6.5 + i * 0.2);
    p.drawPolygon(QPolygonF({t, t + QPointF(1.6, 0), t + QPointF(0.8, 2.6)}));
  }
  Part(p, Taper(h + QPointF(12, 10 + jaw * 0.5), h + QPointF(13, 22 + frame * 3), 2.2, 1.2),
       QBrush(pus), QPen(Qt::NoPen));
  // The monstrous arm with bone claws, raised to smash.
  const double lift = frame == 1 ? -14 : (frame == 2 ? 10 : 0);
  // The shoulder follows the body's bob but the fist follows lift alone: its height is 104 at
  // rest, 90 when raised in frame 1 and 114 when brought down in frame 2. The arm is stretched
  // between the two, and the claws hang from the fist.
  const QPointF shoulder(106, 64 + b);
  const QPointF fist(136, 104 + lift);
  Part(p, Taper(shoulder, fist, 26, 18, 6), flesh, 1.6);
  for (int k = 0; k < 3; ++k) {
    QPainterPath claw;
    const QPointF r = fist + QPointF(-6 + k * 6, 6);
    claw.moveTo(r + QPointF(-3, 0));
    claw.quadTo(r + QPointF(2, 12), r + QPointF(8, 18));
    claw.quadTo(r + QPointF(4, 8), r + QPointF(3, 0));
    claw.closeSubpath();
    Part(p, claw, QColor(234, 226, 196), 1.0);
  }
  for (int i = 0; i < 3; ++i) {
    // Places the boils at 0.30, 0.52 and 0.74 of the way from shoulder to fist, so they follow the
    // arm in every pose. At rest the first is at (106, 64) + 0.3 * (30, 40) + (4, -6) = (119, 70).
    const QPointF at = shoulder + (fist - shoulder) * (0.3 + i * 0.22) + QPointF(4, -6);
    Part(p, Ellipse(at, 3.5, 3.5), QBrush(Tint(pus, 0.1)), QPen(Tint(pus, -0.5), 0.9));
  }
  Embers(p, 600 + frame, QRectF(20, 20, 130, 110), QColor(190, 255, 120), 7);
}

void DrawNecromancer(QPainter& p, int frame) {
  const double b = frame == 1 ? -2 : (frame == 2 ? 1 : 0);
  const QColor robe(44, 38, 58);
  const QColor soul(120, 255, 170);
  // The rune circle on the ground.
  p.save();
  p.translate(76, 146);
  // Everything up to the matching restore is drawn as a true circle and flattened here, the radius
  // of 56 becoming about 15.7 in height. Turning the marks inside this squashed space moves them
  // round the ellipse as if it lay on the ground.
  p.scale(1.0, 0.28);
  p.setPen(QPen(WithAlpha(soul, 200), 2.0));
  p.setBrush(Glow(QPointF(0, 0), 56, WithAlpha(soul, 90)));
  p.drawEllipse(QPointF(0, 0), 56, 56);
  // The glow brush is still set, so this inner ring is filled as well and the light within 46
  // units is laid on twice.
  p.drawEllipse(QPointF(0, 0), 46, 46);
  for (int i = 0; i < 12; ++i) {
    p.save();
    // Marks stand 30 degrees apart and turn 10 per frame. Going from frame 2 (20 degrees) back to
    // frame 0 therefore looks like one more step of 10, and the loop shows no jump.
    p.rotate(i * 30 + frame * 10);
    p.drawLine(QPointF(48, -3), QPointF(54, 3));
    p.restore();
  }
  p.restore();
  Aura(p, QPointF(76, 80), 72, QColor(60, 200, 130, 90));
  // Tattered robe.
  QPainterPath body = SmoothShape({{60, 50 + b},
                                   {90, 50 + b},
                                   {100, 90},
                                   {112, 146},
                                   {98, 140},
                                   {88, 148},
                                   {76, 140},
                                   {64, 148},
                                   {52, 140},
                                   {40, 146},
                                   {52, 92}});
  QLinearGradient g(QPointF(76, 50), QPointF(76, 148));
  g.setColorAt(0, Tint(robe, 0.15));
  g.setColorAt(1, Tint(robe, -0.45));
  Part(p, body, QBrush(g), Ink(robe, 1.5));
  p.setPen(QPen(QColor(110, 200, 140), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(SmoothCurve({{76, 56 + b}, {78, 96}, {76, 138}}));
  p.setPen(QPen(QColor(150, 120, 60), 2.0));
  p.drawPath(SmoothCurve({{56, 88}, {76, 92}, {98, 88}}));
  // Far arm raised with a ball of soulfire.
  const QPointF orb(44, 58 + b - frame * 2);
  Part(p, Taper(QPointF(62, 60 + b), orb + QPointF(4, 6), 10, 6), Tint(robe, -0.1), 1.3);
  // The orb grows its halo through 20, 23 and 26. Its height combines the bob with a rise of 2 per
  // frame, giving 58, 54 and 55.
  Aura(p, orb, 20 + frame * 3, WithAlpha(soul, 220));
  Part(p, Ellipse(orb, 6, 6), QBrush(Tint(soul, 0.5)), QPen(soul, 1.0));
  // Hood and skull.
  const QPointF h(80, 36 + b);
  Part(p,
       SmoothShape({h + QPointF(-18, 16), h + QPointF(-18, -6), h + QPointF(-6, -20),
                    h + QPointF(10, -18), h + QPointF(19, -4), h + QPointF(16, 16)}),
       Tint(robe, 0.1), 1.5);
  // The dark opening goes between hood and skull: over the hood's cloth, and under the skull,
  // which would vanish behind it if painted earlier.
  Part(p, Ellipse(h + QPointF(5, 1), 11, 13), QBrush(QColor(12, 8, 16)),
       QPen(Tint(robe, -0.5), 1.0));
  QPainterPath skull = SmoothShape({h + QPointF(-3, -4), h + QPointF(4, -10), h + QPointF(13, -6),
                                    h + QPointF(14, 4), h + QPointF(10, 12), h + QPointF(2, 12),
                                    h + QPointF(-2, 5)});
  Part(p, skull, QColor(232, 228, 210), 1.2);
  for (const QPointF& e : {h + QPointF(4, -1), h + QPointF(11, -0.5)}) {
    Part(p, Ellipse(e, 2.8, 3.2), QBrush(QColor(20, 10, 20)), QPen(Qt::NoPen));
    Aura(p, e, 6, WithAlpha(soul, 230));
    p.setBrush(Tint(soul, 0.6));
    p.drawEllipse(e, 1.1, 1.1);
  }
  p.setPen(QPen(QColor(60, 50, 50), 1.0));
  for (int i = 0; i < 4; ++i)
    p.drawLine(h + QPointF(4 + i * 2.2, 8), h + QPointF(4 + i * 2.2, 11.5));
  // The staff in the near hand, topped with a skull and green flame.
  const QPointF hand(110, 88 + b);
  // Degrees about the grip; positive turns clockwise in Qt, so frame 2 swings the staff's head 18
  // degrees forward to the right and frame 1 leans it 4 back.
  const double tilt = frame == 2 ? 18 : (frame == 1 ? -4 : 6);
  p.save();
  p.translate(hand);
  p.rotate(tilt);
  QPainterPath shaft;
  // With the origin moved to the hand, the shaft reaches 62 units up and 56 down, and the rotation
  // pivots there. The flame and skull use the same local coordinates, so they tilt with it. The
  // flame comes before the skull, which hides its base.
  shaft.addRoundedRect(QRectF(-2.4, -62, 4.8, 118), 2.4, 2.4);
  Part(p, shaft, QColor(70, 56, 50), 1.2);
  Aura(p, QPointF(0, -74), 22, WithAlpha(soul, 200));
  Part(p,
       SmoothShape({{-7, -68}, {-6, -80}, {-1, -96.0 - frame * 3}, {3, -84}, {7, -90}, {7, -68}}),
       QBrush(Tint(soul, 0.3)), QPen(Tint(soul, -0.3), 1.0));
  Part(p, SmoothShape({{-8, -62}, {-9, -72}, {0, -78}, {9, -72}, {8, -62}, {4, -57}, {-4, -57}}),
       QColor(232, 228, 210), 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 10, 20));
  p.drawEllipse(QPointF(-3.2, -67), 2.2, 2.6);
  p.drawEllipse(QPointF(3.2, -67), 2.2, 2.6);
  p.restore();
  // Bony hand over the staff.
  Part(p, Taper(QPointF(92, 62 + b), hand, 11, 7), Tint(robe, 0.05), 1.3);
  // Painted after the restore, in the picture's own coordinates, so the tilt does not affect it.
  // hand was the staff's origin, so the fist always covers the pivot point.
  Part(p, Ellipse(hand, 5, 4.5), QColor(226, 220, 200), 1.1);
  // Two lost souls circling.
  for (int i = 0; i < 2; ++i) {
    // The souls sit on opposite sides of an ellipse of 58 by 18 and advance 40 degrees per frame.
    // In frame 0 they are at (134, 80) and (18, 80). Being painted last, they pass in front of the
    // figure all the way round.
    const double a = qDegreesToRadians(frame * 40.0 + i * 180.0);
    const QPointF s(76 + std::cos(a) * 58, 80 + std::sin(a) * 18);
    Aura(p, s, 12, WithAlpha(soul, 160));
    Part(p,
         SmoothShape({s + QPointF(0, -6), s + QPointF(5, 0), s + QPointF(2, 8), s + QPointF(-4, 10),
                      s + QPointF(-5, 0)}),
         QBrush(WithAlpha(Tint(soul, 0.5), 210)), QPen(Qt::NoPen));
    p.setBrush(QColor(20, 60, 40));
    p.drawEllipse(s + QPointF(-1, -1), 1.1, 1.4);
    p.drawEllipse(s + QPointF(2.2, -1), 1.1, 1.4);
  }
}

void DrawGade(QPainter& p, int frame) {
  const double b = frame == 1 ? -2 : (frame == 2 ? 1 : 0);
  const QColor hull(84, 92, 108);
  const QColor hazard(250, 170, 40);
  const QColor eye(255, 50, 40);
  GroundShadow(p, 78, 56, 150);
  // Legs: thighs, pistons, clawed feet.
  for (int i = 0; i < 2; ++i) {
    const double x = i == 0 ? 54 : 98;
    // The leg at x 54 is darkened to read as the farther one. Hips and upper piston ends take b
    // while knees and feet do not, so the machine sinks and rises on its legs.
    const QColor c = i == 0 ? Tint(hull, -0.25) : hull;
    Plate(p, Taper(QPointF(x, 100 + b), QPointF(x - 10, 124), 18, 14), c);
    Plate(p, Taper(QPointF(x - 10, 124), QPointF(x - 2, 144), 14, 12), c);
    p.setPen(QPen(QColor(200, 206, 216), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + 6, 104 + b), QPointF(x + 4, 136));
    QPainterPath foot;
    foot.moveTo(x - 16, 150);
    foot.lineTo(x - 10, 140);
    foot.lineTo(x + 10, 140);
    foot.lineTo(x + 20, 150);
    foot.closeSubpath();
    Plate(p, foot, Tint(c, -0.1));
  }
  // Missile pod on the far shoulder.
  QPainterPath pod;
  pod.addRoundedRect(QRectF(30, 34 + b, 32, 22), 4, 4);
  Plate(p, pod, Tint(hull, -0.15));
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 3; ++k) {
      Part(p, Ellipse(QPointF(38 + k * 8, 41 + r * 8 + b), 2.6, 2.6), QBrush(QColor(30, 30, 36)),
           QPen(Qt::NoPen));
      p.setBrush(QColor(230, 70, 50));
      p.drawEllipse(QPointF(38 + k * 8, 41 + r * 8 + b), 1.2, 1.2);
    }
  }
  // Hull with hazard stripes.
  QPainterPath body = SmoothShape({{40, 66 + b},
                                   {56, 46 + b},
                                   {104, 44 + b},
                                   {122, 64 + b},
                                   {118, 98 + b},
                                   {78, 108 + b},
                                   {44, 98 + b}});
  Plate(p, body, hull, 1.6);
  p.save();
  // Eight stripes, 6 wide and 12 apart, lean right along the lowest 12 units of the hull. Hull
  // metal shows in the gaps between the alternating orange and dark bands. The last one runs from
  // x 124 to 138, beyond the hull, and the clip removes what sticks out.
  p.setClipPath(body);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 8; ++i) {
    QPainterPath stripe;
    const double x = 40 + i * 12;
    stripe.moveTo(x, 108 + b);
    stripe.lineTo(x + 6, 108 + b);
    stripe.lineTo(x + 14, 96 + b);
    stripe.lineTo(x + 8, 96 + b);
    stripe.closeSubpath();
    p.setBrush(i % 2 ? QColor(30, 30, 34) : hazard);
    p.drawPath(stripe);
  }
  p.restore();
  p.setPen(QPen(Tint(hull, -0.5), 1.0));
  p.drawLine(QPointF(60, 70 + b), QPointF(110, 70 + b));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 226, 236));
  for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(58 + i * 10, 76 + b), 1.4, 1.4);
  // Cockpit with the commander's red visor.
  const QPointF h(96, 40 + b);
  Plate(p,
        SmoothShape({h + QPointF(-22, 10), h + QPointF(-16, -12), h + QPointF(8, -16),
                     h + QPointF(24, -4), h + QPointF(22, 10)}),
        Tint(hull, 0.1));
  QPainterPath visor;
  visor.moveTo(h + QPointF(-4, -4));
  visor.lineTo(h + QPointF(22, -5));
  visor.lineTo(h + QPointF(20, 3));
  visor.lineTo(h + QPointF(-2, 3));
  visor.closeSubpath();
  // The glow is laid down before the visor so that the pane stays crisp on top of it. Its alpha
  // climbs 150, 180, 210 over the frames.
  Aura(p, h + QPointF(12, -1), 18, WithAlpha(eye, 150 + frame * 30));
  Part(p, visor, QBrush(Tint(eye, 0.2)), QPen(Tint(eye, -0.5), 1.0));
  p.setPen(QPen(QColor(255, 220, 210), 1.2));
  p.drawLine(h + QPointF(0, -2.5), h + QPointF(18, -3));
  p.setPen(QPen(Tint(hull, -0.5), 1.5));
  p.drawLine(h + QPointF(-12, -12), h + QPointF(-18, -30));
  p.drawLine(h + QPointF(-6, -14), h + QPointF(-8, -26));
  // The cannon arm, kicking back when it fires.
  const double kick = frame == 2 ? -5 : 0;
  // The barrel points right, so the kick of -5 in frame 2 is a recoil to the left. Housing,
  // barrel, rings and muzzle are all measured from g and move as one piece.
  const QPointF g(112 + kick, 78 + b);
  QPainterPath cannon;
  cannon.addRoundedRect(QRectF(g.x() - 16, g.y() - 10, 34, 20), 5, 5);
  cannon.addRoundedRect(QRectF(g.x() + 16, g.y() - 6, 26, 12), 3, 3);
  // The housing ends at g.x + 18 and the barrel begins at g.x + 16, so the two shapes overlap. A
  // QPainterPath fills by the odd-even rule unless told otherwise, which would treat that overlap
  // as a hole; the path goes through Solid before it is painted.
  Plate(p, Solid(cannon), Tint(hull, -0.05), 1.5);
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(Tint(hull, -0.5), 1.0));
    p.drawLine(QPointF(g.x() + 20 + i * 7, g.y() - 6), QPointF(g.x() + 20 + i * 7, g.y() + 6));
  }
  Part(p, Ellipse(QPointF(g.x() + 42, g.y()), 3, 5), QBrush(QColor(30, 24, 24)), QPen(Qt::NoPen));
  // Only the recoil frame fires, with a flash 4 units in front of the muzzle. Otherwise the muzzle
  // just smoulders, with a glow of radius 6 in frame 0 and 9 in frame 1.
  if (frame == 2) {
    Aura(p, QPointF(g.x() + 46, g.y()), 16, QColor(255, 200, 90, 240));
    Sparkle(p, QPointF(g.x() + 46, g.y()), 9, QColor(255, 240, 180));
  } else {
    Aura(p, QPointF(g.x() + 42, g.y()), 6 + frame * 3, QColor(255, 120, 60, 180));
  }
  // The shoulder joint ignores the kick and stays on the hull. It is painted after the cannon so
  // that it covers the top of the housing as that slides.
  Plate(p, Ellipse(QPointF(112, 62 + b), 10, 9), hull);
  // Exhaust smoke.
  Dice dice(70 + frame);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    const QPointF s(dice.Real(18, 40), dice.Real(14, 34) - i * 2);
    p.setBrush(Glow(s, 9, QColor(120, 120, 130, 120)));
    p.drawEllipse(s, 9, 9);
  }
}

void DrawYule(QPainter& p, int frame) {
  const double b = frame == 1 ? -2.5 : (frame == 2 ? 1.5 : 0);
  const QColor scale(128, 22, 34);
  const QColor dark(50, 10, 20);
  const QColor magma(255, 150, 40);
  GroundShadow(p, 80, 58, 150);
  Aura(p, QPointF(80, 78), 80, QColor(200, 40, 20, 110));
  // Great wings spread behind.
  const double lift = frame == 1 ? 8 : (frame == 2 ? -5 : 0);
  for (int i = 0; i < 2; ++i) {
    // The first wing is full size on the left; the second is mirrored by dir, reduced to 0.75 and
    // darker, so it seems farther off. At rest their peaks are at (62 - 58, 64 - 56) = (4, 8) and
    // (86 + 19.5, 58 - 51) = (105.5, 7).
    const QPointF root = i == 0 ? QPointF(62, 64 + b) : QPointF(86, 58 + b);
    const double s = i == 0 ? 1.0 : 0.75;
    const double dir = i == 0 ? -1 : 1;
    QPainterPath wing;
    wing.moveTo(root);
    const QPointF top = i == 0 ? QPointF(dir * 58, -56 - lift) : QPointF(dir * 26, -68 - lift);
    // lift enters only the peak and this first control point, so a beat raises or lowers the
    // leading edge while the scalloped lower edge keeps its shape.
    wing.quadTo(root + QPointF(dir * 14, -52 - lift) * s, root + top * s);
    wing.quadTo(root + QPointF(dir * 50, -36) * s, root + QPointF(dir * 60, -22) * s);
    wing.quadTo(root + QPointF(dir * 44, -20) * s, root + QPointF(dir * 48, -2) * s);
    wing.quadTo(root + QPointF(dir * 32, -6) * s, root + QPointF(dir * 30, 14) * s);
    wing.quadTo(root + QPointF(dir * 16, 4) * s, root + QPointF(0, 14) * s);
    wing.closeSubpath();
    QLinearGradient g(root, root + QPointF(dir * 58, -56) * s);
    g.setColorAt(0, i == 0 ? Tint(scale, -0.2) : Tint(scale, -0.4));
    g.setColorAt(1, QColor(60, 10, 20));
    Part(p, wing, QBrush(g), Ink(scale, 1.4));
    p.setPen(QPen(QColor(40, 8, 14), 2.0, Qt::SolidLine, Qt::RoundCap));
    // The bones end at the same four offsets where the wing's curves meet. A change to one of
    // those corners in the outline has to be repeated here, or the bone will miss its tip.
    for (const QPointF& tip :
         {top, QPointF(dir * 60, -22), QPointF(dir * 48, -2), QPointF(dir * 30, 14)}) {
      p.drawLine(root, root + tip * s);
    }
  }
  // Tail curling on the ground.
  Part(p, Taper(QPointF(56, 118), QPointF(14, 142), 16, 3, 10), scale, 1.4);
  Part(p, SmoothShape({{14, 142}, {6, 134}, {10, 146}}), dark, 1.0);
  // Legs and claws.
  for (int i = 0; i < 2; ++i) {
    const double x = 62 + i * 26;
    Part(p, Taper(QPointF(x, 108 + b), QPointF(x + 2, 144), 22, 12),
         i == 0 ? Tint(scale, -0.2) : scale, 1.4);
    for (int k = 0; k < 3; ++k) {
      Part(p,
           SmoothShape({{x - 6.0 + k * 6, 144}, {x - 2.0 + k * 6, 151}, {x + 1.0 + k * 6, 144.5}}),
           QColor(236, 226, 200), 0.9);
    }
  }
  // Torso with glowing cracks and a burning heart.
  QPainterPath torso = SmoothShape(
      {{56, 76 + b}, {70, 54 + b}, {96, 54 + b}, {108, 76 + b}, {102, 110}, {80, 118}, {58, 108}});
  Part(p, torso, scale, 1.6);
  p.save();
  // The belly plate reaches down to y 120, past the torso's lower edge, and its ridges are
  // straight lines across. The clip keeps both inside the body; the heart and its cracks are
  // painted after it is lifted.
  p.setClipPath(torso);
  Part(p, Ellipse(QPointF(86, 98), 18, 22), QBrush(QColor(220, 150, 90)),
       QPen(QColor(120, 60, 30), 1.0));
  p.setPen(QPen(QColor(150, 80, 40), 1.2));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(70, 84 + i * 7), QPointF(104, 84 + i * 7));
  p.restore();
  const QPointF heart(82, 72 + b);
  Aura(p, heart, 16 + frame * 2, WithAlpha(magma, 230));
  Part(p, Ellipse(heart, 5, 5), QBrush(QColor(255, 240, 160)), QPen(Qt::NoPen));
  p.setPen(QPen(magma, 1.4));
  p.drawPolyline(QPolygonF({heart, heart + QPointF(-8, -6), heart + QPointF(-12, -2)}));
  p.drawPolyline(QPolygonF({heart, heart + QPointF(9, -8), heart + QPointF(14, -6)}));
  // Near arm with claws reaching forward.
  const double reach = frame == 2 ? 6 : 0;
  Part(p, Taper(QPointF(100, 70 + b), QPointF(124 + reach, 96), 14, 9, -4), scale, 1.4);
  for (int k = 0; k < 3; ++k) {
    QPainterPath claw;
    // The claws start from the end of the forearm and include reach, so they go forward with the
    // arm in frame 2. Each is set 3 units right of and 3 below the one before.
    const QPointF r(124 + reach + k * 3.0, 94 + k * 3.0);
    claw.moveTo(r);
    claw.quadTo(r + QPointF(8, 0), r + QPointF(11, 7));
    claw.quadTo(r + QPointF(6, 3), r + QPointF(0, 4));
    claw.closeSubpath();
    Part(p, claw, QColor(236, 226, 200), 0.9);
  }
  // Neck and the horned head, jaws glowing with fire.
  Part(p, Taper(QPointF(90, 62 + b), QPointF(108, 38 + b), 20, 14, -3), scale, 1.4);
  const QPointF h(114, 34 + b);
  for (int i = 0; i < 2; ++i) {
    QPainterPath horn;
    horn.moveTo(h + QPointF(-10 + i * 8, -8));
    horn.cubicTo(h + QPointF(-16 + i * 8, -24), h + QPointF(-30 + i * 10, -30),
                 h + QPointF(-38 + i * 12, -24));
    horn.cubicTo(h + QPointF(-26 + i * 10, -24), h + QPointF(-14 + i * 8, -16),
                 h + QPointF(-2 + i * 8, -8));
    horn.closeSubpath();
    Part(p, horn, i == 0 ? QColor(40, 30, 30) : QColor(70, 56, 50), 1.1);
  }
  // The jaw opens by 6 at rest, 4 in frame 1 and 10 in frame 2. Only the front points of the lower
  // jaw use it, so the jaw swings from a fixed hinge at the back while the upper half stays put.
  const double jaw = frame == 2 ? 10 : (frame == 1 ? 4 : 6);
  QPainterPath upper = SmoothShape({h + QPointF(-14, 4), h + QPointF(-12, -10), h + QPointF(6, -12),
                                    h + QPointF(28, -4), h + QPointF(30, 2), h + QPointF(8, 4)});
  QPainterPath lower =
      SmoothShape({h + QPointF(-10, 6), h + QPointF(8, 5), h + QPointF(26, 4 + jaw),
                   h + QPointF(22, 9 + jaw), h + QPointF(0, 14)});
  // The fire is centred halfway down the gap and widens with it, from radius 18 to 24. It has to
  // be painted before both jaws so that it shines out between them instead of washing over the
  // scales.
  Aura(p, h + QPointF(26, 4 + jaw * 0.5), 14 + jaw, WithAlpha(magma, 230));
  Part(p, lower, Tint(scale, -0.15), 1.3);
  Part(p, upper, scale, 1.4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 244, 220));
  for (int i = 0; i < 4; ++i) {
    // The teeth are placed from h without jaw, since they belong to the upper half, and so do not
    // drop when the mouth opens.
    const QPointF t = h + QPointF(10 + i * 4.5, 2.5);
    p.drawPolygon(QPolygonF({t, t + QPointF(2.2, 0), t + QPointF(1.1, 3.6)}));
  }
  const QPointF e = h + QPointF(4, -5);
  Aura(p, e, 8, QColor(255, 230, 60, 240));
  QPainterPath slit = SmoothShape(
      {e + QPointF(-4, 0), e + QPointF(0, -2.2), e + QPointF(4.5, -0.5), e + QPointF(0, 2)});
  Part(p, slit, QBrush(QColor(255, 236, 120)), QPen(QColor(120, 40, 0), 0.9));
  p.setBrush(QColor(20, 0, 0));
  p.drawEllipse(e + QPointF(0.8, 0), 0.8, 1.8);
  p.setPen(QPen(QColor(40, 10, 10), 1.0));
  p.drawLine(h + QPointF(22, -5), h + QPointF(24, -3));
  Embers(p, 900 + frame, QRectF(20, 10, 130, 130), QColor(255, 180, 80), 10);
}

}  // namespace pictures
