// The hero's body: shadow, legs, clothes, torso, head, face, hair and arms,
// posed per frame; hero_gear.cpp adds what the class carries.
#include "pictures/heroes.h"

#include <QtMath>

#include "pictures/hero_look.h"
#include "pictures/paint_kit.h"

namespace pictures {
namespace {

// Paints one hero on a 96 by 96 canvas for a given class, sex and animation frame. DrawHero()
// fetches the Look, MakeFrame() turns the frame number into joint positions, and the part painters
// then run from back to front, so the order of calls is what decides which part covers which. The
// torso and the joints are both worked out from BodyOf() with the same bob, which keeps the arms
// attached as the body moves. Horizontal positions hang off this centre line, which sits 7 left of
// the canvas middle and leaves more room on the right, where the hero faces and strikes.
constexpr double kCentreX = 41;

// Arm angles are degrees from hanging straight down, forward (right) positive;
// weapon directions are degrees clockwise from straight up.
struct Swing {
  // These arrays are indexed by Frame::index: rest, wind-up, strike.
  double arm[3];
  double weapon[3];
  double far_arm[3];
};

// Gives the pose for a weapon as near arm, weapon direction and far arm. For a sword the near arm
// goes from 40 degrees at rest to 150, above the shoulder, and down to 72, while the blade turns
// from 28 to 8 and then to 98, just past level. A new weapon without a case of its own gets the
// staff pose.
Swing SwingOf(Weapon w) {
  switch (w) {
    case Weapon::kSword:
    case Weapon::kGoldSword:
    case Weapon::kDarkSword:
    case Weapon::kLongsword:
    case Weapon::kJian:
      return {{40, 150, 72}, {28, 8, 98}, {48, 52, 44}};
    case Weapon::kAxe:
      // Negative angles point backwards: at wind-up the arm swings 30 degrees behind the body and
      // the axe tips 62 degrees back before coming down to 112.
      return {{32, -30, 78}, {22, -62, 112}, {20, 30, 40}};
    case Weapon::kRapier:
      // The far arm stays behind the body in all three frames, as a counterweight to the thrust.
      return {{48, 70, 88}, {58, 40, 90}, {-18, -26, -10}};
    case Weapon::kDaggers:
    case Weapon::kKunai:
      return {{44, 100, 96}, {62, 10, 118}, {58, 40, 86}};
    case Weapon::kSpear:
      return {{56, 64, 84}, {72, 66, 86}, {40, 44, 60}};
    case Weapon::kScythe:
      return {{36, -20, 74}, {14, -40, 96}, {30, 40, 46}};
    case Weapon::kJuggle:
      return {{58, 76, 62}, {60, 40, 78}, {50, 70, 56}};
    default:  // staves: held upright, lifted, then pointed at the foe
      // The totem mace has no case either, so it is held like a staff.
      return {{26, 40, 62}, {6, 2, 32}, {16, 24, 30}};
  }
}

// Finds the point at a distance and angle from a joint. Because 0 degrees means straight down and
// y grows downwards, sine gives x and cosine gives y. A length of 15.6 at 150 degrees moves about
// 7.8 right and 13.5 up.
QPointF Along(const QPointF& from, double length, double down_angle_deg) {
  const double a = qDegreesToRadians(down_angle_deg);
  return from + QPointF(std::sin(a), std::cos(a)) * length;
}

struct Body {
  double top, bottom;           // torso
  // Measured from the centre line, so an edge lies at kCentreX plus or minus the value.
  double shoulder, waist, hip;  // half widths
};

// The top edge takes the whole bob and the bottom only 0.4 of it, so the chest moves while the
// hips stay nearly still. For a man at bob -1.3 the torso runs from 43.7 to 65.48, stretching from
// 21 to 21.78.
Body BodyOf(Sex sex, double bob) {
  if (sex == Sex::kFemale) return {46.5 + bob, 66 + bob * 0.4, 8.6, 6.4, 8.4};
  return {45 + bob, 66 + bob * 0.4, 10.6, 8.2, 9.0};
}

void Shadow(QPainter& p) {
  p.setPen(Qt::NoPen);
  QRadialGradient g(QPointF(kCentreX + 3, 88.5), 24);
  g.setColorAt(0, QColor(20, 12, 8, 110));
  g.setColorAt(1, QColor(20, 12, 8, 0));
  p.setBrush(g);
  p.save();
  p.translate(kCentreX + 3, 88.5);
  p.scale(1.0, 0.22);
  p.drawEllipse(QPointF(0, 0), 24, 24);
  p.restore();
}

// Draws a leg and its boot. The step moves the foot while the hip stays put, so the leg slants.
// The leg ends at 82, inside the boot that starts at 78, which leaves no gap at the ankle.
void Leg(QPainter& p, const Look& look, double x, double hip_y, bool bare, double step) {
  const QColor upper = bare ? look.skin : look.legs;
  Part(p, Taper(QPointF(x, hip_y), QPointF(x + 1 + step, 82), 7, 5.6), upper, 1.1);
  QPainterPath boot;
  const double bx = x + 1 + step;
  boot.moveTo(bx - 3.3, 78);
  boot.lineTo(bx + 3.2, 78);
  boot.quadTo(bx + 3.6, 83, bx + 4.5, 84.5);
  // The toe reaches 8.5 to the right and the heel about 4 to the left, so the boot points the way
  // the hero faces.
  boot.quadTo(bx + 8.5, 85, bx + 8.2, 88.6);
  boot.lineTo(bx - 3.8, 88.6);
  boot.quadTo(bx - 4.2, 83, bx - 3.3, 78);
  Part(p, boot, look.boots, 1.1);
  p.setPen(QPen(Tint(look.boots, 0.35), 1.0));
  p.drawLine(QPointF(bx - 3.2, 79.6), QPointF(bx + 3.1, 79.6));
}

// The far leg comes first so the near one overlaps it. On the strike the far foot slides back 1
// and the near one forward 2, widening the stance from 7.2 to 10.2.
void Legs(QPainter& p, const Look& look, const Frame& f) {
  const double step = f.index == 2 ? 2.0 : 0.0;
  // Under a skirt or robe the legs take the skin colour, since look.legs then belongs to the
  // garment.
  const bool bare = look.lower != Lower::kPants;
  Leg(p, look, kCentreX - 3.6, 63, bare, -step * 0.5);
  Leg(p, look, kCentreX + 3.6, 63, bare, step);
}

// Draws the skirt or robe; for trousers it does nothing, as Leg() has coloured them already. The
// waist follows the bob while the hem has fixed heights, so the cloth stretches a little and the
// hem stays steady. Torso() comes later and covers the waist edge.
void LowerGarment(QPainter& p, const Look& look, const Body& b) {
  const double waist_y = b.top + 14.5;
  if (look.lower == Lower::kSkirt) {
    QPainterPath skirt;
    skirt.moveTo(kCentreX - b.waist - 0.5, waist_y);
    skirt.lineTo(kCentreX + b.waist + 0.5, waist_y);
    skirt.quadTo(kCentreX + 11, waist_y + 6, kCentreX + 14, 73.5);
    skirt.quadTo(kCentreX + 10.5, 75.5, kCentreX + 7, 74);
    skirt.quadTo(kCentreX + 3.5, 76, kCentreX, 74.2);
    skirt.quadTo(kCentreX - 3.5, 76, kCentreX - 7, 74);
    skirt.quadTo(kCentreX - 10.5, 75.5, kCentreX - 14, 73);
    skirt.quadTo(kCentreX - 11, waist_y + 6, kCentreX - b.waist - 0.5, waist_y);
    Part(p, skirt, look.legs, 1.1);
    p.setPen(QPen(look.trim, 1.4));
    // The hem line is an open curve, and drawPath() would fill it with the current brush if one
    // were left set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(SmoothCurve({{kCentreX - 13.2, 72.4},
                            {kCentreX - 7, 73},
                            {kCentreX, 73.2},
                            {kCentreX + 7, 73},
                            {kCentreX + 13.2, 72.6}}));
    p.setPen(QPen(Tint(look.legs, -0.25), 0.8));
    p.drawLine(QPointF(kCentreX - 4, waist_y + 3), QPointF(kCentreX - 6, 73));
    p.drawLine(QPointF(kCentreX + 3, waist_y + 3), QPointF(kCentreX + 5, 73));
  } else if (look.lower == Lower::kRobe) {
    QPainterPath robe;
    robe.moveTo(kCentreX - b.waist - 0.5, waist_y - 1);
    robe.lineTo(kCentreX + b.waist + 0.5, waist_y - 1);
    // The robe falls to between 84 and 88, hiding the legs and most of the boots, which end at
    // 88.6.
    robe.quadTo(kCentreX + 12, 72, kCentreX + 15.5, 85.5);
    robe.quadTo(kCentreX + 8, 87.5, kCentreX + 2, 86);
    robe.quadTo(kCentreX - 6, 88, kCentreX - 14, 86);
    robe.quadTo(kCentreX - 16.5, 85.5, kCentreX - 15, 84);
    robe.quadTo(kCentreX - 11, 72, kCentreX - b.waist - 0.5, waist_y - 1);
    Part(p, robe, look.legs, 1.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.trim, 1.6));
    p.drawPath(SmoothCurve({{kCentreX - 14.6, 84.4},
                            {kCentreX - 6, 86.2},
                            {kCentreX + 2, 84.6},
                            {kCentreX + 8, 86},
                            {kCentreX + 14.8, 84.4}}));
    p.setPen(QPen(Tint(look.legs, -0.3), 0.9));
    p.drawPath(
        SmoothCurve({{kCentreX + 4, waist_y + 1}, {kCentreX + 6.5, 72}, {kCentreX + 8, 85}}));
    p.drawPath(
        SmoothCurve({{kCentreX - 5, waist_y + 2}, {kCentreX - 7.5, 72}, {kCentreX - 9, 85}}));
  }
}

