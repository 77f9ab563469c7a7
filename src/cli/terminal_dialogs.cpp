#include "cli/terminal_dialogs.h"

#include <utility>

namespace tolvarn::cli {

void TerminalDialogs::Inform(const std::string& text) { err_ << text << "\n"; }

bool TerminalDialogs::Ask(const std::string& text) {
  err_ << text << (yes_ ? " (yes)" : " (no)") << "\n";
  return yes_;
}

std::optional<std::string> TerminalDialogs::AskText(const std::string& prompt, const std::string&) {
  if (inputs_.empty()) {
    // Nobody is left to answer: an action that would ask again stops here.
    abandoned_ = true;
    err_ << prompt << " (cancelled)\n";
    return std::nullopt;
  }
  std::string text = std::move(inputs_.front());
  inputs_.pop_front();
  err_ << prompt << " (" << text << ")\n";
  return text;
}

}  // namespace tolvarn::cli
