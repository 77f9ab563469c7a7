#include "shell/window_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tolvarn {
namespace {

// The designed window: the lowest controls of the pages sit near its bottom.
constexpr QSize kDesignWindow{800, 600};
// Before the window manager has framed the window its frame is not known: a
// title bar of about this many physical pixels is counted on.
constexpr double kExpectedTitlePixels = 32;

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

QRect FitInto(QRect client, QMargins frame, QRect available, QSize minimum) {
  const int room_width = std::max(1, available.width() - frame.left() - frame.right());
  const int room_height = std::max(1, available.height() - frame.top() - frame.bottom());
  const int width = Clamp(std::max(client.width(), minimum.width()), 1, room_width);
  const int height = Clamp(std::max(client.height(), minimum.height()), 1, room_height);
  const int x = Clamp(client.x(), available.left() + frame.left(),
                      available.left() + frame.left() + room_width - width);
  const int y = Clamp(client.y(), available.top() + frame.top(),
                      available.top() + frame.top() + room_height - height);
  return {x, y, width, height};
}

WindowGeometry::WindowGeometry(QWidget* window, std::filesystem::path folder)
    : QObject(window), window_(window), folder_(std::move(folder)) {
  stored_ = ReadWindowPlace(folder_);  // a damaged file is no place: the first start's
  window->installEventFilter(this);
}

QRect WindowGeometry::Available() const {
  QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QMargins WindowGeometry::ExpectedFrame() const {
  // The frame of the last run (none at all without a window manager).
  if (stored_)
    return {stored_->frame_left, stored_->frame_top, stored_->frame_right, stored_->frame_bottom};
  const double ratio = window_->devicePixelRatioF() > 0 ? window_->devicePixelRatioF() : 1.0;
  return {0, static_cast<int>(std::ceil(kExpectedTitlePixels / ratio)), 0, 0};
}

QRect WindowGeometry::StartGeometry() const {
  const QRect area = Available();
  if (area.isEmpty()) return {};
  const QMargins frame = ExpectedFrame();
  if (stored_) {
    // Where the player left it, as far as this screen has room; a size the
    // player chose may be smaller than the design's.
    return FitInto(QRect(stored_->x, stored_->y, stored_->width, stored_->height), frame, area,
                   QSize(1, 1));
  }
  const int width = static_cast<int>(area.width() * 0.8);
  const int height = static_cast<int>(area.height() * 0.6);
  return FitInto(QRect(area.topLeft(), QSize(width, height)), frame, area, kDesignWindow);
}

void WindowGeometry::Apply() {
  const QRect start = StartGeometry();
  if (start.isEmpty()) return;
  // Placed by its frame's corner, before it has a frame: the window manager
  // then puts the frame there, whatever it turns out to be.
  const QMargins frame = ExpectedFrame();
  applied_ = start.size();
  // A screen with less room than the window's least size still holds all of it.
  window_->setMinimumSize(window_->minimumSize().boundedTo(start.size()));
  window_->resize(start.size());
  window_->move(start.topLeft() - QPoint(frame.left(), frame.top()));
  if (stored_ && stored_->maximized) window_->setWindowState(Qt::WindowMaximized);
}

void WindowGeometry::Keep() {
  const bool maximized = window_->isMaximized() || window_->isFullScreen();
  const QRect normal = maximized ? window_->normalGeometry() : window_->geometry();
  if (normal.isEmpty()) return;
  const QRect outer = window_->frameGeometry();
  const QRect inner = window_->geometry();
  WindowPlace place{normal.x(), normal.y(), normal.width(), normal.height(), maximized, 0, 0, 0, 0};
  if (!maximized && outer.contains(inner)) {
    place.frame_left = inner.left() - outer.left();
    place.frame_top = inner.top() - outer.top();
    place.frame_right = outer.right() - inner.right();
    place.frame_bottom = outer.bottom() - inner.bottom();
  } else if (stored_) {
    place.frame_left = stored_->frame_left;
    place.frame_top = stored_->frame_top;
    place.frame_right = stored_->frame_right;
    place.frame_bottom = stored_->frame_bottom;
  }
  // Only the window's place: a failure costs the player nothing but the
  // first start's place next time, so it is not worth a box at closing.
  if (!WriteWindowPlace(folder_, place))
    std::fprintf(stderr, "tolvarn: %s not written\n", std::string(kWindowPlaceFile).c_str());
  stored_ = place;
}

bool WindowGeometry::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::Close) {
    if (window_->isVisible()) Keep();
  } else if (!refitted_ && window_->isVisible() &&
             (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    // Once the window manager has framed the window, the frame it really
    // drew must fit too (the first start only guessed it).
    const QRect outer = window_->frameGeometry();
    const QRect inner = window_->geometry();
    if (inner.size() != applied_) {
      refitted_ = true;  // resized since (by the player): the size is theirs
    } else if (outer != inner && !window_->isMaximized() && !window_->isFullScreen()) {
      refitted_ = true;
      const QRect area = Available();
      if (!area.isEmpty() && !area.contains(outer)) {
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        const QRect fitted = FitInto(inner, frame, area, QSize(1, 1));
        window_->setMinimumSize(window_->minimumSize().boundedTo(fitted.size()));
        window_->setGeometry(fitted);
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tolvarn
