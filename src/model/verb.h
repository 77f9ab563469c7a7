// A player action by name: what tolvarn-cli act runs, and what the refusal
// test walks through. Each rule library keeps a table of its verbs (name,
// arguments, and a factory that builds the same Action the window builds
// from what the player named); act looks in all of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/action.h"
#include "model/datetime.h"
#include "model/game.h"

namespace tolvarn {

// What a verb's factory is given.
struct VerbCall {
  // The game as the verb finds it. A factory may do what the window does
  // before the player can choose (the tavern builds today's recruits when its
  // page opens), never more.
  Game& game;
  std::span<const std::string> args;  // the verb's own arguments
  // The network time for the sign-in (nullopt: no source gave one).
  std::function<std::optional<DateTime>()> network_time;
};

// The action a verb's arguments name, or why they name none.
struct MadeAction {
  std::unique_ptr<Action> action;  // null: a usage error
  std::string usage_error;         // shown before the verb's usage line; may be empty
  // Said to a script when the action refuses without a word (the window
  // shows it by a disabled button instead).
  std::string silent_refusal;

  static MadeAction Usage(std::string why = {}) { return {nullptr, std::move(why), {}}; }
};

template <typename A, typename... Args>
MadeAction MakeAction(Args&&... args) {
  return {std::make_unique<A>(std::forward<Args>(args)...), {}, {}};
}

struct Verb {
  std::string_view name;  // "equip"
  std::string_view args;  // "CHARACTER ITEM"; empty for none
  MadeAction (*make)(VerbCall& call);
};

// A list line as a verb's argument names it (from 1, as the window shows the
// list) turned into the row it shows (from 0); nullopt when the text is no
// number or the list has no such line, with why in *why ("act: the item
// list has no line 4 (it has 3)").
std::optional<int> ListLine(std::string_view text, int line_count, std::string_view list_name,
                            std::string* why);

}  // namespace tolvarn
