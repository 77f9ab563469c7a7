// The command lines of tolvarn-cli. Each command declares its options and
// operands once (a CommandForm); the parse, the usage errors and the
// command's --help all come from that declaration.
//
// The conventions: "--name value" and "--name=value" alike; options may stand
// anywhere among the operands; "--" ends the options; "-h" is "--help". An
// argument that starts with "-" and a digit ("-3") or is "-" alone is an
// operand. An unknown option, a missing or malformed value and a wrong number
// of operands are usage errors: the reason and the usage line on standard
// error, exit code 2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace tolvarn::cli {

inline constexpr int kExitOk = 0;  // done
inline constexpr int kExitFailure =
    1;  // the command ran and failed (a file, the save, problems found)
inline constexpr int kExitUsage = 2;  // the command line was wrong; nothing was changed

inline constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

struct NumberRange {
  int64_t min = std::numeric_limits<int64_t>::min();
  int64_t max = std::numeric_limits<int64_t>::max();
};

struct OptionForm {
  std::string_view name{};   // "--dir"
  std::string_view value{};  // "FOLDER"; empty: a flag, which takes no value
  std::string_view help{};   // one line of the command's --help
  bool required = false;
  bool repeatable = false;    // every value is kept, in order; else a second one is an error
  bool may_be_empty = false;  // "--input=" is an answer; an empty folder or key is not
  std::optional<NumberRange> number{};  // the value is a whole number in this range
};

struct CommandForm {
  std::string_view name{};     // "fight"
  std::string_view usage{};    // after "tolvarn-cli ": the line of the command list
  std::string_view summary{};  // what the command does, for its --help
  std::vector<OptionForm> options{};
  std::string_view operands{};  // "FILE", "IN OUT", "ACTION ARGS"; empty for none
  std::size_t min_operands = 0;
  std::size_t max_operands = 0;  // kAnyNumber: no limit
  // Printed after the usage line, in the help and after a usage error (act
  // lists its actions there).
  std::function<void(std::ostream&)> more_usage{};
};

// What a command line gave, already checked against its form.
class ParsedArgs {
 public:
  bool Has(std::string_view name) const { return values_.count(std::string(name)) > 0; }
  // The value of an option given once, or fallback.
  std::string Value(std::string_view name, const std::string& fallback = {}) const;
  // The value of a number option, or fallback.
  int64_t Number(std::string_view name, int64_t fallback) const;
  // Every value of a repeatable option, in order.
  std::vector<std::string> Values(std::string_view name) const;
  const std::vector<std::string>& operands() const { return operands_; }

 private:
  friend struct Parser;
  std::map<std::string, std::vector<std::string>> values_;  // a flag has one empty value
  std::vector<std::string> operands_;
};

struct ParseResult {
  enum class Kind { kRun, kHelp, kUsageError };
  Kind kind = Kind::kRun;
  ParsedArgs args;
  std::string error;  // kUsageError: why, "unknown option --bogus"
};

// args excludes the command's name.
ParseResult ParseCommandLine(const CommandForm& form, const Args& args);

// The command's --help: usage, what it does, its options.
void PrintHelp(const CommandForm& form, std::ostream& out);
// "fight: <why>" and the usage line on err; returns kExitUsage.
int UsageError(const CommandForm& form, std::string_view why, std::ostream& err);
// The usage line alone (and the more_usage lines); returns kExitUsage. For a
// command's own usage errors that have told their reason already.
int PrintUsage(const CommandForm& form, std::ostream& err);

}  // namespace tolvarn::cli
