/*
 * Sorts the raw arguments into one of four outcomes: run, print help, print the version or report
 * a usage error. Text enters through Latin1 and leaves through Bytes, so the parser works on
 * QStrings while the results keep the original bytes. ParseGameCommandLine registers the game's
 * options together with kQtOptions, parses once, then tests help, version, errors and the folder
 * in that order. Only a line that passes them all has its Qt options rebuilt into qt_arguments.
 */
#include "shell/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <string_view>

#include "persistence/files.h"

#ifndef TOLVARN_VERSION
#error "the build defines TOLVARN_VERSION, the project's version"
#endif

namespace tolvarn {
namespace {

// The options QGuiApplication, QApplication and the platform plugins read
// from the command line, and whether each takes a value. They pass on to the
// application object untouched.
struct QtOption {
  // Without dashes: the parser is given this bare name, and one dash is put before it when the
  // option is handed on.
  const char* name;
  bool takes_value;
  bool value_after_equals;  // Qt reads only "-name=value"
};
// Read twice: to register the names with the parser and to collect what was set. A Qt option
// absent from this table is refused as unknown, and one with a wrong takes_value swallows or
// rejects the argument after it.
constexpr QtOption kQtOptions[] = {
    {"platform", true, false},        {"platformpluginpath", true, false},
    {"platformtheme", true, false},   {"plugin", true, false},
    {"qwindowgeometry", true, false}, {"qwindowicon", true, false},
    {"qwindowtitle", true, false},    {"geometry", true, false},
    {"title", true, false},           {"icon", true, false},
    {"display", true, false},         {"name", true, false},
    {"session", true, false},         {"style", true, false},
    {"stylesheet", true, false},      {"qmljsdebugger", true, true},
    {"reverse", false, false},        {"widgetcount", false, false},
    {"testability", false, false},    {"nograb", false, false},
    {"dograb", false, false},         {"sync", false, false},
};

// Each byte of the command line as one character (Latin-1), so that a value
// goes back to the very bytes it came from; the option names are ASCII.
QString Latin1(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
std::string Bytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

// Each of the argc entries must be a non-null string. An argc of 0 is accepted.
GameCommandLine ParseGameCommandLine(int argc, const char* const* argv) {
  GameCommandLine line;
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << Latin1(argv[i]);

  QCommandLineParser parser;
  // Qt's options are written with one dash ("-platform offscreen"); ours
  // with two. Both forms are read for either.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption dir(QStringLiteral("dir"), QString(), QStringLiteral("FOLDER"));
  const QCommandLineOption exit_when_ready(QStringLiteral("exit-when-ready"));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOptions({dir, exit_when_ready, help, version});
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    // A value name is what makes the parser take a value. Without it, "offscreen" in "-platform
    // offscreen" would count as a positional argument and be refused below.
    if (qt.takes_value) option.setValueName(QStringLiteral("VALUE"));
    parser.addOption(option);
  }

  const QString program = arguments.isEmpty() ? QStringLiteral("tolvarn") : arguments.first();
  line.qt_arguments.push_back(Bytes(program));
  // The parser skips the first entry as the program's name, so the list must never be empty.
  if (arguments.isEmpty()) arguments << program;
  const bool parsed = parser.parse(arguments);
  // --help and --version answer whatever else the line holds.
  if (parser.isSet(help)) {
    line.kind = GameCommandLine::Kind::kHelp;
    return line;
  }
  if (parser.isSet(version)) {
    line.kind = GameCommandLine::Kind::kVersion;
    return line;
  }
  // No failure comes after folder or exit_when_ready is set, so a usage error leaves both at their
  // defaults.
  auto fail = [&line](std::string why) {
    line.kind = GameCommandLine::Kind::kUsageError;
    line.error = std::move(why);
    return line;
  };
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      // Named as it was written: "-bogus", "--bogus".
      const QString name = unknown.first();
      for (const QString& argument : arguments.mid(1)) {
        // Qt reports unknown names without dashes or value, so both are stripped before comparing:
        // "--bogus=3" is cut to "--bogus", which matches the name "bogus" and is reported with its
        // two dashes.
        QString written = argument.section(QLatin1Char('='), 0, 0);
        if (written.startsWith(QLatin1Char('-')) &&
            written.mid(written.startsWith(QStringLiteral("--")) ? 2 : 1) == name)
          return fail("unknown option " + Bytes(written));
      }
      return fail("unknown option --" + Bytes(name));
    }
    // Said as tolvarn-cli says it; Qt's own words for anything else.
    const QString text = parser.errorText();
    // These patterns depend on Qt's English wording. A message that matches neither falls through
    // to the last return and is shown as Qt phrased it.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(
        QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (QRegularExpressionMatch m = missing.match(text); m.hasMatch())
      return fail(Bytes(m.captured(1)) + " needs a value" +
                  (m.captured(1) == QLatin1String("--dir") ? " (FOLDER)" : ""));
    if (QRegularExpressionMatch m = unexpected.match(text); m.hasMatch())
      return fail(Bytes(m.captured(1)) + " takes no value");
    return fail(Bytes(text));
  }
  if (!parser.positionalArguments().isEmpty())
    return fail("unexpected argument \"" + Bytes(parser.positionalArguments().first()) + "\"");
  // values() lists every occurrence, which is how a repeated --dir is noticed.
  const QStringList folders = parser.values(dir);
  if (folders.size() > 1) return fail("--dir is given twice");
  if (!folders.isEmpty()) {
    // "--dir=" parses without error and yields an empty value, so it has to be caught here.
    if (folders.first().isEmpty()) return fail("--dir needs a value (FOLDER)");
    line.folder = PathOfUtf8(Bytes(folders.first()));
  }
  line.exit_when_ready = parser.isSet(exit_when_ready);

