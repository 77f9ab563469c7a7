/*
 * Loads the list of effects and their frame counts from a CSV table, and paints single effect
 * frames on a 64 x 64 canvas. DrawEffect picks a painter by exact name and falls back to Burst,
 * which takes its colour from the name. A painter turns frame number and count into a progress
 * value and derives sizes, positions and alphas from it. No picture state is kept between frames:
 * jitter comes from a Dice made anew in the call, seeded by frame number, a constant or the name.
 * Later shapes cover earlier ones, so drawing order matters.
 */
#include "pictures/effects.h"

#include <QFile>
#include <QtMath>

#include "pictures/paint_kit.h"

namespace pictures {
namespace {

// The painters use literal coordinates laid out for this size, and kCentre is half of it, so a
// change here means reworking them too.
constexpr double kSize = 64;
const QPointF kCentre(32, 32);

// Replaces the painter's pen and brush and does not put them back, so callers set their own after
// a Halo, not before it.
void Halo(QPainter& p, const QPointF& c, double r, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(c, r, colour));
  p.drawEllipse(c, r, r);
}

// A jagged line from a to b, each kink pushed sideways at random.
QPolygonF Jagged(Dice& dice, const QPointF& a, const QPointF& b, int kinks, double spread) {
  QPolygonF line;
  line << a;
  const QPointF d = b - a;
  // d turned by a quarter, so it has the same length as d.
  const QPointF n(-d.y(), d.x());
  const double len = std::hypot(n.x(), n.y());
  // kinks counts segments, not bends: 7 gives six displaced points between a and b, eight in all,
  // with both ends exact. Thunder relies on this when it indexes into the line.
  for (int i = 1; i < kinks; ++i) {
    const double t = static_cast<double>(i) / kinks;
    // n / len is a unit normal, which keeps spread in painter units however long the line is. It
    // needs a and b to differ, as len is the distance between them.
    line << a + d * t + n / len * dice.Real(-spread, spread);
  }
  line << b;
  return line;
}

// Strokes one line three times from wide to narrow, so each pass leaves a rim of the last: width
// 2.2 at alpha 255 gives a 7.04 wide glow at alpha 85, a 3.3 wide coloured core and a 1.32 wide
// white centre.
void Bolt(QPainter& p, const QPolygonF& line, const QColor& colour, double width, int alpha) {
  p.setBrush(Qt::NoBrush);
  p.setPen(
      QPen(WithAlpha(colour, alpha / 3), width * 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(line);
  p.setPen(QPen(WithAlpha(colour, alpha), width * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(line);
  p.setPen(QPen(WithAlpha(QColor(255, 255, 255), alpha), width * 0.6, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  p.drawPolyline(line);
}

// A crescent swept along a circle from a0 to a1 degrees (clockwise on screen).
QPainterPath Crescent(const QPointF& c, double r, double a0, double a1, double thickness) {
  QPainterPath path;
  const int steps = 24;
  QPolygonF outer, inner;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double a = qDegreesToRadians(a0 + (a1 - a0) * t);
    // A half sine makes the width zero at both tips and full in the middle: with r 25 and
    // thickness 17 the edges there lie at 33.5 and 16.5.
    const double w = thickness * std::sin(t * M_PI);
    outer << c + QPointF(std::cos(a), std::sin(a)) * (r + w / 2);
    inner << c + QPointF(std::cos(a), std::sin(a)) * (r - w / 2);
  }
  path.moveTo(outer.first());
  for (const QPointF& q : outer) path.lineTo(q);
  // The inner edge is walked backwards so that the outline runs round the shape instead of
  // crossing itself.
  for (int i = inner.size() - 1; i >= 0; --i) path.lineTo(inner[i]);
  path.closeSubpath();
  return path;
}

void Slash(QPainter& p, int n, int count) {
  const double t = static_cast<double>(n) / (count - 1);
  // Grows from a quarter to the full 210 degrees at t = 0.56, just as the fade sets in: a1 goes
  // from -107.5 to 50.
  const double sweep = 0.25 + 0.75 * std::min(1.0, t * 1.8);
  // Falls from 1 to 0.2, not to 0, so the last frame still shows a faint cut.
  const double fade = t < 0.55 ? 1.0 : 1.0 - (t - 0.55) / 0.45 * 0.8;
  const double a0 = -160, a1 = -160 + 210 * sweep;
  Halo(p, kCentre, 30, QColor(170, 210, 255, static_cast<int>(110 * fade)));
  // The cut runs from the upper left down to the lower right: a flattened,
  // tilted crescent.
  p.save();
  // The last transform set acts on the points first: the crescent is squashed along its own y,
  // then tilted, then moved to the centre. Scaling before rotating would flatten it along the
  // canvas axis instead.
  p.translate(kCentre);
  p.rotate(35);
  p.scale(1.0, 0.62);
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(QColor(150, 195, 255), static_cast<int>(170 * fade)));
  p.drawPath(Crescent(QPointF(0, 0), 25, a0, a1, 17));
  p.setBrush(WithAlpha(QColor(255, 255, 255), static_cast<int>(250 * fade)));
  // Same radius but thinner than the blue one, which leaves 4 units of blue on either side at the
  // middle.
  p.drawPath(Crescent(QPointF(0, 0), 25, a0, a1, 9));
  p.restore();
  if (t > 0.3) {
    Dice dice(40 + n);
    for (int i = 0; i < 5; ++i) {
      // Angles grow clockwise here because y points down, so this range covers the right and the
      // bottom, around the spot where the cut ends.
      const double a = qDegreesToRadians(dice.Real(-20, 100));
      const double d = 12 + t * 16;
      Sparkle(p, kCentre + QPointF(std::cos(a) * d, std::sin(a) * d), 2.5 * fade + 0.5,
              WithAlpha(QColor(230, 240, 255), static_cast<int>(255 * fade)));
    }
  }
}

void Heal(QPainter& p, int n, int count) {
  const double t = static_cast<double>(n) / (count - 1);
  const double fade = t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3 * 0.8;
  Halo(p, kCentre + QPointF(0, 6), 18 + t * 12,
       QColor(120, 255, 140, static_cast<int>(150 * fade)));
  // The ring of light widening at the feet.
  p.save();
  p.translate(kCentre + QPointF(0, 20));
  // The pen is squashed along with the ring: 3 units wide at the sides, about 1 at top and bottom.
  p.scale(1.0, 0.35);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(QColor(190, 255, 190), static_cast<int>(220 * fade)), 3));
  p.drawEllipse(QPointF(0, 0), 10 + t * 18, 10 + t * 18);
  p.restore();
  // The seed is the same in every frame, so a particle keeps its column, start and speed, and
  // moves through t alone. Seeding by n would make it jump about.
  Dice dice(7);
  for (int i = 0; i < 9; ++i) {
    const double x = dice.Real(10, 54);
    const double start = dice.Real(44, 60);
    const double speed = dice.Real(20, 36);
    // Rises linearly with t, from start 50 at speed 30 to y = 20 at the end, while i shifts the
    // phase of the sway so the particles do not swing together.
    const QPointF at(x + std::sin(t * 6 + i) * 2, start - speed * t);
    if (i % 3 == 0) {
      const double s = 3.2 * fade + 1;
      QPainterPath plus;
      plus.addRect(QRectF(at.x() - s * 0.35, at.y() - s, s * 0.7, s * 2));
      plus.addRect(QRectF(at.x() - s, at.y() - s * 0.35, s * 2, s * 0.7));
      Halo(p, at, s * 2.2, QColor(140, 255, 150, static_cast<int>(160 * fade)));
      // The two bars overlap, and QPainterPath's default odd-even rule would leave a hole there,
      // hence the pass through Solid.
      Part(p, Solid(plus), QBrush(WithAlpha(QColor(220, 255, 220), static_cast<int>(255 * fade))),
           QPen(WithAlpha(QColor(60, 170, 80), static_cast<int>(230 * fade)), 0.8));
    } else {
      Sparkle(p, at, 2.2 + (i % 2), WithAlpha(QColor(170, 255, 170), static_cast<int>(255 * fade)));
    }
  }
}

void ShadowBolt(QPainter& p, int n, int count) {
  const double t = static_cast<double>(n) / (count - 1);
  const QColor violet(170, 80, 255);
  if (t < 0.8) {
    // Runs from x = 12 to 50, where the impact below is centred; a new end point has to be changed
    // in both places.
    const QPointF head(12 + t / 0.8 * 38, 32);
    p.save();
    // Moving head to the origin, scaling and moving back enlarges the bolt by half without
    // shifting its head.
    p.translate(head);
    p.scale(1.5, 1.5);
    p.translate(-head);
    for (int i = 0; i < 6; ++i) {
      // Six puffs trail behind the head, 5 units apart, while radius falls from 6 to 3 and alpha
      // from 200 to 60.
      const QPointF w = head - QPointF(6 + i * 5, std::sin(i * 1.3 + t * 8) * 3);
      Halo(p, w, 6 - i * 0.6, QColor(120, 40, 200, 200 - i * 28));
    }
    Halo(p, head, 14, WithAlpha(violet, 200));
    QPainterPath bolt;
    bolt.moveTo(head + QPointF(8, 0));
    bolt.quadTo(head + QPointF(0, -6), head + QPointF(-12, -2));
    bolt.lineTo(head + QPointF(-8, 0));
    bolt.lineTo(head + QPointF(-12, 2));
    bolt.quadTo(head + QPointF(0, 6), head + QPointF(8, 0));
    Part(p, bolt, QBrush(QColor(60, 10, 90)), QPen(QColor(230, 180, 255), 1.4));
    Halo(p, head + QPointF(2, 0), 3, QColor(255, 230, 255, 240));
    p.restore();
  } else {
    // Impact: a dark bloom with violet shards.
    const double k = (t - 0.8) / 0.2;
    Halo(p, QPointF(50, 32), 12 + k * 10,
         QColor(140, 50, 220, static_cast<int>(230 * (1 - k * 0.5))));
    for (int i = 0; i < 8; ++i) {
      const double a = qDegreesToRadians(i * 45.0 + 10);
      const QPointF s = QPointF(50, 32) + QPointF(std::cos(a), std::sin(a)) * (6 + k * 10);
      Part(p, Taper(s, s + QPointF(std::cos(a), std::sin(a)) * 6, 2.5, 0.5),
           QBrush(QColor(210, 150, 255)), QPen(Qt::NoPen));
    }
  }
}

void DarkSwirl(QPainter& p, int n, int count) {
  const double t = static_cast<double>(n) / (count - 1);
  // Starts at about 0.68, peaks at 1 near t = 0.81 and eases back to 0.98, so the swirl swells and
  // then slightly draws in.
  const double grow = 0.55 + 0.45 * std::sin(t * M_PI * 0.5 + 0.3);
  const double fade = t < 0.8 ? 1.0 : 1.0 - (t - 0.8) / 0.2 * 0.6;
  Halo(p, kCentre, 30 * grow, QColor(90, 20, 130, static_cast<int>(200 * fade)));
  p.setPen(Qt::NoPen);
  for (int arm = 0; arm < 4; ++arm) {
    for (int k = 0; k < 18; ++k) {
      const double s = k / 17.0;
      // The spin follows the frame number, not t: 40 degrees a frame, which brings the four arms
      // back into the same pattern after nine frames. s * 3.0 is already in radians and bends the
      // outer end back by about 172 degrees.
      const double a = qDegreesToRadians(arm * 90.0 + n * 40.0) + s * 3.0;
      const double d = (4 + s * 22) * grow;
      const QPointF at = kCentre + QPointF(std::cos(a) * d, std::sin(a) * d);
      const double r = (3.6 - s * 2.4) * grow + 0.5;
      p.setBrush(WithAlpha(Mix(QColor(40, 0, 60), QColor(190, 110, 255), s),
                           static_cast<int>(230 * fade)));
      p.drawEllipse(at, r, r);
    }
  }
  // Comes last because the arms start at 4 * grow, inside this disc of 6 * grow, which hides their
  // inner ends.
  Part(p, Ellipse(kCentre, 6 * grow, 6 * grow), QBrush(QColor(10, 0, 16)),
       QPen(WithAlpha(QColor(220, 170, 255), static_cast<int>(220 * fade)), 1.2));
}

// Phases go by frame number: the first four gather, the last four crackle and those between
// strike. A count of 12 gives 0-3, 4-7 and 8-11; with 8 or fewer no frame is left for the strike.
void Thunder(QPainter& p, int n, int count) {
  const QColor storm(150, 200, 255);
  const QColor spark(255, 246, 170);
  if (n < 4) {
    // The charge gathering overhead.
    Halo(p, QPointF(32, 8), 10 + n * 4, QColor(170, 200, 255, 90 + n * 35));
    Dice dice(300 + n);
    for (int i = 0; i < n + 1; ++i) {
      Bolt(p,
           Jagged(dice, QPointF(32 + dice.Real(-10, 10), 4), QPointF(32 + dice.Real(-12, 12), 14),
                  3, 3),
           storm, 0.8, 200);
    }
    return;
  }
  if (n < count - 4) {
    // A new seed in each frame sends the bolt down another path, which makes it flicker.
    Dice dice(400 + n);
    Halo(p, QPointF(32, 40), 26, QColor(200, 220, 255, 170));
    const QPolygonF main = Jagged(dice, QPointF(30 + dice.Real(-4, 4), 0), QPointF(32, 50), 7, 6);
    Bolt(p, main, spark, 2.2, 255);
    for (int b = 0; b < 2; ++b) {
      // main has points 0 to 7, so 2 and 4 are inner kinks and the branches start on the bolt
      // itself.
      const QPointF from = main[2 + b * 2];
      Bolt(p, Jagged(dice, from, from + QPointF(dice.Real(-16, 16), dice.Real(8, 16)), 3, 3), storm,
           1.0, 220);
    }
    Halo(p, QPointF(32, 50), 10, QColor(255, 255, 230, 240));
    return;
  }
  // Crackling remains.
  const double k = static_cast<double>(n - (count - 4)) / 4.0;
  Dice dice(500 + n);
  Halo(p, QPointF(32, 48), 16 * (1 - k) + 4,
       QColor(200, 220, 255, static_cast<int>(180 * (1 - k))));
  for (int i = 0; i < 4; ++i) {
    const QPointF a(32 + dice.Real(-14, 14), 48 + dice.Real(-6, 6));
    Bolt(p, Jagged(dice, a, a + QPointF(dice.Real(-8, 8), dice.Real(-8, 2)), 3, 2), storm, 0.7,
         static_cast<int>(230 * (1 - k)));
  }
}

void SwordStrike(QPainter& p, int n, int count) {
  // A double, so that n / fall_frames below is not an integer division.
  const double fall_frames = 5;
  if (n <= fall_frames) {
    const double t = n / fall_frames;
    // At n = 5 the tip is at (36, 40), the point the impact is centred on.
    const QPointF tip = QPointF(16, 14) + (QPointF(36, 40) - QPointF(16, 14)) * t;
    p.save();
    p.translate(tip);
    // The blade is built with its tip at the origin and its body above; this turn leans the hilt
    // to the upper left, back along the path it falls.
    p.rotate(-35);
    // A spectral blade, point first.
    const QColor steel(210, 230, 255);
    p.setOpacity(0.55 + 0.45 * t);
    Halo(p, QPointF(0, -20), 18, QColor(140, 190, 255, 140));
    QPainterPath blade;
    blade.moveTo(0, 0);
    blade.lineTo(4, -8);
    blade.lineTo(4, -34);
    blade.lineTo(-4, -34);
    blade.lineTo(-4, -8);
    blade.closeSubpath();
    Part(p, blade, QBrush(Metal(steel, blade.boundingRect())), QPen(QColor(90, 120, 180), 1.0));
    QPainterPath guard;
    guard.addRoundedRect(QRectF(-10, -37, 20, 3.5), 1.5, 1.5);
    Part(p, guard, QColor(240, 200, 90), 0.9);
    QPainterPath grip;
    grip.addRect(QRectF(-1.8, -46, 3.6, 9));
    Part(p, grip, QColor(80, 60, 120), 0.8);
    // Also brings the opacity back, so the streaks are not dimmed by it.
    p.restore();
    // Streaks behind the falling blade.
    p.setPen(QPen(QColor(220, 235, 255, 140), 1.2));
    for (int i = 0; i < 3; ++i) {
      const QPointF s = tip + QPointF(-10 - i * 4, -14 - i * 3);
      p.drawLine(s, s - QPointF(10, 14));
    }
    return;
  }
  // Impact: a cross of light and a ring.
  const double k = (n - fall_frames) / (count - 1 - fall_frames);
  const QPointF at(36, 40);
  Halo(p, at, 28 * (1 - k * 0.4), QColor(200, 225, 255, static_cast<int>(230 * (1 - k))));
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(QColor(255, 255, 255), static_cast<int>(255 * (1 - k))));
  const double len = 30 * (1 - k * 0.5);
  p.drawPolygon(QPolygonF(
      {at + QPointF(-len, 0), at + QPointF(0, -2.5), at + QPointF(len, 0), at + QPointF(0, 2.5)}));
  p.drawPolygon(QPolygonF({at + QPointF(0, -len * 0.7), at + QPointF(2, 0),
                           at + QPointF(0, len * 0.7), at + QPointF(-2, 0)}));
  p.save();
  p.translate(at);
  p.scale(1.0, 0.45);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(QColor(180, 215, 255), static_cast<int>(230 * (1 - k))), 2.5));
  p.drawEllipse(QPointF(0, 0), 8 + k * 22, 8 + k * 22);
  p.restore();
}

