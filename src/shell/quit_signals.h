// A logout, a system shutdown or Ctrl+C sends the game SIGTERM, SIGHUP or
// SIGINT (on Windows, WM_ENDSESSION). Left alone they end the process at once
// and everything since the last automatic save is gone; instead the window is
// closed as the player would close it, so the closing save is written (and a
// failed one asked about). quit_signals_posix.cpp, quit_signals_windows.cpp.
#pragma once

#include <QWidget>

namespace tolvarn {

// From now on those signals close window, on its own thread. Call it once,
// after the start-up: a signal that comes earlier ends the process as before,
// with nothing yet to lose.
void CloseOnQuitSignals(QWidget* window);

}  // namespace tolvarn
