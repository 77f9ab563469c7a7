/*
 * Turns a monster's name into a finished picture. DrawMonster looks the name up in two tables, and
 * the entry's painter function then goes to the routine for its rank, which supplies the canvas,
 * the glow and the extras. Painters draw facing right, and each rank routine mirrors the result as
 * its last step, so all positions before that are in unmirrored coordinates. MonsterNames builds
 * its list from the same tables, so a new row there is both listed and drawable.
 */
#include "pictures/monsters.h"

#include <QtMath>

#include "pictures/monster_parts.h"
#include "pictures/paint_kit.h"

namespace pictures {
namespace {

using SpeciesPainter = CrownSpot (*)(QPainter&, int, int);
using BossPainter = void (*)(QPainter&, int);

struct Species {
  const char* name;
  SpeciesPainter draw;
};

const Species kSpecies[] = {
    {"史莱姆", DrawSlime},         {"哥布林", DrawGoblin},     {"果蝇", DrawFruitFly},
    {"蓝瘦香菇", DrawSadMushroom}, {"食人花", DrawManEater},   {"昏睡蛾", DrawSleepMoth},
    {"魔化蚁", DrawDemonAnt},      {"剧毒蛙", DrawPoisonFrog}, {"杀人蜂", DrawKillerBee},
    {"突击兵", DrawTrooper},       {"智能护卫", DrawGuardBot}, {"法兵", DrawBattleMage},
    {"聚合物", DrawPolymer},       {"石像鬼", DrawGargoyle},   {"潜伏者", DrawLurker},
};

struct Boss {
  const char* name;
  BossPainter draw;
};

const Boss kBosses[] = {
    {"暗物质", DrawDarkMatter}, {"感染者", DrawInfected}, {"死灵法师", DrawNecromancer},
    {"盖德", DrawGade},         {"尤勒", DrawYule},
};

const QString kElite = QStringLiteral("精英");
const QString kLeader = QStringLiteral("首领");

// Draws in coordinates where the middle of the crown's base is the origin and up is negative y.
// All heights follow from the width: 16 gives h = 9.92, and the middle point rises to about 11.4.
void Crown(QPainter& p, const CrownSpot& spot) {
  const QColor gold(246, 196, 60);
  p.save();
  p.translate(spot.at);
  p.rotate(spot.tilt);
  const double w = spot.width;
  const double h = w * 0.62;
  QPainterPath crown;
  crown.moveTo(-w / 2, 0);
  crown.lineTo(-w / 2 - 1, -h);
  crown.lineTo(-w / 4, -h * 0.5);
  crown.lineTo(0, -h * 1.15);
  crown.lineTo(w / 4, -h * 0.5);
  crown.lineTo(w / 2 + 1, -h);
  crown.lineTo(w / 2, 0);
  crown.closeSubpath();
  Part(p, crown, QBrush(Metal(gold, crown.boundingRect())), Ink(gold, 1.0));
  QPainterPath band;
  band.addRoundedRect(QRectF(-w / 2 - 0.5, -h * 0.28, w + 1, h * 0.32), 1, 1);
  Part(p, band, Tint(gold, -0.1), 0.8);
  Part(p, Ellipse(QPointF(0, -h * 0.12), w * 0.08, w * 0.08), QColor(220, 30, 50), 0.6);
  for (double x : {-w / 2 - 1, 0.0, w / 2 + 1}) {
    Part(p, Ellipse(QPointF(x, x == 0.0 ? -h * 1.15 : -h), w * 0.07, w * 0.07),
         QColor(255, 250, 220), 0.5);
  }
  p.restore();
}

void GoldenRays(QPainter& p, const QPointF& c, double r, int frame) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(c, r, QColor(255, 210, 90, 120)));
  p.drawEllipse(c, r, r);
  for (int i = 0; i < 12; ++i) {
    // Twelve rays stand 30 degrees apart and turn 7.5 degrees a frame, so frame 2 is shifted by
    // 15, half a gap. The 0.09 radians either side make each ray about 10 degrees wide.
    const double a = qDegreesToRadians(i * 30.0 + frame * 7.5);
    QPainterPath ray;
    ray.moveTo(c);
    ray.lineTo(c + QPointF(std::cos(a - 0.09), std::sin(a - 0.09)) * r);
    ray.lineTo(c + QPointF(std::cos(a + 0.09), std::sin(a + 0.09)) * r);
    ray.closeSubpath();
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 230, 140, 140));
    g.setColorAt(1, QColor(255, 230, 140, 0));
    p.setBrush(g);
    p.drawPath(ray);
  }
  p.restore();
}

