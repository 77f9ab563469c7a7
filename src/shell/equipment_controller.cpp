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

EquipmentController::EquipmentController(MainWindow* window)
    : QObject(window),
      window_(window),
      page_(window->character_page()),
      characters_(window->findChild<CharacterController*>()),
      panel_(InfoPanel::Of(window)) {
  Q_ASSERT(characters_);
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

void EquipmentController::ShowMovedItems() {
  // Rebuilding the list drops its selection, so the panel goes back to the
  // character, whose stats and equipment changed.
  characters_->RefreshItemList();
  characters_->ShowCharacterPanel();
}

void EquipmentController::Equip() {
  EquipItem action(window_->game(), SelectedItem(), characters_->Selection(),
                   characters_->TeamView());
  if (window_->Perform(action).changed) ShowMovedItems();
}

void EquipmentController::Unequip() {
  UnequipItem action(window_->game(), characters_->Selection(), characters_->TeamView());
  if (window_->Perform(action).changed) {
    ShowMovedItems();
    return;
  }
  // Nothing was worn: the panel still shows the character, not an item.
  characters_->ShowCharacterPanel();
}

void EquipmentController::Enhance() {
  const int row = SelectedItem();
  EnhanceItem action(window_->game(), row);
  if (!window_->Perform(action).changed) return;
  window_->RefreshMoney();
  // The item keeps its line and its selection, so the next attempt is one
  // click away; only its info changed.
  page_->plus_column->hide();
  characters_->RefreshItemList(true);
  panel_->SetText(characters_->ItemPanel(row));
}

void EquipmentController::Discard() {
  DiscardItem action(window_->game(), SelectedItem());
  if (window_->Perform(action).changed) ShowMovedItems();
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
