#include "family/verbs.h"

#include <array>
#include <charconv>

#include "family/marry_action.h"
#include "model/panel.h"

namespace tolvarn {
namespace {

// A line number from 1; nullopt for anything else.
std::optional<int> LineNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 1) return std::nullopt;
  return value;
}

MadeAction Marry(VerbCall& c) {
  if (c.args.size() != 2)
    return MadeAction::Usage("marry: needs LEFT and RIGHT, the lines of the two lists");
  std::optional<int> left = LineNumber(c.args[0]);
  std::optional<int> right = LineNumber(c.args[1]);
  if (!left || !right) return MadeAction::Usage("marry: LEFT and RIGHT are line numbers from 1");
  // A line past the end of its list is no selection, as in the window.
  const int row_a = *left - 1 < c.game.roster.RowCount() ? *left - 1 : -1;
  const int row_b = MarriagePartnerRow(c.game, row_a, *right - 1);
  return MakeAction<MarryAndBreed>(c.game, row_a, row_b);
}

constexpr std::array kVerbs = {Verb{"marry", "LEFT RIGHT", Marry}};

}  // namespace

std::span<const Verb> FamilyVerbs() { return kVerbs; }

}  // namespace tolvarn
