// Page 2 "战斗": the battlefield canvas with its sprites, the two buttons and
// the battle speed.
#pragma once

#include <QPixmap>
#include <vector>

#include "shell/page.h"

namespace tolvarn {

// The battlefield: its background picture and the sprites laid over it.
class BattleCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit BattleCanvas(QWidget* parent = nullptr);
  void SetBackground(const QPixmap& picture);
  // Creates one hidden sprite from the prototype and returns its id.
  int CreateSprite();
  // nullptr for an unknown id.
  QLabel* Sprite(int id) const;
  int SpriteCount() const { return static_cast<int>(sprites_.size()); }

  QLabel* prototype1;  // 动画物体1
  QLabel* prototype2;  // 动画物体2
  QLabel* prototype3;  // 动画物体3
  QLabel* health_bar;  // 血条
  QLabel* status_bar;  // 状态条

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
  std::vector<QLabel*> sprites_;  // id n is sprites_[n - 1]
};

class BattlePage : public Page {
  Q_OBJECT

 public:
  explicit BattlePage(QWidget* parent = nullptr);

  BattleCanvas* canvas;      // 战斗背景
  QPushButton* flee;         // 战斗逃跑
  QPushButton* cancel_auto;  // 取消自动战斗
  // 战斗速度: "1×", "2×", "4×", "跳过" (the rest of the battle at once).
  QComboBox* speed;
  QGroupBox* battle_box;  // 战斗分组框
  QLabel* battle_label;   // 标签1
};

}  // namespace tolvarn
