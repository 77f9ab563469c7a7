// The boss key on Windows: Alt + letter registered as a hot key of the
// window's thread. Its WM_HOTKEY arrives as a thread message, which Qt's
// event loop hands to the native event filters before anything else.
#include <windows.h>

#include <QCoreApplication>

#include "shell/boss_key.h"

namespace tolvarn {
namespace {

// The hot key's number for this thread (any of 0x0000-0xBFFF).
constexpr int kHotKeyId = 0x7a01;

}  // namespace

struct BossKey::Native {
  bool registered = false;
};

BossKey::BossKey(QObject* parent) : QObject(parent) {
  if (!QCoreApplication::instance()) return;
  native_ = std::make_unique<Native>();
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
  // Another program holding the key makes RegisterHotKey fail: told, not fatal.
  if (!RegisterHotKey(nullptr, kHotKeyId, MOD_ALT | MOD_NOREPEAT, static_cast<UINT>('A' + index)))
    return false;
  native_->registered = true;
  index_ = index;
  return true;
}

void BossKey::Release() {
  if (native_ && native_->registered) {
    UnregisterHotKey(nullptr, kHotKeyId);
    native_->registered = false;
  }
  index_ = -1;
}

bool BossKey::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (index_ < 0 || type != "windows_generic_MSG") return false;
  const MSG* msg = static_cast<const MSG*>(message);
  if (msg->message != WM_HOTKEY || msg->wParam != kHotKeyId) return false;
  emit Pressed();
  return true;
}

}  // namespace tolvarn