// Traces the torso clockwise from the left shoulder, then adds collar, seam and belt. Measurements
// hang off b.top and the half widths, so the details follow the bob and the build.
void Torso(QPainter& p, const Look& look, const Frame& f, const Body& b) {
  const double cx = kCentreX;
  const bool woman = f.sex == Sex::kFemale;
  QPainterPath t;
  t.moveTo(cx - b.shoulder, b.top + 4);
  t.quadTo(cx - b.shoulder, b.top, cx - b.shoulder + 4, b.top);
  t.lineTo(cx + b.shoulder - 4, b.top);
  t.quadTo(cx + b.shoulder, b.top, cx + b.shoulder, b.top + 4);
  if (woman) {
    // The front edge bulges more here than for a man: the control point lies 2.2 beyond the
    // shoulder instead of 0.5, and the curve then draws in to a narrower waist.
    t.quadTo(cx + b.shoulder + 2.2, b.top + 8.5, cx + b.waist + 0.5, b.top + 13);
  } else {
    t.quadTo(cx + b.shoulder + 0.5, b.top + 9, cx + b.waist + 0.8, b.top + 13.5);
  }
  t.quadTo(cx + b.hip + 0.5, b.bottom - 5, cx + b.hip, b.bottom);
  t.lineTo(cx - b.hip, b.bottom);
  t.quadTo(cx - b.hip - 0.5, b.bottom - 5, cx - b.waist, b.top + 13);
  t.quadTo(cx - b.shoulder - 0.5, b.top + 9, cx - b.shoulder, b.top + 4);
  if (look.armour) {
    // The metal gradient is fitted to the outline's bounding box, so it spans the whole torso.
    Part(p, t, QBrush(Metal(look.top, t.boundingRect())), Ink(look.top, 1.15));
  } else {
    Part(p, t, look.top, 1.15);
  }
  // Collar and the front seam, in the class's trim colour.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(look.trim, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(
      SmoothCurve({{cx - 2, b.top + 0.6}, {cx + 2.5, b.top + 5.5}, {cx + 6.5, b.top + 0.6}}));
  p.setPen(QPen(look.trim, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx + 2.5, b.top + 5.5), QPointF(cx + 3.5, b.bottom - 1));
  if (look.armour) {
    p.setPen(QPen(WithAlpha(Qt::white, 150), 1.2));
    p.drawPath(SmoothCurve({{cx - 5, b.top + 4}, {cx - 1, b.top + 9.5}, {cx + 5, b.top + 10}}));
  }
  // Belt or sash.
  const QColor belt = look.sash.alpha() > 0 ? look.sash : Tint(look.boots, -0.1);
  // The band runs from 12.5 to 15.9 below the top edge, across the waist, which the outline
  // reaches at about 13.
  QPainterPath band;
  band.addRoundedRect(QRectF(cx - b.waist - 0.8, b.top + 12.5, (b.waist + 0.8) * 2 + 0.6, 3.4), 1.2,
                      1.2);
  Part(p, band, belt, 1.0);
  // A sash hangs a loose end at the back hip. Without one, or over armour, a buckle is drawn
  // instead, so a sash on an armoured class would still colour the band but have no tail.
  if (look.sash.alpha() > 0 && !look.armour) {
    Part(p,
         Taper(QPointF(cx - b.waist, b.top + 14), QPointF(cx - b.waist - 4, b.top + 23), 3.2, 2.2,
               -1),
         look.sash, 0.9);
  } else {
    QPainterPath buckle;
    buckle.addRoundedRect(QRectF(cx + 1.5, b.top + 12.2, 3.6, 4), 0.8, 0.8);
    Part(p, buckle, QColor(226, 186, 80), 0.8);
  }
}