void LightningArrow(QPainter& p, int n, int count) {
  const QColor spark(255, 240, 120);
  const QColor arc(140, 210, 255);
  // The last three frames are the impact, so k below is 0, 0.5 and 1. With 10 frames the flight
  // has 7 and t is n / 6.
  const int flight = count - 3;
  Dice dice(600 + n);
  if (n < flight) {
    const double t = static_cast<double>(n) / (flight - 1);
    const QPointF head(14 + t * 38, 32 + std::sin(t * 3) * 2);
    p.save();
    p.translate(head);
    p.scale(1.45, 1.45);
    p.translate(-head);
    Halo(p, head, 14, QColor(255, 240, 150, 170));
    // The shaft is a crackling bolt, the head a bright barb.
    Bolt(p, Jagged(dice, head - QPointF(30, 0), head - QPointF(4, 0), 5, 2.5), arc, 1.1, 230);
    QPainterPath barb;
    barb.moveTo(head + QPointF(7, 0));
    barb.lineTo(head + QPointF(-4, -5));
    barb.lineTo(head + QPointF(-1.5, 0));
    barb.lineTo(head + QPointF(-4, 5));
    barb.closeSubpath();
    Part(p, barb, QBrush(QColor(255, 252, 220)), QPen(spark, 1.2));
    for (int i = 0; i < 2; ++i) {
      const QPointF from = head - QPointF(dice.Real(6, 24), 0);
      Bolt(p, Jagged(dice, from, from + QPointF(dice.Real(-6, 2), dice.Real(-9, 9)), 2, 2), arc,
           0.6, 200);
    }
    p.restore();
    return;
  }
  const double k = static_cast<double>(n - flight) / 2.0;
  const QPointF at(52, 32);
  Halo(p, at, 18 + k * 6, QColor(255, 240, 150, static_cast<int>(220 * (1 - k * 0.6))));
  for (int i = 0; i < 6; ++i) {
    // With a jitter of 15 degrees either way, neighbours 60 degrees apart stay at least 30 apart.
    const double a = qDegreesToRadians(i * 60.0 + dice.Real(-15, 15));
    Bolt(p, Jagged(dice, at, at + QPointF(std::cos(a), std::sin(a)) * (8 + k * 8), 3, 2), arc, 0.8,
         static_cast<int>(240 * (1 - k * 0.5)));
  }
}

