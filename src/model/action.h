// A player's action as a check and an apply. The check changes nothing: it
// refuses with a text, asks a question, shows a note and checks again, or
// says go. Whoever performs the action (the window, tolvarn-cli act, a test)
// asks the question between the two, so no box is ever open in the middle of
// a change; the apply re-checks that its target is still the one chosen (by
// content, not only by row) and only then changes the tables.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/dialogs.h"
#include "model/game.h"
#include "model/table.h"

namespace tolvarn {

// What a check says.
struct Verdict {
  enum class Kind {
    kGo,               // apply now
    kRefuse,           // stop; text (if any) is shown, nothing changed
    kInform,           // show text, then check again (an illegal name: say so, ask again)
    kAsk,              // a yes/no question: Answer(yes), then check again
    kAskText,          // a text input: AnswerText(text or nullopt), then check again
    kAskRequiredText,  // the same, with no way to cancel the input
  };
  Kind kind = Kind::kGo;
  std::string text;     // the refusal, note, question or prompt
  std::string initial;  // kAskText, kAskRequiredText: the input's initial text

  bool go() const { return kind == Kind::kGo; }

  static Verdict Go() { return {}; }
  static Verdict Refuse(std::string text = {}) { return {Kind::kRefuse, std::move(text), {}}; }
  static Verdict Inform(std::string text) { return {Kind::kInform, std::move(text), {}}; }
  static Verdict Ask(std::string question) { return {Kind::kAsk, std::move(question), {}}; }
  static Verdict AskText(std::string prompt, std::string initial = {}) {
    return {Kind::kAskText, std::move(prompt), std::move(initial)};
  }
  static Verdict AskRequiredText(std::string prompt, std::string initial = {}) {
    return {Kind::kAskRequiredText, std::move(prompt), std::move(initial)};
  }
};

// What an apply did.
struct Outcome {
  bool changed = false;               // the tables changed: refresh what shows them
  std::vector<std::string> messages;  // shown after the apply, in order

  static Outcome Changed(std::vector<std::string> messages = {}) {
    return {true, std::move(messages)};
  }
  static Outcome Unchanged(std::vector<std::string> messages = {}) {
    return {false, std::move(messages)};
  }
};

// An apply whose re-check did not say go: nothing changed; a refusal's text
// (if any) is shown like any other message. A question still open means the
// action was applied without its answer: it changes nothing either.
inline Outcome Refused(const Verdict& verdict) {
  if (verdict.kind != Verdict::Kind::kRefuse || verdict.text.empty()) return Outcome::Unchanged();
  return Outcome::Unchanged({verdict.text});
}

// Said when the row an action was aimed at no longer holds what it held when
// the action was checked (it moved or changed while a question was open).
inline constexpr std::string_view kTargetChangedMessage = "选中的角色已经改变，请重新选择";

// A row the player chose, remembered by its content. An action's apply runs
// after its questions, and by then the row may hold something else (a drop
// came in, another box changed the tables): the apply must find the same
// cells it was asked about, not merely the same row number.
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

// The same, for an action that knows its row from the start: Matches is true
// only while the row at that index still holds what the first look found.
class RowTarget {
 public:
  explicit RowTarget(int row) : row_(row) {}
  int row() const { return row_; }
  bool Matches(const Table& table) { return chosen_.Look(table, row_) == ChosenRow::State::kSame; }

 private:
  int row_;
  ChosenRow chosen_;
};

class Action {
 public:
  virtual ~Action() = default;
  // Reads the game only. Called again after every answer and note, so the
  // action keeps the answers it was given and decides what comes next.
  virtual Verdict Check(const Game& game) = 0;
  virtual void Answer(bool /*yes*/) {}
  virtual void AnswerText(std::optional<std::string> /*text*/) {}
  // Re-checks the target, then changes the tables. A target that changed
  // meanwhile is refused like any other check (nothing changes).
  virtual Outcome Apply(Game& game) = 0;
};

// Check, ask, apply: the one way every action runs. After every answer the
// action is checked again, so the action decides whether a "no" or a
// cancelled input ends it (its next check refuses, usually without a text).
// The apply's messages are shown after it has returned. Returns what the
// apply did (Unchanged when refused or abandoned).
Outcome Perform(Game& game, Dialogs& dialogs, Action& action);

}  // namespace tolvarn