QImage Common(SpeciesPainter draw, int frame) {
  QImage image = NewCanvas(96, 96);
  QPainter p(&image);
  Prepare(p);
  draw(p, 0, frame);
  // The painter is ended before the glow step works on the image's pixels.
  p.end();
  AddOuterGlow(image, QColor(30, 18, 10, 140), 1, 1.0);
  return Mirrored(image);
}

QImage Elite(SpeciesPainter draw, int frame) {
  QImage image = NewCanvas(96, 96);
  {
    QPainter p(&image);
    Prepare(p);
    // Scales about the feet at (48, 88), so the figure still stands on its line while its top
    // comes down: y = 0 lands at 5.28.
    p.translate(48, 88);
    p.scale(0.94, 0.94);  // room for the glow
    p.translate(-48, -88);
    draw(p, 1, frame);
  }
  // The rim goes on first so that the glow surrounds it too. The sparkles come last and so get
  // neither.
  AddRim(image, QColor(245, 248, 255, 230), 2);
  AddOuterGlow(image, QColor(214, 226, 246), 3, 2.2);
  QPainter p(&image);
  Prepare(p);
  Sparkle(p, QPointF(20 + frame * 4, 24), 3.2, QColor(230, 240, 255));
  Sparkle(p, QPointF(80, 40 - frame * 3), 2.4, QColor(230, 240, 255));
  p.end();
  return Mirrored(image);
}

QImage Leader(SpeciesPainter draw, int frame) {
  constexpr double kScale = 1.18;
  QImage figure = NewCanvas(120, 120);
  CrownSpot spot;
  QTransform place;
  // Puts the feet point (48, 88) at (60, 114) on the larger canvas. With the scale of 1.18 the
  // shift is (3.36, 10.16), and 48 * 1.18 + 3.36 = 60.
  place.translate(60 - 48 * kScale, 114 - 88 * kScale);
  place.scale(kScale, kScale);
  {
    QPainter p(&figure);
    Prepare(p);
    p.setTransform(place);
    // The spot comes back in the species' own coordinates, so the crown must be drawn while the
    // same transform is set.
    spot = draw(p, 2, frame);
    Crown(p, spot);
  }
  // The glow is made while the figure is alone on its canvas. Had the rays been painted there
  // already, it would follow their shape instead of the figure's.
  AddOuterGlow(figure, QColor(255, 200, 70), 4, 2.0);
  QImage image = NewCanvas(120, 120);
  QPainter p(&image);
  Prepare(p);
  GoldenRays(p, place.map(QPointF(48, 56)), 58, frame);
  p.drawImage(0, 0, figure);
  p.end();
  return Mirrored(image);
}

QImage BossFigure(BossPainter draw, int frame) {
  QImage image = NewCanvas(160, 160);
  {
    QPainter p(&image);
    Prepare(p);
    draw(p, frame);
  }
  AddOuterGlow(image, QColor(30, 0, 20, 220), 3, 1.0);
  return Mirrored(image);
}

}  // namespace

const QStringList& MonsterNames() {
  // Built once, on the first call, with three names in a row for each species and then the bosses:
  // 15 * 3 + 5 = 50.
  static const QStringList kNames = [] {
    QStringList names;
    for (const Species& s : kSpecies) {
      const QString name = QString::fromUtf8(s.name);
      names << name << name + kElite << name + kLeader;
    }
    for (const Boss& b : kBosses) names << QString::fromUtf8(b.name);
    return names;
  }();
  return kNames;
}

QImage DrawMonster(const QString& name, int frame) {
  // Out-of-range frames are pulled to the nearest valid one, so 7 draws as 2. A name that matches
  // nothing gives a null image.
  frame = std::clamp(frame, 0, 2);
  for (const Boss& b : kBosses) {
    if (name == QString::fromUtf8(b.name)) return BossFigure(b.draw, frame);
  }
  for (const Species& s : kSpecies) {
    const QString base = QString::fromUtf8(s.name);
    if (name == base) return Common(s.draw, frame);
    if (name == base + kElite) return Elite(s.draw, frame);
    if (name == base + kLeader) return Leader(s.draw, frame);
  }
  return {};
}

}  // namespace pictures