void Fire(QPainter& p, int n, int count) {
  const double t = static_cast<double>(n) / (count - 1);
  const double rise = t < 0.6 ? t / 0.6 : 1.0;
  const double fade = t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3 * 0.8;
  const QPointF base(32, 54);
  Halo(p, base - QPointF(0, 14 * rise), 14 + 18 * rise,
       QColor(255, 120, 30, static_cast<int>(190 * fade)));
  Dice dice(700 + n);
  // Tongues of flame, tallest in the middle.
  for (int layer = 0; layer < 3; ++layer) {
    const QColor c = layer == 0 ? QColor(220, 40, 20)
                                : (layer == 1 ? QColor(255, 140, 30) : QColor(255, 230, 120));
    // The layers go from large red to small yellow, at 1, 0.72 and 0.44 of the size, so the later
    // ones sit inside the earlier and leave a rim of them.
    const double scale = (1.0 - layer * 0.28) * (0.35 + 0.65 * rise);
    for (int i = -2; i <= 2; ++i) {
      // At full rise the red tongues are about 34, 27 and 20 tall from the middle outwards, give
      // or take 2.
      const double h = (34 - std::abs(i) * 7) * scale + dice.Real(-2, 2);
      const double w = (9 - std::abs(i)) * scale + 2;
      const QPointF foot = base + QPointF(i * 7 * scale, 0);
      QPainterPath flame;
      flame.moveTo(foot + QPointF(-w, 0));
      flame.cubicTo(foot + QPointF(-w, -h * 0.5), foot + QPointF(dice.Real(-4, 4), -h * 0.7),
                    foot + QPointF(dice.Real(-3, 3), -h));
      flame.cubicTo(foot + QPointF(w * 0.6, -h * 0.6), foot + QPointF(w, -h * 0.4),
                    foot + QPointF(w, 0));
      flame.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(WithAlpha(c, static_cast<int>(235 * fade)));
      p.drawPath(flame);
    }
  }
  // Embers and, at the end, smoke.
  for (int i = 0; i < 6; ++i) {
    // Scaled by rise, so the embers start at the base and reach up to 48 above it once the fire is
    // full.
    const QPointF e(dice.Real(12, 52), base.y() - dice.Real(10, 48) * rise);
    Sparkle(p, e, dice.Real(1, 2.2),
            WithAlpha(QColor(255, 210, 120), static_cast<int>(255 * fade)));
  }
  // Smoke begins when rise has reached 1; its alpha grows from 0 with k, so it does not pop in.
  if (t > 0.6) {
    const double k = (t - 0.6) / 0.4;
    for (int i = 0; i < 4; ++i) {
      const QPointF s(20 + i * 8, 24 - k * 14 - i * 2);
      Halo(p, s, 6 + k * 6, QColor(90, 80, 80, static_cast<int>(120 * k)));
    }
  }
}

