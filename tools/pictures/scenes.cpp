/*
 * Draws four fixed-size pictures entirely in code: a parchment window background, a battlefield, a
 * fish and a wooden texture that tiles. The parchment and the wood are first computed pixel by
 * pixel from TilingNoise and then painted over, while the other two are built from painter layers.
 * Layers go from back to front, so the order of the calls decides what covers what. Random detail
 * comes from Dice with fixed seeds, and since draws from one Dice form a single sequence,
 * inserting or removing a draw changes what follows it. FormationSpot holds the battlefield
 * positions and is usable from outside, so things placed with it land on the painted pads.
 */
#include "pictures/scenes.h"

#include <QtMath>
#include <vector>

#include "pictures/paint_kit.h"

namespace pictures {
namespace {

// Value noise on a grid that wraps, so that a texture made from it tiles.
class TilingNoise {
 public:
  TilingNoise(int cells, uint32_t seed) : TilingNoise(cells, cells, seed) {}
  TilingNoise(int cells_x, int cells_y, uint32_t seed)
      : cx_(cells_x), cy_(cells_y), values_(static_cast<std::size_t>(cells_x * cells_y)) {
    Dice dice(seed);
    for (double& v : values_) v = dice.Real(0, 1);
  }
  // x and y in cells; the pattern repeats every cells_x across and cells_y down.
  double At(double x, double y) const {
    // floor, unlike a plain cast, also rounds negative coordinates down, which keeps the fractions
    // between 0 and 1. Smooth then flattens the slope at the grid points, so the cell borders do
    // not show as creases.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = Smooth(x - x0);
    const double fy = Smooth(y - y0);
    const double a = Value(x0, y0), b = Value(x0 + 1, y0);
    const double c = Value(x0, y0 + 1), d = Value(x0 + 1, y0 + 1);
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
  }

