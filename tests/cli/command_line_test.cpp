// tolvarn-cli's command lines: a table of lines and what they give (exit code,
// standard output, standard error), the parse of a form on its own, and every
// option of every help text in the manual page.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <sstream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "model/game.h"
#include "model/text.h"
#include "persistence/content_tables.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/save.h"
#include "recruit_folder.h"

namespace tolvarn::cli {
namespace {

namespace fs = std::filesystem;

// One command line with all it must give. Both patterns are checked in each case, so a case also
// says which of the two outputs stays empty.
struct LineCase {
  const char* name;
  std::vector<std::string> args;  // "{dir}" stands for a loadable folder with a team
  int code;
  const char* out;  // regular expressions over the whole text
  const char* err;
};

// gtest finds this by the type's namespace when it prints a parameter. Without it, gtest would
// print the bytes of the struct, pointers included.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// The cases share one folder, so their order must not matter. A new case has to leave the save as
// it is: fight may be used without --save, and act with lines that are refused.
class CommandLineTest : public ::testing::TestWithParam<LineCase> {
 protected:
  // One folder for the table: the build's data files and a save with one
  // recruit in the team. Nothing in the table changes its save.
  static void SetUpTestSuite() {
    std::random_device rd;
    // A pointer, so that the path is made when the suite starts and deleted when it ends, and not
    // at the program's own start and exit.
    folder_ =
        new fs::path(fs::temp_directory_path() / ("tolvarn-command-line-" + std::to_string(rd())));
    // folder_ is set before this can fail, so TearDownTestSuite has a path to remove in either
    // case.
    ASSERT_TRUE(testing::MakeRecruitFolder(TOLVARN_PROGRAM_DIR, *folder_));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete folder_;
  }

