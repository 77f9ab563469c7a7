// The game's command line: its options in either form, a folder's name kept
// byte for byte, Qt's options handed on and nothing else, and the refusals.
#include "shell/command_line.h"

#include <QtTest>
#include <string>
#include <vector>

#include "persistence/files.h"

using namespace tolvarn;

namespace {

// Puts a program name in front of the arguments as argv[0], then hands the parser borrowed
// pointers. The insert must come before the c_str() calls, since it moves the strings and would
// leave earlier pointers dangling. The array has no closing null, so the count passed is its only
// bound.
GameCommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "/usr/games/tolvarn");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return ParseGameCommandLine(static_cast<int>(argv.size()), argv.data());
}

using Arguments = std::vector<std::string>;

}  // namespace

// Qt Test runs a slot once for each row that its _data namesake adds, so a new spelling or refusal
// needs only a new row.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void FolderInEitherForm_data();
  void FolderInEitherForm();
  void AFolderNameIsKeptByteForByte();
  void QtOptionsPassOnAndOursDoNot();
  void HelpAndVersionWinOverMistakes();
  void Refusals_data();
  void Refusals();
};

void CommandLineTest::FolderInEitherForm_data() {
  QTest::addColumn<QStringList>("args");
  QTest::newRow("apart") << QStringList{"--dir", "/srv/游戏"};
  QTest::newRow("equals") << QStringList{"--dir=/srv/游戏"};
  QTest::newRow("one dash") << QStringList{"-dir", "/srv/游戏"};
  // The flag stands before --dir to show that it does not swallow the argument after it.
  QTest::newRow("after the flag") << QStringList{"--exit-when-ready", "--dir", "/srv/游戏"};
}

void CommandLineTest::FolderInEitherForm() {
  QFETCH(QStringList, args);
  Arguments line;
  for (const QString& a : args) line.push_back(a.toStdString());
  GameCommandLine parsed = Parse(line);
  QCOMPARE(parsed.kind, GameCommandLine::Kind::kRun);
  QCOMPARE(Utf8OfPath(parsed.folder), std::string("/srv/游戏"));
  // Only the program name is left for Qt: the folder option, its value and the exit flag are all
  // taken out.
  QCOMPARE(parsed.qt_arguments, Arguments{"/usr/games/tolvarn"});
}

void CommandLineTest::AFolderNameIsKeptByteForByte() {
#ifdef _WIN32
  QSKIP("Windows names files by text: its arguments always arrive as UTF-8");
#else
  // No UTF-8: a QString made the usual way would hold U+FFFD here.
  const std::string name = "/tmp/\xff\xfe-\xb2\xe2\xca\xd4";  // and GBK
  for (const Arguments& line : {Arguments{"--dir", name}, Arguments{"--dir=" + name}}) {
    GameCommandLine parsed = Parse(line);
    QCOMPARE(parsed.kind, GameCommandLine::Kind::kRun);
    // Compares the path's native bytes, because this name cannot pass through a UTF-8 conversion
    // unchanged.
    QCOMPARE(parsed.folder.native(), name);
  }
  GameCommandLine bad = Parse({"--\xff"});
  QCOMPARE(bad.kind, GameCommandLine::Kind::kUsageError);
  // The refused option is quoted with its raw byte, so the comparison stays in std::string and
  // never goes through QString.
  QCOMPARE(bad.error, std::string("unknown option --\xff"));
#endif
}

void CommandLineTest::QtOptionsPassOnAndOursDoNot() {
  // --dir takes the next argument even when it starts with a dash, so the first -style is the
  // folder and only the later -style=fusion is an option. That one is split in two, --qwindowtitle
  // loses a dash, and -qmljsdebugger keeps its joined value. The expected list fixes the parser's
  // output order too: -reverse comes last although it was typed earlier.
  GameCommandLine parsed =
      Parse({"-platform", "offscreen", "--dir", "-style", "--exit-when-ready", "-reverse",
             "-style=fusion", "--qwindowtitle", "T", "-qmljsdebugger=port:9"});
  QCOMPARE(parsed.kind, GameCommandLine::Kind::kRun);
  // A folder named like a Qt option is the folder, and Qt never sees it.
  QCOMPARE(Utf8OfPath(parsed.folder), std::string("-style"));
  QVERIFY(parsed.exit_when_ready);
  // Each in the form Qt reads, with its value right after it (Qt's own
  // order of options does not matter to it).
  QCOMPARE(parsed.qt_arguments,
           (Arguments{"/usr/games/tolvarn", "-platform", "offscreen", "-qwindowtitle", "T",
                      "-style", "fusion", "-qmljsdebugger=port:9", "-reverse"}));
}

void CommandLineTest::HelpAndVersionWinOverMistakes() {
  // The mistake comes first on the line, so the parser may not stop at it: a later --help or
  // --version still decides the result.
  QCOMPARE(Parse({"--bogus", "--help"}).kind, GameCommandLine::Kind::kHelp);
  QCOMPARE(Parse({"-h"}).kind, GameCommandLine::Kind::kHelp);
  QCOMPARE(Parse({"extra", "--version"}).kind, GameCommandLine::Kind::kVersion);
  // Only the start of each text is checked, so the version number and the rest of the help can
  // change freely.
  QVERIFY(GameVersionText().starts_with("tolvarn "));
  QVERIFY(GameHelpText().starts_with("usage: tolvarn [--dir FOLDER]"));
}

void CommandLineTest::Refusals_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("error");
  QTest::newRow("unknown") << QStringList{"--bogus"} << "unknown option --bogus";
  // The message repeats the option as typed, dashes included, but cut off before the equals sign.
  QTest::newRow("unknown, one dash") << QStringList{"-bogus=1"} << "unknown option -bogus";
  QTest::newRow("operand") << QStringList{"save.edb"} << "unexpected argument \"save.edb\"";
  QTest::newRow("no folder") << QStringList{"--dir"} << "--dir needs a value (FOLDER)";
  // An empty value after the equals sign counts as no value and gives the same message as a bare
  // --dir.
  QTest::newRow("empty folder") << QStringList{"--dir="} << "--dir needs a value (FOLDER)";
  // The two forms count as one option, so mixing them is still a repeat.
  QTest::newRow("two folders") << QStringList{"--dir", "a", "--dir=b"} << "--dir is given twice";
  QTest::newRow("a flag's value") << QStringList{"--exit-when-ready=1"}
                                  << "--exit-when-ready takes no value";
  QTest::newRow("no platform") << QStringList{"-platform"} << "-platform needs a value";
}

void CommandLineTest::Refusals() {
  QFETCH(QStringList, args);
  QFETCH(QString, error);
  Arguments line;
  for (const QString& a : args) line.push_back(a.toStdString());
  GameCommandLine parsed = Parse(line);
  QCOMPARE(parsed.kind, GameCommandLine::Kind::kUsageError);
  QCOMPARE(QString::fromStdString(parsed.error), error);
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
