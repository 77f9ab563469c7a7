#include "shell/battle_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tolvarn {

BattleCanvas::BattleCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("战斗背景");
  prototype1 = MakeLabel(this, "动画物体1", "");
  prototype1->setGeometry(88, 128, 48, 48);
  prototype2 = MakeLabel(this, "动画物体2", "");
  prototype2->setGeometry(240, 112, 136, 205);
  prototype3 = MakeLabel(this, "动画物体3", "");
  prototype3->setGeometry(567, 136, 48, 48);
  health_bar = MakeLabel(this, "血条", "");
  health_bar->setGeometry(24, 373, 100, 8);
  status_bar = MakeLabel(this, "状态条", "");
  status_bar->setGeometry(25, 369, 100, 15);
  for (QLabel* l : {prototype1, prototype2, prototype3, health_bar, status_bar}) l->hide();
}

void BattleCanvas::SetBackground(const QPixmap& picture) {
  background_ = picture;
  update();
}

int BattleCanvas::CreateSprite() {
  int id = static_cast<int>(sprites_.size()) + 1;
  QLabel* sprite = MakeLabel(this, QString("精灵%1").arg(id), "");
  sprite->setGeometry(prototype1->geometry());
  sprite->setScaledContents(true);
  sprite->setAttribute(Qt::WA_TransparentForMouseEvents);
  sprite->hide();
  sprites_.push_back(sprite);
  return id;
}

QLabel* BattleCanvas::Sprite(int id) const {
  if (id < 1 || id > SpriteCount()) return nullptr;
  return sprites_[id - 1];
}

void BattleCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isNull()) {
    painter.fillRect(rect(), QColor(58, 74, 52));
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), background_);
}

BattlePage::BattlePage(QWidget* parent) : Page(parent) {
  canvas = Place(new BattleCanvas(this), {0, 23, 785, 520});
  flee = Place(MakeButton(this, "战斗逃跑", "挥刀自宫(自杀)"), {0, 429, 120, 40});
  cancel_auto = Place(MakeButton(this, "取消自动战斗", "取消自动战斗"), {672, 432, 120, 40});
  speed = Place(MakeCombo(this, "战斗速度", {"1×", "2×", "4×", "跳过"}), {592, 440, 72, 24});
  speed->setToolTip("战斗速度：跳过立即结算本场战斗");
  battle_box = Place(MakeGroup(this, "战斗分组框", ""), {0, 469, 792, 80});
  battle_label = MakeLabel(battle_box, "标签1", "");
  battle_label->setGeometry(396, 5, 40, 80);
  battle_box->hide();
}

}  // namespace tolvarn
