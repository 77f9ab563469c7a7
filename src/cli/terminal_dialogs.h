// The rules' boxes in a terminal. What the rules show goes to standard error,
// each question and each prompt with the answer it got. The answers are the
// player's, given in advance on the command line: every question gets the
// same yes or no (act's --yes), every text input the next of the texts given
// (act's --input), and an input with none left is cancelled, after which the
// answers have run out for good. Without answers (fight) every question is
// "no" and every input cancelled.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>

#include "model/dialogs.h"

namespace tolvarn::cli {

class TerminalDialogs : public Dialogs {
 public:
  explicit TerminalDialogs(std::ostream& err, bool yes = false, std::deque<std::string> inputs = {})
      : err_(err), yes_(yes), inputs_(std::move(inputs)) {}
  void Inform(const std::string& text) override;
  bool Ask(const std::string& text) override;
  std::optional<std::string> AskText(const std::string& prompt,
                                     const std::string& initial) override;
  bool Abandoned() const override { return abandoned_; }

 private:
  std::ostream& err_;
  bool yes_;
  std::deque<std::string> inputs_;
  bool abandoned_ = false;
};

}  // namespace tolvarn::cli
