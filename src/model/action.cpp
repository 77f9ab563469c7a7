/*
 * Runs an action in rounds: check it, show the dialog its verdict calls for, hand back the reply.
 * The action keeps each reply, so the next check sees it and picks the next step.
 */
#include "model/action.h"

namespace tolvarn {

Outcome Action::Apply(Game& game) {
  if (Verdict v = Check(game); !v.go()) return Refused(v);
  return Execute(game);
}

Outcome Perform(Game& game, Dialogs& dialogs, Action& action) {
  // A check that keeps asking for ever is a programmer error; stop it rather
  // than hang the window.
  constexpr int kMaxRounds = 1000;
  // If the dialogs are abandoned while a reply is given, that reply is not checked and the result
  // is Unchanged.
  for (int round = 0; round < kMaxRounds && !dialogs.Abandoned(); ++round) {
    Verdict v = action.Check(game);
    if (!v.note.empty()) dialogs.Inform(v.note);
    switch (v.kind) {
      case Verdict::Kind::kGo: {
        // Apply checks once more, so even here the outcome may be Unchanged, carrying a refusal
        // text.
        Outcome outcome = action.Apply(game);
        for (const std::string& m : outcome.messages) dialogs.Inform(m);
        return outcome;
      }
      case Verdict::Kind::kRefuse:
        if (!v.text.empty()) dialogs.Inform(v.text);
        return Outcome::Unchanged();
      case Verdict::Kind::kAsk:
        action.Answer(dialogs.Ask(v.text));
        break;
      case Verdict::Kind::kAskText:
        action.AnswerText(dialogs.AskText(v.text, v.initial));
        break;
      case Verdict::Kind::kAskRequiredText:
        action.AnswerText(dialogs.AskRequiredText(v.text, v.initial));
        break;
    }
  }
  return Outcome::Unchanged();
}

}  // namespace tolvarn