 private:
  static double Smooth(double t) { return t * t * (3 - 2 * t); }
  double Value(int x, int y) const {
    // % keeps the sign of its left side, so a second step is needed: with 8 cells, -1 gives -1,
    // then 7. The cell counts must be positive.
    x = ((x % cx_) + cx_) % cx_;
    y = ((y % cy_) + cy_) % cy_;
    return values_[static_cast<std::size_t>(y * cx_ + x)];
  }
  int cx_, cy_;
  std::vector<double> values_;
};

double Fractal(const TilingNoise& n, double x, double y, int octaves) {
  // Each octave has half the weight and twice the frequency of the one before. Four octaves weigh
  // 0.5 + 0.25 + 0.125 + 0.0625, so the sum stays below 0.9375 rather than 1. The scales are whole
  // numbers, so the result still repeats with the grid.
  double sum = 0, amp = 0.5, scale = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += n.At(x * scale, y * scale) * amp;
    amp *= 0.5;
    scale *= 2;
  }
  return sum;
}

// ---- window parchment -----------------------------------------------------

void Flourish(QPainter& p, const QPointF& corner, double sx, double sy, const QColor& ink) {
  p.save();
  p.translate(corner);
  // The ornament is laid out for the top left corner, growing right and down; a scale of -1
  // mirrors it for the others. The two scrolls below swap x and y and cross at (30, 30), where the
  // dot sits.
  p.scale(sx, sy);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(SmoothCurve({{0, 46}, {4, 20}, {20, 4}, {46, 0}}));
  p.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(SmoothCurve({{10, 60}, {14, 34}, {22, 26}, {30, 30}, {28, 38}, {22, 36}}));
  p.drawPath(SmoothCurve({{60, 10}, {34, 14}, {26, 22}, {30, 30}, {38, 28}, {36, 22}}));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  QPainterPath leaf = SmoothShape({{8, 8}, {18, 6}, {14, 14}, {6, 18}});
  p.drawPath(leaf);
  p.drawEllipse(QPointF(30, 30), 2.2, 2.2);
  p.restore();
}

void CompassRose(QPainter& p, const QPointF& c, double r, const QColor& ink) {
  p.save();
  p.setPen(QPen(ink, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.drawEllipse(c, r * 0.82, r * 0.82);
  for (int i = 0; i < 32; ++i) {
    const double a = qDegreesToRadians(i * 11.25);
    // 32 ticks stand 11.25 degrees apart, and every fourth, at a multiple of 45 degrees, reaches
    // further inward.
    const double inner = i % 4 == 0 ? r * 0.7 : r * 0.76;
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * inner,
               c + QPointF(std::cos(a), std::sin(a)) * r * 0.82);
  }
  for (int i = 0; i < 8; ++i) {
    const double a = qDegreesToRadians(i * 45.0 - 90);
    // Points alternate between long and short, starting straight up because of the -90. For r = 46
    // the long ones reach 52.9, beyond the outer ring, and the short ones 28.5. Each is split
    // along its axis into a dark and a pale half, which makes it look folded.
    const double len = i % 2 == 0 ? r * 1.15 : r * 0.62;
    const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * len;
    const QPointF side = QPointF(-std::sin(a), std::cos(a)) * (len * 0.12);
    QPainterPath half1, half2;
    half1.moveTo(c);
    half1.lineTo(tip);
    half1.lineTo(c + side);
    half1.closeSubpath();
    half2.moveTo(c);
    half2.lineTo(tip);
    half2.lineTo(c - side);
    half2.closeSubpath();
    p.setBrush(ink);
    p.drawPath(half1);
    p.setBrush(WithAlpha(ink, ink.alpha() / 3));
    p.drawPath(half2);
  }
  p.restore();
}

}  // namespace

QImage DrawWindowBackground() {
  const int w = 800, h = 600;
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  const TilingNoise coarse(8, 11), fine(64, 12);
  const QColor light(244, 230, 196), dark(222, 196, 148);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double n = Fractal(coarse, x / 100.0, y / 100.0, 4);
      const double f = fine.At(x / 2.2, y / 2.2);
      double t = 0.35 + (n - 0.5) * 0.9 + (f - 0.5) * 0.12;
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      // Darkens outward with the cube of the distance, so the middle stays almost untouched.
      // Halfway along the left edge dx is -1, the root is 0.894 and t grows by about 0.64; in the
      // corners the root is capped at 1 and t grows by the full 0.9.
      t += std::pow(std::min(1.0, std::sqrt(dx * dx * 0.8 + dy * dy * 0.8)), 3.0) * 0.9;
      // The clamped range 0 to 1.6 maps to a weight of 0 to 1.25, so from t = 1.28 on the colour
      // goes past dark, down to a blue of 196 - 48 * 1.25 = 136.
      const QColor c = Mix(light, dark, std::clamp(t, 0.0, 1.6) / 1.6 * 1.25);
      // rgb() sets alpha to 255, so the value is valid as a premultiplied pixel without
      // conversion.
      line[x] = c.rgb();
    }
  }
  QPainter p(&image);
  Prepare(p);
  // Fibres and a few old stains.
  Dice dice(2024);
  for (int i = 0; i < 900; ++i) {
    const QPointF a(dice.Real(0, w), dice.Real(0, h));
    const double len = dice.Real(4, 16), ang = dice.Real(0, M_PI);
    p.setPen(QPen(QColor(150, 110, 60, dice.Int(10, 26)), dice.Real(0.4, 0.9)));
    p.drawLine(a, a + QPointF(std::cos(ang), std::sin(ang)) * len);
  }
  for (int i = 0; i < 7; ++i) {
    const QPointF c(dice.Real(60, w - 60), dice.Real(60, h - 60));
    const double r = dice.Real(40, 120);
    QRadialGradient g(c, r);
    // Clear in the centre and strongest at 0.8 of the radius, the stain reads as a dried ring
    // instead of a blot.
    g.setColorAt(0, QColor(170, 120, 60, 0));
    g.setColorAt(0.8, QColor(170, 120, 60, dice.Int(10, 20)));
    g.setColorAt(1, QColor(170, 120, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
  }
  // Burnt edges.
  QRadialGradient v(QPointF(w / 2.0, h / 2.0), w * 0.72);
  // The radius is 576, so the darkening starts 357 pixels from the centre. The corners, 500 away,
  // get an alpha of about 78, while the middle of the top edge, 300 away, gets none.
  v.setColorAt(0.62, QColor(90, 50, 20, 0));
  v.setColorAt(1.0, QColor(90, 50, 20, 120));
  // The stain loop left the pen off, so the rectangle gets no outline.
  p.setBrush(v);
  p.drawRect(0, 0, w, h);
  // A faint map: coast, compass and the border of a scribe.
  const QColor ink(110, 72, 36, 60);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(SmoothCurve({{480, 600},
                          {500, 540},
                          {560, 520},
                          {590, 470},
                          {660, 450},
                          {700, 400},
                          {780, 380},
                          {800, 360}}));
  p.setPen(QPen(ink, 0.9, Qt::DashLine));
  // Follows the coast a few pixels up and to the left. Both lines run to the picture's border, so
  // their ends do not show.
  p.drawPath(SmoothCurve({{470, 600},
                          {492, 536},
                          {552, 512},
                          {582, 462},
                          {652, 440},
                          {694, 390},
                          {776, 370},
                          {800, 352}}));
  CompassRose(p, QPointF(690, 500), 46, QColor(110, 72, 36, 55));
  const QColor frame(120, 80, 40, 110);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(frame, 2.0));
  p.drawRect(QRectF(12, 12, w - 24, h - 24));
  p.setPen(QPen(frame, 0.9));
  p.drawRect(QRectF(17, 17, w - 34, h - 34));
  Flourish(p, QPointF(20, 20), 1, 1, frame);
  Flourish(p, QPointF(w - 20, 20), -1, 1, frame);
  Flourish(p, QPointF(20, h - 20), 1, -1, frame);
  Flourish(p, QPointF(w - 20, h - 20), -1, -1, frame);
  return image;
}

