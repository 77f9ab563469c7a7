/*
 * Lays out a page's controls over a growing window and makes those controls. A placed control
 * keeps its design rectangle, and its geometry is computed from that again on a resize, a show or
 * a font change, so rounding errors don't add up. The text scale is held in the widgets' font
 * sizes: ScaleFonts and SetDesignFont write it, and TextScaleOf and Page::TextScale read it back.
 * The room to grow comes from the tab control around the page; without one the design's size
 * stands.
 */
#include "shell/page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

namespace tolvarn {

// The tighter side decides: 1200 x 750 gives ratios 1.5 and 1.25, so 1.25, subject to the upper
// limit. A window under 800 x 600 keeps 1.0.
double TextScaleFor(QSize window) {
  const double scale = std::min(window.width() / 800.0, window.height() / 600.0);
  return std::clamp(scale, 1.0, kMaxTextScale);
}

// Fractions are cut, so 12 at 1.3 gives 15, and the result stays at or above the design's size.
int FontPixelsFor(double text_scale, int design_pixels) {
  // A hair below the exact product still counts: 1.5 x 12 is 18, not 17.
  return std::max(design_pixels, static_cast<int>(design_pixels * text_scale + 1e-6));
}

namespace {

// Holds a widget's own design size; a widget without it is scaled from kDesignFontPixels.
constexpr char kDesignPixelsProperty[] = "tolvarnDesignPixels";

// A font set in points reports a pixel size of -1 and so counts as scale 1.0.
double ScaleOfFont(const QFont& font) {
  const int pixels = font.pixelSize();
  return pixels > kDesignFontPixels ? pixels / double(kDesignFontPixels) : 1.0;
}

void ScaleFont(QWidget* widget, double text_scale) {
  const QVariant design = widget->property(kDesignPixelsProperty);
  const int pixels =
      FontPixelsFor(text_scale, design.isValid() ? design.toInt() : kDesignFontPixels);
  // Spares widgets that already have the size, often by inheriting it, a needless font change; on
  // a Page that would place the controls again.
  if (widget->font().pixelSize() == pixels) return;
  QFont f = widget->font();
  f.setPixelSize(pixels);
  widget->setFont(f);
}

}  // namespace

// The root goes first, so children that inherit its font already have the new size. The keep
// widget and all inside it are left alone, but the root itself is scaled in any case.
void ScaleFonts(QWidget* root, double text_scale, const QWidget* keep) {
  ScaleFont(root, text_scale);
  for (QWidget* widget : root->findChildren<QWidget*>())
    if (!keep || (widget != keep && !keep->isAncestorOf(widget))) ScaleFont(widget, text_scale);
}

// Reads the parent's font because the widget's own may have another design size, which would be
// mistaken for growth.
double TextScaleOf(const QWidget* widget) {
  return widget->parentWidget() ? ScaleOfFont(widget->parentWidget()->font()) : 1.0;
}

void SetDesignFont(QWidget* widget, int design_pixels, bool bold) {
  // Without this record the next ScaleFonts would put the widget back to the common design size.
  widget->setProperty(kDesignPixelsProperty, design_pixels);
  QFont f = widget->font();
  f.setBold(bold);
  f.setPixelSize(FontPixelsFor(TextScaleOf(widget), design_pixels));
  widget->setFont(f);
}

Page::Page(QWidget* parent) : QWidget(parent) {}

double Page::TextScale() const { return ScaleOfFont(font()); }

// A widget that was not placed gives a null rectangle.
QRect Page::DesignRect(const QWidget* widget) const {
  for (const Placed& p : placed_) {
    if (p.widget == widget) return p.design;
  }
  return {};
}

namespace {

// Walks up the parents because a tab control keeps its pages in an inner stack, not as direct
// children.
QTabWidget* TabsOf(const QWidget* page) {
  for (QWidget* p = page->parentWidget(); p; p = p->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(p)) return tabs;
  }
  return nullptr;
}

}  // namespace

// Where the page's corner lies within the tab control; design positions count from the tab
// control's corner, so Reposition subtracts this.
QPoint Page::Offset() const {
  QTabWidget* tabs = TabsOf(this);
  return tabs ? mapTo(tabs, QPoint(0, 0)) : QPoint();
}

// Width and height grow independently, and neither falls below the design.
std::pair<double, double> Page::Scale() const {
  QTabWidget* tabs = TabsOf(this);
  if (!tabs) return {1.0, 1.0};
  return {std::max(1.0, tabs->width() / double(kDesignSize.width())),
          std::max(1.0, tabs->height() / double(kDesignSize.height()))};
}

