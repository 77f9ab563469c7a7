// Monster figures: every species in its common, elite ("精英") and leader
// ("首领") rank, and the five bosses, facing left toward the heroes.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace pictures {

// Every monster name the map's lists use, in the order of the map.
const QStringList& MonsterNames();

// One frame (0, 1 or 2) of a monster on a transparent ground: 96 x 96 for
// common and elite monsters, 120 x 120 for leaders, 160 x 160 for bosses.
QImage DrawMonster(const QString& name, int frame);

}  // namespace pictures