// ---- battlefield ----------------------------------------------------------

QPointF FormationSpot(int battle_row) {
  static const double kLineX[6] = {100, 218, 336, 449, 567, 685};
  static const double kRowY[3] = {130, 242, 354};
  // Rows count down a column before moving to the next: row 7 is column 7 / 3 = 2 and place 7 % 3
  // = 1, so (336, 242). Rows 0 to 8 fill the three left columns and 9 to 17 the three right ones.
  // Numbers outside the range go to the first or last spot instead of reading past the tables.
  const int row = std::clamp(battle_row, 0, 17);
  return {kLineX[row / 3], kRowY[row % 3]};
}

namespace {

void Cloud(QPainter& p, const QPointF& c, double s, int alpha) {
  QPainterPath cloud;
  const QPointF puffs[] = {{-30, 4}, {-16, -4}, {0, -10}, {16, -5}, {30, 2}, {-8, 5}, {12, 5}};
  const double radii[] = {10, 14, 17, 14, 10, 11, 11};
  for (int i = 0; i < 7; ++i) cloud.addEllipse(c + puffs[i] * s, radii[i] * s * 1.15, radii[i] * s);
  // The puffs overlap, and the default fill rule would leave holes there. Merging them also lets
  // the translucent fill cover the cloud in one even layer.
  cloud = Solid(cloud);
  QLinearGradient g(c - QPointF(0, 26 * s), c + QPointF(0, 16 * s));
  g.setColorAt(0, QColor(255, 255, 255, alpha));
  g.setColorAt(0.6, QColor(246, 246, 252, alpha));
  g.setColorAt(1, QColor(206, 210, 230, alpha));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(cloud);
}

// A row of peaks: each lit on its left face, shaded on its right, capped with snow.
void Mountains(QPainter& p, Dice& dice, double w, double base, double min_h, double max_h,
               const QColor& rock, double snow) {
  // Starts left of the picture and runs past its right side so that slopes also fill the edges.
  // Later peaks cover the right flank of earlier ones.
  for (double x = -30; x < w + 60; x += dice.Real(60, 95)) {
    const double h = dice.Real(min_h, max_h);
    const QPointF apex(x, base - h);
    const QPointF left(x - h * 1.35, base + 8), right(x + h * 1.25, base + 8);
    const QPointF foot(x + h * 0.15, base + 8);
    QPainterPath body;
    body.moveTo(left);
    body.lineTo(apex);
    body.lineTo(right);
    body.closeSubpath();
    QLinearGradient g(apex, QPointF(x, base + 8));
    g.setColorAt(0, Tint(rock, 0.08));
    g.setColorAt(1, Tint(rock, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    QPainterPath shade;
    shade.moveTo(apex);
    shade.lineTo(right);
    shade.lineTo(foot);
    shade.closeSubpath();
    p.setBrush(WithAlpha(Tint(rock, -0.35), 110));
    p.drawPath(shade);
    if (h > snow) {
      // The snow line zigzags a third of the way down.
      const double k = 0.32;
      QPolygonF cap;
      cap << apex << apex + (right - apex) * k;
      const int teeth = 4;
      for (int i = teeth - 1; i > 0; --i) {
        // Walks from the right slope back to the left one, so the polygon does not cross itself. i
        // = 3 and 1 hang 5 pixels down and i = 2 sits 2 pixels up, which makes the zigzag.
        const QPointF on =
            apex + (left - apex) * k +
            ((apex + (right - apex) * k) - (apex + (left - apex) * k)) * (i / double(teeth));
        cap << on + QPointF(0, (i % 2 ? 5 : -2));
      }
      cap << apex + (left - apex) * k;
      p.setBrush(QColor(248, 250, 255, 235));
      p.drawPolygon(cap);
      QPainterPath cap_shade;
      cap_shade.moveTo(apex);
      // The same k on both edges keeps this shadow on the shaded face.
      cap_shade.lineTo(apex + (right - apex) * k);
      cap_shade.lineTo(apex + (foot - apex) * k);
      cap_shade.closeSubpath();
      p.setBrush(QColor(200, 210, 230, 150));
      p.drawPath(cap_shade);
    }
  }
}

QPainterPath Ridge(Dice& dice, double w, double base, double top, double roughness, int points,
                   double floor) {
  QPainterPath path;
  path.moveTo(0, floor);
  QPolygonF ridge;
  for (int i = 0; i <= points; ++i) {
    const double x = w * i / points;
    // Odd points form the tops and even ones the dips, at 0.45 of the height, and the dice lower
    // both by up to roughness. With base 100, top 16 and roughness 0.4, tops lie between y = 84
    // and 90.4 and dips between 92.8 and 95.7. points must be above zero.
    const double y = base - (i % 2 ? top : top * 0.45) * dice.Real(1 - roughness, 1);
    ridge << QPointF(x, y);
  }
  for (const QPointF& q : ridge) path.lineTo(q);
  path.lineTo(w, floor);
  path.closeSubpath();
  return path;
}

void Tree(QPainter& p, const QPointF& foot, double s, const QColor& leaf) {
  p.setPen(Qt::NoPen);
  p.setBrush(Tint(leaf, -0.5));
  p.drawRect(QRectF(foot.x() - 1.2 * s, foot.y() - 6 * s, 2.4 * s, 6 * s));
  QPainterPath crown;
  // The crown reaches down to 3 * s above the foot while the trunk is 6 * s tall, so it hides the
  // trunk's upper end.
  crown.addEllipse(foot + QPointF(0, -12 * s), 7 * s, 8 * s);
  crown.addEllipse(foot + QPointF(-4.5 * s, -8 * s), 5 * s, 5 * s);
  crown.addEllipse(foot + QPointF(4.5 * s, -8.5 * s), 5 * s, 5 * s);
  QLinearGradient g(foot + QPointF(-6 * s, -20 * s), foot + QPointF(6 * s, -3 * s));
  g.setColorAt(0, Tint(leaf, 0.2));
  g.setColorAt(1, Tint(leaf, -0.3));
  p.setBrush(g);
  p.drawPath(Solid(crown));
}

void Pad(QPainter& p, const QPointF& foot, double scale, const QColor& rune) {
  const double rx = 40 * scale, ry = 13 * scale;
  p.save();
  p.translate(foot);
  // Trodden earth, a ring of flat stones and a faint rune circle.
  QRadialGradient earth(QPointF(0, 0), rx);
  earth.setColorAt(0, QColor(160, 136, 90, 150));
  earth.setColorAt(0.75, QColor(140, 120, 76, 110));
  earth.setColorAt(1, QColor(140, 120, 76, 0));
  p.setPen(Qt::NoPen);
  // Squashes what follows, gradient included, so plain circles of radius rx lie flat on the
  // ground. The stones come after restore() and use ry directly, which keeps their outlines even.
  p.scale(1.0, ry / rx);
  p.setBrush(earth);
  p.drawEllipse(QPointF(0, 0), rx * 1.05, rx * 1.05);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(rune, 120), 2.0 * scale));
  p.drawEllipse(QPointF(0, 0), rx * 0.7, rx * 0.7);
  p.setPen(QPen(WithAlpha(rune, 80), 1.0 * scale, Qt::DashLine));
  p.drawEllipse(QPointF(0, 0), rx * 0.55, rx * 0.55);
  p.restore();
  // The seed comes from the position, for example "830" for (100, 130). Pads therefore differ from
  // one another without drawing from the caller's dice.
  Dice dice(SeedOf(QString::number(foot.x() * 7 + foot.y())));
  for (int i = 0; i < 10; ++i) {
    const double a = qDegreesToRadians(i * 36.0 + dice.Real(-8, 8));
    const QPointF s = foot + QPointF(std::cos(a) * rx * 0.92, std::sin(a) * ry * 0.92);
    const QColor stone = Mix(QColor(150, 146, 136), QColor(190, 184, 170), dice.Real(0, 1));
    QPainterPath rock = Ellipse(s, dice.Real(3.5, 5.5) * scale, dice.Real(1.8, 2.8) * scale);
    Part(p, rock, QBrush(Lit(stone, rock.boundingRect(), 0.3)), QPen(QColor(90, 80, 70, 160), 0.8));
  }
}

void Banner(QPainter& p, double x, double top, const QColor& cloth, bool to_right) {
  p.setPen(QPen(QColor(70, 50, 30), 1.0));
  p.setBrush(QColor(120, 86, 52));
  p.drawRect(QRectF(x - 2, top, 4, 150));
  p.setBrush(QColor(220, 190, 90));
  p.drawEllipse(QPointF(x, top - 2), 4, 4);
  // Mirrors the horizontal offsets of the cloth and emblem. Lit works from the bounding box
  // afterwards, so the light still falls from the upper left on either banner.
  const double d = to_right ? 1 : -1;
  QPainterPath flag;
  flag.moveTo(x, top + 6);
  flag.cubicTo(x + d * 14, top + 2, x + d * 26, top + 12, x + d * 38, top + 8);
  flag.lineTo(x + d * 34, top + 34);
  flag.lineTo(x + d * 40, top + 58);
  flag.cubicTo(x + d * 26, top + 62, x + d * 14, top + 54, x, top + 60);
  flag.closeSubpath();
  Part(p, flag, QBrush(Lit(cloth, flag.boundingRect(), 0.3)), Ink(cloth, 1.2));
  p.setPen(QPen(QColor(240, 210, 110), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(x + d * 18, top + 32), 8, 8);
  p.drawLine(QPointF(x + d * 18, top + 25), QPointF(x + d * 18, top + 39));
  p.drawLine(QPointF(x + d * 11, top + 32), QPointF(x + d * 25, top + 32));
}

}  // namespace

QImage DrawBattleBackground() {
  const int w = 785, h = 520;
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  Prepare(p);
  // The field is seen from a hill, so the sky is a band along the top, warm
  // toward the horizon, with the sun behind thin clouds.
  QLinearGradient sky(QPointF(0, 0), QPointF(0, 100));
  sky.setColorAt(0, QColor(92, 150, 214));
  sky.setColorAt(0.6, QColor(170, 204, 230));
  sky.setColorAt(1, QColor(250, 232, 196));
  // The sky reaches to 110, a little below the field's upper edge, which comes no lower than 108,
  // so no black shows between them.
  p.fillRect(QRectF(0, 0, w, 110), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(QPointF(560, 36), 90, QColor(255, 246, 210, 200)));
  p.drawEllipse(QPointF(560, 36), 90, 90);
  p.setBrush(QColor(255, 250, 230));
  p.drawEllipse(QPointF(560, 36), 15, 15);
  Cloud(p, QPointF(140, 26), 0.9, 230);
  Cloud(p, QPointF(410, 18), 0.6, 200);
  Cloud(p, QPointF(690, 44), 0.7, 210);
  Cloud(p, QPointF(290, 52), 0.5, 170);
  // Far mountains, then nearer ones and the wooded hills, each layer a little less hazy.
  Dice dice(77);
  // This dice is shared by the mountains, ridge, trees, grass and flowers, so one extra draw here
  // would rearrange all that comes later. The nearer range has a snow limit of 200 but peaks of at
  // most 32, so it stays bare.
  Mountains(p, dice, w, 80, 28, 62, QColor(132, 150, 186), 44);
  Mountains(p, dice, w, 92, 14, 32, QColor(120, 142, 160), 200);
  QPainterPath mid = Ridge(dice, w, 100, 16, 0.4, 9, 130);
  QLinearGradient mg(QPointF(0, 80), QPointF(0, 110));
  mg.setColorAt(0, QColor(110, 150, 120));
  mg.setColorAt(1, QColor(140, 170, 120));
  p.setBrush(mg);
  p.drawPath(mid);
  for (int i = 0; i < 60; ++i) {
    const double x = dice.Real(0, w);
    // The field is painted afterwards and covers the feet that reach below its edge.
    Tree(p, QPointF(x, 100 + dice.Real(0, 8)), dice.Real(0.5, 0.8), QColor(70, 118, 70));
  }
  // The field: grass richer toward us, with a worn ground between the sides.
  QLinearGradient grass(QPointF(0, 100), QPointF(0, h));
  grass.setColorAt(0, QColor(150, 182, 98));
  grass.setColorAt(0.5, QColor(116, 160, 74));
  grass.setColorAt(1, QColor(84, 128, 54));
  QPainterPath field;
  field.moveTo(0, 108);
  field.cubicTo(200, 100, 520, 114, w, 104);
  field.lineTo(w, h);
  field.lineTo(0, h);
  field.closeSubpath();
  p.setBrush(grass);
  p.drawPath(field);
  QRadialGradient worn(QPointF(392, 250), 130);
  worn.setColorAt(0, QColor(176, 150, 100, 150));
  worn.setColorAt(1, QColor(176, 150, 100, 0));
  p.save();
  // Moving the centre to the origin, scaling and moving back narrows the patch in place: it ends
  // up 104 wide and 130 high from its centre.
  p.translate(392, 250);
  p.scale(0.8, 1.0);
  p.translate(-392, -250);
  p.setBrush(worn);
  p.drawEllipse(QPointF(392, 250), 130, 130);
  p.restore();
  // Blades of grass, longer in front.
  for (int i = 0; i < 3200; ++i) {
    const double y = dice.Real(110, h);
    const double x = dice.Real(0, w);
    // 0 at the far edge and 1 at the bottom, so blades grow from length 2 and width 0.6 to length
    // 9 and width 1.4.
    const double depth = (y - 110) / (h - 110);
    const double len = 2 + depth * 7;
    const QColor c = dice.Int(0, 3) == 0 ? QColor(176, 206, 110, 160) : QColor(60, 100, 40, 120);
    p.setPen(QPen(c, 0.6 + depth * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y), QPointF(x + dice.Real(-2, 2), y - len));
  }
  // Little flowers below the formations.
  for (int i = 0; i < 70; ++i) {
    const QPointF f(dice.Real(0, w), dice.Real(420, h - 4));
    const QColor petal = dice.Int(0, 2) == 0 ? QColor(250, 240, 160) : QColor(250, 250, 250);
    p.setBrush(petal);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 5; ++k) {
      // About 72 degrees, a fifth of a turn, in radians.
      const double a = k * 1.2566;
      p.drawEllipse(f + QPointF(std::cos(a), std::sin(a)) * 1.6, 1.2, 1.2);
    }
    p.setBrush(QColor(230, 170, 40));
    p.drawEllipse(f, 0.9, 0.9);
  }
  // The two formations of three lines by three.
  for (int row = 0; row < 18; ++row) {
    const QPointF foot = FormationSpot(row);
    // Pads grow toward the viewer: y = 130 gives 0.86, 242 gives 0.97 and 354 gives 1.08. If the
    // row heights in FormationSpot change, the 130 and 224 here must follow.
    const double scale = 0.86 + (foot.y() - 130) / 224 * 0.22;
    Pad(p, foot, scale, row < 9 ? QColor(90, 150, 255) : QColor(240, 80, 70));
  }
  Banner(p, 16, 92, QColor(50, 90, 190), true);
  Banner(p, w - 16, 92, QColor(176, 40, 40), false);
  // A soft frame so the edges sit back.
  QRadialGradient v(QPointF(w / 2.0, h / 2.0), w * 0.7);
  v.setColorAt(0.7, QColor(20, 20, 10, 0));
  v.setColorAt(1, QColor(20, 20, 10, 90));
  p.setBrush(v);
  p.setPen(Qt::NoPen);
  p.drawRect(0, 0, w, h);
  return image;
}

