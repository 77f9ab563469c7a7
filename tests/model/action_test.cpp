#include "model/action.h"

#include <gtest/gtest.h>

namespace tolvarn {
namespace {

// Asks a name, then a yes/no on its cost; a "no" or a cancel ends it silently.
class NamedPurchase : public Action {
 public:
  Verdict Check(const Game&) const override {
    if (refuse_) return Verdict::Refuse("不行");
    if (name_.pending()) return Verdict::AskText("名称?", "默认");
    if (!*name_) return Verdict::Refuse();
    if (**name_ == "坏") return Verdict::AskText("名称?", "默认").After("名称含有非法字符");
    return Confirm(confirmed_, "花费1钻?");
  }
  void Answer(bool yes) override { confirmed_.Give(yes); }
  void AnswerText(std::optional<std::string> text) override { name_.Give(std::move(text)); }

  bool refuse_ = false;
  int applied = 0;

 protected:
  Outcome Execute(Game&) override {
    ++applied;
    return Outcome::Changed({"已购买 " + **name_});
  }

 private:
  TextReply name_;
  Reply<bool> confirmed_;
};

TEST(PerformTest, AsksThenAppliesAndShowsTheApplysMessagesAfterIt) {
  Game game;
  ScriptedDialogs dialogs;
  dialogs.texts = {std::string("坏"), std::string("好")};
  dialogs.answers = {true};
  NamedPurchase action;
  Outcome outcome = Perform(game, dialogs, action);
  EXPECT_TRUE(outcome.changed);
  EXPECT_EQ(action.applied, 1);
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"名称?", "名称含有非法字符", "名称?",
                                                     "花费1钻?", "已购买 好"}));
}

TEST(PerformTest, ARefusalANoAndACancelNeverApply) {
  struct Case {
    const char* name;
    bool refuse;
    std::deque<std::optional<std::string>> texts;
    std::deque<bool> answers;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"refused", true, {}, {}, {"不行"}},
      {"cancelled", false, {std::nullopt}, {}, {"名称?"}},
      {"declined", false, {std::string("好")}, {false}, {"名称?", "花费1钻?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    ScriptedDialogs dialogs;
    dialogs.texts = c.texts;
    dialogs.answers = c.answers;
    NamedPurchase action;
    action.refuse_ = c.refuse;
    EXPECT_FALSE(Perform(game, dialogs, action).changed);
    EXPECT_EQ(action.applied, 0);
    EXPECT_EQ(dialogs.shown, c.shown);
  }
}

// Apply is the only way to the change, and it checks first: an action applied
// before its question was answered, or after a refusal came up, changes nothing.
TEST(ApplyTest, ChecksAgainBeforeEveryChange) {
  Game game;
  NamedPurchase unanswered;
  EXPECT_FALSE(unanswered.Apply(game).changed);
  EXPECT_EQ(unanswered.applied, 0);

  NamedPurchase refused;
  refused.AnswerText("好");
  refused.Answer(true);
  ASSERT_TRUE(refused.Check(game).go());
  refused.refuse_ = true;  // the game moved on between the check and the apply
  Outcome outcome = refused.Apply(game);
  EXPECT_FALSE(outcome.changed);
  EXPECT_EQ(outcome.messages, std::vector<std::string>{"不行"});
  EXPECT_EQ(refused.applied, 0);
}

}  // namespace
}  // namespace tolvarn
