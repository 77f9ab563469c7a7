#include "shell/tutorial_runner.h"

#include <QListWidget>
#include <QTabWidget>

#include "shell/balloon.h"
#include "shell/character_page.h"
#include "shell/main_window.h"
#include "shell/map_page.h"
#include "shell/tavern_page.h"

namespace tolvarn {
namespace {

bool HasSelection(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected();
}

}  // namespace

TutorialRunner::TutorialRunner(MainWindow* window) : QObject(window), window_(window) {
  connect(window->tabs(), &QTabWidget::currentChanged, this, &TutorialRunner::UpdateView);
  for (QListWidget* list : {window->tavern_page()->recruits, window->character_page()->characters,
                            window->map_page()->locations}) {
    connect(list, &QListWidget::itemSelectionChanged, this, &TutorialRunner::UpdateView);
    connect(list, &QListWidget::currentRowChanged, this, &TutorialRunner::UpdateView);
  }
  UpdateView();
}

TutorialRunner::~TutorialRunner() { Stop(); }

void TutorialRunner::Start() {
  if (thread_.joinable()) return;
  UpdateView();
  pacer_.Reset();
  thread_ = std::thread([this] { RunTutorial(window_->game(), pacer_, dialogs_, *this); });
}

void TutorialRunner::Stop() {
  pacer_.Cancel();
  if (thread_.joinable()) thread_.join();
}

void TutorialRunner::UpdateView() {
  TutorialView view;
  view.page = window_->tabs()->currentIndex();
  view.tavern_selected = HasSelection(window_->tavern_page()->recruits);
  view.character_selected = HasSelection(window_->character_page()->characters);
  view.map_selected = HasSelection(window_->map_page()->locations);
  std::lock_guard lock(view_mutex_);
  view_ = view;
}

TutorialView TutorialRunner::Observe() {
  std::lock_guard lock(view_mutex_);
  return view_;
}

void TutorialRunner::Show(const TutorialStep& step) {
  QMetaObject::invokeMethod(
      this, [this, step] { ShowOnWindow(step); }, Qt::QueuedConnection);
}

void TutorialRunner::ShowOnWindow(const TutorialStep& step) {
  // A running battle owns the tabs: the tutorial waits on the battle page
  // rather than pulling the player away from it.
  if (window_->game().battle_running) {
    window_->balloon()->hide();
    return;
  }
  if (step.switch_page && step.hold_page) window_->tabs()->setCurrentIndex(*step.hold_page);
  QWidget* anchor = step.anchor.empty()
                        ? nullptr
                        : window_->findChild<QWidget*>(QString::fromStdString(step.anchor));
  if (step.balloon.empty() || !anchor || !anchor->isVisible()) {
    window_->balloon()->hide();
  } else {
    window_->balloon()->ShowBeside(anchor, QString::fromStdString(step.balloon));
  }
}

void TutorialRunner::QueuedDialogs::Inform(const std::string& text) {
  TutorialRunner* runner = runner_;
  QMetaObject::invokeMethod(
      runner,
      [runner, text] {
        runner->window_->balloon()->hide();
        runner->window_->dialogs().Inform(text);
      },
      Qt::QueuedConnection);
}

}  // namespace tolvarn
