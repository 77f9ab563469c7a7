#include "shell/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QThread>

#include "shell/game_lock.h"

namespace tolvarn {
namespace {

// The rules write line breaks as "\r\n"; a box wants "\n".
QString Q(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The game's boxes carry the window's caption, as the player knows it.
QString Caption(QWidget* window) {
  QString caption = window ? window->windowTitle() : QString();
  return caption.isEmpty() ? QStringLiteral("Tolvarn") : caption;
}

}  // namespace

QtDialogs::QtDialogs(QObject* parent) : QObject(parent) {}

template <typename Fn>
void QtDialogs::OnGuiThread(Fn&& fn) {
  // A box must never be open while this thread keeps the others from the game.
  LockRelease release;
  if (QThread::currentThread() == thread()) {
    fn();
  } else {
    QMetaObject::invokeMethod(this, std::forward<Fn>(fn), Qt::BlockingQueuedConnection);
  }
}

void QtDialogs::Inform(const std::string& text) {
  OnGuiThread([&] { ShowInform(text); });
}

bool QtDialogs::Ask(const std::string& text) {
  bool answer = false;
  OnGuiThread([&] { answer = ShowAsk(text); });
  return answer;
}

std::optional<std::string> QtDialogs::AskText(const std::string& prompt,
                                              const std::string& initial) {
  std::optional<std::string> answer;
  OnGuiThread([&] { answer = ShowAskText(prompt, initial); });
  return answer;
}

void QtDialogs::ShowInform(const std::string& text) {
  QMessageBox::information(window_, Caption(window_), Q(text));
}

bool QtDialogs::ShowAsk(const std::string& text) {
  return QMessageBox::question(window_, Caption(window_), Q(text),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::ShowAskText(const std::string& prompt,
                                                  const std::string& initial) {
  bool ok = false;
  QString text = QInputDialog::getText(window_, Caption(window_), Q(prompt), QLineEdit::Normal,
                                       Q(initial), &ok);
  if (!ok) return std::nullopt;
  return text.toStdString();
}

}  // namespace tolvarn
