// Small painting helpers shared by every picture the drawing tool makes:
// canvases, lit fills, outlines, glows and a seeded random source, so that
// the same build always draws the same pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <random>

namespace pictures {

// A transparent canvas.
QImage NewCanvas(int width, int height);
// A painter with antialiasing and smooth scaling switched on.
void Prepare(QPainter& painter);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);
// Positive amounts lighten toward white, negative darken toward black.
QColor Tint(const QColor& c, double amount);

// The outline colour of a part: a deep, slightly warm version of its fill.
QPen Ink(const QColor& fill, double width = 1.2);
// Light comes from the upper left: a fill that is lighter there, darker at the lower right.
QLinearGradient Lit(const QColor& base, const QRectF& box, double spread = 0.28);
QLinearGradient Metal(const QColor& base, const QRectF& box);
QRadialGradient Glow(const QPointF& centre, double radius, const QColor& colour);

// Fills and outlines a path in one go.
void Part(QPainter& p, const QPainterPath& path, const QBrush& brush, const QPen& pen);
void Part(QPainter& p, const QPainterPath& path, const QColor& fill, double width = 1.2);
QPainterPath Ellipse(const QPointF& centre, double rx, double ry);
// The outline of everything the path covers: overlapping pieces merge instead
// of cancelling out where they cross.
QPainterPath Solid(QPainterPath path);
// A smooth closed shape through the points (Catmull-Rom turned into cubic curves).
QPainterPath SmoothShape(const std::initializer_list<QPointF>& points);
// A smooth open curve through the points.
QPainterPath SmoothCurve(const std::initializer_list<QPointF>& points);
// A tapered stroke from a to b, width w0 at a and w1 at b, bent sideways by bend.
QPainterPath Taper(const QPointF& a, const QPointF& b, double w0, double w1, double bend = 0);

// A soft glow of the picture's own shape behind it, in the colour given.
void AddOuterGlow(QImage& image, const QColor& colour, int radius, double strength);
// A thin bright rim along the picture's outer edge (the elite's silver trim).
void AddRim(QImage& image, const QColor& colour, int width);
// Box-blurs the image (three passes, close to a Gaussian).
QImage Blurred(const QImage& image, int radius);
// Mirrors the picture left to right.
QImage Mirrored(const QImage& image);
// A four-pointed sparkle.
void Sparkle(QPainter& p, const QPointF& at, double size, const QColor& colour);

// Seeded randomness: every picture has its own fixed seed.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  double Real(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(engine_);
  }
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::mt19937 engine_;
};

uint32_t SeedOf(const QString& name);

}  // namespace pictures
