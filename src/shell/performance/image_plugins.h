// Qt's image plug-ins, kept out of the way while the game needs none. Qt finds
// them in its plug-ins folder and, asked for a picture by its file name alone
// (the skin's drop-down arrow, every time a drop-down list is styled), loads
// every one of them to ask whether it reads the picture; they then stay loaded
// (about 0.25 MB here with the libraries they bring, more on a desktop with
// more plug-ins). The game's own pictures are PNG, which Qt reads itself, and
// name their reader (picture_reader.h). So the plug-ins folder is left out of
// Qt's search from start-up until something may need a plug-in: a picture in
// another format, or a box (its icon may come from the desktop's icon theme).
// Serves the figure "Resident memory at rest vs one-label window" of
// docs/performance.md.
#pragma once

namespace tolvarn {

// Once the application exists (its platform and style are loaded by then).
void HoldBackImagePlugins();
// Puts the plug-ins folder back where it was; does nothing when it is there.
// Any thread.
void AllowImagePlugins();

}  // namespace tolvarn
