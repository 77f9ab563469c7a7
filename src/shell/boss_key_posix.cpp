// The boss key on X11: Alt + letter grabbed on the root window.
#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>

#include "shell/boss_key.h"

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

// Grabs (or lets go of) the key in every lock variant.
void Grab(Display* display, Window root, int keycode, bool grab) {
  XSync(display, False);
  auto* previous = XSetErrorHandler(IgnoreGrabError);
  grab_failed = false;
  for (unsigned extra : kLockVariants) {
    if (grab) {
      XGrabKey(display, keycode, Mod1Mask | extra, root, True, GrabModeAsync, GrabModeAsync);
    } else {
      XUngrabKey(display, keycode, Mod1Mask | extra, root);
    }
  }
  XSync(display, False);
  XSetErrorHandler(previous);
}

}  // namespace

struct BossKey::Native {
  Display* display = nullptr;
  Window root = 0;
  int keycode = 0;
};

BossKey::BossKey(QObject* parent) : QObject(parent) {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return;
  native_ = std::make_unique<Native>();
  native_->display = x11->display();
  native_->root = DefaultRootWindow(native_->display);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

BossKey::~BossKey() {
  Release();
  if (native_ && QCoreApplication::instance()) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool BossKey::Register(int index) {
  Release();
  if (!native_ || index < 0 || index > 25) return false;
  Native& n = *native_;
  n.keycode = XKeysymToKeycode(n.display, static_cast<KeySym>(XK_A + index));
  if (n.keycode == 0) return false;
  Grab(n.display, n.root, n.keycode, true);
  if (grab_failed) {
    Grab(n.display, n.root, n.keycode, false);  // drop whatever variants did take
    n.keycode = 0;
    return false;
  }
  index_ = index;
  return true;
}

void BossKey::Release() {
  if (native_ && index_ >= 0 && native_->keycode != 0)
    Grab(native_->display, native_->root, native_->keycode, false);
  index_ = -1;
  if (native_) native_->keycode = 0;
}

bool BossKey::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (index_ < 0 || type != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_KEY_PRESS) return false;
  auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
  if (key->detail != native_->keycode || !(key->state & XCB_MOD_MASK_1)) return false;
  emit Pressed();
  return true;
}

}  // namespace tolvarn