void Page::Reposition(const Placed& placed) const {
  if (!placed.widget) return;
  const auto [sx, sy] = Scale();
  const QRect& d = placed.design;
  // The control's share of the grown page, and its size within that share.
  const QRectF share(d.x() * sx, d.y() * sy, d.width() * sx, d.height() * sy);
  // A capped control is at least as large as its text has grown, which is
  // never more than its share; its own room beyond that stays the design's.
  const double text = TextScale();
  // For a design x of 10 and width of 100, with sx 2, growth 1 and text 1.5, the share runs from
  // 20 to 220 and w is 150, centred from 45 to 195.
  const double w = std::min(share.width(), d.width() * std::max(placed.growth.width, text));
  const double h = std::min(share.height(), d.height() * std::max(placed.growth.height, text));
  // Edges rounded, not sizes: neighbours that touch in the design still touch.
  const int left = qRound(share.center().x() - w / 2), top = qRound(share.center().y() - h / 2);
  // QRect's second corner is inclusive, hence the -1: edges 45 and 195 give a last column of 194
  // and a width of 150.
  QRect at(QPoint(left, top),
           QPoint(qRound(share.center().x() + w / 2) - 1, qRound(share.center().y() + h / 2) - 1));
  if (sx == 1.0 && sy == 1.0) at = d;  // exactly the design, with no rounding
  // Only direct children of the page are shifted; a control in a group box is already placed
  // relative to that box.
  if (placed.widget->parentWidget() == this) at.translate(-Offset());
  placed.widget->setGeometry(at);
}

void Page::RepositionAll() const {
  for (const Placed& p : placed_) Reposition(p);
}

void Page::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RepositionAll();
}

// The tab control can move a page without resizing it, so the offset is taken again here.
void Page::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RepositionAll();
}

void Page::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // The window's text grew or shrank: so do the controls sized for it.
  RepositionAll();
}

void Page::paintEvent(QPaintEvent*) {
  // A pale wash over the window's picture keeps every text readable.
  QPainter painter(this);
  // An alpha of 185 out of 255 covers about 73 percent, leaving the picture faintly visible.
  painter.fillRect(rect(), QColor(255, 252, 244, 185));
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// The style draws the button with its text removed, then the text is drawn on top so that it can
// wrap. With elide_lines_ set, lines break only where the text has a newline and long ones are
// shortened.
void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(option.palette.color(QPalette::ButtonText));
  const QRect room = rect().adjusted(4, 2, -4, -2);
  if (elide_lines_) {
    painter.drawText(room, Qt::AlignCenter, ElidedLines(fontMetrics(), text(), room.width()));
    return;
  }
  painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, text());
}

// Shortens each line by itself, so one long line doesn't cost the others their text.
QString ElidedLines(const QFontMetrics& metrics, const QString& text, int width) {
  QStringList lines = text.split('\n');
  for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, width);
  return lines.join('\n');
}

WrapButton* MakeWrapButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new WrapButton(text, parent);
  b->setObjectName(name);
  return b;
}

// Wrapping is the default here; a caller that wants a single line switches it off, as MapPage does
// for some.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setWordWrap(true);
  return l;
}

QListWidget* MakeList(QWidget* parent, const QString& name) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  return l;
}

QComboBox* MakeCombo(QWidget* parent, const QString& name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  // Adding items to an empty combo box selects the first one; this undoes it, so a caller must
  // choose a line itself.
  c->setCurrentIndex(-1);
  return c;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& text) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  return c;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& title) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(name);
  return g;
}

QTableWidget* MakeSlotGrid(QWidget* parent, const QString& name) {
  auto* grid = new QTableWidget(3, 3, parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Only shown, never used: Tab passes it by rather than walking its cells.
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setTabKeyNavigation(false);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int i = 0; i < 3; ++i) {
    grid->setRowHeight(i, 50);
    grid->setColumnWidth(i, 50);
  }
  // Stays hidden until a caller shows it.
  grid->hide();
  return grid;
}

// Numbers run down the columns: with first 0 the top row reads 1, 4, 7, and with first 9 the last
// cell is 18. The grid owns its items and deletes the one setItem replaces, so it can be filled
// again.
void FillSlotGrid(QTableWidget* grid, int first) {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(QString::number(3 * c + r + 1 + first));
      item->setTextAlignment(Qt::AlignCenter);
      grid->setItem(r, c, item);
    }
    grid->setRowHeight(r, 50);
    grid->setColumnWidth(r, 50);
  }
}

}  // namespace tolvarn
