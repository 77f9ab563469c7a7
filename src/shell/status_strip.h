// The strip along the window's top: 手动保存 and 保存设置, the copper and the
// diamonds, the note on failing saves (存档提示) and the short word on the last
// action (状态提示). It grows with the window's text and spreads with its width.
#pragma once

#include <QSize>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tolvarn {

struct Game;

class StatusStrip {
 public:
  // The strip's height at the design's text.
  static constexpr int kDesignHeight = 27;

  explicit StatusStrip(QWidget* window);

  QLabel* copper() const { return copper_; }            // 透明标签1
  QLabel* diamonds() const { return diamonds_; }        // 透明标签2
  QLabel* save_note() const { return save_note_; }      // 存档提示
  QLabel* status_note() const { return status_note_; }  // 状态提示
  QPushButton* save_button() const { return save_button_; }
  QPushButton* settings_button() const { return settings_button_; }

  void ShowMoney(const Game& game);
  // Places the strip for the window's size and text scale; its height.
  int Place(QSize window, double text_scale);
  // The two buttons lie over the strip's box.
  void RaiseButtons();

 private:
  QGroupBox* box_ = nullptr;
  QLabel* copper_ = nullptr;
  QLabel* diamonds_ = nullptr;
  QPushButton* save_button_ = nullptr;
  QPushButton* settings_button_ = nullptr;
  QLabel* save_note_ = nullptr;
  QLabel* status_note_ = nullptr;
};

}  // namespace tolvarn
