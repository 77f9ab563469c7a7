// What heroes wear on their heads: helmets, hats, hoods, horns and bands.
#include <QtMath>

#include "pictures/hero_look.h"
#include "pictures/paint_kit.h"

namespace pictures {
namespace {

// The flutter of anything trailing behind the head, by frame.
double Flutter(const Frame& f) { return f.index == 1 ? -1.5 : (f.index == 2 ? 1.5 : 0.0); }

// Strokes one curve three times: a wide Ink underlay, the colour itself, then a narrow tinted
// line. The underlay is 1.8 wider, so a band of width 2.6 shows a 0.9 rim on either side. The
// painter comes back with NoBrush and the last tinted pen, so a caller must set its own pen and
// brush before drawing more.
void BandAcross(QPainter& p, const Frame& f, const QColor& colour, double width) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  // The ends overshoot the head circle slightly, and the front end sits 3.3 higher than the back
  // one. Parts laid on the band elsewhere repeat this slope by hand, so a change here has to be
  // carried over to them.
  const QPainterPath band = SmoothCurve(
      {{x - r - 0.5, y - 1.5}, {x - 4, y - 6.2}, {x + 5, y - 6.6}, {x + r + 0.8, y - 4.8}});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Ink(colour).color(), width + 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(band);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(band);
  p.setPen(QPen(Tint(colour, 0.45), width * 0.3, Qt::SolidLine, Qt::RoundCap));
  // Negative y is up. The shift is undone by the opposite translate rather than by save and
  // restore; if the two stop matching, everything painted afterwards is displaced.
  p.translate(0, -width * 0.2);
  p.drawPath(band);
  p.translate(0, width * 0.2);
}

// Two tails leave the back of the head from almost the same root. Flutter is added to one tip and
// subtracted from the other, so they part and close instead of moving together: the tips are 5
// apart vertically at rest, 8 in frame 1 and 2 in frame 2.
void TrailingTails(QPainter& p, const Frame& f, const QColor& colour) {
  const double x = f.head.x() - f.head_r;
  const double y = f.head.y() - 1.5;
  const double fl = Flutter(f);
  Part(p, Taper(QPointF(x + 1, y), QPointF(x - 11, y + 6 + fl), 3.4, 2.0, 1.5), colour, 0.9);
  Part(p, Taper(QPointF(x + 1, y + 0.5), QPointF(x - 8, y + 11 - fl), 3.0, 1.8, -1.0),
       Tint(colour, -0.1), 0.9);
}

void Helmet(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  // Plume first, so the dome sits over its root.
  const double fl = Flutter(f);
  // Only the outer points take the flutter, the first of them at half strength. The points near
  // the crown stay fixed, so the plume waves without coming loose from the helmet.
  Part(p,
       SmoothShape({{x - 1, y - r - 3.5},
                    {x - 8, y - r - 7 + fl * 0.5},
                    {x - r - 9, y - r + 1 + fl},
                    {x - r - 11, y - 2 + fl},
                    {x - r - 5, y - r + 5},
                    {x - 4, y - r - 0.5}}),
       l.hat_trim, 1.0);
  // The outline climbs from the nape over the crown to the front, then returns along the brow and
  // drops down a cheek piece. That return path is what leaves the face uncovered.
  QPainterPath dome = SmoothShape({{x - r - 2.2, y + 9.5},
                                   {x - r - 3.2, y - 3},
                                   {x - 6, y - r - 3.6},
                                   {x + 6, y - r - 3},
                                   {x + r + 2.6, y - 5},
                                   {x + r + 2.6, y - 1},
                                   {x + 4, y - 2.2},
                                   {x - 3.6, y + 0},
                                   {x - 2.5, y + 9.5}});
  Part(p, dome, QBrush(Metal(l.hat_main, dome.boundingRect())), Ink(l.hat_main, 1.1));
  // Brow band, nose guard and rivets.
  p.setPen(QPen(l.trim, 1.6, Qt::SolidLine, Qt::RoundCap));
  // drawPath also fills an open curve, joining its ends with a straight line, so the brush has to
  // be off for a plain stroke.
  p.setBrush(Qt::NoBrush);
  p.drawPath(SmoothCurve(
      {{x - r - 2, y - 1.5}, {x - 3.5, y - 2.8}, {x + 5, y - 3.8}, {x + r + 2, y - 3.4}}));
  QPainterPath nose;
  nose.addRoundedRect(QRectF(x + 7.2, y - 4.4, 2.4, 8.2), 1, 1);
  Part(p, nose, QBrush(Metal(l.hat_main, nose.boundingRect())), Ink(l.hat_main, 0.8));
  p.setPen(Qt::NoPen);
  p.setBrush(Tint(l.trim, 0.3));
  // The rivets sit at x - 8, x - 3 and x + 2, each 0.4 higher than the last, to keep to the rise
  // of the brow band.
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(x - 8 + i * 5, y - 3 - i * 0.4), 0.8, 0.8);
}

