// The start-up of the opened window, step by step, once the game was opened
// (startup.h): the history's notice, the first look at the tables, the boss
// key, the window's size, the skin's message, the load's notice and its fatal
// message (which ends the start), the sprites, privileged mode, the settings,
// the unpacking beside the window, the caption, the background cycle, the
// window shown, the tutorial offer.
#pragma once

namespace tolvarn {

class MainWindow;

class WindowStart {
 public:
  // False when a fatal message ended it (the window is then closed and
  // nothing was saved) or the window was closed meanwhile.
  static bool Run(MainWindow& window);

 private:
  static void OfferTutorial(MainWindow& window);
};

}  // namespace tolvarn
