// Recording battles for the history and fighting them again. A recorder sits
// between the battle and the view that draws it and writes down, as the
// battle goes, what it started from (the generator and the battle's clock at
// its preparation, both sides, the options it reads) and what it came to. A
// replay sets a copy of the game up from a record and runs the engine on it:
// the same numbers are drawn, so its log and pictures are the original's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_log_text.h"
#include "battle/battle_view.h"
#include "battle/engine.h"
#include "model/battle_history.h"
#include "model/game.h"

namespace tolvarn {

// A digest of the class and skill tables a battle is fought with.
uint64_t ContentHash(const Game& game);

// Forwards every event to the inner view and records each battle. With
// add_to_history every battle that ends (its Ended) is added to game.history;
// a driver in BattleRun::Mode::kOneBattle (no Ended) calls Finish itself.
class BattleRecorder : public BattleView {
 public:
  BattleRecorder(Game& game, BattleView& inner, std::string source, bool add_to_history = true);

  bool WantsSnapshots() const override { return true; }
  void Prepared(const BattleSnapshot& snapshot) override;
  void Acted(int actor_row) override;
  void Effect(int actor_row, int target_row, const std::string& effect_name, int frames) override;
  void Hit(const HitEvent& hit) override;
  void Fell(int row) override;
  void Refreshed(const BattleSnapshot& snapshot) override;
  void Progress(const BattleSnapshot& snapshot) override;
  void Ended(const BattleEnd& end) override;

  // The battle under way ended with this summary: its record is made (and
  // added to the history).
  const BattleRecord& Finish(const BattleSummary& summary);
  // The record and the whole log of the battle that ended last.
  const std::optional<BattleRecord>& last() const { return last_; }
  const std::vector<std::string>& last_log() const { return last_log_; }

 private:
  Game& game_;
  BattleView& inner_;
  std::string source_;
  bool add_to_history_;
  uint64_t content_hash_ = 0;
  bool under_way_ = false;
  BattleRecord record_;
  BattleLogText log_;
  std::array<int64_t, kBattlefieldRows> hp_{};
  int actor_ = -1;
  bool effect_shown_ = false;
  bool effects_now_ = false;
  int64_t hits_ = 0;
  std::optional<BattleRecord> last_;
  std::vector<std::string> last_log_;
};

// A battle of the history fought again on a game of its own: the content of
// source (the class, skill and third-file tables) and nothing else of it, so
// the replay changes nothing of source and gives nothing. Drive it like a
// BattleRun; a fled battle is fled again where it was.
class BattleReplay {
 public:
  BattleReplay(const Game& source, const BattleRecord& record, BattleView& view);
  ~BattleReplay();
  BattleReplay(const BattleReplay&) = delete;
  BattleReplay& operator=(const BattleReplay&) = delete;

  BattleStep Resume();
  bool over() const { return run_->over(); }
  Game& game() { return *game_; }
  // Whether it was fought with the class and skill tables of the record.
  bool same_content() const { return same_content_; }

 private:
  class SwitchingView;
  std::unique_ptr<Game> game_;
  std::unique_ptr<SwitchingView> view_;
  std::unique_ptr<BattleRun> run_;
  const BattleRecord record_;
  uint32_t start_ticks_ = 0;
  bool same_content_ = true;
};

// The log of a record fought again without pauses.
std::vector<std::string> ReplayLog(const Game& source, const BattleRecord& record);

// What RunCommandLineBattle came to.
struct CommandLineBattle {
  BattleSummary summary;
  BattleEndReason reason = BattleEndReason::kNone;
  int64_t pauses_ms = 0;  // the pauses' sum: its length at 1×
};
// Runs the battle StartBattle began to its end at once, as tolvarn-cli does
// (kOneBattle, through the pauses), the rules' messages to tell after each
// step. With record the battle is added to game.history (source "cli"), to
// be written with the save; without, it runs exactly as before, drawing nothing.
CommandLineBattle RunCommandLineBattle(Game& game, BattleHooks hooks, bool record,
                                       const std::function<void(const std::string&)>& tell);

// A log's digest as the record keeps it.
LogDigest DigestOf(const std::vector<std::string>& lines);

}  // namespace tolvarn
