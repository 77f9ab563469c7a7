// A row the player chose, remembered by its content. An action's apply runs
// after its questions, and by then the row may hold something else (a drop
// came in, another box changed the tables): the apply must find the same
// cells it was asked about, not merely the same row number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/action.h"
#include "model/table.h"

namespace tolvarn {

class ChosenRow {
 public:
  enum class State {
    kNone,     // no row chosen, or the table never had it
    kChanged,  // the row no longer holds what it held when first looked at
    kSame,
  };

  // The first look at a valid row remembers its cells; every later look
  // compares with them.
  State Look(const Table& table, int row) {
    const bool valid = row >= 0 && row < table.RowCount();
    if (!content_) {
      if (!valid) return State::kNone;
      content_ = table.Row(row);
      return State::kSame;
    }
    return valid && table.Row(row) == *content_ ? State::kSame : State::kChanged;
  }

 private:
  std::optional<std::vector<std::string>> content_;
};

// What an apply returns when its re-check refuses: nothing changed, and the
// refusal's text (if any) is shown.
inline Outcome NotApplied(const Verdict& refusal) {
  if (refusal.text.empty()) return Outcome::Unchanged();
  return Outcome::Unchanged({refusal.text});
}

}  // namespace tolvarn
