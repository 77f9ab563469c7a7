// What the desktop knows the game by: the name of its .desktop file (which
// also names WM_CLASS there as StartupWMClass) and the window's icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <future>
#include <vector>

namespace tolvarn {

// The .desktop file's name without ".desktop".
inline constexpr const char* kDesktopFileName = "org.tolvarn.Tolvarn";
// The program's name, and so the class of its windows (WM_CLASS "tolvarn",
// "tolvarn") whatever the executable is called.
inline constexpr const char* kApplicationName = "tolvarn";

// The game's icon at the sizes built into the program.
QIcon GameIcon();

// Tells the desktop who the windows are: the application's name and the
// .desktop file's name at once, after the application object is made; the
// icon of every window with SetIcon, before the first window is shown. The
// icon's pictures are decoded on a helper in between, while the window's
// thread reads the game and builds the window.
class DesktopIdentity {
 public:
  DesktopIdentity();
  void SetIcon();

 private:
  std::future<std::vector<QImage>> icon_pictures_;
};

}  // namespace tolvarn