  // Options leave in table order, not in the order typed, and in one spelling: "--style=fusion"
  // becomes the two arguments "-style" and "fusion", while "--qmljsdebugger=X" stays a single
  // "-qmljsdebugger=X". An option given several times is passed on once per value, in the order
  // given.
  for (const QtOption& qt : kQtOptions) {
    const QString name = QString::fromLatin1(qt.name);
    if (!parser.isSet(name)) continue;
    const std::string dash_name = std::string("-") + qt.name;
    if (!qt.takes_value) {
      line.qt_arguments.push_back(dash_name);
      continue;
    }
    for (const QString& value : parser.values(name)) {
      if (qt.value_after_equals) {
        line.qt_arguments.push_back(dash_name + "=" + Bytes(value));
      } else {
        line.qt_arguments.push_back(dash_name);
        line.qt_arguments.push_back(Bytes(value));
      }
    }
  }
  return line;
}

// The exit statuses described here must agree with the kGameExit constants in the header.
std::string GameHelpText() {
  return "usage: tolvarn [--dir FOLDER] [--exit-when-ready] [Qt options]\n"
         "\n"
         "Tolvarn, a single-player mercenary-management role-playing game.\n"
         "\n"
         "options:\n"
         "  --dir FOLDER       play the game kept in FOLDER (it must exist): the player's\n"
         "                     files, and the data files when it holds them\n"
         "  --exit-when-ready  close the window as soon as it is shown and idle, printing\n"
         "                     \"ready MS ms\" (for benchmarks and tests)\n"
         "  -h, --help         print this help and exit\n"
         "  --version          print the version and exit\n"
         "\n"
         "Qt's own options are read too, for example -platform NAME and -style NAME.\n"
         "\n"
         "exit status: 0 when the window was closed, 1 when the game could not start\n"
         "(its message, also on standard error, says why), 2 on a wrong command line.\n";
}

// TOLVARN_VERSION must expand to a quoted string; a bare number would not compile here.
std::string GameVersionText() { return std::string("tolvarn ") + TOLVARN_VERSION + "\n"; }

}  // namespace tolvarn
