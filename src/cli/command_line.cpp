/*
 * Turns a command's arguments into checked options and operands by its CommandForm, and prints
 * usage and help from the same form. The parse looks for help first, then walks the arguments
 * once, checking each value as it is stored, and tests required options and operand counts at the
 * end. The first mistake ends it with a reason in the ParseResult. ParsedArgs then serves lookups
 * without errors of its own, and the caller chooses between running, PrintHelp and UsageError by
 * the result's kind.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <charconv>

#include "model/text.h"

namespace tolvarn::cli {
namespace {

constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kHelpLine = "print this help and exit";

bool IsHelp(std::string_view arg) { return arg == kHelpOption || arg == "-h"; }

// "-3" and "-" are operands (a quantity, a file named "-"); "-x" and "--x"
// are options.
bool LooksLikeOption(std::string_view arg) {
  // "--" counts as an option here, so the parse loop can reach its own test for it.
  if (arg.size() < 2 || arg[0] != '-') return false;
  return arg[1] == '-' || !(arg[1] >= '0' && arg[1] <= '9');
}

const OptionForm* Find(const CommandForm& form, std::string_view name) {
  for (const OptionForm& option : form.options)
    if (option.name == name) return &option;
  return nullptr;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Range(const NumberRange& range) {
  return std::to_string(range.min) + " to " + std::to_string(range.max);
}

// Why value is no value of option, or "".
std::string CheckValue(const OptionForm& option, std::string_view value) {
  if (value.empty() && !option.may_be_empty)
    return std::string(option.name) + " needs a value (" + std::string(option.value) + ")";
  if (!option.number) return {};
  std::optional<int64_t> number = WholeNumber(value);
  if (!number) return std::string(option.name) + ": " + Quoted(value) + " is not a whole number";
  // Both ends belong to the range: with 1 to 10, 10 passes and 0 is refused.
  if (*number < option.number->min || *number > option.number->max)
    return std::string(option.name) + ": " + std::string(value) + " is out of range (" +
           Range(*option.number) + ")";
  return {};
}

}  // namespace

// The fallback is for an option that was not given. One given as an empty value, or a flag,
// returns the empty string.
std::string ParsedArgs::Value(std::string_view name, const std::string& fallback) const {
  auto it = values_.find(std::string(name));
  return it == values_.end() || it->second.empty() ? fallback : it->second.back();
}

int64_t ParsedArgs::Number(std::string_view name, int64_t fallback) const {
  auto it = values_.find(std::string(name));
  if (it == values_.end() || it->second.empty()) return fallback;
  return WholeNumber(it->second.back()).value_or(fallback);  // checked by the parse
}

std::vector<std::string> ParsedArgs::Values(std::string_view name) const {
  auto it = values_.find(std::string(name));
  return it == values_.end() ? std::vector<std::string>{} : it->second;
}

// Stands outside the unnamed namespace because ParsedArgs names it as a friend; a Parser inside
// would be another type and could not fill the private members.
struct Parser {
  static ParseResult Parse(const CommandForm& form, const Args& args) {
    ParseResult result;
    // --help wins over everything else on the line, also over its mistakes.
    for (const std::string& arg : args) {
      // After "--" the words are operands, so "-- --help" passes "--help" on as one.
      if (arg == "--") break;
      if (IsHelp(arg)) {
        result.kind = ParseResult::Kind::kHelp;
        return result;
      }
    }
    auto fail = [&result](std::string why) {
      result.kind = ParseResult::Kind::kUsageError;
      result.error = std::move(why);
      return result;
    };
    ParsedArgs& parsed = result.args;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      // Once "--" has been seen this test comes first, so a second "--" is an operand as well.
      if (options_ended || !LooksLikeOption(arg)) {
        parsed.operands_.push_back(arg);
        continue;
      }
      if (arg == "--") {
        options_ended = true;
        continue;
      }
      // Only the first "=" splits: "--dir=a=b" gives the name "--dir" and the value "a=b". Without
      // one, npos makes the name the whole argument.
      const std::size_t equals = arg.find('=');
      const std::string name = arg.substr(0, equals);
      // One-dash words are never looked up, so "-x" is reported as unknown; "-h" was handled by
      // the scan above.
      const OptionForm* option = arg.rfind("--", 0) == 0 ? Find(form, name) : nullptr;
      if (!option) return fail("unknown option " + name);
      std::vector<std::string>& values = parsed.values_[name];
      if (!values.empty() && !option->repeatable) {
        if (option->value.empty()) continue;  // a flag twice is the flag
        return fail(name + " is given twice");
      }
      if (option->value.empty()) {
        if (equals != std::string::npos) return fail(name + " takes no value");
        // The empty string is what makes Has() true for a flag and lets a repeat be noticed.
        values.emplace_back();
        continue;
      }
      std::string value;
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like, so "--name -3" gives "-3". Stepping i
        // keeps it from being read again as an operand.
        value = args[++i];
      } else {
        return fail(name + " needs a value (" + std::string(option->value) + ")");
      }
      if (std::string why = CheckValue(*option, value); !why.empty()) return fail(why);
      values.push_back(std::move(value));
    }
    // This waits until the whole line is read, because options may follow the operands.
    for (const OptionForm& option : form.options)
      if (option.required && !parsed.Has(option.name))
        return fail(std::string(option.name) + " " + std::string(option.value) + " is required");
    const std::size_t count = parsed.operands_.size();
    if (count > form.max_operands) {
      // Index max_operands is the first one too many: with a limit of 1, "A B" names B.
      const std::string& extra = parsed.operands_[form.max_operands];
      return fail("unexpected argument " + Quoted(extra));
    }
    if (count < form.min_operands) return fail("missing " + std::string(form.operands));
    return result;
  }
};

ParseResult ParseCommandLine(const CommandForm& form, const Args& args) {
  return Parser::Parse(form, args);
}

int PrintUsage(const CommandForm& form, std::ostream& err) {
  err << "usage: tolvarn-cli " << form.usage << "\n";
  if (form.more_usage) form.more_usage(err);
  return kExitUsage;
}

int UsageError(const CommandForm& form, std::string_view why, std::ostream& err) {
  err << form.name << ": " << why << "\n";
  return PrintUsage(form, err);
}

void PrintHelp(const CommandForm& form, std::ostream& out) {
  // The command list's line may say what the command does after two spaces;
  // the help says it below.
  const std::string_view usage = form.usage.substr(0, form.usage.find("  "));
  out << "usage: tolvarn-cli " << usage << "\n";
  if (form.more_usage) form.more_usage(out);
  if (!form.summary.empty()) out << "\n" << form.summary << "\n";
  std::vector<std::pair<std::string, std::string_view>> lines;
  for (const OptionForm& option : form.options) {
    std::string left(option.name);
    if (!option.value.empty()) left += " " + std::string(option.value);
    lines.emplace_back(std::move(left), option.help);
  }
  lines.emplace_back("-h, --help", kHelpLine);
  std::size_t width = 0;
  for (const auto& [left, help] : lines) width = std::max(width, left.size());
  out << "\noptions:\n";
  // Two spaces before the name and two after the widest one. If "--dir FOLDER" (12) is widest,
  // help starts after 16 columns, and "--csv" is followed by 9 spaces.
  const std::string indent(width + 4, ' ');
  for (const auto& [left, help] : lines) {
    out << "  " << left << std::string(width - left.size() + 2, ' ');
    // A help of more than one line goes on under its first.
    for (char c : help) {
      out << c;
      if (c == '\n') out << indent;
    }
    out << "\n";
  }
}

}  // namespace tolvarn::cli
