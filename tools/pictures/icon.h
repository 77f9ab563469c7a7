// The game's icon for the desktop: a brass-rimmed shield with two crossed
// swords, drawn at any of the sizes a desktop asks for.
#pragma once

#include <QImage>

namespace pictures {

QImage DrawIcon(int size);  // size x size, transparent corners

}  // namespace pictures
