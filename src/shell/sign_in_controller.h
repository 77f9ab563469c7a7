// The daily sign-in at work: the "每日签到" button and its gate when page 其他
// opens. The network time is fetched on a worker thread, so the window keeps
// painting while a source is slow; the result comes back as a queued call and
// the sign-in is performed on the window's thread.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <thread>

#include "model/datetime.h"
#include "nettime/http_get.h"
#include "persistence/program_config.h"

namespace tolvarn {

class GameTimer;
class MainWindow;
class OtherPage;

class SignInController : public QObject {
  Q_OBJECT

 public:
  explicit SignInController(MainWindow* window);
  ~SignInController() override;

  // For tests: where the time is fetched from (the real client otherwise).
  void SetHttpGet(std::shared_ptr<HttpGet> http) { http_ = std::move(http); }
  bool fetching() const { return fetching_; }

  // The gate: the button is disabled when the network time is the date of
  // the last sign-in.
  void OpenOtherPage();
  // DailySignIn with the network time.
  void SignIn();

 signals:
  // A fetch came back and its result was shown.
  void Done();

 private:
  enum class Purpose { kGate, kSignIn };
  void Fetch(Purpose purpose);
  void Fetched(std::optional<DateTime> now, Purpose purpose);
  void Answered();
  void OpenSignInPages();

  MainWindow* window_;
  OtherPage* page_;
  ProgramConfig config_;
  std::shared_ptr<HttpGet> http_;
  std::thread worker_;
  bool fetching_ = false;
  // The answer waits here for any box of the game to close: no action runs
  // in the middle of another one's question.
  GameTimer* answer_timer_ = nullptr;
  std::optional<DateTime> answer_now_;
  Purpose answer_purpose_ = Purpose::kGate;
};

}  // namespace tolvarn
