// tolvarn-cli act marry LEFT RIGHT: the agency's marriage of the LEFT-th line
// of the left list and the RIGHT-th line of the right list as it shows once
// LEFT is selected (both from 1). The question is answered by --yes, the
// child's name comes from --input.
#include <charconv>

#include "cli/act.h"
#include "family/marry_action.h"
#include "model/panel.h"

namespace tolvarn::cli {
namespace {

// A line number from 1; nullopt for anything else.
std::optional<int> LineNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 1) return std::nullopt;
  return value;
}

std::optional<Outcome> Marry(ActContext& context) {
  if (context.args.size() != 2) {
    context.err << "marry: needs LEFT and RIGHT, the lines of the two lists\n";
    return std::nullopt;
  }
  std::optional<int> left = LineNumber(context.args[0]);
  std::optional<int> right = LineNumber(context.args[1]);
  if (!left || !right) {
    context.err << "marry: LEFT and RIGHT are line numbers from 1\n";
    return std::nullopt;
  }
  // A line past the end of its list is no selection, as in the window.
  const int row_a = *left - 1 < context.game.roster.RowCount() ? *left - 1 : -1;
  const int row_b = MarriagePartnerRow(context.game, row_a, *right - 1);
  MarryAndBreed action(context.game, row_a, row_b);
  return Perform(context.game, context.dialogs, action);
}

}  // namespace

std::vector<ActVerb> FamilyActVerbs() { return {{"marry", "marry LEFT RIGHT", Marry}}; }

}  // namespace tolvarn::cli
