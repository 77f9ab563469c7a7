/*
 * Supplies the colour arithmetic, gradients, path builders and whole-image effects that the scenes
 * are painted with. Mix underlies Tint, and Tint feeds Ink, Lit, Metal and Sparkle, so a change to
 * either shifts shading across the pictures. The path builders return plain geometry; Part puts it
 * on a painter and leaves its brush and pen set there. AddOuterGlow and AddRim work on a finished
 * image and soften their extra layer through Blurred, which runs BoxPass along rows and then
 * columns.
 */
#include "pictures/paint_kit.h"

#include <QtMath>
#include <algorithm>
#include <vector>

namespace pictures {

QImage NewCanvas(int width, int height) {
  // QImage leaves new pixels uninitialised, so the fill is what makes the canvas clear.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Blends all four channels: t = 0 gives a, t = 1 gives b. t is not clamped, so a value above 1
// carries on past b, which DrawWindowBackground uses.
QColor Mix(const QColor& a, const QColor& b, double t) {
  const double s = 1.0 - t;
  return QColor::fromRgbF(static_cast<float>(a.redF() * s + b.redF() * t),
                          static_cast<float>(a.greenF() * s + b.greenF() * t),
                          static_cast<float>(a.blueF() * s + b.blueF() * t),
                          static_cast<float>(a.alphaF() * s + b.alphaF() * t));
}

QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(std::clamp(alpha, 0, 255));
  return c;
}

QColor Tint(const QColor& c, double amount) {
  // The white borrows the alpha of c, so lightening leaves transparency alone.
  if (amount >= 0) return Mix(c, QColor(255, 255, 255, c.alpha()), std::min(amount, 1.0));
  // Shade the way paint does: lose light but keep (and deepen) the colour,
  // instead of greying toward black.
  const double a = std::min(-amount, 1.0);
  float h, s, v, alpha;
  c.getHsvF(&h, &s, &v, &alpha);
  // Saturation closes part of its gap to 1 while value drops by up to 88%. With amount -0.5 and s
  // = 0.4, s becomes 0.4 + 0.5 * 0.3 * 0.6 = 0.49 and v is multiplied by 0.56. Near-greys keep
  // their saturation, so no hue creeps into them.
  const float shade_s =
      static_cast<float>(std::min(1.0, s + a * 0.3 * (1.0 - s) * (s > 0.05 ? 1.0 : 0.0)));
  const float shade_v = static_cast<float>(v * (1.0 - a * 0.88));
  // getHsvF reports hue -1 for pure greys; 0 can replace it unseen because their saturation is 0.
  return QColor::fromHsvF(h < 0 ? 0 : h, shade_s, shade_v, alpha);
}

QPen Ink(const QColor& fill, double width) {
  QColor ink = Mix(Tint(fill, -0.62), QColor(40, 22, 16), 0.45);
  ink.setAlpha(235);
  QPen pen(ink, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

QLinearGradient Lit(const QColor& base, const QRectF& box, double spread) {
  QLinearGradient g(box.topLeft() + QPointF(box.width() * 0.15, 0),
                    box.bottomRight() - QPointF(box.width() * 0.15, 0));
  g.setColorAt(0.0, Tint(base, spread));
  g.setColorAt(0.45, base);
  g.setColorAt(1.0, Tint(base, -spread * 1.3));
  return g;
}

QLinearGradient Metal(const QColor& base, const QRectF& box) {
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0.0, Tint(base, 0.55));
  g.setColorAt(0.35, Tint(base, 0.1));
  g.setColorAt(0.5, Tint(base, 0.65));
  g.setColorAt(0.62, base);
  g.setColorAt(1.0, Tint(base, -0.45));
  return g;
}

QRadialGradient Glow(const QPointF& centre, double radius, const QColor& colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0.0, colour);
  g.setColorAt(0.45, WithAlpha(colour, colour.alpha() / 2));
  g.setColorAt(1.0, WithAlpha(colour, 0));
  return g;
}

void Part(QPainter& p, const QPainterPath& path, const QBrush& brush, const QPen& pen) {
  p.setBrush(brush);
  p.setPen(pen);
  p.drawPath(path);
}

void Part(QPainter& p, const QPainterPath& path, const QColor& fill, double width) {
  Part(p, path, QBrush(Lit(fill, path.boundingRect())), Ink(fill, width));
}

QPainterPath Ellipse(const QPointF& centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath Solid(QPainterPath path) {
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

QPainterPath SmoothShape(const std::initializer_list<QPointF>& list) {
  const std::vector<QPointF> pts(list);
  QPainterPath path;
  const int n = static_cast<int>(pts.size());
  if (n < 3) return path;
  path.moveTo(pts[0]);
  for (int i = 0; i < n; ++i) {
    const QPointF& p0 = pts[(i - 1 + n) % n];
    const QPointF& p1 = pts[i];
    const QPointF& p2 = pts[(i + 1) % n];
    const QPointF& p3 = pts[(i + 2) % n];
    // The tangent at a point is half the step between its neighbours, and a cubic's handle is a
    // third of the tangent, hence the 6. The indices wrap, so the last segment returns to pts[0]
    // without a corner.
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  path.closeSubpath();
  return path;
}

QPainterPath SmoothCurve(const std::initializer_list<QPointF>& list) {
  const std::vector<QPointF> pts(list);
  QPainterPath path;
  const int n = static_cast<int>(pts.size());
  if (n < 2) return path;
  path.moveTo(pts[0]);
  for (int i = 0; i + 1 < n; ++i) {
    const QPointF& p0 = pts[std::max(i - 1, 0)];
    const QPointF& p1 = pts[i];
    const QPointF& p2 = pts[i + 1];
    const QPointF& p3 = pts[std::min(i + 2, n - 1)];
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  return path;
}

QPainterPath Taper(const QPointF& a, const QPointF& b, double w0, double w1, double bend) {
  QPointF d = b - a;
  // The floor avoids a division by zero when a and b coincide; the path then collapses to that
  // point.
  const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
  d /= len;
  const QPointF n(-d.y(), d.x());
  const QPointF mid = (a + b) / 2.0 + n * bend;
  // Half of the average width: 10 and 2 give 3 to either side. mid is a control point, not a point
  // on the curve, so the middle of the stroke moves sideways by half of bend.
  const double wm = (w0 + w1) / 4.0;
  QPainterPath path;
  path.moveTo(a + n * (w0 / 2));
  path.quadTo(mid + n * wm, b + n * (w1 / 2));
  path.quadTo(b + d * (w1 * 0.7), b - n * (w1 / 2));
  path.quadTo(mid - n * wm, a - n * (w0 / 2));
  path.quadTo(a - d * (w0 * 0.7), a + n * (w0 / 2));
  path.closeSubpath();
  return path;
}

namespace {

// One box-blur pass along rows (vertical = false) or columns, on premultiplied pixels.
void BoxPass(QImage& image, int radius, bool vertical) {
  const int w = image.width();
  const int h = image.height();
  const int lines = vertical ? w : h;
  const int length = vertical ? h : w;
  std::vector<int> sums(4);
  std::vector<QRgb> line(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    // Copy the whole line first, since results overwrite pixels that later windows still need.
    for (int i = 0; i < length; ++i) {
      line[static_cast<std::size_t>(i)] =
          vertical ? reinterpret_cast<const QRgb*>(image.constScanLine(i))[l]
                   : reinterpret_cast<const QRgb*>(image.constScanLine(l))[i];
    }
    const int window = 2 * radius + 1;
    int a = 0, r = 0, g = 0, b = 0;
    auto take = [&](int i, int sign) {
      // Positions outside the image add nothing while the divisor stays the full window, so the
      // picture fades at its borders. With radius 2, a lone alpha of 255 becomes 255 / 5 = 51
      // wherever the window covers it.
      if (i < 0 || i >= length) return;
      const QRgb px = line[static_cast<std::size_t>(i)];
      a += sign * qAlpha(px);
      r += sign * qRed(px);
      g += sign * qGreen(px);
      b += sign * qBlue(px);
    };
    for (int i = -radius; i <= radius; ++i) take(i, 1);
    for (int i = 0; i < length; ++i) {
      const QRgb out = qRgba(r / window, g / window, b / window, a / window);
      if (vertical) {
        reinterpret_cast<QRgb*>(image.scanLine(i))[l] = out;
      } else {
        reinterpret_cast<QRgb*>(image.scanLine(l))[i] = out;
      }
      take(i - radius, -1);
      take(i + radius + 1, 1);
    }
  }
}

QImage ShapeIn(const QImage& image, const QColor& colour) {
  QImage shape = NewCanvas(image.width(), image.height());
  QPainter p(&shape);
  p.drawImage(0, 0, image);
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(shape.rect(), colour);
  return shape;
}

}  // namespace

QImage Blurred(const QImage& source, int radius) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (radius <= 0) return image;
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(image, radius, false);
    BoxPass(image, radius, true);
  }
  return image;
}

void AddOuterGlow(QImage& image, const QColor& colour, int radius, double strength) {
  const QImage glow = Blurred(ShapeIn(image, colour), radius);
  QImage result = NewCanvas(image.width(), image.height());
  QPainter p(&result);
  double left = strength;
  // Opacity stops at 1, so a stronger glow is stacked: strength 2.5 draws the layer twice in full
  // and once at half. Zero or less draws none.
  while (left > 0) {
    p.setOpacity(std::min(1.0, left));
    p.drawImage(0, 0, glow);
    left -= 1.0;
  }
  p.setOpacity(1.0);
  p.drawImage(0, 0, image);
  p.end();
  image = result;
}

void AddRim(QImage& image, const QColor& colour, int width) {
  // The rim is the part of the shape whose neighbour up and to the left is
  // empty: where the light would catch the edge. Coverage is kept smooth so
  // the rim follows the antialiased outline instead of speckling it.
  const int w = image.width();
  const int h = image.height();
  auto alpha = [&](int x, int y) -> double {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0.0;
    return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) / 255.0;
  };
  QImage rim = NewCanvas(w, h);
  for (int y = 0; y < h; ++y) {
    auto* out = reinterpret_cast<QRgb*>(rim.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double inside = alpha(x, y);
      if (inside <= 0.0) continue;
      double open = 0.0;
      // Of the pixels up to width steps along the diagonal, the emptiest decides. With full
      // coverage here, 0.4 there and a colour alpha of 200, the rim gets 200 * 0.6 = 120.
      for (int k = 1; k <= width; ++k) open = std::max(open, 1.0 - alpha(x - k, y - k));
      const int a = static_cast<int>(colour.alpha() * inside * open);
      if (a > 0) out[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
    }
  }
  QPainter p(&image);
  p.drawImage(0, 0, Blurred(rim, 1));
}

QImage Mirrored(const QImage& image) { return image.mirrored(true, false); }

void Sparkle(QPainter& p, const QPointF& at, double size, const QColor& colour) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(at, size * 1.3, WithAlpha(colour, colour.alpha() / 2)));
  p.drawEllipse(at, size * 1.3, size * 1.3);
  QPainterPath star;
  const double t = size * 0.18;
  star.moveTo(at + QPointF(0, -size));
  star.quadTo(at + QPointF(t, -t), at + QPointF(size, 0));
  star.quadTo(at + QPointF(t, t), at + QPointF(0, size));
  star.quadTo(at + QPointF(-t, t), at + QPointF(-size, 0));
  star.quadTo(at + QPointF(-t, -t), at + QPointF(0, -size));
  p.setBrush(Tint(colour, 0.6));
  p.drawPath(star);
  p.restore();
}

uint32_t SeedOf(const QString& name) {
  uint32_t h = 2166136261u;
  for (const QChar c : name) {
    // Mixes in one UTF-16 unit at a time. The multiplication may overflow: unsigned arithmetic
    // wraps modulo 2^32, so a name keeps its seed from run to run.
    h ^= c.unicode();
    h *= 16777619u;
  }
  return h;
}

}  // namespace pictures
