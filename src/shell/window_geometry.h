// Where the window opens and what it remembers of it. It opens where the
// player left it (窗口.txt in the player's folder), fitted with its frame into
// the free area of the screen (the screen less its panels); the first time,
// at 80 % × 60 % of that area in its top-left corner, at least 800 × 600
// where that fits. Its place is kept when it closes.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <filesystem>
#include <optional>

#include "persistence/window_place.h"

class QWidget;

namespace tolvarn {

// The window's rectangle inside its frame, moved and shrunk so that the frame
// stays inside available; never smaller than minimum where the area has room.
QRect FitInto(QRect client, QMargins frame, QRect available, QSize minimum);

class WindowGeometry : public QObject {
  Q_OBJECT

 public:
  WindowGeometry(QWidget* window, std::filesystem::path folder);

  // Where the window goes at start (inside the frame).
  QRect StartGeometry() const;
  // Puts the window there, before it is shown.
  void Apply();
  // Writes the window's place now (the window does it when it closes).
  void Keep();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect Available() const;
  QMargins ExpectedFrame() const;

  QWidget* window_;
  std::filesystem::path folder_;
  std::optional<WindowPlace> stored_;
  bool refitted_ = false;  // the first frame the window manager drew was looked at
  QSize applied_;          // the size the window was given at start
};

}  // namespace tolvarn
