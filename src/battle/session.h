// A running battle's hold on the game: the lock it takes for its table work,
// and the events and messages it owes the window, delivered only while the
// lock is released (a save never waits on a message box or a redraw).
#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "battle/battle_view.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/pacer.h"

namespace tolvarn {

class BattleSession {
 public:
  BattleSession(Game& game, Pacer& pacer, BattleView& view, Dialogs& dialogs)
      : game_(game),
        pacer_(pacer),
        view_(view),
        dialogs_(dialogs),
        lock_(steps_, std::defer_lock) {}
  ~BattleSession();
  BattleSession(const BattleSession&) = delete;
  BattleSession& operator=(const BattleSession&) = delete;

  Game& game() { return game_; }

  void Lock() { lock_.lock(); }
  // Releases the lock, then delivers what is owed.
  void Unlock();
  // Releases the lock, delivers, waits, takes the lock again. False when the
  // wait was cancelled (the player fled); the lock is held either way.
  bool Wait(int64_t ms);

  // Queued until the lock is next released.
  void Post(std::function<void(BattleView&)> event) { events_.push_back({std::move(event), {}}); }
  void Message(std::string text) { events_.push_back({nullptr, std::move(text)}); }
  void Messages(std::vector<std::string>& texts);  // queues and empties them

  // Fell is sent once per unit whose HP reached 0; this tracks who was shown alive.
  void MarkShownAlive();  // from the table, under the lock
  void ReportFallen(int row);
  void ReportAllFallen();

 private:
  struct Owed {
    std::function<void(BattleView&)> event;
    std::string message;
  };
  void Deliver();

  Game& game_;
  Pacer& pacer_;
  BattleView& view_;
  Dialogs& dialogs_;
  std::mutex steps_;  // the battle's own: the game has no lock
  std::unique_lock<std::mutex> lock_;
  std::vector<Owed> events_;
  std::array<bool, kBattlefieldRows> shown_alive_{};
};

}  // namespace tolvarn
