// The player classes' battle figures: chibi heroes facing right, three frames
// of a small ready-and-swing cycle, one look per class and sex.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace pictures {

enum class Sex { kMale, kFemale };

// Every class that has figures, in the game's order: the eight base classes,
// then the special ones (saberA is saber's second appearance).
const QStringList& HeroClasses();

// One 96 x 96 frame (0, 1 or 2) of a class's figure on a transparent ground.
QImage DrawHero(const QString& hero_class, Sex sex, int frame);

}  // namespace pictures
