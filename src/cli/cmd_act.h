// tolvarn-cli act: one of the player's actions on a save, without a window.
// The verbs come from the rule libraries' tables (act.h); this file loads the
// folder, answers the action's questions from the command line and writes
// the save.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>

#include "cli/act.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "model/dialogs.h"

namespace tolvarn::cli {

inline constexpr char kActUsage[] =
    "act --dir FOLDER [--yes] [--input TEXT]... [--seed S] [--pickup] ACTION ARGS";

// The player's answers given in advance: every question gets the same yes or
// no, every text input the next --input (cancelled when none is left). What
// the rules show goes to standard error, each question with the answer given.
class ActDialogs : public Dialogs {
 public:
  ActDialogs(std::ostream& err, bool yes, std::deque<std::string> inputs)
      : err_(err), yes_(yes), inputs_(std::move(inputs)) {}
  void Inform(const std::string& text) override;
  bool Ask(const std::string& text) override;
  std::optional<std::string> AskText(const std::string& prompt,
                                     const std::string& initial) override;
  bool Abandoned() const override { return abandoned_; }

 private:
  bool abandoned_ = false;
  std::ostream& err_;
  bool yes_;
  std::deque<std::string> inputs_;
};

Command ActCommand();
int RunAct(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace tolvarn::cli
