#include "shell/sign_in_controller.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "economy/sign_in.h"
#include "nettime/http_get.h"
#include "nettime/time_sources.h"
#include "persistence/save.h"
#include "shell/game_timer.h"
#include "shell/main_window.h"
#include "shell/other_page.h"

namespace tolvarn {

SignInController::SignInController(MainWindow* window)
    : QObject(window),
      window_(window),
      page_(window->other_page()),
      config_(ReadProgramConfig(window->game())),
      http_(MakeSystemHttpGet()) {
  setObjectName("SignInController");
  answer_timer_ = new GameTimer(this, [this] { Answered(); });
  connect(window->tabs(), &QTabWidget::currentChanged, this, [this](int index) {
    if (index == MainWindow::kOtherPage) OpenOtherPage();
  });
  connect(page_->sign_in, &QPushButton::clicked, this, &SignInController::SignIn);
  // The gate follows an imported game's sign-in date.
  connect(window, &MainWindow::GameReplaced, this, &SignInController::OpenOtherPage);
}

SignInController::~SignInController() {
  // Closing the window ends a fetch under way at once.
  if (http_) http_->Abort();
  if (worker_.joinable()) worker_.join();
}

void SignInController::OpenOtherPage() { Fetch(Purpose::kGate); }

void SignInController::SignIn() { Fetch(Purpose::kSignIn); }

void SignInController::Fetch(Purpose purpose) {
  if (fetching_) return;  // the answer under way will set the button
  fetching_ = true;
  page_->sign_in->setEnabled(false);
  if (worker_.joinable()) worker_.join();
  // The worker touches no table: it only reads the web with its own copies.
  worker_ = std::thread([this, purpose, http = http_, bases = config_.time_sources] {
    std::optional<DateTime> now = NetworkTime(*http, bases);
    QMetaObject::invokeMethod(
        this, [this, now, purpose] { Fetched(now, purpose); }, Qt::QueuedConnection);
  });
}

void SignInController::Fetched(std::optional<DateTime> now, Purpose purpose) {
  if (worker_.joinable()) worker_.join();  // it ended with the call that brought us here
  answer_now_ = now;
  answer_purpose_ = purpose;
  answer_timer_->Fire();  // at once, or once a box of the game has closed
}

void SignInController::Answered() {
  const std::optional<DateTime> now = answer_now_;
  fetching_ = false;
  if (answer_purpose_ == Purpose::kSignIn) {
    DailySignIn sign_in(now);
    if (window_->Perform(sign_in).changed) {
      // A failed save is told like every other, with its file and reason.
      window_->SaveInBackground(1, true);
      OpenSignInPages();
    }
  }
  // Without a time the button stays usable: the player may try again later.
  page_->sign_in->setEnabled(SignInOpen(window_->game(), now));
  emit Done();
}

void SignInController::OpenSignInPages() {
  for (const std::string& page : config_.sign_in_pages)
    QDesktopServices::openUrl(QUrl(QString::fromStdString(page)));
}

}  // namespace tolvarn
