// The item side of the character page at work: a right-click release on the
// item list equips the item onto the selected reserve character, "卸下装备"
// takes everything off, "强化选中装备" enhances the selected item, and a
// double-click on the item list discards it after a question.
#pragma once

#include <QObject>

#include "model/action.h"

class QEvent;

namespace tolvarn {

class CharacterController;
class CharacterPage;
class InfoPanel;
class MainWindow;

class EquipmentController : public QObject {
  Q_OBJECT

 public:
  // Works beside the page's CharacterController, which draws the lists and
  // the panel (again as the window tells of the items and characters changed).
  EquipmentController(MainWindow* window, CharacterController& characters);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int SelectedItem() const;
  void Equip();
  void Unequip();
  void Enhance();
  void Discard();
  // An action that takes items out of their lines.
  Outcome PerformMoving(Action& action);

  MainWindow* window_;
  CharacterPage* page_;
  CharacterController* characters_;
  InfoPanel* panel_;
  QObject* items_viewport_ = nullptr;  // 装备表's surface
};

}  // namespace tolvarn
