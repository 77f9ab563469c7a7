// The terminal's answers to the rules' boxes, as act and fight give them.
#include "cli/terminal_dialogs.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tolvarn::cli {
namespace {

TEST(TerminalDialogs, AnswersFromTheCommandLineAndShowsEveryText) {
  std::ostringstream err;
  TerminalDialogs dialogs(err, true, {"小明", ""});
  dialogs.Inform("强化成功！");
  EXPECT_TRUE(dialogs.Ask("确定?"));
  EXPECT_EQ(dialogs.AskText("名称?", "默认"), std::optional<std::string>("小明"));
  EXPECT_EQ(dialogs.AskText("名称?", "默认"), std::optional<std::string>(""));
  EXPECT_FALSE(dialogs.Abandoned());
  EXPECT_EQ(dialogs.AskText("名称?", "默认"), std::nullopt);
  EXPECT_TRUE(dialogs.Abandoned());
  EXPECT_EQ(err.str(), "强化成功！\n确定? (yes)\n名称? (小明)\n名称? ()\n名称? (cancelled)\n");
  std::ostringstream no_err;
  TerminalDialogs no(no_err, false, {});
  EXPECT_FALSE(no.Ask("确定?"));
  EXPECT_EQ(no_err.str(), "确定? (no)\n");
}

// Without answers (a fight): every question "no", every input cancelled,
// each told on standard error as act tells it.
TEST(TerminalDialogs, WithoutAnswersSaysNoAndCancels) {
  std::ostringstream err;
  TerminalDialogs dialogs(err);
  dialogs.Inform("战斗超时");
  EXPECT_FALSE(dialogs.Ask("确定?"));
  EXPECT_EQ(dialogs.AskText("名称?", "默认"), std::nullopt);
  EXPECT_EQ(dialogs.AskRequiredText("名称?", "默认"), std::nullopt);
  EXPECT_TRUE(dialogs.Abandoned());
  EXPECT_EQ(err.str(), "战斗超时\n确定? (no)\n名称? (cancelled)\n名称? (cancelled)\n");
}

}  // namespace
}  // namespace tolvarn::cli
