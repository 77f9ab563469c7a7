// The tavern page at work: the day's recruits, a recruit's growth grades in the
// panel, hiring. The shop's list fills when the page opens; buying is not open yet.
#pragma once

#include <QObject>

namespace tolvarn {

class InfoPanel;
class MainWindow;
class TavernPage;

class TavernController : public QObject {
  Q_OBJECT

 public:
  explicit TavernController(MainWindow* window);

  // OpenTavernPage: the recruits of the sign-in day, on every visit.
  void OpenTavernPage();
  // 酒馆表: the recruits of the hire list.
  void ShowRecruits();
  // ShowCandidate: the selected recruit's class, sex and grades.
  void ShowCandidate();
  void Hire();

 private:
  void PageChanged(int index);

  MainWindow* window_;
  TavernPage* page_;
  InfoPanel* panel_;
};

}  // namespace tolvarn
