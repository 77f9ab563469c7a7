#include "model/action.h"

#include <gtest/gtest.h>

namespace tolvarn {
namespace {

// Asks a name, then a yes/no on its cost; a "no" or a cancel ends it silently.
class NamedPurchase : public Action {
 public:
  Verdict Check(const Game&) override {
    if (refuse_) return Verdict::Refuse("不行");
    if (!name_) return cancelled_ ? Verdict::Refuse() : Verdict::AskText("名称?", "默认");
    if (*name_ == "坏") {
      name_.reset();
      return Verdict::Inform("名称含有非法字符");
    }
    if (!confirmed_) return declined_ ? Verdict::Refuse() : Verdict::Ask("花费1钻?");
    return Verdict::Go();
  }
  void Answer(bool yes) override {
    confirmed_ = yes;
    declined_ = !yes;
  }
  void AnswerText(std::optional<std::string> text) override {
    name_ = std::move(text);
    cancelled_ = !name_;
  }
  Outcome Apply(Game&) override {
    ++applied;
    return Outcome::Changed({"已购买 " + *name_});
  }

  bool refuse_ = false;
  int applied = 0;

 private:
  std::optional<std::string> name_;
  bool cancelled_ = false, confirmed_ = false, declined_ = false;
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

}  // namespace
}  // namespace tolvarn
