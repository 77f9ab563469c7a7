// The window's pictures: its background read beside the building window and
// fitted to its size, the archive unpacked beside the running window, the
// pictures no first paint needs (the battle's background once its page
// shows, the fish's at its first swim), the battle's sprites, and the
// background let go (only its packed bands stay) once the window rests.
#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <atomic>
#include <thread>

#include "model/game.h"
#include "shell/performance/window_picture.h"

class QPaintEvent;
class QPainter;
class QTimer;

namespace tolvarn {

class MainWindow;

class WindowPictures : public QObject {
  Q_OBJECT

 public:
  // The window's picture is let go once the window has not painted for this long.
  static constexpr int kRestMs = 1000;
  // A resized window's picture is fitted again once the resizing has stopped
  // for this long (until then the old one is stretched).
  static constexpr int kFitDelayMs = 150;

  // Starts decoding the window's picture at size (the size the window opens at).
  WindowPictures(MainWindow& window, Game& game, QSize size);
  ~WindowPictures() override;

  // Unpacking writes a few hundred files; it runs beside the window, which
  // takes the pictures as soon as they are read.
  void StartUnpacking();
  // The unpacking stops within one entry or 64 KB.
  void Stop() { unpack_stop_ = true; }
  // The unpacking has ended and the window has what the archive gave.
  bool ready() const { return ready_; }

  // The window's paint: the picture, fitted (or stretched until it is), or a
  // gradient while there is none.
  void Paint(QPainter& painter, const QPaintEvent& event);
  // After the first paint: the pictures it did not need.
  void LoadLaterPictures();
  // One sprite on the battle's canvas for each row of the sprite table.
  void CreateSprites();
  // The fish's picture at most largest, read at its first swim; null before
  // the unpacking ends.
  QPixmap FishPicture(QSize largest);

 private:
  void DeliverPictures(QImage background);  // from a worker; null: none new
  void FitSoon();                           // the window's picture to the window's new size
  void Rest();  // a while after the last paint: only the packed picture stays

  MainWindow& window_;
  Game& game_;
  WindowPicture background_;  // fitted to the window (CoverImage), the one copy held
  QTimer* rest_timer_ = nullptr;
  QPixmap fish_picture_;
  bool ready_ = false;  // the cache holds what the archive gave
  bool battle_background_loaded_ = false;
  bool fit_pending_ = false;
  std::thread picture_thread_;  // decodes the window's picture while it is built
  std::atomic<bool> background_read_{false};
  std::thread unpack_thread_;
  std::atomic<bool> unpack_stop_{false};
};

}  // namespace tolvarn
