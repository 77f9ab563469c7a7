#include "shell/qt_dialogs.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <cstdio>

#include "shell/page.h"
#include "shell/performance/image_plugins.h"

namespace tolvarn {
namespace {

// The rules write line breaks as "\r\n"; a box wants "\n".
QString Q(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The game's input box: one that must be answered ignores a rejection
// (Escape, the close button); one with a check refuses a text at 确定 in
// place, the refusal under the prompt.
class TextBox : public QInputDialog {
 public:
  TextBox(QWidget* parent, bool may_cancel, TextCheck check)
      : QInputDialog(parent), may_cancel_(may_cancel), check_(std::move(check)) {}
  void SetPrompt(const QString& prompt) {
    prompt_ = prompt;
    setLabelText(prompt);
  }
  void reject() override {
    if (may_cancel_) QInputDialog::reject();
  }
  void done(int result) override {
    if (result == QDialog::Accepted && check_) {
      const std::string text = textValue().toStdString();
      if (std::optional<std::string> refusal = check_(text)) {
        setLabelText(prompt_ + "\n" + QString::fromStdString(*refusal));
        if (auto* edit = findChild<QLineEdit*>()) {
          edit->selectAll();
          edit->setFocus();
        }
        return;
      }
    }
    QInputDialog::done(result);
  }

 private:
  bool may_cancel_;
  TextCheck check_;
  QString prompt_;
};

}  // namespace

std::unique_ptr<QInputDialog> MakeTextBox(QWidget* parent, const QString& caption,
                                          const QString& prompt, const QString& initial,
                                          bool may_cancel, TextCheck check) {
  auto text_box = std::make_unique<TextBox>(parent, may_cancel, std::move(check));
  text_box->SetPrompt(prompt);
  std::unique_ptr<QInputDialog> box = std::move(text_box);
  box->setWindowTitle(caption);
  box->setTextValue(initial);
  box->setOkButtonText(QStringLiteral("确定"));  // this also builds the button box
  box->setCancelButtonText(QStringLiteral("取消"));
  if (!may_cancel) {
    // Taken out, not hidden: the button box shows every button it lays out
    // again (a skin's style sheet, a font change).
    if (auto* buttons = box->findChild<QDialogButtonBox*>()) {
      if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel)) {
        buttons->removeButton(cancel);
        delete cancel;
      }
    }
    box->setWindowFlag(Qt::WindowCloseButtonHint, false);
  }
  // The box's text as large as the window's.
  ScaleFonts(box.get(), TextScaleOf(box.get()));
  return box;
}

QtDialogs::QtDialogs(QObject* parent) : QObject(parent) {}

void QtDialogs::Inform(const std::string& text) {
  Q_ASSERT(QThread::currentThread() == thread());
  ShowInform(text);
}

void QtDialogs::Fatal(const std::string& text) {
  Q_ASSERT(QThread::currentThread() == thread());
  // A start from a terminal or a script learns why the game ended.
  std::fprintf(stderr, "tolvarn: %s\n", text.c_str());
  std::fflush(stderr);
  ShowFatal(text);
}

bool QtDialogs::Ask(const std::string& text) {
  Q_ASSERT(QThread::currentThread() == thread());
  return ShowAsk(text);
}

std::optional<std::string> QtDialogs::AskText(const std::string& prompt,
                                              const std::string& initial) {
  Q_ASSERT(QThread::currentThread() == thread());
  return ShowAskText(prompt, initial, true);
}

std::optional<std::string> QtDialogs::AskRequiredText(const std::string& prompt,
                                                      const std::string& initial) {
  Q_ASSERT(QThread::currentThread() == thread());
  return ShowAskText(prompt, initial, false);
}

// The boxes speak the game's language: Qt's own buttons would say "Yes" / "No".
void QtDialogs::ShowInform(const std::string& text) {
  AllowImagePlugins();  // the box's icon may be the desktop theme's
  QMessageBox box(QMessageBox::Information, Q(kInformTitle), Q(text), QMessageBox::Ok, window_);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  ScaleFonts(&box, TextScaleOf(&box));
  box.exec();
}

void QtDialogs::ShowFatal(const std::string& text) {
  AllowImagePlugins();
  QMessageBox box(QMessageBox::Critical, Q(kFatalTitle), Q(text), QMessageBox::Ok, window_);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  ScaleFonts(&box, TextScaleOf(&box));
  box.exec();
}

bool QtDialogs::ShowAsk(const std::string& text) {
  AllowImagePlugins();
  QMessageBox box(QMessageBox::Question, Q(kAskTitle), Q(text), QMessageBox::Yes | QMessageBox::No,
                  window_);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
  box.button(QMessageBox::No)->setText(QStringLiteral("否"));
  box.setDefaultButton(QMessageBox::Yes);
  ScaleFonts(&box, TextScaleOf(&box));
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::ShowAskText(const std::string& prompt,
                                                  const std::string& initial, bool may_cancel) {
  AllowImagePlugins();
  std::unique_ptr<QInputDialog> box =
      MakeTextBox(window_, Q(kInputTitle), Q(prompt), Q(initial), may_cancel,
                  prompt == checked_prompt_ ? check_ : TextCheck());
  if (box->exec() != QDialog::Accepted) return std::nullopt;
  return box->textValue().toStdString();
}

}  // namespace tolvarn