void WingedCirclet(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  BandAcross(p, f, l.hat_main, 1.8);
  // Small silver wing at the temple.
  const QPointF root(x - 5.5, y - 5.5);
  // The feathers fan out from nearly one point: relative to the root the tips go to (-7, -7),
  // (-8.5, -3.8) and (-10, -0.6), so each is longer and flatter than the one before.
  for (int i = 0; i < 3; ++i) {
    Part(
        p,
        Taper(root + QPointF(0, i * 1.2), root + QPointF(-7 - i * 1.5, -7 + i * 3.2), 3.0, 1.0, -1),
        QBrush(Metal(l.hat_main, QRectF(root.x() - 10, root.y() - 8, 12, 12))),
        Ink(l.hat_main, 0.8));
  }
  Part(p, Ellipse(QPointF(x + 7.6, y - 6.2), 1.9, 1.9), QColor(70, 140, 240), 0.8);
}

void Mitre(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  QPainterPath hat;
  hat.moveTo(x - r + 1.5, y - 3.6);
  hat.quadTo(x - r - 1, y - r - 8, x - 2, y - r - 15);
  hat.quadTo(x + r + 1, y - r - 7, x + r - 0.5, y - 4.8);
  // This curve ends exactly on the starting point, which closes the outline without closeSubpath.
  // Its raised control point bows the lower edge upwards over the forehead.
  hat.quadTo(x, y - 7.5, x - r + 1.5, y - 3.6);
  Part(p, hat, l.hat_main, 1.1);
  p.setPen(QPen(l.hat_trim, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(SmoothCurve({{x - r + 2, y - 4.8}, {x, y - 8.4}, {x + r - 1, y - 6}}));
  p.drawLine(QPointF(x - 1.6, y - r - 13), QPointF(x + 1.2, y - 8));
  // Gold cross on the front.
  const QPointF c(x + 4.5, y - r - 3);
  QPainterPath cross;
  cross.addRect(QRectF(c.x() - 0.9, c.y() - 3.4, 1.8, 6.8));
  cross.addRect(QRectF(c.x() - 2.6, c.y() - 1.6, 5.2, 1.8));
  // The two bars overlap, and a QPainterPath fills odd-even by default, which would leave a hole
  // at the crossing. The path therefore goes through Solid before it is painted.
  Part(p, Solid(cross), l.hat_trim, 0.6);
}

// The hanging half of the veil, painted from DrawHatBack, while Veil supplies the front. Only the
// two hem points sway; the upper points hold still so the cloth stays on the head.
void VeilBack(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  const double fl = Flutter(f);
  Part(p,
       SmoothShape({{x + 2, y - r - 2.5},
                    {x + r - 2, y - 6},
                    {x - 2, y + 10},
                    {x - 4 + fl, y + 24},
                    {x - r - 6 + fl, y + 26},
                    {x - r - 5, y + 6},
                    {x - r - 1, y - 8}}),
       l.hat_main, 1.1);
  p.setPen(QPen(Tint(l.hat_main, -0.12), 0.9));
  // The crease takes the same flutter as the hem, so it keeps its place in the cloth from frame to
  // frame.
  p.drawPath(SmoothCurve({{x - r + 1, y}, {x - r - 2 + fl, y + 14}, {x - r - 3 + fl, y + 24}}));
}

void Veil(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  // The lower edge doubles back above the face, so the cloth frames the head instead of covering
  // it.
  QPainterPath hood = SmoothShape({{x - r - 2, y + 6},
                                   {x - r - 2.5, y - 6},
                                   {x - 3, y - r - 2.8},
                                   {x + 7, y - r - 1.8},
                                   {x + r + 1.5, y - 6},
                                   {x + 2, y - 5.5},
                                   {x - 5, y - 2},
                                   {x - 7, y + 6}});
  Part(p, hood, l.hat_main, 1.1);
  BandAcross(p, f, l.hat_trim, 1.6);
  Part(p, Ellipse(QPointF(x + 7.8, y - 6.3), 1.8, 2.2), QColor(90, 170, 255), 0.8);
}

void Wizard(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  const double fl = Flutter(f);
  // Cone base, brim and hat band are all placed from this height, so changing it moves them
  // together. The upper cone and the sparkles are measured from the top of the head and would stay
  // where they are.
  const double brim_y = y - r + 5.5;
  QPainterPath cone;
  cone.moveTo(x - 10.5, brim_y);
  // Flutter grows towards the end of the cone: none at the base, half at the bend, full at the
  // tip.
  cone.quadTo(x - 7, y - r - 9, x - 5 + fl * 0.5, y - r - 17);
  cone.quadTo(x - 9 + fl, y - r - 22, x - 18 + fl, y - r - 19);  // the flopped tip
  cone.quadTo(x - 7 + fl, y - r - 18, x - 2, y - r - 13);
  cone.quadTo(x + 8, y - r - 4, x + 11.5, brim_y - 0.5);
  cone.closeSubpath();
  Part(p, cone, l.hat_main, 1.1);
  QPainterPath brim;
  brim.addEllipse(QPointF(x + 0.5, brim_y + 0.5), 19.5, 4.6);
  // Rotating by -7 degrees lifts the front of the brim. The pair of translates makes the brim's
  // own centre the pivot; without them it would swing around the painter's origin. The restore
  // keeps the tilt away from the band and sparkles.
  p.save();
  p.translate(x + 0.5, brim_y + 0.5);
  p.rotate(-7);
  p.translate(-(x + 0.5), -(brim_y + 0.5));
  // Painted after the cone so that it covers the cone's base edge.
  Part(p, brim, Tint(l.hat_main, -0.08), 1.1);
  p.restore();
  // Flat caps stop the band at its end points; round ones would add 1.2 at each end and poke past
  // the cone.
  p.setPen(QPen(l.hat_trim, 2.4, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(SmoothCurve({{x - 9.8, brim_y - 1.6}, {x, brim_y - 3.2}, {x + 10.6, brim_y - 2.6}}));
  Sparkle(p, QPointF(x - 2, y - r - 6), 2.6, QColor(255, 226, 120));
  Sparkle(p, QPointF(x + 4.5, y - r - 0.5), 1.6, QColor(255, 226, 120));
}

// Every offset is multiplied by scale and added to root, so the horn shrinks towards its base and
// stays attached there. Pen widths are not scaled. The near flag only picks the colour, the plain
// one or a tinted one.
void Horn(QPainter& p, const Look& l, const QPointF& root, double scale, bool near) {
  QPainterPath horn;
  horn.moveTo(root + QPointF(-2.6, 0) * scale);
  horn.cubicTo(root + QPointF(-4, -7) * scale, root + QPointF(-10, -11) * scale,
               root + QPointF(-14, -8) * scale);
  horn.cubicTo(root + QPointF(-9, -8.6) * scale, root + QPointF(-4.5, -5) * scale,
               root + QPointF(2.6, -0.5) * scale);
  horn.closeSubpath();
  Part(p, horn, near ? l.hat_main : Tint(l.hat_main, -0.2), 1.0);
  p.setPen(QPen(l.hat_trim, 0.8));
  // Three ridges step along the horn; at scale 1 they start at (-3.9, -4), (-6.3, -5.8) and (-8.7,
  // -7.6) from the root.
  for (int i = 1; i < 4; ++i) {
    const QPointF a = root + QPointF(-1.5 - i * 2.4, -2.2 - i * 1.8) * scale;
    p.drawLine(a, a + QPointF(2.2, 1.2) * scale);
  }
}

void Feathers(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  // Each feather starts further back and leans over more: the tip offset goes from (-5, -12) for
  // the first to (-12, -6) for the third. The bend changes sign for the middle one, so the three
  // don't look like copies.
  for (int i = 0; i < 3; ++i) {
    const QPointF root(x - 7 - i * 2.2, y - r + 4 + i * 1.5);
    const QPointF tip = root + QPointF(-5 - i * 3.5, -12 + i * 3);
    Part(p, Taper(root, tip, 2.0, 4.2, i % 2 ? 1.2 : -1.2), l.hat_trim, 0.9);
    p.setPen(QPen(l.hat_main, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Marks the stretch from 15% to 5% of the way down from the tip, so the bar follows whatever
    // angle the feather has.
    p.drawLine(tip + (root - tip) * 0.15, tip + (root - tip) * 0.05);
  }
  BandAcross(p, f, l.hat_main, 2.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 220, 90));
  // The beads climb 0.3 each to stay on the sloping band, which must already be painted.
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(x - 4 + i * 5, y - 6 - i * 0.3), 0.9, 0.9);
}

void Hood(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  QPainterPath outer = SmoothShape({{x - r - 3, y + 12},
                                    {x - r - 8, y + 4},
                                    {x - r - 4, y - 7},
                                    {x - 4, y - r - 4.5},
                                    {x + 8, y - r - 3},
                                    {x + r + 3.5, y - 5},
                                    {x + r + 2.5, y + 6},
                                    {x + 8, y + 15}});
  QPainterPath opening = Ellipse(QPointF(x + 5.2, y + 4.5), 10.8, 11.2);
  // Cutting the opening out of the shape leaves whatever is already painted there visible as the
  // face.
  const QPainterPath hood = outer.subtracted(opening);
  Part(p, hood, l.hat_main, 1.1);
  // The shadow the hood throws on the brow.
  p.save();
  // The clip confines the shadow to the opening, so it cannot darken the cloth. It must be dropped
  // again before the crease below is drawn, since that lies outside the opening.
  p.setClipPath(opening);
  p.setPen(Qt::NoPen);
  // Alpha falls from 150 at y - 7 to 0 at y + 1, about 75 halfway. A gradient holds its last
  // colour past the end, so the rest of the rectangle adds nothing.
  QLinearGradient shade(QPointF(x, y - 7), QPointF(x, y + 1));
  shade.setColorAt(0, QColor(20, 20, 20, 150));
  shade.setColorAt(1, QColor(20, 20, 20, 0));
  p.setBrush(shade);
  p.drawRect(QRectF(x - r, y - r, 2 * r + 4, r + 2));
  p.restore();
  p.setPen(QPen(Tint(l.hat_main, -0.3), 0.9));
  p.drawPath(SmoothCurve({{x - r - 5, y + 3}, {x - r, y - 3}, {x - 6, y - r - 2}}));
}

void Jester(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  const double fl = Flutter(f);
  // The bell positions also set the tips of both points of the cap, so cloth and bell move as one.
  // Flutter has opposite signs: in frame 1 the back bell rises by 1.5 while the front one sinks by
  // 1.5.
  const QPointF bells[2] = {QPointF(x - r - 9, y + 3 + fl), QPointF(x + r + 4, y - r - 6 - fl)};
  QPainterPath back;
  back.moveTo(x - r + 1, y - 5);
  back.quadTo(x - r - 6, y - r - 4, bells[0].x() + 1, bells[0].y() - 2);
  back.quadTo(x - r - 2, y - r + 4, x - 2, y - r - 1);
  back.closeSubpath();
  Part(p, back, l.hat_trim, 1.0);
  QPainterPath front;
  front.moveTo(x - 4, y - r - 0.5);
  front.quadTo(x + 4, y - r - 16, bells[1].x() - 1, bells[1].y() + 1.5);
  front.quadTo(x + 7, y - r - 5, x + r + 1, y - 5);
  front.closeSubpath();
  Part(p, front, l.hat_main, 1.0);
  // The band hides the lower edges of both halves, so it has to follow them. It takes its colour
  // from the boots.
  BandAcross(p, f, l.boots, 2.8);
  for (const QPointF& b : bells) Part(p, Ellipse(b, 2.4, 2.4), QColor(252, 214, 70), 0.9);
}

void MobCap(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  QPainterPath dome = SmoothShape({{x - r - 1, y - 2},
                                   {x - r + 1, y - r - 3},
                                   {x + 2, y - r - 7},
                                   {x + r, y - r - 2},
                                   {x + r + 2, y - 4},
                                   {x + 2, y - 7}});
  Part(p, dome, l.hat_main, 1.0);
  // The frill: a row of little scallops along the band.
  QPainterPath frill;
  for (int i = 0; i < 8; ++i) {
    // Dividing by 7.0 places the eight scallops from t = 0 to t = 1 inclusive. An integer 7 would
    // give 0 for all but the last. The sine lifts the middle of the row by up to 4.2 while the
    // ends stay at y - 3.2.
    const double t = i / 7.0;
    const QPointF c(x - r - 0.5 + t * (2 * r + 2.5), y - 3.2 - std::sin(t * M_PI) * 4.2);
    frill.addEllipse(c, 2.5, 2.1);
  }
  // Scallops are 5 wide and (2r + 2.5) / 7 apart, so neighbours overlap for a head radius below
  // 16.25 and need the same Solid step as the crosses.
  Part(p, Solid(frill), Tint(l.hat_main, 0.4), 0.8);
  p.setPen(QPen(l.hat_trim, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(SmoothCurve({{x - r + 1, y - 6}, {x, y - 9.5}, {x + r, y - 7}}));
  // Both loops begin at this point, and the knot is painted last to cover the join.
  const QPointF bow(x - r + 1.5, y - 8);
  Part(p, SmoothShape({bow, bow + QPointF(-4.5, -4), bow + QPointF(-5, 2)}), l.hat_trim, 0.9);
  Part(p, SmoothShape({bow, bow + QPointF(3.5, -4.5), bow + QPointF(4.5, 1.5)}), l.hat_trim, 0.9);
  Part(p, Ellipse(bow, 1.6, 1.6), Tint(l.hat_trim, -0.1), 0.8);
}

void Beret(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  const double r = f.head_r;
  // All heights are measured from the top of the head, so the beret keeps to the crown if the head
  // radius changes.
  QPainterPath beret = SmoothShape({{x - r - 2.5, y - r + 6},
                                    {x - r + 1, y - r - 3.5},
                                    {x + 4, y - r - 4},
                                    {x + r + 1.5, y - r + 2.5},
                                    {x + r - 2, y - r + 6.5},
                                    {x, y - r + 7.5}});
  Part(p, beret, l.hat_main, 1.1);
  p.setPen(QPen(Tint(l.hat_main, -0.15), 0.9));
  p.drawPath(SmoothCurve({{x - r + 1, y - r + 5}, {x + 2, y - r + 6.2}, {x + r - 2, y - r + 5}}));
  const QPointF c(x + 6, y - r + 2.5);
  QPainterPath cross;
  cross.addRect(QRectF(c.x() - 0.8, c.y() - 2.8, 1.6, 5.6));
  cross.addRect(QRectF(c.x() - 2.8, c.y() - 0.8, 5.6, 1.6));
  Part(p, Solid(cross), l.hat_trim, 0.6);
}

void ForeheadGuard(QPainter& p, const Look& l, const Frame& f) {
  const double x = f.head.x();
  const double y = f.head.y();
  // DrawHatBack has no case for this hat, so the tails are painted here, ahead of the band that
  // covers their roots.
  TrailingTails(p, f, l.hat_main);
  BandAcross(p, f, l.hat_main, 3.4);
  QPainterPath plate;
  plate.addRoundedRect(QRectF(x + 1.5, y - 9.2, 10.5, 5.2), 1.2, 1.2);
  Part(p, plate, QBrush(Metal(l.hat_trim, plate.boundingRect())), Ink(l.hat_trim, 0.8));
  p.setPen(QPen(QColor(70, 74, 84), 0.7));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This draws
  // 300 degrees and leaves a 60 degree gap at the lower right.
  p.drawArc(QRectF(x + 5, y - 8.3, 3.4, 3.2), 0, 300 * 16);
}

}  // namespace

// Paints the parts that belong behind the head, so it has to run before the head is drawn, and
// DrawHat after it. A hat without a case here falls to the default and simply has no back part.
void DrawHatBack(QPainter& p, const Look& l, const Frame& f) {
  switch (l.hat) {
    case Hat::kVeil:
      VeilBack(p, l, f);
      break;
    case Hat::kHorns:
      // The far horn: smaller, tinted, and set 8.5 further forward than the near one that DrawHat
      // adds.
      Horn(p, l, QPointF(f.head.x() + 5.5, f.head.y() - f.head_r + 2.5), 0.8, false);
      break;
    case Hat::kHeadband:
      TrailingTails(p, f, l.hat_main);
      break;
    case Hat::kRibbon:
      // A ribbon on a topknot shows only as these tails; DrawHat adds no bow for that hair style.
      if (l.hair_style == Hair::kTopknot) TrailingTails(p, f, l.hat_main);
      break;
    default:
      break;
  }
}

// Paints the front part of each hat. There is no default, so compilers that check enum switches
// can point out a Hat value with no case.
void DrawHat(QPainter& p, const Look& l, const Frame& f) {
  switch (l.hat) {
    case Hat::kHelmet:
      Helmet(p, l, f);
      break;
    case Hat::kWingedCirclet:
      WingedCirclet(p, l, f);
      break;
    case Hat::kMitre:
      Mitre(p, l, f);
      break;
    case Hat::kVeil:
      Veil(p, l, f);
      break;
    case Hat::kWizard:
      Wizard(p, l, f);
      break;
    case Hat::kHorns:
      Horn(p, l, QPointF(f.head.x() - 3, f.head.y() - f.head_r + 3.5), 1.0, true);
      break;
    case Hat::kFeathers:
      Feathers(p, l, f);
      break;
    case Hat::kHeadband:
      BandAcross(p, f, l.hat_main, 2.6);
      break;
    case Hat::kHood:
      Hood(p, l, f);
      break;
    case Hat::kJester:
      Jester(p, l, f);
      break;
    case Hat::kMobCap:
      MobCap(p, l, f);
      break;
    case Hat::kBeret:
      Beret(p, l, f);
      break;
    case Hat::kForeheadGuard:
      ForeheadGuard(p, l, f);
      break;
    case Hat::kRibbon:
      // A bun gets the bow for either sex, long or bobbed hair only on female figures. With other
      // styles this pass draws nothing for a ribbon.
      if (l.hair_style == Hair::kBun ||
          (f.sex == Sex::kFemale && (l.hair_style == Hair::kLong || l.hair_style == Hair::kBob))) {
        const QPointF bow(f.head.x() - f.head_r + 0.5, f.head.y() - 5);
        Part(p, SmoothShape({bow, bow + QPointF(-3.5, -4.5), bow + QPointF(-5, 1)}), l.hat_main,
             0.9);
        Part(p, SmoothShape({bow, bow + QPointF(1.5, 5), bow + QPointF(-3.5, 5)}), l.hat_main, 0.9);
        Part(p, Ellipse(bow, 1.4, 1.4), Tint(l.hat_main, 0.2), 0.7);
      }
      break;
    case Hat::kNone:
      break;
  }
}

}  // namespace pictures
