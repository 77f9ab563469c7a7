#include "shell/equipment_controller.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "equipment/discard.h"
#include "equipment/enhance.h"
#include "equipment/equip.h"
#include "equipment/items.h"
#include "shell/character_controller.h"
#include "shell/character_page.h"
#include "shell/info_panel.h"
#include "shell/keyboard.h"
#include "shell/list_selection.h"
#include "shell/main_window.h"

namespace tolvarn {

EquipmentController::EquipmentController(MainWindow* window, CharacterController& characters)
    : QObject(window),
      window_(window),
      page_(window->character_page()),
      characters_(&characters),
      panel_(window->info_panel()) {
  items_viewport_ = page_->items->viewport();
  items_viewport_->installEventFilter(this);
  // The mouse's actions from the keyboard: Enter (and Delete) discards as a
  // double-click does, the menu key equips as the right button does.
  new ListKeys(
      page_->items, [this] { Discard(); },
      {{"使用装备", [this] { Equip(); }},
       {"强化选中装备", [this] { Enhance(); }},
       {"丢弃装备", [this] { Discard(); }}},
      [this] { Discard(); });
  connect(page_->unequip, &QPushButton::clicked, this, &EquipmentController::Unequip);
  connect(page_->enhance, &QPushButton::clicked, this, &EquipmentController::Enhance);
}

// The ItemTable row behind the selected line, whatever the list's order.
int EquipmentController::SelectedItem() const { return SelectedTableRow(page_->items); }

Outcome EquipmentController::PerformMoving(Action& action) {
  // The item moved: the list drops its selection and the panel goes back to
  // the character, whose stats and equipment changed.
  characters_->SetMovingItems(true);
  const Outcome outcome = window_->Perform(action);
  characters_->SetMovingItems(false);
  return outcome;
}

void EquipmentController::Equip() {
  EquipItem action(window_->game(), SelectedItem(), characters_->Selection(),
                   characters_->TeamView());
  PerformMoving(action);
}

void EquipmentController::Unequip() {
  UnequipItem action(window_->game(), characters_->Selection(), characters_->TeamView());
  if (PerformMoving(action).changed) return;
  // Nothing was worn: the panel still shows the character, not an item.
  characters_->ShowCharacterPanel();
}

void EquipmentController::Enhance() {
  const int row = SelectedItem();
  EnhanceItem action(window_->game(), row);
  if (!window_->Perform(action).changed) return;
  // The item keeps its line and its selection, so the next attempt is one
  // click away; the panel shows it, whatever it showed before.
  page_->plus_column->hide();
  panel_->SetText(characters_->ItemPanel(row));
}

void EquipmentController::Discard() {
  DiscardItem action(window_->game(), SelectedItem());
  PerformMoving(action);
}

bool EquipmentController::eventFilter(QObject* watched, QEvent* event) {
  // Only the watched surface's own pointer is compared: while the window is
  // taken down, events still come here from controls half destroyed.
  if (watched != items_viewport_) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    Equip();
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Discard();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tolvarn