// ---- the burst for every other effect ------------------------------------

QColor ColourOfName(const QString& name) {
  struct Hint {
    const char* words;
    QColor colour;
  };
  // A row is a set of single characters, not a word, and the first row with a match wins: a name
  // with both 冰 and 剑 becomes ice blue. Row order is therefore a priority.
  static const Hint kHints[] = {
      {"火炎焰燃爆熔", QColor(255, 120, 40)},
      {"冰霜雪寒冻", QColor(140, 220, 255)},
      {"毒腐蚀", QColor(140, 230, 60)},
      {"雷电闪", QColor(255, 236, 90)},
      {"光圣神天耀", QColor(255, 220, 110)},
      {"暗影魂死冥咒诅", QColor(170, 80, 240)},
      {"血", QColor(230, 40, 50)},
      {"风旋岚", QColor(120, 240, 200)},
      {"水潮浪", QColor(70, 150, 255)},
      {"治愈疗恢复生命", QColor(120, 255, 140)},
      {"土石岩地", QColor(200, 150, 90)},
      {"剑斩刃击砍", QColor(220, 230, 255)},
  };
  for (const Hint& hint : kHints) {
    const QString words = QString::fromUtf8(hint.words);
    for (const QChar c : words) {
      if (name.contains(c)) return hint.colour;
    }
  }
  // Names without a hint get a hue from 0 to 359 out of their seed, at fixed saturation and
  // brightness.
  return QColor::fromHsv(static_cast<int>(SeedOf(name) % 360), 160, 255);
}

