/*
 * Replaces a label's own painting with an event filter that draws its text as single lines at an
 * even pitch. DrawEvenLines installs the filter as a child of the label, so it is deleted with it.
 * The pitch is worked out again at each paint and so follows the text scale.
 */
#include "shell/even_lines.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "shell/page.h"

namespace tolvarn {
namespace {

class EvenLinesPainter : public QObject {
 public:
  EvenLinesPainter(QLabel* label, int line_height) : QObject(label), line_height_(line_height) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* label = static_cast<QLabel*>(watched);
    QPainter painter(label);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(label->foregroundRole()));
    QStringList lines = label->text().split('\n');
    // A text whose every line ends in a break has no line after the last break.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    if (lines.isEmpty()) return true;
    const QFontMetrics metrics(label->font());
    int pitch = EvenLinePitch(label, line_height_);
    // Twelve lines at a pitch of 20 need 240 pixels; in a label 200 high the pitch becomes 200 /
    // 12 = 16, or the font's height if that is larger. Lines that would then start below the label
    // are left out.
    if (pitch * lines.size() > label->height()) {
      pitch = std::max(metrics.height(), label->height() / static_cast<int>(lines.size()));
    }
    for (int i = 0; i < lines.size(); ++i) {
      QRect band(0, i * pitch, label->width(), pitch);
      if (band.top() >= label->height()) break;
      painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       metrics.elidedText(lines[i], Qt::ElideRight, label->width()));
    }
    return true;
  }

 private:
  int line_height_;
};

}  // namespace

int EvenLinePitch(const QLabel* label, int line_height) {
  return static_cast<int>(line_height * TextScaleOf(label));
}

void DrawEvenLines(QLabel* label, int line_height) {
  label->setWordWrap(false);
  label->installEventFilter(new EvenLinesPainter(label, line_height));
  label->update();
}

}  // namespace tolvarn