  static fs::path* folder_;
};

fs::path* CommandLineTest::folder_ = nullptr;

// Runs one line of the table and checks four things: the exit code, standard output, standard
// error, and that the save's bytes are the same afterwards.
TEST_P(CommandLineTest, GivesItsCodeAndTexts) {
  const LineCase& c = GetParam();
  Args args;
  // The mark may stand anywhere in an argument: "--dir={dir}" and "{dir}/Tolvarn.edb" both work,
  // and "{dir}/nowhere" gives a path that does not exist.
  for (const std::string& arg : c.args) args.push_back(ReplaceAll(arg, "{dir}", folder_->string()));
  const std::string save_before = *ReadWholeFile(GamePath(*folder_, kSaveFile));
  std::ostringstream out, err;
  // Both texts are printed on a wrong code, because the reason for it is usually in one of them.
  EXPECT_EQ(RunCli(args, out, err), c.code) << out.str() << err.str();
  // regex_search accepts a match anywhere, so a pattern pins the start or the end of the text just
  // where it has ^ or $.
  EXPECT_TRUE(std::regex_search(out.str(), std::regex(c.out))) << "stdout:\n" << out.str();
  EXPECT_TRUE(std::regex_search(err.str(), std::regex(c.err))) << "stderr:\n" << err.str();
  EXPECT_EQ(*ReadWholeFile(GamePath(*folder_, kSaveFile)), save_before);
}

// For an output that must stay empty. An empty pattern would not do, as it matches any text.
constexpr char kNothing[] = "^$";

// The codes follow one rule: 0 for a run that did its work or gave help, also when the game itself
// turned the request down; 1 for a good line that failed; 2 for a line that is wrong. In the
// patterns [^]* runs across line ends while [^\n]* stays within one, and literal brackets, bars
// and dots need a double backslash. SeedOutOfRange uses 4294967296, one more than the largest
// seed. The names must be unique and of letters and digits, since they become test names.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(
        // The tool itself.
        LineCase{"ToolHelp", {"--help"}, 0, "^usage: tolvarn-cli COMMAND[^]*--version", kNothing},
        LineCase{"ToolShortHelp", {"-h"}, 0, "^usage: tolvarn-cli COMMAND", kNothing},
        LineCase{"HelpOfACommand", {"--help", "fight"}, 0, "^usage: tolvarn-cli fight ", kNothing},
        LineCase{
            "Version", {"--version"}, 0, "^tolvarn-cli [0-9]+\\.[0-9]+(\\.[0-9]+)*\n$", kNothing},
        LineCase{"VersionWithMore", {"--version", "x"}, 2, kNothing, "takes no arguments"},
        LineCase{"NoCommand",
                 {},
                 2,
                 kNothing,
                 "^tolvarn-cli: no command given\nusage: tolvarn-cli COMMAND \\[options\\]\n"
                 "commands:\n  act "},
        LineCase{"UnknownCommand",
                 {"polish"},
                 2,
                 kNothing,
                 "^tolvarn-cli: unknown command polish\nusage: tolvarn-cli COMMAND"},
        LineCase{"UnknownToolOption",
                 {"--bogus"},
                 2,
                 kNothing,
                 "^tolvarn-cli: unknown option --bogus\n"},
        // Each command's help, on standard output, also past mistakes.
        LineCase{"FightHelp",
                 {"fight", "--help"},
                 0,
                 "^usage: tolvarn-cli fight --dir FOLDER --location L[^]*\n  --seed S ",
                 kNothing},
        LineCase{"HelpWinsOverMistakes",
                 {"fight", "--bogus", "-h"},
                 0,
                 "^usage: tolvarn-cli fight ",
                 kNothing},
        LineCase{"DecodeHelpWithoutTheListsDescription",
                 {"decode", "--help"},
                 0,
                 "^usage: tolvarn-cli decode FILE \\[--key TEXT\\]\n\n",
                 kNothing},
        LineCase{
            "ActHelpListsTheActions",
            {"act", "--help"},
            0,
            "^usage: tolvarn-cli act [^\n]*\nactions:\n  equip CHARACTER ITEM\n[^]*--input TEXT",
            kNothing},
        LineCase{"HelpAfterDoubleDashIsAnOperand",
                 {"decode", "--", "--help"},
                 1,
                 kNothing,
                 "^error: cannot read --help\n$"},
        // Unknown options are usage errors, with the reason.
        LineCase{"HireListUnknownOption",
                 {"hire-list", "--bogus"},
                 2,
                 kNothing,
                 "^hire-list: unknown option --bogus\nusage: tolvarn-cli hire-list \\[--dir "
                 "FOLDER\\]"},
        LineCase{"DecodeUnknownOption",
                 {"decode", "F", "--bogus"},
                 2,
                 kNothing,
                 "^decode: unknown option --bogus\nusage: tolvarn-cli decode FILE"},
        LineCase{"ShortUnknownOption",
                 {"decode", "F", "-x"},
                 2,
                 kNothing,
                 "^decode: unknown option -x\n"},
        LineCase{"UnknownOptionWithAValue",
                 {"hire-list", "--folder={dir}"},
                 2,
                 kNothing,
                 "^hire-list: unknown option --folder\n"},
        LineCase{"ActUnknownOption",
                 {"act", "--dir", "{dir}", "discard", "1", "--yse"},
                 2,
                 kNothing,
                 "^act: unknown option --yse\nusage: tolvarn-cli act [^\n]*\nactions:\n"},
        // --opt=value and --opt value alike.
        LineCase{
            "DirWithEquals", {"hire-list", "--dir={dir}"}, 0, "^([^\n]*\t[^\n]*\n){8}$", kNothing},
        LineCase{
            "DirApart", {"hire-list", "--dir", "{dir}"}, 0, "^([^\n]*\t[^\n]*\n){8}$", kNothing},
        LineCase{"FightWithEquals",
                 {"fight", "--dir={dir}", "--location=1", "--battles=2", "--seed=7"},
                 0,
                 "^battle 1: [^\n]*\nbattle 2: [^\n]*\nsummary: location=1 battles=2 ",
                 kNothing},
        LineCase{"FightOptionsInAnyOrder",
                 {"fight", "--seed", "7", "--location", "1", "--dir", "{dir}"},
                 0,
                 "^battle 1: [^\n]*\nsummary: location=1 battles=1 ",
                 kNothing},
        LineCase{"KeyWithEquals",
                 {"decode", "--key=佣兵", "{dir}/Tolvarn.edb"},
                 0,
                 "新兵\\|1\\|",
                 kNothing},
        LineCase{"AnotherKeyApart",
                 {"decode", "--key", "别钥", "{dir}/Tolvarn.edb"},
                 1,
                 kNothing,
                 "does not decrypt"},
        // Malformed and missing values.
        LineCase{"LocationNotANumber",
                 {"fight", "--dir", "{dir}", "--location", "abc"},
                 2,
                 kNothing,
                 "^fight: --location: \"abc\" is not a whole number\nusage: tolvarn-cli fight "},
        LineCase{"SeedOutOfRange",
                 {"fight", "--dir", "{dir}", "--location", "1", "--seed", "4294967296"},
                 2,
                 kNothing,
                 "^fight: --seed: 4294967296 is out of range \\(0 to 4294967295\\)\n"},
        LineCase{"NegativeBattles",
                 {"fight", "--dir", "{dir}", "--location", "1", "--battles=-2"},
                 2,
                 kNothing,
                 "^fight: --battles: -2 is out of range"},
        LineCase{"MissingValue",
                 {"hire-list", "--dir"},
                 2,
                 kNothing,
                 "^hire-list: --dir needs a value \\(FOLDER\\)\n"},
        LineCase{"EmptyFolder",
                 {"hire-list", "--dir="},
                 2,
                 kNothing,
                 "^hire-list: --dir needs a value \\(FOLDER\\)\n"},
        LineCase{"FolderTwice",
                 {"hire-list", "--dir", "{dir}", "--dir", "/tmp"},
                 2,
                 kNothing,
                 "^hire-list: --dir is given twice\n"},
        LineCase{"FlagWithAValue",
                 {"fight", "--dir", "{dir}", "--location", "1", "--save=yes"},
                 2,
                 kNothing,
                 "^fight: --save takes no value\n"},
        LineCase{"RequiredOptionMissing",
                 {"fight", "--location", "1"},
                 2,
                 kNothing,
                 "^fight: --dir FOLDER is required\n"},
        LineCase{"ActWithoutFolder",
                 {"act", "enhance", "1"},
                 2,
                 kNothing,
                 "^act: --dir FOLDER is required\n"},
        // Operands.
        LineCase{"MissingOperand",
                 {"decode"},
                 2,
                 kNothing,
                 "^decode: missing FILE\nusage: tolvarn-cli decode "},
        LineCase{"ExtraOperand",
                 {"decode", "a", "b"},
                 2,
                 kNothing,
                 "^decode: unexpected argument \"b\"\n"},
        LineCase{"HireListTakesNoOperand",
                 {"hire-list", "{dir}"},
                 2,
                 kNothing,
                 "^hire-list: unexpected argument \""},
        LineCase{"ActNoAction",
                 {"act", "--dir", "{dir}"},
                 2,
                 kNothing,
                 "^act: missing ACTION ARGS\nusage: tolvarn-cli act [^\n]*\nactions:\n"},
        LineCase{"ActUnknownAction",
                 {"act", "--dir", "{dir}", "polish", "1"},
                 2,
                 kNothing,
                 "^act: no action polish\nusage: tolvarn-cli act "},
        LineCase{"ActVerbUsage",
                 {"act", "--dir", "{dir}", "discard"},
                 2,
                 kNothing,
                 "^usage: tolvarn-cli act --dir FOLDER \\[--yes\\] \\[--input TEXT\\]\\.\\.\\. "
                 "discard ITEM\n$"},
        // A negative number is an operand: the game refuses the quantity.
        LineCase{"NegativeQuantityIsTheGamesToRefuse",
                 {"act", "--dir={dir}", "--yes", "buy", "-3"},
                 0,
                 kNothing,
                 "购买数量必须是正整数！"},
        LineCase{"EmptyInputIsAnAnswer",
                 {"act", "--dir", "{dir}", "--input=", "discard", "9"},
                 2,
                 kNothing,
                 "^act: the item list has no line 9"},
        // Failures of a good line are 1.
        LineCase{"NoSuchFolder",
                 {"fight", "--dir", "{dir}/nowhere", "--location", "1"},
                 1,
                 kNothing,
                 "^fight: no such folder: "},
        LineCase{"GameRefusal",
                 {"fight", "--dir", "{dir}", "--location", "0"},
                 1,
                 kNothing,
                 "请在角色界面设定出战队伍或选中左边地图！"},
        // check-content: the problems on standard error, the verdict on standard output.
        LineCase{"CheckContentProblems",
                 {"check-content", "{dir}"},
                 1,
                 "^check-content: [0-9]+ problems\n$",
                 "^classes.csv: cannot be read\n"},
        LineCase{"CheckContentClean",
                 {"check-content", TOLVARN_SOURCE_DIR "/data"},
                 0,
                 "^check-content: no problems\n$",
                 kNothing}),
    [](const auto& info) { return std::string(info.param.name); });