void Burst(QPainter& p, const QString& name, int n, int count) {
  const QColor c = ColourOfName(name);
  // A single frame is drawn as the middle of the animation, with grow at 0.95.
  const double t = count > 1 ? static_cast<double>(n) / (count - 1) : 0.5;
  const double grow = 0.7 + 0.5 * t;
  Halo(p, kCentre, 30 * grow, WithAlpha(c, 170));
  // Seeded by name, not frame, so the rays keep their angles and the burst only grows.
  Dice dice(SeedOf(name));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 10; ++i) {
    const double a = qDegreesToRadians(i * 36.0 + dice.Real(-8, 8));
    const double len = dice.Real(16, 28) * grow;
    QPainterPath ray;
    // 1.5708 is a quarter turn: the ray's foot spans 3 units to either side of the centre, across
    // its direction.
    ray.moveTo(kCentre + QPointF(std::cos(a + 1.5708), std::sin(a + 1.5708)) * 3);
    ray.lineTo(kCentre + QPointF(std::cos(a), std::sin(a)) * len);
    ray.lineTo(kCentre - QPointF(std::cos(a + 1.5708), std::sin(a + 1.5708)) * 3);
    ray.closeSubpath();
    QRadialGradient g(kCentre, len);
    g.setColorAt(0, QColor(255, 255, 255, 240));
    g.setColorAt(0.4, WithAlpha(Tint(c, 0.3), 220));
    g.setColorAt(1, WithAlpha(c, 0));
    p.setBrush(g);
    p.drawPath(ray);
  }
  Halo(p, kCentre, 9, QColor(255, 255, 255, 240));
  for (int i = 0; i < 5; ++i) {
    const double a = dice.Real(0, 6.28);
    const double d = dice.Real(12, 26) * grow;
    Sparkle(p, kCentre + QPointF(std::cos(a), std::sin(a)) * d, dice.Real(1.5, 3), Tint(c, 0.4));
  }
}

}  // namespace

