// Closing the window: the first close ends the game's work and writes the last
// save, waiting (bounded) for its outcome; a failed one asks to try again or
// to quit without it, a file another program changed asks whether to
// overwrite it.
#pragma once

#include <chrono>

#include "model/dialogs.h"

namespace tolvarn {

class SaveCycle;

class WindowClose {
 public:
  // How long the close waits for its save.
  static constexpr std::chrono::seconds kSaveWait{30};

  explicit WindowClose(Dialogs& dialogs) : dialogs_(dialogs) {}

  // True once, at the first close; closed() from then on.
  bool Begin() {
    if (closed_) return false;
    closed_ = true;
    return true;
  }
  bool closed() const { return closed_; }

  // The history and the last save, behind whatever the writer still has, so
  // no older picture lands after it. False when the player chose to quit
  // without saving.
  bool SaveLast(SaveCycle& saves);

 private:
  Dialogs& dialogs_;
  bool closed_ = false;
};

}  // namespace tolvarn
