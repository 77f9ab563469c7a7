#include "shell/boss_key.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>

// Xlib comes after every Qt header: its macros (Status, Bool, None …) clash
// with Qt's names.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace tolvarn {
namespace {

// Caps Lock and Num Lock must not defeat the key.
constexpr unsigned kLockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

// Set while a grab is tried: another program holding the key answers BadAccess,
// which must not end the game.
bool grab_failed = false;
int IgnoreGrabError(Display*, XErrorEvent* event) {
  if (event->error_code == BadAccess) grab_failed = true;
  return 0;
}

}  // namespace

BossKey::BossKey(QObject* parent) : QObject(parent) {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return;
  display_ = x11->display();
  root_ = DefaultRootWindow(static_cast<Display*>(display_));
  QCoreApplication::instance()->installNativeEventFilter(this);
}

BossKey::~BossKey() {
  Release();
  if (display_ && QCoreApplication::instance()) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

void BossKey::Grab(bool grab) {
  auto* display = static_cast<Display*>(display_);
  XSync(display, False);
  auto* previous = XSetErrorHandler(IgnoreGrabError);
  grab_failed = false;
  for (unsigned extra : kLockVariants) {
    if (grab) {
      XGrabKey(display, keycode_, Mod1Mask | extra, root_, True, GrabModeAsync, GrabModeAsync);
    } else {
      XUngrabKey(display, keycode_, Mod1Mask | extra, root_);
    }
  }
  XSync(display, False);
  XSetErrorHandler(previous);
}

bool BossKey::Register(int index) {
  Release();
  if (!display_ || index < 0 || index > 25) return false;
  keycode_ = XKeysymToKeycode(static_cast<Display*>(display_), static_cast<KeySym>(XK_A + index));
  if (keycode_ == 0) return false;
  Grab(true);
  if (grab_failed) {
    Grab(false);  // drop whatever variants did take
    keycode_ = 0;
    return false;
  }
  index_ = index;
  return true;
}

void BossKey::Release() {
  if (display_ && index_ >= 0 && keycode_ != 0) Grab(false);
  index_ = -1;
  keycode_ = 0;
}

bool BossKey::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (index_ < 0 || type != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_KEY_PRESS) return false;
  auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
  if (key->detail != keycode_ || !(key->state & XCB_MOD_MASK_1)) return false;
  emit Pressed();
  return true;
}

}  // namespace tolvarn
