/*
 * Turns the outcome of a finished battle into lines of text and shows them in a small panel.
 * BuildResultText reads the battle's summary, the chain's running totals and the name and level
 * cells of the battlefield table, and returns a title with body lines without touching a widget.
 * BattleResultPanel takes that text through Show, which fills its labels, reveals the panel and
 * raises it above its siblings. A click or Escape hides it, and the next Show replaces the title
 * and body.
 */
#include "shell/battle_result.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "battle/battlefield.h"
#include "model/text.h"

namespace tolvarn {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString MemberName(const Game& game, int row) {
  // Rows count from 0 but the fallback label counts from 1: an unnamed member in row 2 reads 第3位.
  QString name = Q(game.battlefield.Cell(row, BattlefieldColumns::Of(game.battlefield).name));
  return name.isEmpty() ? QString("第%1位").arg(row + 1) : name;
}

bool Contains(const std::vector<int>& rows, int row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

QString DropLine(const BattleSummary& s) {
  switch (s.drop) {
    case DropOutcome::kTaken:
      return "掉落：" + Q(s.drop_name) + "（已放入物品栏）";
    case DropOutcome::kListFull:
      return "掉落了一件装备，但物品栏已满，没有拾取";
    case DropOutcome::kLeftBehind:
      return "掉落了一件装备，未勾选自动拾取装备，留在了战场上";
    case DropOutcome::kNone:
      break;
  }
  return "没有掉落";
}

}  // namespace

ResultText BuildResultText(const Game& game, const BattleEnd& end, const BattleTotals& totals) {
  const BattleSummary& s = end.summary;
  ResultText text;
  const QString place = QString("地点%1").arg(s.location);
  // The timeout is tested ahead of the result so that it gets a title of its own.
  if (s.timed_out) {
    text.title = "战斗超时 · 失败 · " + place;
  } else if (s.result == BattleResult::kVictory) {
    text.title = "胜利 · " + place;
  } else if (s.result == BattleResult::kFled) {
    text.title = "逃跑 · " + place;
  } else {
    text.title = "失败 · " + place;
  }
  if (s.result == BattleResult::kVictory) {
    const int level_column = BattlefieldColumns::Of(game.battlefield).level;
    for (int row : s.rewarded_rows) {
      QString line = MemberName(game, row) + QString("  经验 +%1").arg(s.experience);
      if (Contains(s.levelled_rows, row))
        line += QString("  升级！现在 %1 级").arg(Q(game.battlefield.Cell(row, level_column)));
      text.lines << line;
    }
    if (s.story_advanced) text.lines << "剧情进度：已通关" + place;
    text.lines << DropLine(s);
  } else if (s.result == BattleResult::kFled) {
    text.lines << "逃离了战斗：没有经验，没有掉落";
  } else {
    text.lines << "没有经验，没有掉落";
  }
  // In the first battle of a chain battles is still 1, and next_battle brings the totals in; a
  // lone battle with nothing after it shows none.
  if (totals.battles > 1 || end.next_battle) {
    QStringList gains;
    for (const auto& [row, gain] : totals.experience)
      gains << Q(gain.name) + QString(" +%1").arg(gain.experience);
    QString line = QString("连续战斗 %1 场：胜 %2 负 %3")
                       .arg(totals.battles)
                       .arg(totals.wins)
                       .arg(totals.losses);
    if (!gains.isEmpty()) line += "；经验 " + gains.join("、");
    if (totals.level_ups > 0) line += QString("；升级 %1 次").arg(totals.level_ups);
    if (totals.items > 0) line += QString("；拾取装备 %1 件").arg(totals.items);
    text.lines << line;
    if (end.next_battle) text.lines << "下一场战斗已开始";
  }
  return text;
}

BattleResultPanel::BattleResultPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("战斗结果");
  setCursor(Qt::PointingHandCursor);
  setToolTip("点击或按Esc关闭");
  // Esc anywhere in the window while the result is shown.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  close->setObjectName("关闭战斗结果");
  connect(close, &QShortcut::activated, this, &QWidget::hide);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 6, 10, 6);
  layout->setSpacing(3);
  title_ = new QLabel(this);
  title_->setObjectName("战斗结果标题");
  QFont f = title_->font();
  f.setBold(true);
  // pixelSize() is -1 for a font sized in points, which gives max(14, 1) = 14; a 16-pixel font
  // becomes 18.
  f.setPixelSize(std::max(14, f.pixelSize() + 2));
  title_->setFont(f);
  body_ = new QLabel(this);
  body_->setObjectName("战斗结果内容");
  body_->setWordWrap(true);
  // Plain text keeps a name with angle brackets from being parsed as markup.
  body_->setTextFormat(Qt::PlainText);
  body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hint_ = new QLabel("（点击或按Esc关闭）", this);
  hint_->setAlignment(Qt::AlignRight);
  QFont small = hint_->font();
  small.setPixelSize(11);
  hint_->setFont(small);
  // The labels cover most of the panel; letting the mouse through makes a press on them land on
  // the panel itself.
  for (QLabel* l : {title_, body_, hint_}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(title_);
  layout->addWidget(body_, 1);
  layout->addWidget(hint_);
  hide();
}

void BattleResultPanel::Show(const ResultText& text) {
  title_->setText(text.title);
  body_->setText(text.lines.join('\n'));
  show();
  raise();
}

// The body's height depends on the wrapping width, so the hint follows the panel's current width.
// The constants repeat the layout: 20 is the side margins (10 + 10), 12 the top and bottom ones (6
// + 6), and the last 6 the two gaps of 3. Change them together with the constructor.
QSize BattleResultPanel::sizeHint() const {
  const int width = std::max(260, this->width());
  const int body = body_->heightForWidth(width - 20);
  return QSize(
      320, title_->sizeHint().height() + std::max(body, 16) + hint_->sizeHint().height() + 12 + 6);
}

void BattleResultPanel::mousePressEvent(QMouseEvent* event) {
  hide();
  event->accept();
}

void BattleResultPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 84, 40), 2));
  p.setBrush(QColor(255, 246, 222, 240));
  // The 2-pixel pen is centred on the outline, so an inset of 1 keeps its outer half inside the
  // widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

}  // namespace tolvarn
