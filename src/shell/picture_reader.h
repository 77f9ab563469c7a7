// Pictures from the picture folders into images. The reader is chosen by the
// picture's first bytes and Qt is told not to guess, so no image plug-in is
// loaded to be asked whether it knows a PNG (the shipped pictures are all PNG,
// which Qt reads itself).
//
// A picture larger than it is ever drawn (a player's own may be thousands of
// pixels wide) is scaled down once as it is read, so what the window keeps is
// bounded by the drawing size, not by the file: each reader names the largest
// size its picture is drawn at and how it is drawn there.
#pragma once

#include <QImage>
#include <QSize>
#include <filesystem>
#include <string_view>

#include "persistence/picture_archive.h"

namespace tolvarn {

// How a picture fills the largest place it is drawn in.
enum class PictureFit {
  kInside,   // within the size, aspect kept (figures)
  kCover,    // covering the size, aspect kept, the overflow cut off (backgrounds)
  kStretch,  // each side to its own (effect frames, the fish)
};

// The size a picture of `size` is read at for a place of `bound`: its own
// when it is no larger than it is drawn there, else scaled down to the
// place. An empty bound keeps every size.
QSize ReadSize(QSize size, QSize bound, PictureFit fit);

// A null image when the bytes are no picture Qt can read.
QImage DecodePicture(std::string_view bytes, QSize bound = QSize(),
                     PictureFit fit = PictureFit::kInside);
// The picture of that name (see ReadPicture), decoded; null when missing.
QImage LoadPicture(const PictureFolders& folders, std::string_view name, QSize bound = QSize(),
                   PictureFit fit = PictureFit::kInside);

}  // namespace tolvarn
