// The character page at work: the character list and its two views, the panel
// with its tabs and the "+" column, the actions on a reserve character, the
// formation buttons and the item list.
#pragma once

#include <QObject>
#include <string>
#include <utility>
#include <vector>

#include "model/panel.h"

class QEvent;

namespace tolvarn {

class CharacterPage;
class InfoPanel;
class MainWindow;

class CharacterController : public QObject {
  Q_OBJECT

 public:
  explicit CharacterController(MainWindow* window);

  // ShowCharacterPanel: the selected character's view of the current tab,
  // and the "+" column beside the skills tab when points are left.
  void ShowCharacterPanel();
  // Rebuilds the character list; keep_selection keeps the selected line
  // (for changes that leave every character on its line).
  void RefreshCharacterList(bool keep_selection);
  void RefreshFormationButtons();
  // Rebuilds the item list in the order and filter chosen above it;
  // keep_selection keeps the selected item selected while it is listed.
  void RefreshItemList(bool keep_selection = false);
  // Around an action that takes items out of their lines (equipping,
  // taking off, discarding): the item list it redraws keeps no selection.
  void SetMovingItems(bool moving) { moving_items_ = moving; }
  // The panel's text for an ItemTable row: the item's info, the outlook of
  // its enhancement and the comparison with the selected character.
  std::string ItemPanel(int item_row) const;

  // What the page's controls say now.
  int Selection() const;
  bool TeamView() const;
  PanelTab Tab() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnPage() const;
  void PageChanged(int index);
  void CycleTab();
  void SpendPoint(int mouse_y);  // a double-click on the "+" column
  void SpendPointOn(int entry);  // entry 1-10, where it shows a "+"
  void ResetPoints();
  void Rename();
  void SwitchPicture();
  void Dismiss();
  void ToggleView();
  void JoinOrLeaveRow(int row);
  void ShowItemInfo();
  // The class filter's entries: every class of the reserve.
  void RefreshClassFilter();
  // The window told of a change of the reserve or the team (team: the
  // formation's buttons too), or of the items. While the page is shown its
  // lists are drawn again where they changed, the selection kept unless
  // characters (or items) came or went; a page opened later draws them then.
  void ShowChangedCharacters(bool team);
  void ShowChangedItems();
  // Which characters the list was drawn for: the reserve's count and the
  // team's filled positions.
  std::pair<int, unsigned> Members() const;
  // The table rows the character list shows, in its order.
  std::vector<int> CharacterRows() const;
  // The formation stays locked while a battle runs.
  void WatchBattle();

  MainWindow* window_;
  CharacterPage* page_;
  InfoPanel* panel_;
  QObject* plus_column_ = nullptr;    // 透明标签12
  QObject* list_viewport_ = nullptr;  // 角色表's surface
  bool battle_seen_ = false;
  std::pair<int, unsigned> shown_members_{-1, 0};
  int shown_items_ = -1;
  bool moving_items_ = false;  // the item table's rows the item list was drawn for
};

}  // namespace tolvarn
