// The larger pictures: the window's parchment, the battlefield, the golden
// fish that swims by now and then, and the wood the skin is cut from.
#pragma once

#include <QImage>
#include <QPointF>

namespace pictures {

QImage DrawWindowBackground();  // 800 x 600
QImage DrawBattleBackground();  // 785 x 520
QImage DrawFish();              // 200 x 150, transparent
QImage DrawSkinTexture();       // 128 x 128, tiles seamlessly

// Where the unit of battlefield row 0..17 stands (the middle of its feet):
// rows 0-8 the heroes' three lines from the back (left) to the front, rows
// 9-17 the enemies' from their front to their back (right); in each line of
// three the first is the top one.
QPointF FormationSpot(int battle_row);

}  // namespace pictures
