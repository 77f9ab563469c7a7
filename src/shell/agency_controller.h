// The marriage page at work: the roster on the left, the characters of the
// other sex on the right, and the three-tab view of the panel for the
// character last selected, and 结婚生子: the marriage of the two selections.
#pragma once

#include <QObject>

#include "model/panel.h"

namespace tolvarn {

class AgencyPage;
class InfoPanel;
class MainWindow;

class AgencyController : public QObject {
  Q_OBJECT

 public:
  explicit AgencyController(MainWindow* window);

  // The left list from the roster; the right one empties until a left line is chosen.
  void RefreshLists();
  PanelTab Tab() const;  // named by 切换显示1's caption

 private:
  void PageChanged(int index);
  void LeftSelected();
  void RightSelected();
  void Marry();
  // The tab changes at once; the text follows at the next selection.
  void CycleTab();
  void ShowRosterRow(int row);

  MainWindow* window_;
  AgencyPage* page_;
  InfoPanel* panel_;
  int shown_left_ = -1;  // the left line whose partners the right list shows
};

}  // namespace tolvarn
