// The boss key: a global hot key Alt + letter that hides and shows the game.
// X11 only (a key grab on the root window); elsewhere the game runs without it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace tolvarn {

class BossKey : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit BossKey(QObject* parent = nullptr);
  ~BossKey() override;

  // True where a global hot key exists (an X11 display).
  bool available() const { return display_ != nullptr; }
  // Grabs Alt + the letter "A" + index, releasing the previous letter first.
  // An index outside 0-25 only releases. False when the grab failed (another
  // program holds the key) or no hot key exists here.
  bool Register(int index);
  void Release();
  int registered_index() const { return index_; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 signals:
  void Pressed();

 private:
  void Grab(bool grab);

  void* display_ = nullptr;  // Display*
  unsigned long root_ = 0;
  int keycode_ = 0;
  int index_ = -1;
};

}  // namespace tolvarn
