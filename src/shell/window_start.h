// The start-up of the opened window, step by step: the history, a new game's
// diamonds, the boss key, the battle's pace, the data files and their check,
// the window's size, the skin's and the data's messages, the sprites, the
// save loaded (or the fatal message that ends the start), the settings, the
// unpacking beside the window, the caption, the background cycle, the window
// shown, the tutorial offer.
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