// Comes before the torso, which then hides the inner part of the dome. Classes without armour get
// nothing here; the fur is drawn on the near shoulder alone.
void FarPauldron(QPainter& p, const Look& look, const Frame& f) {
  if (look.armour) {
    Part(p, Ellipse(f.far_shoulder + QPointF(-1, -0.5), 4.6, 3.8),
         QBrush(Metal(look.top, QRectF(f.far_shoulder.x() - 5, f.far_shoulder.y() - 4, 10, 8))),
         Ink(look.top, 1.0));
  }
}

// Runs after the near arm so that the dome or fur covers the arm's upper end. Armour takes
// precedence over bare arms, and with neither flag nothing is drawn.
void NearPauldron(QPainter& p, const Look& look, const Frame& f) {
  const QPointF s = f.near_shoulder + QPointF(0.5, -0.8);
  if (look.armour) {
    QPainterPath dome;
    dome.moveTo(s + QPointF(-6, 2.5));
    dome.quadTo(s + QPointF(-6, -5), s + QPointF(0.5, -5));
    dome.quadTo(s + QPointF(7, -5), s + QPointF(6.5, 2.8));
    dome.quadTo(s + QPointF(0, 4.6), s + QPointF(-6, 2.5));
    Part(p, dome, QBrush(Metal(look.top, dome.boundingRect())), Ink(look.top, 1.0));
    p.setPen(QPen(look.trim, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(SmoothCurve({s + QPointF(-5.5, 2.2), s + QPointF(0, 3.8), s + QPointF(6.2, 2.4)}));
  } else if (look.bare_arms) {
    // Fur on the shoulder.
    QPainterPath fur;
    for (int i = 0; i < 6; ++i) {
      // Six tufts from 200 to 350 degrees in steps of 30. With y growing downwards these angles
      // lie above the shoulder, running from back to front.
      const double a = qDegreesToRadians(200.0 + i * 30.0);
      fur.addEllipse(s + QPointF(std::cos(a) * 4.2, std::sin(a) * 2.6 - 0.8), 3.0, 2.6);
    }
    fur = Solid(fur);
    Part(p, fur, look.trim, 1.0);
  }
}

// Draws the arm as one straight taper from shoulder to hand, without an elbow, so the pose depends
// solely on the two points. Bare arms outrank armour in choosing the colour.
void Arm(QPainter& p, const Look& look, const QPointF& shoulder, const QPointF& hand) {
  const QColor sleeve =
      look.bare_arms ? look.skin : (look.armour ? Tint(look.top, -0.05) : look.top);
  Part(p, Taper(shoulder, hand, 6.2, 4.6), sleeve, 1.1);
  if (!look.bare_arms) {
    // The cuff sits 78 percent of the way down; on an arm 15.6 long that is about 12.2 from the
    // shoulder.
    const QPointF cuff = shoulder + (hand - shoulder) * 0.78;
    Part(p, Ellipse(cuff, 2.9, 2.9), look.armour ? look.trim : Tint(look.top, -0.2), 0.9);
  }
}

// Kept apart from Arm() so that the near hand can be painted later, over the weapon's grip and the
// shoulder piece.
void Hand(QPainter& p, const Look& look, const QPointF& hand) {
  const QColor c = look.armour ? Tint(look.top, -0.05) : look.skin;
  Part(p, Ellipse(hand, 2.9, 2.7), c, 1.0);
}

// ---- head ---------------------------------------------------------------

void HairBack(QPainter& p, const Look& look, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  // Hair swings back by 1 at wind-up and forward by 1 on the strike. The tips of tails use a
  // larger multiple than the roots, so they swing further.
  const double sway = f.index == 1 ? -1.0 : (f.index == 2 ? 1.0 : 0.0);
  switch (look.hair_style) {
    case Hair::kLong: {
      Part(p,
           SmoothShape({{x + 2, y - r - 1},
                        {x + r - 1, y - 6},
                        {x + 4, y + 6},
                        {x - 2, y + 18},
                        {x - 6 + sway, y + 29},
                        {x - 13 + sway, y + 27},
                        {x - r - 4 + sway, y + 16},
                        {x - r - 2, y - 2}}),
           look.hair, 1.1);
      p.setPen(QPen(Tint(look.hair, -0.25), 0.9));
      p.drawPath(
          SmoothCurve({{x - r + 1, y + 2}, {x - r - 1 + sway, y + 14}, {x - 10 + sway, y + 25}}));
      break;
    }
    case Hair::kBob:
      Part(p,
           SmoothShape({{x + 2, y - r - 1},
                        {x + r, y - 4},
                        {x + 6, y + 8},
                        {x - 3, y + 12},
                        {x - r - 1, y + 11},
                        {x - r - 3, y + 2},
                        {x - r, y - 8}}),
           look.hair, 1.1);
      break;
    case Hair::kPonytail: {
      const QPointF root(x - r + 1.5, y - 5);
      Part(
          p,
          SmoothShape({root + QPointF(2, -3), root + QPointF(-5, -2), root + QPointF(-10 + sway, 8),
                       root + QPointF(-9 + sway * 2, 22), root + QPointF(-5 + sway * 2, 27),
                       root + QPointF(-4 + sway, 14), root + QPointF(1, 4)}),
          look.hair, 1.1);
      Part(p, Ellipse(root + QPointF(-1, -0.5), 2.4, 3.0),
           look.hat_main.alpha() > 0 && look.hat == Hat::kRibbon ? look.hat_main
                                                                 : QColor(180, 40, 40),
           0.9);
      break;
    }
    case Hair::kTwinTails: {
      // The test is on the hair colour, not on the class: a green value of 212 or 224 gives 34,
      // while 112 gives 24. Changing a palette can therefore change the length.
      const double len = look.hair.green() > 200 ? 34 : 24;  // the blonde mage wears them long
      for (int side = 0; side < 2; ++side) {
        // The first tail hangs from the back of the head; the second starts near the crown and is
        // a shade darker, which sets the two apart.
        const QPointF root = side == 0 ? QPointF(x - r + 3, y - 7) : QPointF(x - 2, y - r + 2);
        const double out = side == 0 ? -9 : -3;
        Part(p,
             SmoothShape({root + QPointF(2.5, -1), root + QPointF(-3, -3),
                          root + QPointF(out - 2 + sway, len * 0.45),
                          root + QPointF(out + 1 + sway * 1.5, len),
                          root + QPointF(out + 4 + sway, len * 0.6), root + QPointF(2, 5)}),
             side == 0 ? look.hair : Tint(look.hair, -0.12), 1.1);
        Part(p, Ellipse(root, 2.4, 2.6), look.hat == Hat::kRibbon ? look.hat_main : look.trim, 0.9);
      }
      break;
    }
    case Hair::kBun:
      // The bun's centre lies just inside the back of the skull, so HairCap() later covers its
      // inner half and the rest sticks out behind.
      Part(p, Ellipse(QPointF(x - r + 1, y - 1), 5.4, 5.0), look.hair, 1.1);
      break;
    case Hair::kTopknot:
      Part(p, Ellipse(QPointF(x - 4, y - r - 1.5), 4.6, 4.0), look.hair, 1.1);
      p.setPen(QPen(look.hat_main.alpha() > 0 ? look.hat_main : QColor(200, 200, 200), 1.6));
      p.drawLine(QPointF(x - 6.5, y - r + 1.5), QPointF(x - 1.5, y - r + 1.8));
      break;
    default:
      break;
  }
}

// Joins the round skull to a smaller ellipse set forward and down. The second one fills out the
// lower right, giving a cheek and jaw turned the way the hero faces.
QPainterPath FaceShape(const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  QPainterPath face = Ellipse(QPointF(x, y), r, r * 0.97);
  face = face.united(Ellipse(QPointF(x + 4.2, y + 5.2), r * 0.66, r * 0.6));
  return Solid(face);
}

// Builds an eye in layers: an optional halo, the iris shaded dark to light downwards, two
// highlights and a woman's lashes. Sizes scale with w and h, so the same code serves the narrower
// far eye.
void Eye(QPainter& p, const Look& look, const QPointF& c, double w, double h, bool woman) {
  if (look.glowing_eyes) {
    p.setPen(Qt::NoPen);
    p.setBrush(Glow(c, h * 1.4, WithAlpha(look.eyes, 150)));
    p.drawEllipse(c, h * 1.4, h * 1.4);
  }
  QLinearGradient g(c - QPointF(0, h / 2), c + QPointF(0, h / 2));
  g.setColorAt(0, QColor(30, 20, 24));
  g.setColorAt(0.55, Tint(look.eyes, -0.2));
  g.setColorAt(1, Tint(look.eyes, 0.35));
  p.setBrush(g);
  p.setPen(QPen(QColor(30, 18, 16), 0.7));
  p.drawEllipse(c, w / 2, h / 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawEllipse(c + QPointF(-w * 0.18, -h * 0.2), w * 0.22, w * 0.22);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(c + QPointF(w * 0.18, h * 0.24), w * 0.1, w * 0.1);
  if (woman) {
    p.setPen(QPen(QColor(34, 20, 18), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. This runs from
    // 30 to 160 degrees, along the upper lid.
    p.drawArc(QRectF(c.x() - w * 0.62, c.y() - h * 0.62, w * 1.24, h * 0.9), 30 * 16, 130 * 16);
    p.drawLine(c + QPointF(w * 0.45, -h * 0.38), c + QPointF(w * 0.85, -h * 0.52));
  }
}

// Paints the face and features at offsets from the head centre, so they move with the bob. Most
// lie right of centre, which turns the face towards the foe.
void Face(QPainter& p, const Look& look, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const bool woman = f.sex == Sex::kFemale;
  // Paint replaces the skin colour inside this function only; neck and hands read look.skin
  // themselves.
  const QColor skin = look.face_paint ? QColor(250, 248, 250) : look.skin;
  const QPainterPath face = FaceShape(f);
  Part(p, face, QBrush(Lit(skin, face.boundingRect(), 0.12)), Ink(skin, 1.15));
  // Ear on the back side of the face.
  Part(p, Ellipse(QPointF(x - 4.6, y + 3), 2.5, 3.3), skin, 0.9);
  p.setPen(QPen(Tint(skin, -0.25), 0.8));
  p.drawArc(QRectF(x - 5.8, y + 1.2, 2.4, 3.6), 90 * 16, 180 * 16);

  const double eh = woman ? 6.2 : 5.2;
  const double ew = woman ? 4.1 : 3.7;
  Eye(p, look, QPointF(x + 3.6, y + 3.2), ew, eh, woman);
  // The far eye is 0.78 as wide as the near one, as on a head turned partly away: a woman's 4.1
  // becomes about 3.2.
  Eye(p, look, QPointF(x + 10.6, y + 3.2), ew * 0.78, eh * 0.96, woman);
  // Brows.
  p.setPen(QPen(Tint(look.hair, -0.35), woman ? 0.9 : 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x + 1.4, y - 2.2), QPointF(x + 5.6, y - 1.6 - (woman ? 0.4 : 0)));
  p.drawLine(QPointF(x + 9.2, y - 1.8), QPointF(x + 12.2, y - 2.0));

  if (woman && !look.face_paint) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 130, 70));
    p.drawEllipse(QPointF(x + 2.8, y + 7.6), 2.4, 1.3);
    p.drawEllipse(QPointF(x + 11.6, y + 7.6), 1.8, 1.2);
  }
  if (look.whiskers) {
    p.setPen(QPen(QColor(150, 96, 70, 190), 0.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 2; ++i) {
      // The two rows lie 2.2 apart at the outer ends and 1.8 at the inner ones, so the whiskers
      // fan outwards.
      p.drawLine(QPointF(x + 0.2, y + 6.4 + i * 2.2), QPointF(x + 3.6, y + 6.9 + i * 1.8));
      p.drawLine(QPointF(x + 11, y + 6.9 + i * 1.8), QPointF(x + 13.4, y + 6.5 + i * 2.2));
    }
  }
  if (look.face_paint) {
    QPainterPath diamond;
    diamond.moveTo(x + 3.6, y + 6.5);
    diamond.lineTo(x + 5, y + 9);
    diamond.lineTo(x + 3.6, y + 11.5);
    diamond.lineTo(x + 2.2, y + 9);
    diamond.closeSubpath();
    Part(p, diamond, QColor(120, 60, 190), 0.6);
    Part(p, Ellipse(QPointF(x + 13.5, y + 6.6), 2.2, 2.1), QColor(230, 30, 40), 0.8);
  }
  // Mouth.
  if (look.mask) {
    QPainterPath mask;
    mask.moveTo(x - 2.5, y + 5.2);
    mask.quadTo(x + 6, y + 6.8, x + 14.2, y + 5.4);
    mask.quadTo(x + 14.5, y + 10, x + 10, y + 13.5);
    mask.quadTo(x + 3, y + 14.5, x - 1.5, y + 11.5);
    mask.closeSubpath();
    Part(p, mask, QColor(44, 44, 48), 1.0);
  } else {
    p.setPen(QPen(QColor(120, 50, 50), 0.95, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The mouth opens on the strike; in the other frames it is an arc from 200 to 340 degrees, the
    // lower part of its ellipse, which makes a smile.
    if (f.index == 2) {
      p.setBrush(QColor(150, 50, 60));
      p.drawEllipse(QPointF(x + 8.2, y + 9.8), 1.5, 1.1);
    } else {
      p.drawArc(QRectF(x + 6.4, y + 8.2, 3.6, 2.2), 200 * 16, 140 * 16);
    }
  }
}

// Returns the outline of the hair on the skull: an ellipse slightly larger than the head, cut by a
// polygon whose lower edge is the hairline. Spiky hair then has its points joined on.
QPainterPath CapRegion(const Look& look, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  QPolygonF edge;
  edge << QPointF(x - r - 4, y + (look.hair_style == Hair::kSpiky ? 7 : 10))
       << QPointF(x - 7.5, y + 8) << QPointF(x - 6.6, y - 0.5) << QPointF(x - 2.5, y - 3.5);
  // The fringe: points alternate between a tip and a notch.
  const double tips[] = {1.2, 1.4, 0.6, 1.8};
  // Tips stand 3.6 apart, with a notch 2 to the right of each at y - 4.2. The first tip is at x +
  // 0.6, y + 1.2 and its notch at x + 2.6.
  for (int i = 0; i < 4; ++i) {
    edge << QPointF(x + 0.6 + i * 3.6, y + tips[i]) << QPointF(x + 2.6 + i * 3.6, y - 4.2);
  }
  // These points lie outside the skull ellipse, so they close the polygon without cutting into the
  // crown.
  edge << QPointF(x + r + 3, y - 3.6) << QPointF(x + r + 4, y - r - 9)
       << QPointF(x - r - 6, y - r - 9);
  QPainterPath cut;
  cut.addPolygon(edge);
  cut.closeSubpath();
  QPainterPath skull = Ellipse(QPointF(x - 0.4, y - 0.6), r + 1.6, r + 1.3);
  QPainterPath cap = skull.intersected(cut);
  if (look.hair_style == Hair::kSpiky) {
    for (int i = 0; i < 7; ++i) {
      // Seven spikes, 24 degrees apart, run from the back of the head at -178 over the top to -34
      // in front. Their bases lie inside the skull, so they join it without a gap.
      const double a = qDegreesToRadians(-178.0 + i * 24.0);
      const QPointF base(x + std::cos(a) * (r - 1), y + std::sin(a) * (r - 1));
      // Turning the direction back by 0.35 radians, about 20 degrees, makes the spikes lean
      // backwards instead of standing straight out.
      const QPointF out(std::cos(a - 0.35), std::sin(a - 0.35));
      const QPointF side(-out.y(), out.x());
      QPainterPath spike;
      spike.moveTo(base + side * 4.2);
      // The middle spike is 8.5 long; the length shrinks by 0.6 per place to 6.7 at both ends.
      spike.lineTo(base + out * (8.5 - std::abs(i - 3) * 0.6));
      spike.lineTo(base - side * 4.2);
      spike.closeSubpath();
      cap = cap.united(spike);
    }
  }
  return Solid(cap);
}

// Paints the hair over the top of the head, after the face so that the fringe lies on the
// forehead, and before the hat.
void HairCap(QPainter& p, const Look& look, const Frame& f) {
  // A helmet skips everything below, including the side lock and the loose strand.
  if (look.hat == Hat::kHelmet) return;
  const QPainterPath cap = CapRegion(look, f);
  Part(p, cap, look.hair, 1.1);
  // A band of sheen.
  p.save();
  // Clipping keeps the sheen inside the hair. The restore that follows must stay, or the clip
  // would cut off whatever is painted next.
  p.setClipPath(cap);
  p.setPen(QPen(WithAlpha(Tint(look.hair, 0.6), 150), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(f.head.x() - 9, f.head.y() - 12.5, 16, 10), 30 * 16, 110 * 16);
  p.restore();
  const double x = f.head.x();
  const double y = f.head.y();
  if (look.hair_style == Hair::kLong || look.hair_style == Hair::kTwinTails ||
      look.hair_style == Hair::kBob) {
    // A lock falling in front of the ear.
    Part(p,
         Taper(QPointF(x - 5, y - 3),
               QPointF(x - 4.6, y + (look.hair_style == Hair::kBob ? 10 : 15)), 5.0, 1.6, -1.2),
         look.hair, 1.0);
  }
  if (look.ahoge) {
    // The strand is stroked twice, 2.6 wide in ink and then 1.4 in the hair colour, which leaves a
    // dark rim of 0.6 on both sides.
    p.setPen(QPen(Ink(look.hair, 1.0).color(), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPainterPath strand =
        SmoothCurve({{x - 1, y - f.head_r}, {x + 2, y - f.head_r - 6}, {x + 6, y - f.head_r - 5}});
    p.drawPath(strand);
    p.setPen(QPen(look.hair, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(strand);
  }
}

// Turns a frame number into the joints the part painters use. The index goes straight into
// three-element arrays, so it must be 0 to 2; DrawHero() clamps it beforehand.
Frame MakeFrame(const Look& look, Sex sex, int index) {
  // Since y grows downwards, -1.3 lifts the upper body at wind-up and 0.7 sinks it on the strike.
  static const double kBob[3] = {0.0, -1.3, 0.7};
  Frame f;
  f.index = index;
  f.sex = sex;
  f.bob = kBob[index];
  const Body b = BodyOf(sex, f.bob);
  f.head = QPointF(kCentreX + 2.5, (sex == Sex::kFemale ? 31.5 : 30.0) + f.bob);
  f.head_r = sex == Sex::kFemale ? 13.2 : 13.6;
  // For a man at rest the near shoulder is at 41 + 10.6 - 5.2 = 46.4 and 45 + 3.2 = 48.2; the far
  // one is at 33.6 and the same height.
  f.near_shoulder = QPointF(kCentreX + b.shoulder - 5.2, b.top + 3.2);
  f.far_shoulder = QPointF(kCentreX - b.shoulder + 3.2, b.top + 3.2);
  const Swing s = SwingOf(look.weapon);
  const double arm = sex == Sex::kFemale ? 14.6 : 15.6;
  // With a sword at rest, 15.6 along 40 degrees adds about 10.0 and 12.0, which puts the man's
  // hand near (56.4, 60.2).
  f.near_hand = Along(f.near_shoulder, arm, s.arm[index]);
  f.far_hand = Along(f.far_shoulder, arm - 0.8, s.far_arm[index]);
  f.weapon_dir = s.weapon[index];
  f.glow = index == 0 ? 0.55 : (index == 1 ? 0.8 : 1.0);
  return f;
}

}  // namespace

// Lists the class names that LookOf() knows, in the same order. The list is built on the first
// call and shared afterwards, so callers get a reference to one constant object.
const QStringList& HeroClasses() {
  static const QStringList kClasses = {"圣骑士",   "牧师", "法师",  "战士",   "术士",     "萨满",
                                       "侠客",     "盗贼", "saber", "saberA", "八神疾风", "亚丝娜",
                                       "蕾米莉亚", "莉法", "奈叶",  "菲特",   "鸣人",     "小丑"};
  return kClasses;
}

// Draws the finished picture. A frame outside 0 to 2 is clamped, so -1 gives the rest pose and 7
// the strike, and an unknown class gets the fallback look.
QImage DrawHero(const QString& hero_class, Sex sex, int frame) {
  const Look look = LookOf(hero_class, sex);
  const Frame f = MakeFrame(look, sex, std::clamp(frame, 0, 2));
  // Uses the same bob as MakeFrame(), so the torso lines up with the shoulders stored in the
  // frame.
  const Body b = BodyOf(sex, f.bob);
  QImage image = NewCanvas(96, 96);
  QPainter p(&image);
  Prepare(p);

  Shadow(p);
  // Back gear, back hair and the rear of the hat come this early so that the body and head painted
  // later cover them.
  DrawBackGear(p, look, f);
  HairBack(p, look, f);
  DrawHatBack(p, look, f);
  // The far arm swings behind the body.
  if (!look.shield) {
    Arm(p, look, f.far_shoulder, f.far_hand);
    Hand(p, look, f.far_hand);
  }
  FarPauldron(p, look, f);
  Legs(p, look, f);
  LowerGarment(p, look, b);
  Torso(p, look, f, b);
  // Neck shadow under the chin, then the head.
  Part(p, Taper(QPointF(f.head.x() - 1, b.top - 3), QPointF(f.head.x() - 1, b.top + 1), 5.5, 6),
       Tint(look.skin, -0.12), 0.9);
  // The face follows the torso and neck so that the chin overlaps them; the hair then covers the
  // top of the face and the hat the hair.
  Face(p, look, f);
  HairCap(p, look, f);
  DrawHat(p, look, f);
  DrawOffHand(p, look, f);
  // The weapon goes under the near arm and hand, so the fingers appear to close round the grip.
  DrawWeapon(p, look, f);
  Arm(p, look, f.near_shoulder, f.near_hand);
  NearPauldron(p, look, f);
  Hand(p, look, f.near_hand);
  DrawFlourish(p, look, f);
  // The painter has to finish with the image before the glow step works on it directly.
  p.end();
  // A soft dark edge keeps the small figure clear of any ground it stands on.
  AddOuterGlow(image, QColor(30, 18, 10, 140), 1, 1.0);
  return image;
}

}  // namespace pictures
