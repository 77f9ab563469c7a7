// A page of the tab control. Controls are placed where the window's design puts
// them, measured from the tab control's top-left corner (tab strip included),
// so they keep their places whatever height the style gives the tab strip.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QRect>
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

class Page : public QWidget {
  Q_OBJECT

 public:
  explicit Page(QWidget* parent = nullptr);

  // Puts a direct child of the page at its designed rectangle.
  template <typename W>
  W* Place(W* widget, QRect design) {
    placed_.emplace_back(widget, design);
    Reposition(widget, design);
    return widget;
  }
  // The designed rectangle of a control placed on this page.
  QRect DesignRect(const QWidget* widget) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint Offset() const;
  void Reposition(QWidget* widget, QRect design) const;
  void RepositionAll() const;

  std::vector<std::pair<QPointer<QWidget>, QRect>> placed_;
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
