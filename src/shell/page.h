// A page of the tab control. Controls are placed where the window's design puts
// them, measured from the tab control's top-left corner (tab strip included),
// so they keep their places whatever height the style gives the tab strip.
// The design is for a tab control of kDesignSize; a larger one spreads the
// controls out in proportion, so the arrangement stays the design's: lists
// and boxes take all of their share of the room, buttons and one-line labels
// grow only a little beyond the text and stay centred in their share. The
// text grows with the window (see TextScale), and so do those limits.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFontMetrics;
class QGroupBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace tolvarn {

// The font's size on the design: the pages were laid out for it.
inline constexpr int kDesignFontPixels = 12;
// The text grows no further than this, however large the window: beyond it a
// page has room enough, and a screen that large has its own scaling.
inline constexpr double kMaxTextScale = 2.0;

// How far the text grows for a window of this size: the smaller of the width
// and height scales against the designed 800 x 600, between 1 and
// kMaxTextScale. As the tab control is the window less its top strip (which
// grows by the same scale), every page then has at least this scale in both
// directions, so text that fits the design fits here too.
double TextScaleFor(QSize window);
// The font's pixel size at that scale, rounded down so that text never
// outgrows its room.
int FontPixelsFor(double text_scale, int design_pixels = kDesignFontPixels);

// Gives root and every control inside it the font of that scale. Each gets it
// by name, as under the skin's style sheet a font set on a parent does not
// reach its children. A control marked with SetDesignFont keeps its own
// designed size, grown the same way. The controls inside keep (and keep
// itself) are left as they are.
void ScaleFonts(QWidget* root, double text_scale, const QWidget* keep = nullptr);
// The scale of the text around a control: its parent's font against the
// design's (1 without a parent). Controls that must stay level with each
// other whatever their own fonts measure by this.
double TextScaleOf(const QWidget* widget);
// Marks a control whose text differs from the design's 12 pixels (a larger
// bold column, say) and gives it that font at the scale of its parent's.
void SetDesignFont(QWidget* widget, int design_pixels, bool bold);

// How far a control may grow beyond its designed size as the page grows; a
// larger text raises the limit to the text's own growth.
struct PlaceGrowth {
  double width = 1e9, height = 1e9;  // no limit: the control takes its whole share
};

class Page : public QWidget {
  Q_OBJECT

 public:
  explicit Page(QWidget* parent = nullptr);

  // The tab control's size the design was drawn for (a window of 800 x 600).
  static constexpr QSize kDesignSize{800, 573};
  using Growth = PlaceGrowth;
  static constexpr Growth kFills{};
  static constexpr Growth kButton{1.6, 1.5};
  static constexpr Growth kLine{1e9, 1.0};  // a one-line label: wider, never taller

  // Puts a control at its designed rectangle: a direct child of the page in
  // the tab control's coordinates, a control inside a box in the box's.
  template <typename W>
  W* Place(W* widget, QRect design, Growth growth = kFills) {
    placed_.push_back({widget, design, growth});
    Reposition(placed_.back());
    return widget;
  }
  // The designed rectangle of a control placed on this page.
  QRect DesignRect(const QWidget* widget) const;
  // The page's font against the design's: 1 at the design's font.
  double TextScale() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Placed {
    QPointer<QWidget> widget;
    QRect design;
    Growth growth;
  };
  QPoint Offset() const;
  // The tab control's size over the design's, never below 1.
  std::pair<double, double> Scale() const;
  void Reposition(const Placed& placed) const;
  void RepositionAll() const;

  std::vector<Placed> placed_;
};

// A push button whose text wraps onto several lines when it is narrow, or,
// set to elide, keeps each of its lines on one line and ends one too long
// with "…" (names that no button is wide enough for).
class WrapButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;
  void SetElideLines(bool elide) {
    elide_lines_ = elide;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool elide_lines_ = false;
};

// Each line of text cut to width with "…" where it is longer.
QString ElidedLines(const QFontMetrics& metrics, const QString& text, int width);

// Controls with their object name (the name the game's rules and tests know
// them by), geometry relative to their parent, and text.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text);
WrapButton* MakeWrapButton(QWidget* parent, const QString& name, const QString& text);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text);
QListWidget* MakeList(QWidget* parent, const QString& name);
QComboBox* MakeCombo(QWidget* parent, const QString& name, const QStringList& items);
QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& text);
QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& title);
// A 3 x 3 grid chart with 50-pixel rows and columns; cell (r, c) shows
// 3c + r + 1 + first.
QTableWidget* MakeSlotGrid(QWidget* parent, const QString& name);
void FillSlotGrid(QTableWidget* grid, int first);

}  // namespace tolvarn