QList<EffectSpec> AnimatedEffects(const QString& frames_csv) {
  // The game's own table of frame counts (data/effect_frames.csv), so a
  // picture never has more or fewer frames than the battle plays.
  QList<EffectSpec> effects;
  QFile file(frames_csv);
  if (!file.open(QIODevice::ReadOnly)) return effects;
  bool header = true;
  for (QString line : QString::fromUtf8(file.readAll()).split('\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    // The first line that is neither blank nor a note is skipped whatever it says, so the table
    // must have a heading.
    if (header) {  // 特效,帧数
      header = false;
      continue;
    }
    const QStringList cells = line.split(',');
    bool whole = false;
    // A row counts only with exactly two cells and a whole, positive number: "火,8" is kept, "火,x"
    // and "火,8,9" are passed over without a message. Repeated names stay, in file order.
    const int frames = cells.size() == 2 ? cells[1].toInt(&whole) : 0;
    if (whole && frames > 0) effects.push_back({cells[0], frames});
  }
  return effects;
}

QImage DrawEffect(const QString& name, int frame, int frames) {
  QImage image = NewCanvas(static_cast<int>(kSize), static_cast<int>(kSize));
  QPainter p(&image);
  Prepare(p);
  // Keeps the count at 1 or more; frame is passed on as given.
  const int count = std::max(frames, 1);
  // Whole names are compared, so 暗影箭 and 暗 do not get in each other's way whatever their order
  // here.
  if (name == "平砍") {
    Slash(p, frame, count);
  } else if (name == "治") {
    Heal(p, frame, count);
  } else if (name == "暗影箭") {
    ShadowBolt(p, frame, count);
  } else if (name == "暗") {
    DarkSwirl(p, frame, count);
  } else if (name == "雷") {
    Thunder(p, frame, count);
  } else if (name == "剑") {
    SwordStrike(p, frame, count);
  } else if (name == "闪电箭") {
    LightningArrow(p, frame, count);
  } else if (name == "火") {
    Fire(p, frame, count);
  } else {
    Burst(p, name, frame, count);
  }
  return image;
}

}  // namespace pictures
