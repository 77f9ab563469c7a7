#include "pictures/scenes.h"

#include <QtMath>
#include <vector>

#include "pictures/paint_kit.h"

namespace pictures {
namespace {

// Value noise on a grid that wraps, so that a texture made from it tiles.
class TilingNoise {
 public:
  TilingNoise(int cells, uint32_t seed)
      : cells_(cells), values_(static_cast<std::size_t>(cells * cells)) {
    Dice dice(seed);
    for (double& v : values_) v = dice.Real(0, 1);
  }
  // x and y in cells; the pattern repeats every `cells`.
  double At(double x, double y) const {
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
    x = ((x % cells_) + cells_) % cells_;
    y = ((y % cells_) + cells_) % cells_;
    return values_[static_cast<std::size_t>(y * cells_ + x)];
  }
  int cells_;
  std::vector<double> values_;
};

double Fractal(const TilingNoise& n, double x, double y, int octaves) {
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
    const double inner = i % 4 == 0 ? r * 0.7 : r * 0.76;
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * inner,
               c + QPointF(std::cos(a), std::sin(a)) * r * 0.82);
  }
  for (int i = 0; i < 8; ++i) {
    const double a = qDegreesToRadians(i * 45.0 - 90);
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
      t += std::pow(std::min(1.0, std::sqrt(dx * dx * 0.8 + dy * dy * 0.8)), 3.0) * 0.9;
      const QColor c = Mix(light, dark, std::clamp(t, 0.0, 1.6) / 1.6 * 1.25);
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
    g.setColorAt(0, QColor(170, 120, 60, 0));
    g.setColorAt(0.8, QColor(170, 120, 60, dice.Int(10, 20)));
    g.setColorAt(1, QColor(170, 120, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
  }
  // Burnt edges.
  QRadialGradient v(QPointF(w / 2.0, h / 2.0), w * 0.72);
  v.setColorAt(0.62, QColor(90, 50, 20, 0));
  v.setColorAt(1.0, QColor(90, 50, 20, 120));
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
  static const double kLineX[6] = {110, 215, 320, 465, 570, 675};
  static const double kRowY[3] = {215, 295, 375};
  const int row = std::clamp(battle_row, 0, 17);
  return {kLineX[row / 3], kRowY[row % 3]};
}

namespace {

void Cloud(QPainter& p, const QPointF& c, double s, int alpha) {
  QPainterPath cloud;
  cloud.addEllipse(c + QPointF(-22, 2) * s, 18 * s, 11 * s);
  cloud.addEllipse(c + QPointF(-4, -6) * s, 20 * s, 15 * s);
  cloud.addEllipse(c + QPointF(18, -1) * s, 17 * s, 12 * s);
  cloud.addEllipse(c + QPointF(34, 4) * s, 12 * s, 8 * s);
  cloud.addRect(QRectF(c.x() - 38 * s, c.y() + 2 * s, 80 * s, 10 * s));
  cloud = cloud.simplified();
  QLinearGradient g(c - QPointF(0, 20 * s), c + QPointF(0, 12 * s));
  g.setColorAt(0, QColor(255, 255, 255, alpha));
  g.setColorAt(1, QColor(226, 222, 236, alpha));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(cloud);
}

QPainterPath Ridge(Dice& dice, double w, double base, double top, double roughness, int points,
                   double floor) {
  QPainterPath path;
  path.moveTo(0, floor);
  QPolygonF ridge;
  for (int i = 0; i <= points; ++i) {
    const double x = w * i / points;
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
  crown.addEllipse(foot + QPointF(0, -12 * s), 7 * s, 8 * s);
  crown.addEllipse(foot + QPointF(-4.5 * s, -8 * s), 5 * s, 5 * s);
  crown.addEllipse(foot + QPointF(4.5 * s, -8.5 * s), 5 * s, 5 * s);
  QLinearGradient g(foot + QPointF(-6 * s, -20 * s), foot + QPointF(6 * s, -3 * s));
  g.setColorAt(0, Tint(leaf, 0.2));
  g.setColorAt(1, Tint(leaf, -0.3));
  p.setBrush(g);
  p.drawPath(crown.simplified());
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
  p.scale(1.0, ry / rx);
  p.setBrush(earth);
  p.drawEllipse(QPointF(0, 0), rx * 1.05, rx * 1.05);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(rune, 120), 2.0 * scale));
  p.drawEllipse(QPointF(0, 0), rx * 0.7, rx * 0.7);
  p.setPen(QPen(WithAlpha(rune, 80), 1.0 * scale, Qt::DashLine));
  p.drawEllipse(QPointF(0, 0), rx * 0.55, rx * 0.55);
  p.restore();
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
  const double d = to_right ? 1 : -1;
  QPainterPath flag;
  flag.moveTo(x, top + 6);
  flag.cubicTo(x + d * 20, top + 2, x + d * 34, top + 12, x + d * 50, top + 8);
  flag.lineTo(x + d * 46, top + 34);
  flag.lineTo(x + d * 52, top + 58);
  flag.cubicTo(x + d * 34, top + 62, x + d * 18, top + 54, x, top + 60);
  flag.closeSubpath();
  Part(p, flag, QBrush(Lit(cloth, flag.boundingRect(), 0.3)), Ink(cloth, 1.2));
  p.setPen(QPen(QColor(240, 210, 110), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(x + d * 24, top + 32), 9, 9);
  p.drawLine(QPointF(x + d * 24, top + 24), QPointF(x + d * 24, top + 40));
  p.drawLine(QPointF(x + d * 16, top + 32), QPointF(x + d * 32, top + 32));
}

}  // namespace

QImage DrawBattleBackground() {
  const int w = 785, h = 520;
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  Prepare(p);
  // Sky, warm toward the horizon, with the sun behind thin clouds.
  QLinearGradient sky(QPointF(0, 0), QPointF(0, 170));
  sky.setColorAt(0, QColor(92, 150, 214));
  sky.setColorAt(0.6, QColor(170, 204, 230));
  sky.setColorAt(1, QColor(250, 232, 196));
  p.fillRect(QRectF(0, 0, w, 180), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(QPointF(560, 70), 120, QColor(255, 246, 210, 200)));
  p.drawEllipse(QPointF(560, 70), 120, 120);
  p.setBrush(QColor(255, 250, 230));
  p.drawEllipse(QPointF(560, 70), 22, 22);
  Cloud(p, QPointF(140, 60), 1.3, 230);
  Cloud(p, QPointF(420, 40), 0.9, 200);
  Cloud(p, QPointF(690, 96), 1.0, 210);
  Cloud(p, QPointF(300, 110), 0.7, 170);
  // Far mountains, then nearer hills, each layer a little less hazy.
  Dice dice(77);
  QPainterPath far = Ridge(dice, w, 150, 70, 0.5, 14, 200);
  QLinearGradient fg(QPointF(0, 80), QPointF(0, 170));
  fg.setColorAt(0, QColor(150, 166, 196));
  fg.setColorAt(1, QColor(190, 196, 206));
  p.setBrush(fg);
  p.drawPath(far);
  // Snow on the high peaks.
  p.save();
  p.setClipPath(far);
  p.setBrush(QColor(246, 248, 252, 200));
  p.drawRect(QRectF(0, 0, w, 106));
  p.restore();
  QPainterPath mid = Ridge(dice, w, 172, 34, 0.4, 9, 220);
  QLinearGradient mg(QPointF(0, 130), QPointF(0, 190));
  mg.setColorAt(0, QColor(110, 150, 120));
  mg.setColorAt(1, QColor(140, 170, 120));
  p.setBrush(mg);
  p.drawPath(mid);
  for (int i = 0; i < 46; ++i) {
    const double x = dice.Real(0, w);
    Tree(p, QPointF(x, 172 + dice.Real(4, 18)), dice.Real(0.7, 1.1), QColor(70, 118, 70));
  }
  // The field: grass darkening toward us, with a worn ground between the sides.
  QLinearGradient grass(QPointF(0, 170), QPointF(0, h));
  grass.setColorAt(0, QColor(150, 182, 98));
  grass.setColorAt(0.5, QColor(116, 160, 74));
  grass.setColorAt(1, QColor(84, 128, 54));
  QPainterPath field;
  field.moveTo(0, 186);
  field.cubicTo(200, 176, 520, 196, w, 182);
  field.lineTo(w, h);
  field.lineTo(0, h);
  field.closeSubpath();
  p.setBrush(grass);
  p.drawPath(field);
  QRadialGradient worn(QPointF(392, 300), 120);
  worn.setColorAt(0, QColor(176, 150, 100, 150));
  worn.setColorAt(1, QColor(176, 150, 100, 0));
  p.save();
  p.translate(392, 300);
  p.scale(1.0, 0.8);
  p.translate(-392, -300);
  p.setBrush(worn);
  p.drawEllipse(QPointF(392, 300), 120, 120);
  p.restore();
  // Blades of grass, thicker in front.
  for (int i = 0; i < 2600; ++i) {
    const double y = dice.Real(190, h);
    const double x = dice.Real(0, w);
    const double depth = (y - 190) / (h - 190);
    const double len = 2 + depth * 7;
    const QColor c = dice.Int(0, 3) == 0 ? QColor(176, 206, 110, 160) : QColor(60, 100, 40, 120);
    p.setPen(QPen(c, 0.6 + depth * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y), QPointF(x + dice.Real(-2, 2), y - len));
  }
  // Little flowers and stones near the edges.
  for (int i = 0; i < 60; ++i) {
    const QPointF f(dice.Real(0, w), dice.Real(420, h - 4));
    const QColor petal = dice.Int(0, 2) == 0 ? QColor(250, 240, 160) : QColor(250, 250, 250);
    p.setBrush(petal);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 5; ++k) {
      const double a = k * 1.2566;
      p.drawEllipse(f + QPointF(std::cos(a), std::sin(a)) * 1.6, 1.2, 1.2);
    }
    p.setBrush(QColor(230, 170, 40));
    p.drawEllipse(f, 0.9, 0.9);
  }
  // The two formations of three lines by three.
  for (int row = 0; row < 18; ++row) {
    const QPointF foot = FormationSpot(row);
    const double scale = 0.86 + (foot.y() - 215) / 160 * 0.22;
    Pad(p, foot, scale, row < 9 ? QColor(90, 150, 255) : QColor(240, 80, 70));
  }
  Banner(p, 30, 120, QColor(50, 90, 190), true);
  Banner(p, w - 30, 120, QColor(176, 40, 40), false);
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
      const double x = 80 + col * 10 + (row % 2) * 5;
      const double y = 44 + row * 10;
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
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(160, 64.5), 1.9, 1.9);
  p.setPen(QPen(Tint(deep, -0.3), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(SmoothCurve({{172, 82}, {177, 85}, {181, 81}}));
  // Bubbles and glints.
  for (const QPointF& b : {QPointF(190, 50), QPointF(184, 30), QPointF(194, 14)}) {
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
  const TilingNoise warp(8, 5), grain(32, 6);
  const QColor dark(92, 56, 30), mid(134, 86, 48), light(170, 118, 70);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int plank = y / 32;  // four planks, each with its own grain offset
    for (int x = 0; x < size; ++x) {
      const double u = x / 16.0, v = y / 16.0;
      const double bend = Fractal(warp, u, v, 3);
      const double rings =
          0.5 + 0.5 * std::sin(2 * M_PI * (y * 3.0 / size + bend * 1.6 + plank * 0.25));
      const double streak = grain.At(x / 4.0 + plank * 7, y / 1.0 * 0.0 + plank * 3.0 + y / 8.0);
      double t = 0.25 + rings * 0.45 + (streak - 0.5) * 0.35;
      QColor c = t < 0.5 ? Mix(dark, mid, t * 2) : Mix(mid, light, (t - 0.5) * 2);
      const int in_plank = y % 32;
      if (in_plank == 0) c = Tint(c, -0.45);
      if (in_plank == 1) c = Tint(c, 0.12);
      const int seam = (plank * 53 + 20) % size;
      if (x == seam) c = Tint(c, -0.4);
      if (x == (seam + 1) % size) c = Tint(c, 0.1);
      line[x] = c.rgb();
    }
  }
  return image;
}

}  // namespace pictures
