// The floor of a Qt window's start-up and memory: a window of the game's size
// at (0, 0) showing one label in the game's font (12 pixels, a Chinese text, so
// the same CJK font is loaded), shown, then closed once idle. Prints
// "ready <ms>" like the game's --exit-when-ready. With "--stay" it stays open
// (the resident-memory comparison reads it at rest).
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

class BareWindow : public QWidget {
 public:
  std::function<void()> on_first_paint;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (on_first_paint) {
      auto f = std::move(on_first_paint);
      on_first_paint = nullptr;
      f();
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  const bool stay = app.arguments().contains("--stay");
  BareWindow window;
  window.setWindowTitle("bare");
  QFont font = window.font();
  font.setPixelSize(12);
  window.setFont(font);
  auto* label = new QLabel("双击上方进入地图", &window);
  label->setGeometry(10, 10, 300, 25);
  QRect area = QGuiApplication::primaryScreen()->geometry();
  window.setGeometry(0, 0, std::min(std::max(area.width() * 8 / 10, 800), area.width()),
                     std::min(std::max(area.height() * 6 / 10, 600), area.height()));
  window.on_first_paint = [&] {
    QTimer::singleShot(0, &window, [&] {
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
              .count();
      std::printf("ready %.1f ms\n", ms);
      std::fflush(stdout);
      if (!stay) window.close();
    });
  };
  window.show();
  return app.exec();
}
