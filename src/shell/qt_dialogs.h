// Message boxes and input boxes for the rules, shown on the window's thread
// (the game's only thread, so the only caller). While one is open no timer of
// the game runs (see game_timer.h).
#pragma once

#include <QInputDialog>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/dialogs.h"

namespace tolvarn {

// The boxes' titles: short enough for the narrowest box (the window's caption
// would be cut to a few letters), and saying what the box wants.
inline constexpr std::string_view kInformTitle = "提示";
inline constexpr std::string_view kAskTitle = "请确认";
inline constexpr std::string_view kInputTitle = "请输入";
inline constexpr std::string_view kFatalTitle = "错误";  // the game ends after it

// The game's text input box, with its buttons in the game's language. Without
// may_cancel it has no cancel button, and Escape or the title bar's close do
// nothing: the only way out is 确定.
// A check of what is typed: the refusal to show, or nullopt for a text the
// box may return.
using TextCheck = std::function<std::optional<std::string>(const std::string&)>;
// With a check, 确定 on a refused text keeps the box open and shows the
// refusal under the prompt at once; the text stays to be corrected.
std::unique_ptr<QInputDialog> MakeTextBox(QWidget* parent, const QString& caption,
                                          const QString& prompt, const QString& initial,
                                          bool may_cancel, TextCheck check = {});

class QtDialogs : public QObject, public Dialogs {
  Q_OBJECT

 public:
  explicit QtDialogs(QObject* parent = nullptr);
  // The window the boxes are centred on; may change once the window exists.
  void SetParentWindow(QWidget* window) { window_ = window; }
  // Inputs asked with this prompt check their text in the box itself (a name:
  // the refusal shows as 确定 is pressed, without closing the box). The rule
  // that asked checks the answer again.
  void SetTextCheck(std::string prompt, TextCheck check) {
    checked_prompt_ = std::move(prompt);
    check_ = std::move(check);
  }

  void Inform(const std::string& text) override;
  // A critical box, and the text on standard error ("tolvarn: TEXT").
  void Fatal(const std::string& text) override;
  bool Ask(const std::string& text) override;
  std::optional<std::string> AskText(const std::string& prompt,
                                     const std::string& initial) override;
  std::optional<std::string> AskRequiredText(const std::string& prompt,
                                             const std::string& initial) override;

 protected:
  // The boxes themselves.
  virtual void ShowInform(const std::string& text);
  virtual void ShowFatal(const std::string& text);
  virtual bool ShowAsk(const std::string& text);
  virtual std::optional<std::string> ShowAskText(const std::string& prompt,
                                                 const std::string& initial, bool may_cancel);

 private:
  QPointer<QWidget> window_;
  std::string checked_prompt_;
  TextCheck check_;
};

}  // namespace tolvarn
