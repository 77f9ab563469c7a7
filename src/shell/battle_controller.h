// The battle as the window runs it: one timer on the window's thread steps
// the engine from pause to pause at the speed the battle page shows; the
// battle page is current and the other pages are locked while it runs;
// fleeing, stopping the automatic chain, and the return to the map at rest.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/battle_record.h"
#include "battle/battle_view.h"
#include "battle/engine.h"
#include "shell/battle_log.h"
#include "shell/battle_result.h"
#include "shell/battle_view_qt.h"

class QTimer;

namespace tolvarn {

class BattleScene;
class MainWindow;

// The speeds of the battle page's 战斗速度 control, in its order.
enum class BattleSpeed { kNormal, kDouble, kQuadruple, kSkip };

class BattleController : public QObject, private BattleEventSink {
  Q_OBJECT

 public:
  // While a box of the game is open, the timer looks again this often.
  static constexpr int kModalRetryMs = 100;
  // At 跳过 each battle of a chain settles at once, and its result stays this
  // long before the next one (the battle's clock does not count it: the
  // battles are those of any other speed). 取消自动战斗 can be reached meanwhile.
  static constexpr int kSkipResultMs = 700;

  explicit BattleController(MainWindow& window);
  ~BattleController() override;

  // StartBattle has just begun a battle: the battle page becomes current, the
  // other pages are locked, and the timer steps the chain from now on.
  void Begin();
  // 挥刀自宫(自杀): asks once; on yes the running battle ends at once and
  // leaves nothing behind, on no it goes on. No step runs while it asks.
  void Flee();
  // 取消自动战斗: the running battle finishes; no other follows it.
  void CancelAutoBattle();
  // The window is closing: the battle is fled, so the save that follows sees
  // the state a flight leaves (the enemy rows emptied, nothing rewarded).
  void Stop();

  bool running() const { return run_ != nullptr; }

  // Watches a battle of the history again on the battle page, at the speed
  // the page shows, on a game of its own: nothing of the game changes and
  // nothing is given. Leaving the battle page (or 挥刀自宫) stops it. Refused
  // (false) while a battle runs.
  bool BeginReplay(const BattleRecord& record);
  void StopReplay();
  bool replaying() const { return replay_ != nullptr; }
  // The log of the last replay that ended, and whether it matched its record.
  const std::vector<std::string>& replay_log() const { return replay_log_; }
  BattleSpeed speed() const { return speed_; }
  // Also sets the control and keeps the speed in the settings file.
  void SetSpeed(BattleSpeed speed);
  BattleScene* scene() const { return scene_; }
  // The result of the last battle (战斗结果): on the battle page while a
  // chain goes on, on the map page at rest.
  BattleResultPanel* result_panel() const { return result_; }  // null before the first battle
  // The end of the last battle, as the window was told it.
  const std::optional<BattleEnd>& last_end() const { return last_end_; }
  int battles_shown() const { return battles_shown_; }
  // The pause the last step gave, in ms at speed 1.
  int64_t last_pause_ms() const { return pause_ms_; }

  // For tests and benchmarks: how long a result stays at 跳过 (kSkipResultMs otherwise).
  void SetSkipResultMs(int ms) { skip_result_ms_ = ms; }
  // A chained battle's result is shown at 跳过 and the next one waits for it.
  bool holding_result() const { return holding_; }

  // For the window's tests: with manual on, the timer never runs and
  // StepForTesting does what one of its ticks does (no waiting, no clock).
  void SetManualForTesting(bool manual);
  // False when no battle runs.
  bool StepForTesting();

 signals:
  void BattleShown();     // a battle's units are on the canvas
  void BattleFinished();  // one battle ended (a chain may go on)
  void ReplayFinished();  // a replay reached its battle's end
  void ReturnedToRest();  // the map page is back

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Tick();
  void FleeNow();
  void ShowResult(const BattleEnd& end);
  void PlaceResultOnMap();
  // Resumes the engine (at 跳过, until a battle ends or has something to say).
  void Advance();
  // Messages, then the end of a battle, after the step has returned.
  void Finish(BattleStep& step);
  void Schedule();
  int TimerMs(int64_t ms) const;  // at the speed chosen
  void SpeedChosen(int index);

  void OnPrepared(const BattleSnapshot& snapshot) override;
  void OnActed(int actor_row) override;
  void OnEffect(const EffectShow& effect) override;
  void OnHit(const HitEvent& hit) override;
  void OnFell(int row) override;
  void OnRefreshed(const BattleSnapshot& snapshot) override;
  void OnProgress(const BattleSnapshot& snapshot) override;
  void OnEnded(const BattleEnd& end) override;
  void ApplyEnd(const BattleEnd& end);

  void LockPagesForBattle();
  void ReturnToRest();
  void WindowActivated();
  std::vector<int> SpriteIds();
  void LoadStoredSpeed();

  MainWindow& window_;
  QObject* location_box_ = nullptr;  // the map page's 地点信息, watched for its place
  BattleScene* scene_ = nullptr;
  QTimer* timer_ = nullptr;  // the one timer of the battle
  std::unique_ptr<QtBattleView> view_;
  std::unique_ptr<BattleRun> run_;
  // Every battle the window runs is recorded into the game's history.
  std::unique_ptr<BattleRecorder> recorder_;
  std::unique_ptr<BattleReplay> replay_;
  BattleLogText replay_text_;
  std::vector<std::string> replay_log_;
  bool stepping() const { return run_ || (replay_ && !replay_->over()); }
  // The game the battle on the page is fought on.
  Game& shown_game();
  BattleSpeed speed_ = BattleSpeed::kNormal;
  // 跳过 holds for the battles under way only: at rest the control returns to
  // the last paced speed, which is the one kept between starts. Otherwise a
  // player who chose it could never watch a battle again (the control is on
  // the battle page, and every battle would end at once).
  BattleSpeed paced_speed_ = BattleSpeed::kNormal;
  bool speed_loaded_ = false;
  bool manual_ = false;
  bool detached_ = false;  // the window is being destroyed: draw nothing
  // The pause under way: its length, how much of it has passed, and the
  // slice an effect's frame takes of it (0: the pause passes in one).
  int64_t pause_ms_ = 0;
  int64_t paused_ms_ = 0;
  int64_t slice_ms_ = 0;
  // At 跳过 the chain waits skip_result_ms_ after a battle's end before the next.
  bool holding_ = false;
  int skip_result_ms_ = kSkipResultMs;
  BattleLog log_;
  BattleResultPanel* result_ = nullptr;
  BattleTotals totals_;
  bool asking_ = false;
  std::optional<BattleEnd> pending_end_;
  std::optional<BattleEnd> last_end_;
  int battles_shown_ = 0;
};

}  // namespace tolvarn