// ---- the fish --------------------------------------------------------------

QImage DrawFish() {
  QImage image = NewCanvas(200, 150);
  QPainter p(&image);
  Prepare(p);
  const QColor gold(250, 190, 50), deep(226, 110, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(QPointF(100, 74), 90, QColor(255, 226, 120, 90)));
  p.drawEllipse(QPointF(100, 74), 96, 70);
  // A flowing double tail.
  auto fin = [&](const QPainterPath& path) {
    QLinearGradient g(path.boundingRect().topRight(), path.boundingRect().bottomLeft());
    g.setColorAt(0, WithAlpha(Tint(gold, 0.25), 240));
    g.setColorAt(1, WithAlpha(deep, 200));
    Part(p, path, QBrush(g), Ink(deep, 1.4));
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(WithAlpha(Tint(deep, -0.2), 140), 0.9));
    const QRectF r = path.boundingRect();
    for (int i = 0; i < 7; ++i) {
      p.drawLine(QPointF(r.right(), r.center().y()),
                 QPointF(r.left(), r.top() + r.height() * i / 6.0));
    }
    p.restore();
  };
  QPainterPath tail;
  tail.moveTo(62, 72);
  tail.cubicTo(44, 52, 26, 26, 10, 22);
  tail.cubicTo(22, 44, 20, 60, 30, 72);
  tail.cubicTo(18, 86, 16, 110, 6, 128);
  tail.cubicTo(28, 118, 46, 96, 62, 80);
  tail.closeSubpath();
  fin(tail);
  // Fins above and below.
  QPainterPath dorsal;
  dorsal.moveTo(84, 44);
  dorsal.cubicTo(92, 16, 120, 10, 136, 22);
  dorsal.cubicTo(126, 26, 122, 36, 124, 46);
  dorsal.closeSubpath();
  fin(dorsal);
  QPainterPath belly;
  belly.moveTo(96, 104);
  belly.cubicTo(92, 124, 104, 136, 118, 138);
  belly.cubicTo(116, 124, 120, 112, 124, 102);
  belly.closeSubpath();
  fin(belly);
  // The round golden body.
  QPainterPath body;
  // Painted after the tail, dorsal and belly fins so that it covers their roots; the side fin
  // follows later and lies on top.
  body.moveTo(58, 76);
  body.cubicTo(70, 40, 126, 28, 160, 50);
  body.cubicTo(182, 62, 186, 86, 166, 98);
  body.cubicTo(134, 118, 74, 116, 58, 76);
  QRadialGradient g(QPointF(130, 58), 80);
  g.setColorAt(0, QColor(255, 246, 170));
  g.setColorAt(0.4, gold);
  g.setColorAt(1, deep);
  Part(p, body, QBrush(g), Ink(deep, 1.6));
  // Scales, row on row.
  p.save();
  p.setClipPath(body);
  p.setPen(QPen(WithAlpha(QColor(200, 110, 30), 120), 1.0));
  p.setBrush(Qt::NoBrush);
  for (int col = 0; col < 8; ++col) {
    for (int row = 0; row < 7; ++row) {
      // Every second row moves by 5, half the column spacing, so the scales interlock.
      const double x = 80 + col * 10 + (row % 2) * 5;
      const double y = 44 + row * 10;
      // drawArc takes sixteenths of a degree. From the top, 180 degrees clockwise gives the right
      // half of the circle, so the scales bulge toward the head.
      p.drawArc(QRectF(x - 6, y - 6, 12, 12), 90 * 16, -180 * 16);
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 230, 150));
  p.drawEllipse(QPointF(128, 52), 26, 7);
  p.restore();
  // Gill, side fin, eye and a smile.
  p.setPen(QPen(WithAlpha(deep, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(SmoothCurve({{146, 56}, {140, 74}, {148, 94}}));
  QPainterPath side;
  side.moveTo(132, 82);
  side.cubicTo(120, 90, 112, 104, 114, 112);
  side.cubicTo(126, 106, 134, 96, 138, 86);
  side.closeSubpath();
  fin(side);
  Part(p, Ellipse(QPointF(160, 66), 8, 8), QBrush(QColor(255, 255, 250)), Ink(deep, 1.2));
  Part(p, Ellipse(QPointF(162, 67), 5, 5.5), QBrush(QColor(30, 20, 30)), QPen(Qt::NoPen));
  // The pupil's Part call left the pen off, so the glint has no outline.
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(160, 64.5), 1.9, 1.9);
  p.setPen(QPen(Tint(deep, -0.3), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(SmoothCurve({{172, 82}, {177, 85}, {181, 81}}));
  // Bubbles and glints.
  for (const QPointF& b : {QPointF(190, 50), QPointF(184, 30), QPointF(194, 14)}) {
    // Bubbles shrink as they rise: y = 50 gives a radius of about 6.2 and y = 14 about 3.2.
    const double r = b.y() / 12 + 2;
    p.setPen(QPen(QColor(180, 220, 255, 220), 1.2));
    p.setBrush(QColor(220, 240, 255, 70));
    p.drawEllipse(b, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(b + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
  }
  Sparkle(p, QPointF(108, 40), 5, QColor(255, 250, 200));
  Sparkle(p, QPointF(150, 104), 4, QColor(255, 250, 200));
  Sparkle(p, QPointF(40, 30), 3.5, QColor(255, 250, 200));
  return image;
}

// ---- the skin's wood --------------------------------------------------------

QImage DrawSkinTexture() {
  const int size = 128;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // Long grain along the planks: noise stretched across, fine down; both
  // periods divide the tile so that its edges meet.
  const TilingNoise warp(4, 8, 5), streaks(8, 64, 6), fibre(32, 128, 9);
  const QColor dark(84, 50, 26), mid(128, 82, 44), light(168, 116, 66);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int plank = y / 32;  // four planks, each with its own grain
    for (int x = 0; x < size; ++x) {
      // Across the tile x / 32 spans the 4 cells of warp, and x / 16 and x / 4 below span the 8
      // and 32 of the others. Changing a divisor without its cell count would show a seam between
      // tiles. The plank offsets jump where a groove hides the break.
      const double bend = warp.At(x / 32.0, y / 16.0 + plank * 2);
      const double rings =
          0.5 + 0.5 * std::sin(2 * M_PI * (y * 4.0 / size + bend * 0.9 + plank * 0.37));
      const double streak = streaks.At(x / 16.0, y / 2.0 + plank * 5);
      const double fine = fibre.At(x / 4.0, y / 1.0);
      const double t = 0.18 + rings * 0.42 + (streak - 0.5) * 0.45 + (fine - 0.5) * 0.18;
      // Two ramps meet at mid: t = 0.25 is halfway from dark to mid and t = 0.75 halfway from mid
      // to light. The noise can push t below zero, which the clamp catches.
      QColor c = t < 0.5 ? Mix(dark, mid, std::clamp(t * 2, 0.0, 1.0))
                         : Mix(mid, light, std::clamp((t - 0.5) * 2, 0.0, 1.0));
      const int in_plank = y % 32;
      // A dark groove with a light edge under it and a shaded row above the next groove make the
      // planks look raised.
      if (in_plank == 0) c = Tint(c, -0.5);
      if (in_plank == 1) c = Tint(c, 0.14);
      if (in_plank == 31) c = Tint(c, -0.2);
      // The joints fall at x = 20, 73, 126 and 51, so those of neighbouring planks do not line up.
      // The modulo keeps them in the tile, and the highlight beside them wraps likewise.
      const int seam = (plank * 53 + 20) % size;
      if (x == seam) c = Tint(c, -0.45);
      if (x == (seam + 1) % size) c = Tint(c, 0.12);
      line[x] = c.rgb();
    }
  }
  // A nail head at each plank's seam.
  QPainter p(&image);
  Prepare(p);
  for (int plank = 0; plank < 4; ++plank) {
    // Must match the formula in the pixel loop, or the nails drift away from the joints.
    const int seam = (plank * 53 + 20) % size;
    for (const double dx : {-4.0, 5.0}) {
      const QPointF nail(seam + dx, plank * 32 + 16);
      p.setPen(QPen(QColor(40, 26, 16, 200), 0.8));
      p.setBrush(QColor(120, 110, 100));
      p.drawEllipse(nail, 1.6, 1.6);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(220, 210, 190, 200));
      p.drawEllipse(nail + QPointF(-0.5, -0.5), 0.6, 0.6);
    }
  }
  return image;
}

}  // namespace pictures
