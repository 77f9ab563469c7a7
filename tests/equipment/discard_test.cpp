/*
 * Runs the discard action with a scripted yes on a new Game for each case, and checks the question
 * asked, the names left and, with three items, that whole rows moved up.
 */
#include "equipment/discard.h"

#include <gtest/gtest.h>

#include "equipment_fixture.h"

namespace tolvarn {
namespace {

using testing::AddItem;
using testing::Names;

TEST(DiscardItem, AfterYesTheLineGoesAndTheRestMoveUp) {
  struct Case {
    const char* name;
    int line;
    std::string question;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"first", 0, "确定丢弃武器吗?", {"戒指", "项链"}},
      {"middle", 1, "确定丢弃戒指吗?", {"武器", "项链"}},
      {"last", 2, "确定丢弃项链吗?", {"武器", "戒指"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    // 人品 serves as a tag here: it repeats the item's name, so a delete that shifted the names but
    // not the other columns would leave a row whose two cells differ.
    for (const char* name : {"武器", "戒指", "项链"}) AddItem(g, name, {{"人品", name}});
    ScriptedDialogs d;
    d.answers = {true};
    DiscardItem discard(g, c.line);
    EXPECT_TRUE(Perform(g, d, discard).changed);
    EXPECT_EQ(d.shown, (std::vector<std::string>{c.question}));
    EXPECT_EQ(Names(g), c.left);
    // List line and table row stay equal: each row keeps its own fields.
    for (int r = 0; r < g.items.RowCount(); ++r)
      EXPECT_EQ(Cell(g.items, r, "人品"), Cell(g.items, r, "名称"));
  }
}

TEST(DiscardItem, TheOnlyItemLeavesAnEmptyList) {
  Game g;
  AddItem(g, "腰带");
  ScriptedDialogs d;
  d.answers = {true};
  DiscardItem discard(g, 0);
  EXPECT_TRUE(Perform(g, d, discard).changed);
  EXPECT_TRUE(Names(g).empty());
}

}  // namespace
}  // namespace tolvarn
