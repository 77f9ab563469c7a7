// The monster species, each drawn facing right in a 96 x 96 box standing on
// y = 88 (monsters.cpp mirrors them to face the heroes). Rank 0 is the common
// kind, 1 the elite, 2 the leader: species change colours and gear with it.
// Each returns where a leader's crown sits on its head.
#pragma once

#include <QPainter>
#include <QPointF>

namespace pictures {

struct CrownSpot {
  QPointF at;         // middle of the crown's base
  double width = 16;  // width of the crown's base
  double tilt = 0;    // degrees
};

// Shared little pieces.
void GroundShadow(QPainter& p, double cx, double half_width, double y = 88.5);
// A cartoon eye looking right; lid (0..1) closes it from above, angry slants a brow.
void MonsterEye(QPainter& p, const QPointF& c, double r, const QColor& iris, double lid = 0,
                bool angry = false, const QColor& lid_colour = QColor(96, 74, 96));
// Picks the colour of the monster's rank.
QColor ByRank(int rank, const QColor& common, const QColor& elite, const QColor& leader);

CrownSpot DrawSlime(QPainter& p, int rank, int frame);
CrownSpot DrawGoblin(QPainter& p, int rank, int frame);
CrownSpot DrawFruitFly(QPainter& p, int rank, int frame);
CrownSpot DrawSadMushroom(QPainter& p, int rank, int frame);
CrownSpot DrawManEater(QPainter& p, int rank, int frame);
CrownSpot DrawSleepMoth(QPainter& p, int rank, int frame);
CrownSpot DrawDemonAnt(QPainter& p, int rank, int frame);
CrownSpot DrawPoisonFrog(QPainter& p, int rank, int frame);
CrownSpot DrawKillerBee(QPainter& p, int rank, int frame);
CrownSpot DrawTrooper(QPainter& p, int rank, int frame);
CrownSpot DrawGuardBot(QPainter& p, int rank, int frame);
CrownSpot DrawBattleMage(QPainter& p, int rank, int frame);
CrownSpot DrawPolymer(QPainter& p, int rank, int frame);
CrownSpot DrawGargoyle(QPainter& p, int rank, int frame);
CrownSpot DrawLurker(QPainter& p, int rank, int frame);

// Bosses fill a 160 x 160 box standing on y = 150, facing right.
void DrawDarkMatter(QPainter& p, int frame);
void DrawInfected(QPainter& p, int frame);
void DrawNecromancer(QPainter& p, int frame);
void DrawGade(QPainter& p, int frame);
void DrawYule(QPainter& p, int frame);

}  // namespace pictures