// Help texts: every command's on standard output, nothing on standard error.
TEST(CommandHelp, EveryCommandHasOne) {
  // Goes through the command list itself, so a new command is covered as soon as it is listed.
  for (const Command& command : AllCommands()) {
    // Fresh streams for each command; otherwise the text of an earlier one would still stand at
    // the start and could satisfy the checks.
    std::ostringstream out, err;
    // Nothing but --help is given, so this also shows that help comes before the check for
    // required options and operands, as with fight, which needs --dir.
    EXPECT_EQ(RunCli({std::string(command.form.name), "--help"}, out, err), 0);
    EXPECT_TRUE(out.str().starts_with("usage: tolvarn-cli " + std::string(command.form.name)))
        << out.str();
    // The two spaces in front tie the match to the option's own line in the list, as the same name
    // also stands in the usage line.
    for (const OptionForm& option : command.form.options)
      EXPECT_TRUE(Holds(out.str(), "  " + std::string(option.name))) << option.name;
    // The loop above covers the options in the command's form; the help option is looked for
    // separately, with both of its spellings.
    EXPECT_TRUE(Holds(out.str(), "  -h, --help  ")) << out.str();
    EXPECT_EQ(err.str(), "");
  }
}

// The manual page names every option the help texts name.
TEST(CommandHelp, TheManualPageNamesEveryOption) {
  std::string page = *ReadWholeFile(fs::path(TOLVARN_SOURCE_DIR) / "packaging/man/tolvarn-cli.6");
  // Manual pages write a hyphen meant literally as \-, so "--dir" stands there as \-\-dir. Turned
  // back here, the names can be searched for as the help texts spell them.
  page = ReplaceAll(page, "\\-", "-");
  std::vector<std::string> helps;
  // The tool's own help is collected first, since it names options that belong to no single
  // command, such as --version.
  for (Args line : std::vector<Args>{{"--help"}}) {
    std::ostringstream out, err;
    RunCli(line, out, err);
    helps.push_back(out.str());
  }
  for (const Command& command : AllCommands()) {
    std::ostringstream out, err;
    RunCli({std::string(command.form.name), "--help"}, out, err);
    helps.push_back(out.str());
    // A command's name may be set with any of three bold macros: .B alone, .BR with roman or .BI
    // with italic text after it.
    EXPECT_TRUE(Holds(page, ".B " + ReplaceAll(std::string(command.form.name), "\\-", "-")) ||
                Holds(page, ".BR " + std::string(command.form.name)) ||
                Holds(page, ".BI " + std::string(command.form.name)))
        << command.form.name;
  }
  // The first group takes the character before the option, which must not be a small letter or a
  // hyphen. So "[--dir" gives --dir, while the "-list" in hire-list gives nothing.
  const std::regex option("(^|[^a-z-])(--?[a-z][a-z-]*)");
  // The second group is the option without the character in front of it, and that is what the page
  // must hold. An option may turn up in several helps and is then checked again.
  for (const std::string& help : helps)
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(Holds(page, (*it)[2].str())) << (*it)[2].str() << " in\n" << help;
}

