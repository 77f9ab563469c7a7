// The one worker that writes the game's saves, so that a slow or full disk
// never holds up the game. The bytes are built on the game thread
// (BuildSave); the worker only writes them. Writes run one at a time in the
// order they were handed over; when several wait for the same file only the
// last one is written, so an older picture of the game never lands on top of
// a newer one.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "persistence/files.h"
#include "persistence/save.h"
#include "persistence/save_guard.h"

namespace tolvarn {

class SaveWriter {
 public:
  // Told the outcome of every write, on the worker's thread: pass it on to
  // the game thread (the window queues a call to itself).
  using Written = std::function<void(const BuiltSave& save, const WriteResult& result)>;

  // With a guard every write goes through it (save_guard.h): a file changed
  // on disk is not overwritten unless the save says so.
  explicit SaveWriter(Written written, std::shared_ptr<SaveGuard> guard = nullptr);
  // Waits (bounded by kStopWait) for the writes handed over; a worker stuck
  // on a dead disk beyond that is left behind rather than hanging the game.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  inline static constexpr std::chrono::milliseconds kStopWait{10000};

  // Hands a built save over. A save of the same file still waiting is
  // replaced by this one (the replaced one is never written nor reported;
  // if it was asked for, the one written is too).
  void Submit(BuiltSave save);
  // Hands a save over and waits up to timeout for its own outcome; a
  // time-out fails with a reason to show.
  WriteResult SubmitAndWait(BuiltSave save, std::chrono::milliseconds timeout);
  // Waits up to timeout until nothing is waiting or being written. False on
  // a time-out.
  bool WaitIdle(std::chrono::milliseconds timeout);

  // For tests: writes wait until Release() (Hold() stops the worker before
  // its next write), so that tests can queue several saves behind one.
  void Hold();
  void Release();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tolvarn
