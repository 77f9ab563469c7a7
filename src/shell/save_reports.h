// How the window tells the player about saves that failed. The first failure
// of a kind (a file and a reason) is told in a box; repeats only in the status
// note, so the cycle's retries every few minutes never bury the player in
// boxes. A save the player asked for (手动保存, 保存设置) is always answered
// with a box. Once a file saves again its failures are forgotten: a later
// failure is news again.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "persistence/files.h"

namespace tolvarn {

// "保存失败：Tolvarn.edb（写入失败）。…"
std::string SaveFailureMessage(const std::string& file, const std::string& reason);
// The question of a close whose save failed: yes tries again, no quits.
std::string CloseSaveQuestion(const std::string& file, const std::string& reason);

class SaveReports {
 public:
  // What to tell: a box with message, or (box false) only the note.
  struct Telling {
    bool box = false;
    std::string message;
  };
  Telling Record(const std::string& file, const WriteResult& result, bool asked);

  bool failing() const { return !failing_.empty(); }
  // The status note: "保存失败", "保存失败×3" (failures in a row), "" when
  // every file saved at its last try.
  std::string Note() const;
  // One line per failing file: its message and how often in a row.
  std::string Detail() const;

 private:
  struct Failure {
    std::string reason;
    int count = 0;
  };
  std::map<std::string, Failure> failing_;              // by file
  std::set<std::pair<std::string, std::string>> told_;  // (file, reason)
};

}  // namespace tolvarn
