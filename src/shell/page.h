// A page of the tab control. Controls are placed where the window's design puts
// them, measured from the tab control's top-left corner (tab strip included),
// so they keep their places whatever height the style gives the tab strip.
// The design is for a tab control of kDesignSize; a larger one spreads the
// controls out in proportion, so the arrangement stays the design's: lists
// and boxes take all of their share of the room, buttons and one-line labels
// grow only a little and stay centred in their share.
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
class QGroupBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace tolvarn {

// How far a control may grow beyond its designed size as the page grows.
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

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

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

// A push button whose text wraps onto several lines when it is narrow.
class WrapButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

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
