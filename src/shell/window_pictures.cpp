#include "shell/window_pictures.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "model/tables.h"
#include "model/text.h"
#include "persistence/files.h"
#include "persistence/picture_archive.h"
#include "shell/battle_page.h"
#include "shell/main_window.h"
#include "shell/performance/heap.h"
#include "shell/picture_reader.h"
#include "shell/save_cycle.h"

namespace tolvarn {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

bool Opaque(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(line[x]) != 255) return false;
  }
  return true;
}

// The window's picture scaled to cover size, centred with the overflow cut off,
// as the window shows it: a paint then scales nothing. Kept for the whole run,
// so an opaque one is kept in three bytes a pixel, not four (a quarter less
// memory; painting converts as it copies, at the same look).
QImage CoverImage(const QImage& picture, QSize size) {
  if (picture.isNull() || size.isEmpty()) return picture;
  QImage scaled = picture.scaled(picture.size().scaled(size, Qt::KeepAspectRatioByExpanding),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPoint corner((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2);
  QImage fitted =
      scaled.copy(QRect(corner, size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return Opaque(fitted) ? fitted.convertToFormat(QImage::Format_RGB888) : fitted;
}

QImage Background(const PictureFolders& folder, QSize size) {
  return CoverImage(LoadPicture(folder, "背景.png", size, PictureFit::kCover), size);
}

}  // namespace

WindowPictures::WindowPictures(MainWindow& window, Game& game, QSize size)
    : QObject(&window), window_(window), game_(game) {
  // Not a game timer: it only lets a picture go, and may do so behind a box.
  rest_timer_ = new QTimer(this);
  rest_timer_->setSingleShot(true);
  rest_timer_->setInterval(kRestMs);
  connect(rest_timer_, &QTimer::timeout, this, &WindowPictures::Rest);
  background_.SetBandFolder(GamePath(game_.PictureCacheFolder(), kPictureCacheFolder));
  // The pictures of the last start are on disk already. Only the window's own
  // is decoded now, the one the first paint shows, while the window is built;
  // the others are read when they are first needed.
  picture_thread_ = std::thread([this, folder = PicturesOf(game_), size] {
    QImage background = Background(folder, size);
    background_read_ = !background.isNull();
    if (background_read_) DeliverPictures(std::move(background));
  });
  connect(window.tabs(), &QTabWidget::currentChanged, this, [this](int index) {
    if (index == MainWindow::kBattlePage) LoadLaterPictures();
  });
}

WindowPictures::~WindowPictures() {
  unpack_stop_ = true;
  if (unpack_thread_.joinable()) unpack_thread_.join();  // it joined the picture thread
  if (picture_thread_.joinable()) picture_thread_.join();
}

void WindowPictures::StartUnpacking() {
  const PictureFolders folder = PicturesOf(game_);
  std::filesystem::path archive = GamePath(game_.ReadOnlyFolder(), kPictureArchive);
  unpack_thread_ = std::thread([this, folder, archive, size = window_.size()] {
    if (picture_thread_.joinable()) picture_thread_.join();
    const bool shown = background_read_;
    UnpackResult unpacked = UnpackPictureArchive(archive, folder.cache, &unpack_stop_);
    if (unpacked.stopped) return;
    // Pictures unpacked beside the player's files by an older version, once
    // the cache folder has its own: only the game ever wrote or read them.
    if (folder.cache != folder.own && unpacked.message.empty() && !unpacked.write_failed) {
      std::error_code ec;
      std::filesystem::remove_all(GamePath(folder.own, kPictureCacheFolder), ec);
    }
    // Whatever was missing before is there now, as far as the archive has it.
    DeliverPictures(shown ? QImage() : Background(folder, size));
    if (unpacked.write_failed) {
      // A full disk is told once, in the status line: the saves that follow
      // tell their own failures.
      QMetaObject::invokeMethod(
          this,
          [this, note = unpacked.note, message = unpacked.message] {
            // It stays until another note takes its place: a player busy
            // with the tutorial's box must still find it.
            window_.saves().LastingNote(Q(note), Q(message));
          },
          Qt::QueuedConnection);
    } else if (!unpacked.message.empty()) {
      QMetaObject::invokeMethod(
          this, [this, message = unpacked.message] { window_.dialogs().Inform(message); },
          Qt::QueuedConnection);
    }
  });
}

void WindowPictures::DeliverPictures(QImage background) {
  QMetaObject::invokeMethod(
      this,
      [this, background = std::move(background)] {
        if (!background.isNull()) {
          background_.Set(background);
          window_.update();
        }
        ready_ = true;
        LoadLaterPictures();
      },
      Qt::QueuedConnection);
}

// The pictures no first paint needs: the battle's background once the battle
// page is shown (the fish's is read when it first swims).
void WindowPictures::LoadLaterPictures() {
  if (!ready_ || !window_.painted()) return;
  if (!battle_background_loaded_ && window_.tabs()->currentIndex() == MainWindow::kBattlePage) {
    battle_background_loaded_ =
        window_.battle_page()->canvas->SetBackground([folder = PicturesOf(game_)](QSize size) {
          return LoadPicture(folder, "战斗背景.png", size, PictureFit::kStretch);
        });
  }
}

void WindowPictures::CreateSprites() {
  std::vector<int> ids;
  for (int i = 0; i < kSpriteRows; ++i)
    ids.push_back(window_.battle_page()->canvas->CreateSprite());
  for (int id : ids) {
    int row = game_.sprite_ids.AppendRow();
    game_.sprite_ids.SetCell(row, 0, Str(id));
  }
}

QPixmap WindowPictures::FishPicture(QSize largest) {
  if (fish_picture_.isNull() && ready_)
    fish_picture_ = QPixmap::fromImage(
        LoadPicture(PicturesOf(game_), "彩蛋.png", largest, PictureFit::kStretch));
  return fish_picture_;
}

void WindowPictures::Paint(QPainter& painter, const QPaintEvent& event) {
  const QRect rect = window_.rect();
  if (background_.isNull()) {
    QLinearGradient g(0, 0, 0, rect.height());
    g.setColorAt(0, QColor(236, 222, 190));
    g.setColorAt(1, QColor(196, 172, 128));
    painter.fillRect(rect, g);
  } else if (background_.size() == rect.size()) {
    const QRect part = event.rect() & rect;
    painter.drawImage(part.topLeft(), background_.Rows(part), part);
    rest_timer_->start();
  } else {
    // Resized: stretched until the picture is fitted again.
    painter.drawImage(rect, background_.Whole());
    rest_timer_->start();
    FitSoon();
  }
}

void WindowPictures::FitSoon() {
  if (fit_pending_) return;
  fit_pending_ = true;
  // Once the resizing has stopped for a moment.
  QTimer::singleShot(kFitDelayMs, this, [this] {
    fit_pending_ = false;
    const QSize size = window_.size();
    if (background_.size() == size) return;
    QImage fitted = Background(PicturesOf(game_), size);
    if (!fitted.isNull()) background_.Set(std::move(fitted));
    window_.update();
  });
}

void WindowPictures::Rest() {
  // A battle under way paints again within moments: the picture rests once the
  // window does (the battle's last paint starts the timer again).
  if (game_.battle_running) return;
  if (!background_.Rest()) return;
  ReturnFreeHeapPages();  // the decoded rows sat among other blocks of the heap
}

}  // namespace tolvarn
