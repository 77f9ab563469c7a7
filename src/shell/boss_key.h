// The boss key: a global hot key Alt + letter that hides and shows the game.
// On X11 a key grab on the root window (boss_key_posix.cpp), on Windows a
// registered hot key (boss_key_windows.cpp); elsewhere (Wayland, offscreen)
// the game runs without it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <memory>

namespace tolvarn {

class BossKey : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit BossKey(QObject* parent = nullptr);
  ~BossKey() override;

  // True where a global hot key exists (an X11 display, Windows).
  bool available() const { return native_ != nullptr; }
  // Takes Alt + the letter "A" + index, releasing the previous letter first.
  // An index outside 0-25 only releases. False when the key could not be had
  // (another program holds it) or no hot key exists here.
  bool Register(int index);
  void Release();
  int registered_index() const { return index_; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 signals:
  void Pressed();

 private:
  struct Native;  // the system's hold on the key
  std::unique_ptr<Native> native_;
  int index_ = -1;
};

}  // namespace tolvarn
