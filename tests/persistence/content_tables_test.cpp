// The content tables: header rows checked by name, rows by width and number,
// the whole by its fifty locations and status strengths, and the third data
// file read back into the same content as the csvs.
#include "persistence/content_tables.h"

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/temp_folder.h"

namespace tolvarn {
namespace {

using testing::LoadShippedContent;
using testing::TempFolder;
using testing::WriteShippedContentFile;

// Feeds small table texts to the content reader and compares the problems it reports word for
// word. This helper looks up a table's spec by file name, splits the text into lines and returns
// the problems, while the rows read go into the caller's Content. The later tests check the
// content as a whole after loading it, then write it into the enciphered data file and load it
// from there, so that both sources must agree. Problems are values with a text and a position, not
// failures thrown, and their order matters to the tests.
std::vector<ContentProblem> Read(std::string_view file, std::string_view text, Content& content) {
  std::vector<ContentProblem> problems;
  // The lookup's result is used unchecked, so `file` must name a table that has a spec.
  ReadContentTable(*FindContentTableSpec(file), file, SourceLines(text), content, problems);
  return problems;
}

// One table text, and the first problem expected from it as file, line, column and message.
struct TableCase {
  const char* name;
  const char* file;
  const char* text;
  const char* problem;  // "" when clean
};

class ContentTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ContentTableTest, NamesTheBrokenCell) {
  const TableCase& c = GetParam();
  Content content;
  std::vector<ContentProblem> problems = Read(c.file, c.text, content);
  if (std::string_view(c.problem).empty()) {
    // The message is built just when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << ProblemText(problems.front());
  } else {
    ASSERT_FALSE(problems.empty());
    // The first problem alone is compared; a broken header or row may lead to more after it.
    EXPECT_EQ(ProblemText(problems.front()), c.problem);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTableTest,
    ::testing::Values(
        TableCase{"Clean", "statuses.csv", "# note\n状态,强度\n恐吓,0.9\n灼伤,5\n", ""},
        TableCase{"SwappedHeader", "shop.csv", "商品,每份战斗次数,单价\n50自动战斗次数,1,50\n",
                  "shop.csv:1:2: header column 2 is \"每份战斗次数\", expected \"单价\""},
        TableCase{"MissingHeader", "statuses.csv", "恐吓,0.9\n",
                  "statuses.csv:1:1: header column 1 is \"恐吓\", expected \"状态\""},
        TableCase{"ExtraHeaderColumn", "effect_frames.csv", "特效,帧数,备注\n",
                  "effect_frames.csv:1:3: header has an extra column \"备注\""},
        TableCase{"BadStrength", "statuses.csv", "状态,强度\n\n恐吓,-0.9\n",
                  "statuses.csv:3:2: \"-0.9\" is not a plain decimal number"},
        TableCase{"BadPrice", "shop.csv", "商品,单价,每份战斗次数\n货,0,50\n",
                  "shop.csv:2:2: \"0\" is not a whole number of 1 or more"},
        TableCase{"WrongWidth", "class_targeting.csv", "职业,攻击方式\n盗贼,后单,前单\n",
                  "class_targeting.csv:2: has 3 fields, expected 2"},
        TableCase{"LocationOutOfOrder", "locations.csv", "地点,前排,中排,后排\n2,甲,乙,丙\n",
                  "locations.csv:2:1: location 2 where location 1 belongs"},
        TableCase{"EmptyMonsterName", "locations.csv", "地点,前排,中排,后排\n1,甲、,乙,丙\n",
                  "locations.csv:2:2: an empty monster name in \"甲、\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentTables, LocationNamesAreJoinedByCommasAsTheMapReadsThem) {
  Content content;
  // One location is no problem at this stage; the count of fifty is checked by
  // CheckContentComplete.
  EXPECT_TRUE(Read("locations.csv", "地点,前排,中排,后排\n1,甲、乙,乙,丙、丙\n", content).empty());
  ASSERT_EQ(content.locations.size(), 1u);
  // The table's 、 becomes a plain comma, and a monster named twice stays twice, as it stands for
  // two places in the row.
  EXPECT_EQ(content.locations[0], (LocationMonsters{"甲,乙", "乙", "丙,丙"}));
}

TEST(ContentTables, TheWholeNeedsFiftyLocationsAndTheBattlesStrengths) {
  Game game;
  LoadShippedContent(game);
  std::vector<ContentProblem> problems;
  // The list is only ever added to. It must be empty after this first check, or the exact
  // comparison at the end would include older problems.
  CheckContentComplete(game.content, problems);
  EXPECT_TRUE(problems.empty());
  game.content.locations.pop_back();
  // A status with no row and a status of strength 0 are told apart, so one of each is made here.
  game.content.status_strengths.erase("淬毒");
  game.content.status_strengths["灼伤"] = 0;
  CheckContentComplete(game.content, problems);
  std::vector<std::string> texts;
  for (const ContentProblem& p : problems) texts.push_back(ProblemText(p));
  EXPECT_EQ(texts, (std::vector<std::string>{"locations.csv: holds 49 locations, expected 50",
                                             "statuses.csv: has no row for 淬毒",
                                             "statuses.csv: 灼伤 must be above 0"}));
}

TEST(ContentTables, TheDataFileGivesBackTheCsvsContent) {
  Game from_csv;
  LoadShippedContent(from_csv);
  TempFolder folder;
  // Another key than the default is used for both writing and loading, which shows that the key
  // passed in is the one that counts.
  WriteShippedContentFile(folder.path(), "别的钥匙");
  Content from_file;
  EXPECT_TRUE(LoadContentFile(folder.path(), "别的钥匙", from_file).empty());
  EXPECT_EQ(from_file.locations, from_csv.content.locations);
  EXPECT_EQ(from_file.status_strengths, from_csv.content.status_strengths);
  EXPECT_EQ(from_file.class_targeting, from_csv.content.class_targeting);
  EXPECT_EQ(from_file.effect_frames, from_csv.content.effect_frames);
  ASSERT_EQ(from_file.shop_goods.size(), 1u);
  EXPECT_EQ(from_file.shop_goods[0].name, "50自动战斗次数");
  EXPECT_TRUE(ContentFileIntact(folder.path(), "别的钥匙"));
  // The same file under the default key must fail, though nothing in it is damaged.
  EXPECT_FALSE(ContentFileIntact(folder.path(), kDefaultSaveKeyText));
}

// A table with a broken header inside the data file fails the start-up check.
TEST(ContentTables, ABrokenTableInTheDataFileIsNotIntact) {
  TempFolder folder;
  // The second and third headings of the locations table have changed places, and that is the
  // first thing wrong in the text.
  const std::string text =
      "[locations.csv]\r\n地点,中排,前排,后排\r\n[statuses.csv]\r\n状态,强度\r\n恐吓,0.9";
  // The order matters: the text is turned into GBK first and then enciphered, the reverse of what
  // the loader undoes.
  folder.Write(kContentDataFile, EncryptBytes(*Utf8ToGbk(text), kDefaultSaveKeyText));
  Content content;
  std::vector<ContentProblem> problems =
      LoadContentFile(folder.path(), kDefaultSaveKeyText, content);
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(ProblemText(problems.front()),
            "数据大全3.edb[locations.csv]:2:2: header column 2 is \"中排\", expected \"前排\"");
  EXPECT_FALSE(ContentFileIntact(folder.path(), kDefaultSaveKeyText));
  std::filesystem::remove(folder.path() / PathOfUtf8(kContentDataFile));
  EXPECT_FALSE(ContentFileIntact(folder.path(), kDefaultSaveKeyText));
}

}  // namespace
}  // namespace tolvarn
