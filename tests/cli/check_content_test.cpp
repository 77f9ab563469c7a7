// tolvarn-cli check-content on broken copies of data/: each break is named by
// its file, line and column; the shipped folder is clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/cmd_check_content.h"
#include "content_fixture.h"
#include "model/text.h"
#include "persistence/files.h"
#include "persistence/temp_folder.h"

namespace tolvarn::cli {
namespace {

namespace fs = std::filesystem;

// One edit to one table and the problem it must raise. The name becomes part of the test's name,
// so it has to be unique and made of letters and digits.
struct BreakCase {
  const char* name;
  const char* file;
  const char* from;  // the first occurrence is replaced
  const char* to;
  const char* expected;  // the start of the problem line
};

// Each test edits its own copy of the tables. TEST_F and TEST_P share this fixture, but a TEST_F
// body must not call GetParam, as it has no parameter.
class CheckContentTest : public ::testing::TestWithParam<BreakCase> {
 protected:
  void SetUp() override {
    // Takes just the .csv files directly in the folder; subfolders are not searched.
    for (const auto& entry : fs::directory_iterator(tolvarn::testing::SourceDataFolder()))
      if (entry.path().extension() == ".csv")
        fs::copy_file(entry.path(), folder_.path() / entry.path().filename());
  }
  // The problems go to standard error, the count to standard output.
  int Check(std::string& out, std::string* err = nullptr) {
    std::ostringstream o, e;
    int rc = RunCheckContent({Utf8OfPath(folder_.path())}, o, e);
    out = o.str();
    if (err) *err = e.str();
    return rc;
  }
  tolvarn::testing::TempFolder folder_;
};

// The ground for the broken cases: since the untouched copy gives no problem, whatever they report
// comes from their edit.
TEST_F(CheckContentTest, TheShippedTablesAreClean) {
  std::string out, err;
  EXPECT_EQ(Check(out, &err), 0) << err;
  EXPECT_EQ(out, "check-content: no problems\n");
  EXPECT_EQ(err, "");
}

TEST_P(CheckContentTest, NamesTheBrokenCell) {
  const BreakCase& c = GetParam();
  const fs::path path = folder_.path() / c.file;
  std::string text = *ReadWholeFile(path);
  const std::size_t at = text.find(c.from);
  // Stops here when a table was edited so that the text to replace is gone; text.replace would
  // throw std::out_of_range at npos.
  ASSERT_NE(at, std::string::npos) << c.from;
  // Sizes are in bytes, and the two texts may differ in length, as when 哥布林 loses its last
  // character.
  text.replace(at, std::string_view(c.from).size(), c.to);
  ASSERT_TRUE(WriteFileAtomic(path, text));
  std::string out, err;
  EXPECT_EQ(Check(out, &err), 1);
  // Looks for the expected text anywhere in the output, since one edit may raise more than one
  // problem. For the same reason the check of the verdict below leaves the count open.
  EXPECT_TRUE(Holds(err, c.expected)) << err;
  EXPECT_TRUE(out.starts_with("check-content: ") && out.ends_with(" problems\n") &&
              std::count(out.begin(), out.end(), '\n') == 1)
      << out;
}

// Lines and columns count from 1, and a column is a field, not a character: in "圣骑士,2x5," the bad
// number is column 2. The line numbers follow the shipped tables, so a row added above one of
// these places means changing the expected text here.
INSTANTIATE_TEST_SUITE_P(
    Breaks, CheckContentTest,
    ::testing::Values(BreakCase{"SwappedHeaderColumns", "locations.csv", "\n地点,前排,中排,后排",
                                "\n地点,中排,前排,后排",
                                "locations.csv:3:2: header column 2 is \"中排\""},
                      BreakCase{"BadStrength", "statuses.csv", "恐吓,0.9", "恐吓,零点九",
                                "statuses.csv:4:2: \"零点九\""},
                      BreakCase{"BadClassNumber", "classes.csv", "圣骑士,205,", "圣骑士,2x5,",
                                "classes.csv:5:2: \"2x5\" is not a whole number"},
                      BreakCase{"UnknownSkill", "classes.csv", "神圣守护,圣光术", "神圣守卫,圣光术",
                                "classes.csv:5:9: unknown skill \"神圣守卫\""},
                      BreakCase{"UnknownMonster", "locations.csv", "2,史莱姆、哥布林",
                                "2,史莱姆、哥布", "locations.csv:6:2: unknown monster \"哥布\""},
                      BreakCase{"UnknownTargeting", "class_targeting.csv", "盗贼,后单", "盗贼,后面",
                                "class_targeting.csv:7:2: unknown 攻击方式 \"后面\""},
                      BreakCase{"HealAtTheEnemy", "skills.csv", "治疗术,8,0.4,己方",
                                "治疗术,8,0.4,敌方",
                                "skills.csv:12:4: a heal or dispel must aim at its own side"},
                      BreakCase{"UndrawnEffect", "skills.csv", "后单,150,0.05,火,伤害",
                                "后单,150,0.05,炎,伤害", "skills.csv:19:8: no drawn effect \"炎\""},
                      BreakCase{"ShortShopRow", "shop.csv", "50自动战斗次数,1,50",
                                "50自动战斗次数,1", "shop.csv:3: has 2 fields, expected 3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvarn::cli
