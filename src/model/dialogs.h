// How the rules talk to the player. The window shows message boxes; tests use
// ScriptedDialogs, which answers from a queue and records every text.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvarn {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void Inform(const std::string& text) = 0;
  // A message after which the program ends (data files missing, a save from a
  // newer version): the window shows it as an error and writes it on
  // standard error too. Elsewhere it is told like any other.
  virtual void Fatal(const std::string& text) { Inform(text); }
  virtual bool Ask(const std::string& text) = 0;  // yes / no
  // nullopt when the player cancels.
  virtual std::optional<std::string> AskText(const std::string& prompt,
                                             const std::string& initial) = 0;
  // A text the player must give: the box offers no way to cancel (the rule
  // asks again for an empty text). Where a box cannot drop its cancel (a
  // script's inputs), the plain input stands in.
  virtual std::optional<std::string> AskRequiredText(const std::string& prompt,
                                                     const std::string& initial) {
    return AskText(prompt, initial);
  }
  // True once the answers have run out for good (a script's inputs are used
  // up): an action that would keep asking stops instead.
  virtual bool Abandoned() const { return false; }
};

// Answers nothing and shows nothing: every question is "no", every input cancelled.
class SilentDialogs : public Dialogs {
 public:
  void Inform(const std::string&) override {}
  bool Ask(const std::string&) override { return false; }
  std::optional<std::string> AskText(const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

// For tests: records every text shown (in order, questions and prompts too) and
// answers questions and inputs from queues; an empty queue answers "no" / cancel.
class ScriptedDialogs : public Dialogs {
 public:
  void Inform(const std::string& text) override {
    shown.push_back(text);
    informed.push_back(text);
  }
  bool Ask(const std::string& text) override {
    shown.push_back(text);
    asked.push_back(text);
    if (while_asking) while_asking();
    if (answers.empty()) return false;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> AskText(const std::string& prompt, const std::string&) override {
    shown.push_back(prompt);
    prompts.push_back(prompt);
    if (texts.empty()) return std::nullopt;
    std::optional<std::string> t = texts.front();
    texts.pop_front();
    return t;
  }

  // Recorded in informed too.
  void Fatal(const std::string& text) override {
    fatal.push_back(text);
    Inform(text);
  }

  // Recorded in prompts too, and answered from the same queue.
  std::optional<std::string> AskRequiredText(const std::string& prompt,
                                             const std::string& initial) override {
    required_prompts.push_back(prompt);
    return AskText(prompt, initial);
  }

  std::deque<bool> answers;

  // Runs while a question is open, as the window's event loop runs under a

  // real box (a window test lets deferred deletes happen there).

  std::function<void()> while_asking;
  std::deque<std::optional<std::string>> texts;
  std::vector<std::string> shown, informed, fatal, asked, prompts, required_prompts;
};

}  // namespace tolvarn
