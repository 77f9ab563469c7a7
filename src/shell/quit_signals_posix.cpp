#include <sys/socket.h>
#include <unistd.h>

#include <QPointer>
#include <QSocketNotifier>
#include <csignal>

#include "shell/quit_signals.h"

namespace tolvarn {
namespace {

// The handler may do next to nothing: it writes one byte, and the window's
// event loop reads it (the self-pipe way of carrying a signal to a thread).
int signal_pipe[2] = {-1, -1};

void OnQuitSignal(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(signal_pipe[1], &byte, 1);
}

}  // namespace

void CloseOnQuitSignals(QWidget* window) {
  if (signal_pipe[0] >= 0) return;  // once
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0) return;
  auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, window);
  QPointer<QWidget> target(window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [target] {
    char byte = 0;
    [[maybe_unused]] ssize_t got = ::read(signal_pipe[0], &byte, 1);
    if (target) target->close();
  });
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

}  // namespace tolvarn
