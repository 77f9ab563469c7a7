// A player's action as a check and an apply. The check changes nothing: it
// refuses with a text, asks a question, or says go. Whoever performs the
// action (the window, tolvarn-cli act, a test) asks the question between the
// two, so no box is ever open in the middle of a change. Apply is the one
// way in to a change: it checks again, so the target must still be the one
// chosen (by content, not only by row), and only on go lets the action make
// its change (Execute), which may take everything its check asked for as
// given.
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
    kAsk,              // a yes/no question: Answer(yes), then check again
    kAskText,          // a text input: AnswerText(text or nullopt), then check again
    kAskRequiredText,  // the same, with no way to cancel the input
  };
  Kind kind = Kind::kGo;
  std::string text;     // the refusal, question or prompt
  std::string initial;  // kAskText, kAskRequiredText: the input's initial text
  // Shown before the question or input: why the last answer was not taken
  // (an illegal name: say so, then the name box again).
  std::string note;

  bool go() const { return kind == Kind::kGo; }

  static Verdict Go() { return {}; }
  static Verdict Refuse(std::string text = {}) { return {Kind::kRefuse, std::move(text), {}, {}}; }
  static Verdict Ask(std::string question) { return {Kind::kAsk, std::move(question), {}, {}}; }
  static Verdict AskText(std::string prompt, std::string initial = {}) {
    return {Kind::kAskText, std::move(prompt), std::move(initial), {}};
  }
  static Verdict AskRequiredText(std::string prompt, std::string initial = {}) {
    return {Kind::kAskRequiredText, std::move(prompt), std::move(initial), {}};
  }
  // The same question or input, told first why the last answer was refused.
  Verdict After(std::string why) && {
    note = std::move(why);
    return std::move(*this);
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

// The player's reply to one of an action's questions: none yet, or what was
// said. Every action keeps its answers in these: a yes/no as Reply<bool>, a
// text input as Reply<std::optional<std::string>> (nullopt: cancelled).
template <typename T>
class Reply {
 public:
  bool pending() const { return !value_.has_value(); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  void Give(T value) { value_ = std::move(value); }
  void Forget() { value_.reset(); }

 private:
  std::optional<T> value_;
};
using TextReply = Reply<std::optional<std::string>>;

// The usual end of a check: ask the question until it is answered, then go
// on "yes" and refuse without a word on "no".
inline Verdict Confirm(const Reply<bool>& reply, std::string question) {
  if (reply.pending()) return Verdict::Ask(std::move(question));
  return *reply ? Verdict::Go() : Verdict::Refuse();
}

// A row the player chose, remembered by its content when the action is made.
// An action's apply runs after its questions, and by then the row may hold
// something else (a drop came in, another box changed the tables): the apply
// must find the same cells the player chose, not merely the same row number.
class ChosenRow {
 public:
  enum class State {
    kNone,     // no row chosen, or the table did not have it
    kChanged,  // the row no longer holds what it held when it was chosen
    kSame,
  };

  ChosenRow() = default;
  ChosenRow(const Table& table, int row) {
    if (row >= 0 && row < table.RowCount()) content_ = table.Row(row);
  }

  State Look(const Table& table, int row) const {
    if (!content_) return State::kNone;
    const bool valid = row >= 0 && row < table.RowCount();
    return valid && table.Row(row) == *content_ ? State::kSame : State::kChanged;
  }

 private:
  std::optional<std::vector<std::string>> content_;
};

// The same, with its row: Matches is true only while the row at that index
// still holds what it held when the action was made.
class RowTarget {
 public:
  RowTarget(const Table& table, int row) : row_(row), chosen_(table, row) {}
  int row() const { return row_; }
  bool Matches(const Table& table) const {
    return chosen_.Look(table, row_) == ChosenRow::State::kSame;
  }

 private:
  int row_;
  ChosenRow chosen_;
};

class Action {
 public:
  virtual ~Action() = default;
  // Reads the game only. Called again after every answer, so the action
  // keeps the answers it was given (in Reply) and decides what comes next.
  virtual Verdict Check(const Game& game) const = 0;
  // The answer to the question the last check asked.
  virtual void Answer(bool /*yes*/) {}
  virtual void AnswerText(std::optional<std::string> /*text*/) {}
  // Checks again and, only when that says go, makes the change. A target
  // that changed meanwhile is refused like any other check (nothing
  // changes; the refusal's text is among the messages).
  Outcome Apply(Game& game);

 protected:
  // The change itself: called only right after a check that said go.
  virtual Outcome Execute(Game& game) = 0;
};

// Check, ask, apply: the one way every action runs. After every answer the
// action is checked again, so the action decides whether a "no" or a
// cancelled input ends it (its next check refuses, usually without a text).
// The apply's messages are shown after it has returned. Returns what the
// apply did (Unchanged when refused or abandoned).
Outcome Perform(Game& game, Dialogs& dialogs, Action& action);

}  // namespace tolvarn
