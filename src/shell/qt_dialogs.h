// Message boxes and input boxes for the rules, shown on the window's thread
// (the game's only thread, so the only caller). While one is open no timer of
// the game runs (see game_timer.h).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "model/dialogs.h"

namespace tolvarn {

class QtDialogs : public QObject, public Dialogs {
  Q_OBJECT

 public:
  explicit QtDialogs(QObject* parent = nullptr);
  // The window the boxes are centred on; may change once the window exists.
  void SetParentWindow(QWidget* window) { window_ = window; }

  void Inform(const std::string& text) override;
  bool Ask(const std::string& text) override;
  std::optional<std::string> AskText(const std::string& prompt,
                                     const std::string& initial) override;

 protected:
  // The boxes themselves.
  virtual void ShowInform(const std::string& text);
  virtual bool ShowAsk(const std::string& text);
  virtual std::optional<std::string> ShowAskText(const std::string& prompt,
                                                 const std::string& initial);

 private:
  QPointer<QWidget> window_;
};

}  // namespace tolvarn
