// Message boxes and input boxes for the rules, shown on the window's thread
// (the game's only thread, so the only caller). While one is open no timer of
// the game runs (see game_timer.h).
#pragma once

#include <QInputDialog>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "model/dialogs.h"

namespace tolvarn {

// The game's text input box, with its buttons in the game's language. Without
// may_cancel it has no cancel button, and Escape or the title bar's close do
// nothing: the only way out is 确定.
std::unique_ptr<QInputDialog> MakeTextBox(QWidget* parent, const QString& caption,
                                          const QString& prompt, const QString& initial,
                                          bool may_cancel);

class QtDialogs : public QObject, public Dialogs {
  Q_OBJECT

 public:
  explicit QtDialogs(QObject* parent = nullptr);
  // The window the boxes are centred on; may change once the window exists.
  void SetParentWindow(QWidget* window) { window_ = window; }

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
};

}  // namespace tolvarn