// The parse of a form, without any command behind it.
const CommandForm kForm = {
    .name = "try",
    .usage = "try [--n N] [--flag] [--say TEXT]... WORDS",
    .options = {{.name = "--n", .value = "N", .number = NumberRange{1, 9}},
                {.name = "--flag"},
                {.name = "--say", .value = "TEXT", .repeatable = true, .may_be_empty = true}},
    .operands = "WORDS",
    .min_operands = 1,
    .max_operands = kAnyNumber};

// A lone "-" and the negative number "-5" are operands, not options. --say may be repeated and may
// be empty, so it gives "x" and "" in the order given, and a flag given twice is accepted.
TEST(ParseCommandLine, OptionsStandAnywhereAndKeepTheirOrder) {
  ParseResult r = ParseCommandLine(
      kForm, {"a", "--say", "x", "-", "--flag", "--say=", "-5", "--n=3", "--flag"});
  ASSERT_EQ(r.kind, ParseResult::Kind::kRun) << r.error;
  EXPECT_EQ(r.args.operands(), (Args{"a", "-", "-5"}));
  EXPECT_EQ(r.args.Values("--say"), (Args{"x", ""}));
  EXPECT_TRUE(r.args.Has("--flag"));
  // The second argument of Number is what it returns when the option was not given: here 3 from
  // the line wins over 0, while the last check, without --n, gets its 7.
  EXPECT_EQ(r.args.Number("--n", 0), 3);
  // An option that was not given is absent, not an error, as the form does not mark --n as
  // required.
  EXPECT_FALSE(ParseCommandLine(kForm, {"a"}).args.Has("--n"));
  EXPECT_EQ(ParseCommandLine(kForm, {"a"}).args.Number("--n", 7), 7);
}

