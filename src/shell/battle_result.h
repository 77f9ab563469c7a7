// The result of a battle, shown without a box: how it went, the experience
// of each member, the levels gained, the story, the drop, and in an automatic
// chain the running total of the chain. It stays until the next battle the
// player starts or a click on it, and never holds the chain up.
#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include "battle/battle_totals.h"
#include "battle/battle_view.h"
#include "model/game.h"

class QLabel;

namespace tolvarn {

struct ResultText {
  QString title;
  QStringList lines;
};

// The panel's text for the battle that just ended, read from the tables as
// they stand after it (names, levels, the new item). Totals are left out for
// a run of one battle.
ResultText BuildResultText(const Game& game, const BattleEnd& end, const BattleTotals& totals);

class BattleResultPanel : public QFrame {
  Q_OBJECT

 public:
  explicit BattleResultPanel(QWidget* parent = nullptr);
  void Show(const ResultText& text);
  QLabel* title() const { return title_; }
  QLabel* body() const { return body_; }
  QSize sizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title_;  // 战斗结果标题
  QLabel* body_;   // 战斗结果内容
  QLabel* hint_;
};

}  // namespace tolvarn
