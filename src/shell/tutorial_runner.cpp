/*
 * Runs the tutorial as a chain of timed passes. Each pass reads the window into a TutorialView,
 * gives it with the game to TutorialPass, and turns the returned step into a tab switch and a
 * balloon. The timer is armed again only after an unfinished step, and running_ gates every pass.
 */
#include "shell/tutorial_runner.h"

#include <QListWidget>
#include <QTabWidget>

#include "shell/balloon.h"
#include "shell/character_page.h"
#include "shell/game_timer.h"
#include "shell/main_window.h"
#include "shell/map_page.h"
#include "shell/tavern_page.h"

namespace tolvarn {
namespace {

bool HasSelection(const QListWidget* list) {
  // A list can keep its current item after the selection is cleared, so being current is not
  // enough.
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected();
}

}  // namespace

TutorialRunner::TutorialRunner(MainWindow* window)
    : QObject(window), window_(window), timer_(new GameTimer(this, [this] { Pass(); })) {}

int TutorialRunner::PageOf(TutorialPlace place) {
  switch (place) {
    case TutorialPlace::kMap:
      return MainWindow::kMapPage;
    case TutorialPlace::kCharacters:
      return MainWindow::kCharacterPage;
    case TutorialPlace::kTavern:
      return MainWindow::kTavernPage;
    case TutorialPlace::kElsewhere:
      break;
  }
  return -1;
}

const char* TutorialRunner::ControlOf(TutorialTarget target) {
  switch (target) {
    case TutorialTarget::kRecruitList:
      return "酒馆表";
    case TutorialTarget::kHireButton:
      return "雇佣";
    case TutorialTarget::kCharacterList:
      return "角色表";
    case TutorialTarget::kFormation:
      return "阵型";
    case TutorialTarget::kLocationList:
      return "地图表";
    case TutorialTarget::kNone:
      break;
  }
  return "";
}

void TutorialRunner::Start() {
  if (running_) return;
  // Set before the first pass, which would otherwise return at once and never arm the timer.
  running_ = true;
  Pass();
}

void TutorialRunner::Stop() {
  running_ = false;
  timer_->Stop();
}

TutorialView TutorialRunner::View() const {
  TutorialView view;
  int page = window_->tabs()->currentIndex();
  // Goes through PageOf backwards, so both directions share one mapping; on any other tab, place
  // keeps its default.
  for (TutorialPlace place :
       {TutorialPlace::kMap, TutorialPlace::kCharacters, TutorialPlace::kTavern}) {
    if (PageOf(place) == page) view.place = place;
  }
  view.tavern_selected = HasSelection(window_->tavern_page()->recruits);
  view.character_selected = HasSelection(window_->character_page()->characters);
  view.map_selected = HasSelection(window_->map_page()->locations);
  return view;
}

void TutorialRunner::Pass() {
  if (!running_) return;
  TutorialStep step = TutorialPass(window_->game(), View());
  window_->NoticeChanges();
  if (step.finished) {
    // Stopped before the message, so a Pass reached while Inform runs returns at its first check.
    Stop();
    window_->balloon()->hide();
    window_->dialogs().Inform(std::string(kTutorialEndMessage));
    return;
  }
  Show(step);
  timer_->Start(kTutorialPassMs);
}

void TutorialRunner::Show(const TutorialStep& step) {
  // A running battle owns the tabs: the tutorial waits on the battle page
  // rather than pulling the player away from it.
  if (window_->game().battle_running) {
    // Only the display waits: this pass has already taken its step, and Pass still arms the timer
    // afterwards.
    window_->balloon()->hide();
    return;
  }
  // The switch comes before the visibility check below, since a control on a hidden tab would
  // count as invisible and lose its balloon.
  if (step.switch_page && step.hold) window_->tabs()->setCurrentIndex(PageOf(*step.hold));
  const char* name = ControlOf(step.target);
  QWidget* anchor = *name ? window_->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
  if (step.balloon.empty() || !anchor || !anchor->isVisible()) {
    window_->balloon()->hide();
  } else {
    window_->balloon()->ShowBeside(anchor, QString::fromStdString(step.balloon));
  }
}

}  // namespace tolvarn
