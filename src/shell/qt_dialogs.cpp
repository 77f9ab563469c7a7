#include "shell/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "shell/image_plugins.h"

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

void QtDialogs::Inform(const std::string& text) {
  Q_ASSERT(QThread::currentThread() == thread());
  ShowInform(text);
}

bool QtDialogs::Ask(const std::string& text) {
  Q_ASSERT(QThread::currentThread() == thread());
  return ShowAsk(text);
}

std::optional<std::string> QtDialogs::AskText(const std::string& prompt,
                                              const std::string& initial) {
  Q_ASSERT(QThread::currentThread() == thread());
  return ShowAskText(prompt, initial);
}

// The boxes speak the game's language: Qt's own buttons would say "Yes" / "No".
void QtDialogs::ShowInform(const std::string& text) {
  AllowImagePlugins();  // the box's icon may be the desktop theme's
  QMessageBox box(QMessageBox::Information, Caption(window_), Q(text), QMessageBox::Ok, window_);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  box.exec();
}

bool QtDialogs::ShowAsk(const std::string& text) {
  AllowImagePlugins();
  QMessageBox box(QMessageBox::Question, Caption(window_), Q(text),
                  QMessageBox::Yes | QMessageBox::No, window_);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
  box.button(QMessageBox::No)->setText(QStringLiteral("否"));
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::ShowAskText(const std::string& prompt,
                                                  const std::string& initial) {
  AllowImagePlugins();
  QInputDialog dialog(window_);
  dialog.setWindowTitle(Caption(window_));
  dialog.setLabelText(Q(prompt));
  dialog.setTextValue(Q(initial));
  dialog.setOkButtonText(QStringLiteral("确定"));
  dialog.setCancelButtonText(QStringLiteral("取消"));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

}  // namespace tolvarn
