// The battle as the window runs it: the battle thread over the engine's chain,
// the battle page current and the other pages locked while it runs, fleeing,
// stopping the automatic chain, and the return to the map at rest.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "battle/battle_view.h"
#include "model/pacer.h"
#include "shell/battle_view_qt.h"

namespace tolvarn {

class BattleDialogs;
class BattleScene;
class MainWindow;

// A pacer the window can wake: fleeing and closing cancel it.
class BattlePacer : public Pacer {
 public:
  virtual void Cancel() = 0;
  virtual void Reset() = 0;
};

// Any pacer with Cancel() and Reset(), such as RealPacer and FastPacer.
template <typename P>
class BattlePacerOf : public BattlePacer {
 public:
  bool Wait(int64_t ms) override { return pacer.Wait(ms); }
  void Cancel() override { pacer.Cancel(); }
  void Reset() override { pacer.Reset(); }
  P pacer;
};

class BattleController : public QObject, private BattleEventSink {
  Q_OBJECT

 public:
  explicit BattleController(MainWindow& window);
  ~BattleController() override;

  // StartBattle has just begun a battle: the battle page becomes current, the
  // other pages are locked, and the battle thread runs the chain.
  void Begin();
  // 挥刀自宫(自杀): the running battle ends at once and leaves nothing behind.
  void Flee();
  // 取消自动战斗: the running battle finishes; no other follows it.
  void CancelAutoBattle();
  // Flees and waits for the battle thread (the window is closing).
  void Stop();

  bool thread_running() const { return thread_.joinable(); }
  BattleScene* scene() const { return scene_; }
  // The end of the last battle, as the window was told it.
  const std::optional<BattleEnd>& last_end() const { return last_end_; }
  int battles_shown() const { return battles_shown_; }
  // For the window's tests: the pacer of the next battles.
  void SetPacerForTesting(std::unique_ptr<BattlePacer> pacer);

 signals:
  void BattleShown();     // a battle's units are on the canvas
  void BattleFinished();  // one battle ended (a chain may go on)
  void ReturnedToRest();  // the map page is back

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Queued from the battle thread by name, so that nothing but the wake-up
  // itself passes through the window's event queue.
  Q_INVOKABLE void DeliverBattleEvents();
  Q_INVOKABLE void DeliverBattleDialogs();
  Q_INVOKABLE void JoinBattleThread();

  void OnPrepared(const BattleSnapshot& snapshot) override;
  void OnActed(int actor_row) override;
  void OnEffect(const EffectShow& effect) override;
  void OnHit(const HitEvent& hit) override;
  void OnFell(int row) override;
  void OnRefreshed(const BattleSnapshot& snapshot) override;
  void OnProgress(const BattleSnapshot& snapshot) override;
  void OnEnded(const BattleEnd& end) override;

  void LockPagesForBattle();
  void ReturnToRest();
  void WindowActivated();
  std::vector<int> SpriteIds();

  MainWindow& window_;
  BattleScene* scene_ = nullptr;
  std::unique_ptr<BattlePacer> pacer_;
  std::unique_ptr<BattleDialogs> dialogs_;
  std::unique_ptr<QtBattleView> view_;
  std::thread thread_;
  std::atomic<bool> thread_done_{false};
  std::optional<BattleEnd> last_end_;
  int battles_shown_ = 0;
};

}  // namespace tolvarn
