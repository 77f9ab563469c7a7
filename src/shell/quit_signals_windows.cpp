// Windows ends a session with WM_QUERYENDSESSION, then WM_ENDSESSION, and may
// end the process as soon as the second has been answered: the window is
// closed (and its closing save written) before the answer, as a logout's
// SIGTERM does elsewhere. Qt would otherwise only leave its event loop,
// without closing the window.
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>

#include "shell/quit_signals.h"

namespace tolvarn {
namespace {

class EndSessionFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit EndSessionFilter(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~EndSessionFilter() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
    if (type != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    // A message taken from the queue has no answer: Qt passes no result then.
    if (msg->message == WM_QUERYENDSESSION) {
      if (result) *result = TRUE;  // the game may end: its save comes with WM_ENDSESSION
      return true;
    }
    if (msg->message == WM_ENDSESSION && msg->wParam) {
      if (window_) window_->close();
      if (result) *result = 0;
      return true;
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

void CloseOnQuitSignals(QWidget* window) {
  static bool installed = false;
  if (installed || !QCoreApplication::instance()) return;
  installed = true;
  new EndSessionFilter(window);
}

}  // namespace tolvarn