// The first "--" is dropped and all after it are operands, even a second "--". Here --n needs no
// value and -h does not ask for help, though both would count as options before it.
TEST(ParseCommandLine, ADoubleDashEndsTheOptions) {
  ParseResult r = ParseCommandLine(kForm, {"--flag", "--", "--n", "--", "-h"});
  ASSERT_EQ(r.kind, ParseResult::Kind::kRun) << r.error;
  EXPECT_EQ(r.args.operands(), (Args{"--n", "--", "-h"}));
}

// --say takes the next word whatever it looks like, so --flag becomes its value and the flag
// itself is not set. The w is still needed, because the form asks for at least one operand.
TEST(ParseCommandLine, AValueIsTakenAsGivenEvenWhenItLooksLikeAnOption) {
  ParseResult r = ParseCommandLine(kForm, {"--say", "--flag", "w"});
  ASSERT_EQ(r.kind, ParseResult::Kind::kRun) << r.error;
  EXPECT_EQ(r.args.Values("--say"), (Args{"--flag"}));
  EXPECT_FALSE(r.args.Has("--flag"));
}

// Each line has the operand w, so the option is its one mistake and the error text is about that.
TEST(ParseCommandLine, NoPrefixOfAnOptionIsTheOption) {
  // A shortened name would change its meaning when a longer option comes.
  EXPECT_EQ(ParseCommandLine(kForm, {"w", "--fl"}).error, "unknown option --fl");
  // The range includes both ends, so 0 is the first number below it. The value was read as a
  // number, so the message is about the range and not the spelling.
  EXPECT_EQ(ParseCommandLine(kForm, {"w", "--n=0"}).error, "--n: 0 is out of range (1 to 9)");
  // A plus sign is refused although 3 lies in the range. A minus sign does read as a number:
  // --battles=-2 in the table above is reported as out of range.
  EXPECT_EQ(ParseCommandLine(kForm, {"w", "--n", "+3"}).error, "--n: \"+3\" is not a whole number");
}

}  // namespace
}  // namespace tolvarn::cli
