// The selected line of a list box as the game's rules take it: -1 when no line
// is selected (a list may have a current line that is not selected).
#pragma once

#include <QListWidget>

namespace tolvarn {

inline int SelectedLine(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? list->row(item) : -1;
}

}  // namespace tolvarn
