/*
 * Queues built saves and writes them on one background thread. Submit and SubmitAndWait add a job
 * or replace the waiting one for the same path; Run takes jobs from the front, writes them,
 * reports the outcome and tells the waiters before it signals that it has settled. One mutex
 * covers the queue and flags, another the report callback, and the disk work runs under neither.
 */
#include "persistence/save_writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tolvarn {

namespace {

using Waiter = std::function<void(const WriteResult&)>;

struct Job {
  BuiltSave save;
  std::vector<Waiter> waiters;  // SubmitAndWait callers, told on the worker
};

}  // namespace

// Shared with the worker, so that a worker left behind on a dead disk still
// has something valid to finish on.
struct SaveWriter::State {
  std::mutex mutex;
  std::condition_variable wake;     // the worker: a job, a release or the end
  std::condition_variable settled;  // waiters: a write finished
  std::deque<Job> queue;
  bool busy = false;  // a write is under way
  bool held = false;
  bool stopping = false;
  // Guards written, so that the window can take it away while no report runs.
  std::mutex report_mutex;
  Written written;
  std::shared_ptr<SaveGuard> guard;  // set before the worker starts
  std::thread worker;

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [&] { return stopping || (!held && !queue.empty()); });
      // Stopping ends the loop only when the queue is empty or held, so jobs still queued at the
      // end are written first.
      if (queue.empty() || held) {
        if (stopping) return;
        continue;
      }
      Job job = std::move(queue.front());
      queue.pop_front();
      busy = true;
      // Unlocked during the write, so Submit returns at once however slow the disk is; busy marks
      // the job that is no longer in the queue.
      lock.unlock();
      WriteResult result = guard ? guard->Write(job.save) : WriteSave(job.save);
      {
        std::lock_guard report(report_mutex);
        if (written) written(job.save, result);
      }
      for (const Waiter& w : job.waiters) w(result);
      lock.lock();
      busy = false;
      settled.notify_all();
    }
  }
};

SaveWriter::SaveWriter(Written written, std::shared_ptr<SaveGuard> guard)
    : state_(std::make_shared<State>()) {
  state_->written = std::move(written);
  state_->guard = std::move(guard);
  // The thread holds its own reference to the state, which keeps it valid after a detach.
  state_->worker = std::thread([state = state_] { state->Run(); });
}

SaveWriter::~SaveWriter() {
  // A held worker with a waiting job would never go idle, and the wait below would run its full
  // length.
  Release();
  bool idle = WaitIdle(kStopWait);
  {
    // Taking this lock waits out a report in progress; once written is cleared, a worker left
    // behind finishes without calling into its former owner.
    std::lock_guard report(state_->report_mutex);
    state_->written = nullptr;  // whoever owned the writer is going away
  }
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->wake.notify_all();
  if (idle) {
    state_->worker.join();
  } else {
    state_->worker.detach();
  }
}

void SaveWriter::Submit(BuiltSave save) {
  {
    std::lock_guard lock(state_->mutex);
    for (Job& job : state_->queue) {
      if (job.save.path == save.path) {
        // Both flags are carried over: if the replaced save was asked for and the new one is
        // automatic, the one written still counts as asked for.
        save.asked = save.asked || job.save.asked;
        save.overwrite_changed = save.overwrite_changed || job.save.overwrite_changed;
        // The new save takes the old one's place in line: with A and B waiting, a newer A is still
        // written before B. A job already being written has left the queue, so it is not touched.
        job.save = std::move(save);
        return;
      }
    }
    state_->queue.push_back({std::move(save), {}});
  }
  state_->wake.notify_all();
}

WriteResult SaveWriter::SubmitAndWait(BuiltSave save, std::chrono::milliseconds timeout) {
  struct Outcome {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<WriteResult> result;
  };
  // Shared with the waiter, because the worker may call it after this function has timed out and
  // returned.
  auto outcome = std::make_shared<Outcome>();
  Waiter waiter = [outcome](const WriteResult& r) {
    std::lock_guard lock(outcome->mutex);
    outcome->result = r;
    outcome->done.notify_all();
  };
  {
    std::lock_guard lock(state_->mutex);
    bool replaced = false;
    for (Job& job : state_->queue) {
      if (job.save.path == save.path) {
        save.asked = save.asked || job.save.asked;
        save.overwrite_changed = save.overwrite_changed || job.save.overwrite_changed;
        job.save = std::move(save);
        // Waiters of the replaced save stay on the job and get the outcome of the newer one.
        job.waiters.push_back(waiter);
        replaced = true;
        break;
      }
    }
    if (!replaced) state_->queue.push_back({std::move(save), {waiter}});
  }
  state_->wake.notify_all();
  std::unique_lock lock(outcome->mutex);
  // A time-out only ends the waiting; the job stays queued or under way and may still be written.
  if (!outcome->done.wait_for(lock, timeout, [&] { return outcome->result.has_value(); }))
    return WriteFailed("写入超时");
  return *outcome->result;
}

bool SaveWriter::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(state_->mutex);
  // Since busy is cleared after the report and the waiters, idle means those have run too. While
  // held with a job queued, this times out.
  return state_->settled.wait_for(lock, timeout,
                                  [&] { return !state_->busy && state_->queue.empty(); });
}

void SaveWriter::Hold() {
  std::lock_guard lock(state_->mutex);
  state_->held = true;
}

void SaveWriter::Release() {
  {
    std::lock_guard lock(state_->mutex);
    state_->held = false;
  }
  state_->wake.notify_all();
}

}  // namespace tolvarn
