#include "shell/status_strip.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "economy/diamonds.h"
#include "shell/page.h"

namespace tolvarn {

StatusStrip::StatusStrip(QWidget* window) {
  box_ = MakeGroup(window, "分组框1", "");
  box_->setGeometry(0, -6, 792, 35);
  copper_ = MakeLabel(box_, "透明标签1", "");
  copper_->setGeometry(8, 8, 300, 25);
  diamonds_ = MakeLabel(box_, "透明标签2", "");
  diamonds_->setGeometry(408, 8, 300, 25);
  for (QLabel* l : {copper_, diamonds_}) {
    // Centred, so the texts stay clear of the two buttons at the left.
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(false);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }

  save_button_ = MakeButton(window, "保存", "手动保存");
  save_button_->setGeometry(4, 2, 56, 24);
  settings_button_ = MakeButton(window, "保存设置", "保存设置");
  settings_button_->setGeometry(60, 2, 56, 24);

  // Saves that keep failing are noted here rather than in box after box.
  save_note_ = MakeLabel(box_, "存档提示", "");
  save_note_->setGeometry(712, 8, 78, 25);
  save_note_->setAlignment(Qt::AlignCenter);
  QPalette red = save_note_->palette();
  red.setColor(QPalette::WindowText, QColor(0xb0, 0, 0));
  save_note_->setPalette(red);
  QFont bold = save_note_->font();
  bold.setBold(true);
  save_note_->setFont(bold);
  save_note_->hide();
  // A short word on what the last action did; it fades after a few seconds.
  status_note_ = MakeLabel(box_, "状态提示", "");
  status_note_->setGeometry(560, 8, 150, 25);
  status_note_->setAlignment(Qt::AlignCenter);
  status_note_->setWordWrap(false);
  status_note_->setStyleSheet(QStringLiteral("color: #1d5a1d; font-weight: bold;"));
  status_note_->hide();
}

void StatusStrip::ShowMoney(const Game& game) {
  copper_->setText(QString::fromStdString(CopperLabel(game)));
  diamonds_->setText(QString::fromStdString(DiamondLabel(game)));
}

int StatusStrip::Place(QSize window, double text) {
  auto grow = [text](int v) { return static_cast<int>(v * text); };
  // Spread with the window as the pages are.
  const double sx = std::max(1.0, window.width() / double(Page::kDesignSize.width()));
  auto spread = [sx](int x) { return static_cast<int>(x * sx); };
  save_button_->setGeometry(grow(4), grow(2), grow(56), grow(24));
  settings_button_->setGeometry(grow(60), grow(2), grow(56), grow(24));
  box_->setGeometry(0, grow(-6), spread(792), grow(35));
  copper_->setGeometry(spread(8), grow(8), grow(300), grow(25));
  diamonds_->setGeometry(spread(408), grow(8), grow(300), grow(25));
  status_note_->setGeometry(spread(560), grow(8), grow(150), grow(25));
  save_note_->setGeometry(spread(712), grow(8), grow(78), grow(25));
  return grow(kDesignHeight);
}

void StatusStrip::RaiseButtons() {
  save_button_->raise();
  settings_button_->raise();
}

}  // namespace tolvarn
