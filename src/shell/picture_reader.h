// Pictures from the picture folders into images. The reader is chosen by the
// picture's first bytes and Qt is told not to guess, so no image plug-in is
// loaded to be asked whether it knows a PNG (the shipped pictures are all PNG,
// which Qt reads itself).
#pragma once

#include <QImage>
#include <filesystem>
#include <string_view>

namespace tolvarn {

// A null image when the bytes are no picture Qt can read.
QImage DecodePicture(std::string_view bytes);
// The picture of that name (see ReadPicture), decoded; null when missing.
QImage LoadPicture(const std::filesystem::path& folder, std::string_view name);

}  // namespace tolvarn
