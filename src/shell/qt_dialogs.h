// Message boxes and input boxes for the rules. The game's lock is let go while
// a box is open, and a call from a worker thread is shown by the window's
// thread while the worker waits for the answer.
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

 private:
  // Runs fn on this object's thread, waiting for it when called from another.
  template <typename Fn>
  void OnGuiThread(Fn&& fn);

 protected:
  // The boxes themselves, always on the window's thread with the lock let go.
  virtual void ShowInform(const std::string& text);
  virtual bool ShowAsk(const std::string& text);
  virtual std::optional<std::string> ShowAskText(const std::string& prompt,
                                                 const std::string& initial);

 private:
  QPointer<QWidget> window_;
};

}  // namespace tolvarn
