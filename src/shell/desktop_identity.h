// What the desktop knows the game by: the name of its .desktop file (which
// also names WM_CLASS there as StartupWMClass) and the window's icon.
#pragma once

#include <QIcon>

namespace tolvarn {

// The .desktop file's name without ".desktop".
inline constexpr const char* kDesktopFileName = "org.tolvarn.Tolvarn";
// The program's name, and so the class of its windows (WM_CLASS "tolvarn",
// "tolvarn") whatever the executable is called.
inline constexpr const char* kApplicationName = "tolvarn";

// The game's icon at the sizes built into the program.
QIcon GameIcon();
// Tells the desktop who the windows are: the application's name, the
// .desktop file's name and the icon of every window. Once, after the
// application object is made.
void SetDesktopIdentity();

}  // namespace tolvarn
