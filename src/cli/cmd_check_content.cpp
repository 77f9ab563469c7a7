/*
 * Checks a folder of content csvs in passes that build on each other and gather their findings in
 * one list. The class and skill tables come first, because their names are what the later passes
 * look up. The content tables are loaded next, since judging a skill's drawn effect needs their
 * frame counts; the names used in the remaining csvs follow. A finding does not stop the run: the
 * list is printed at the end in the order found, not sorted by file, and decides the exit code.
 */
#include "cli/cmd_check_content.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/content_words.h"
#include "model/text.h"
#include "persistence/content_tables.h"
#include "persistence/data_files.h"
#include "persistence/files.h"

namespace tolvarn::cli {
namespace {

using Problems = std::vector<ContentProblem>;

// One split row with its line number in the source file. The index in the vector cannot stand in
// for that number, because notes and malformed rows are left out.
struct CsvRow {
  int line = 0;
  std::vector<std::string> fields;
};

// The rows of a class or skill csv (notes dropped), each of `columns` fields.
std::vector<CsvRow> ReadRows(const std::filesystem::path& folder, const std::string& file,
                             std::size_t columns, Problems& problems) {
  std::vector<CsvRow> rows;
  std::optional<std::string> text = ReadWholeFile(folder / file, kMaxDataFileBytes);
  if (!text) {
    problems.push_back({file, 0, 0, "cannot be read"});
    return rows;
  }
  for (SourceLine& line : SourceLines(*text)) {
    std::vector<std::string> fields = Split(line.text, ",");
    // A row of the wrong width is reported and dropped, so callers may index any of the expected
    // columns without a size check. Its name is then missing too, so a dropped skill row also
    // makes the classes that use it report an unknown skill.
    if (fields.size() != columns) {
      problems.push_back({file, line.line, 0,
                          "has " + Str(static_cast<int64_t>(fields.size())) + " fields, expected " +
                              Str(static_cast<int64_t>(columns))});
      continue;
    }
    rows.push_back({line.line, std::move(fields)});
  }
  return rows;
}

bool IsWhole(std::string_view text) {
  // Nine digits at most keeps the value, up to 999999999, within a 32-bit int. Signs and spaces
  // fail the digit test below.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsDecimal(std::string_view text) {
  // "12" and "0.5" pass; ".5" and "5." fail here, and "1.2.3" fails on its second point. The limit
  // of 12 characters includes the point.
  if (text.empty() || text.size() > 12 || text.front() == '.' || text.back() == '.') return false;
  int dots = 0;
  for (char c : text) {
    if (c == '.')
      ++dots;
    else if (c < '0' || c > '9')
      return false;
  }
  return dots <= 1;
}

// The column is counted from 0 here and from 1 in the problem, as a person counts cells.
void NeedNumber(const std::string& file, const CsvRow& row, std::size_t column, bool whole,
                Problems& problems) {
  const std::string& cell = row.fields[column];
  if (whole ? IsWhole(cell) : IsDecimal(cell)) return;
  problems.push_back({file, row.line, static_cast<int>(column) + 1,
                      "\"" + cell + "\" is not a " + (whole ? "whole" : "decimal") + " number"});
}

int CheckContent(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  const std::filesystem::path folder = PathOfUtf8(args.operands()[0]);
  Problems problems;

  // The class table: 职业, seven whole numbers, six skill slots.
  const std::vector<CsvRow> classes = ReadRows(folder, "classes.csv", 14, problems);
  std::map<std::string, int, std::less<>> class_lines;
  for (const CsvRow& row : classes) {
    // emplace leaves the first entry in place when the name is already there, so the problem
    // points at the later row.
    if (!class_lines.emplace(row.fields[0], row.line).second)
      problems.push_back({"classes.csv", row.line, 1, "\"" + row.fields[0] + "\" is named twice"});
    // c counts from 0, so the exemption c != 4 is column 5. A "0" at c = 3 is reported as column
    // 4; a cell that is no number gets only the problem from NeedNumber.
    for (std::size_t c = 1; c <= 7; ++c) {
      NeedNumber("classes.csv", row, c, true, problems);
      // 暴击 (column 5) may be 0; every other stat divides or multiplies something.
      if (c != 4 && row.fields[c] == "0")
        problems.push_back({"classes.csv", row.line, static_cast<int>(c) + 1, "must be above 0"});
    }
  }
  // The skill table: its numbers and the words the battle understands.
  const std::vector<CsvRow> skills = ReadRows(folder, "skills.csv", 9, problems);
  std::map<std::string, int, std::less<>> skill_lines;
  for (const CsvRow& row : skills) {
    const std::vector<std::string>& f = row.fields;
    if (!skill_lines.emplace(f[0], row.line).second)
      problems.push_back({"skills.csv", row.line, 1, "\"" + f[0] + "\" is named twice"});
    NeedNumber("skills.csv", row, 1, true, problems);
    NeedNumber("skills.csv", row, 2, false, problems);
    NeedNumber("skills.csv", row, 5, true, problems);
    NeedNumber("skills.csv", row, 6, false, problems);
    // The area must be one of the known words, whereas the targeting in the next check may be left
    // empty.
    if (!IsOneOf(f[3], kAreaWords))
      problems.push_back({"skills.csv", row.line, 4, "unknown 技能区域 \"" + f[3] + "\""});
    if (!f[4].empty() && !IsOneOf(f[4], kTargetingWords))
      problems.push_back({"skills.csv", row.line, 5, "unknown 攻击方式 \"" + f[4] + "\""});
    if (!IsKnownSkillEffect(f[8]))
      problems.push_back({"skills.csv", row.line, 9, "unknown 技能效果 \"" + f[8] + "\""});
  }
  // Collected over all classes for the unused-skill check further down; the set inside the loop is
  // per class and finds a skill that fills two slots of one class.
  std::set<std::string, std::less<>> used_skills;
  for (const CsvRow& row : classes) {
    std::set<std::string, std::less<>> own;
    for (std::size_t c = 8; c < 14; ++c) {
      const std::string& skill = row.fields[c];
      // The order matters: an unknown name is reported as unknown in each slot it fills and never
      // as a duplicate.
      if (!skill_lines.contains(skill))
        problems.push_back(
            {"classes.csv", row.line, static_cast<int>(c) + 1, "unknown skill \"" + skill + "\""});
      else if (!own.insert(skill).second)
        problems.push_back({"classes.csv", row.line, static_cast<int>(c) + 1,
                            "\"" + skill + "\" is in two slots"});
      used_skills.insert(skill);
    }
  }

  // The content tables, then the names they use, by cell.
  Content content;
  // Must run before the next loop, which asks content for frame counts.
  for (ContentProblem& p : LoadContentFolder(folder, content)) problems.push_back(std::move(p));

  // What the battle makes of each skill, with the frame table known.
  for (const CsvRow& row : skills) {
    const std::vector<std::string>& f = row.fields;
    // Without class rows every skill would look unused, so the check is skipped then.
    if (!classes.empty() && !used_skills.contains(f[0]))
      problems.push_back({"skills.csv", row.line, 1, "\"" + f[0] + "\" is no class's skill"});
    // A frame count of 1 or less proves nothing by itself; such a name must be listed among the
    // single-frame effects.
    const bool drawn = content.EffectFrames(f[7]) > 1 || IsOneOf(f[7], kSingleFrameEffects);
    if (IsOneOf(f[8], kTargetPassives)) {
      // A chance above 0 would also fire as an action (the actor's chance is a product).
      if (f[1] != "0")
        problems.push_back({"skills.csv", row.line, 2, "a target passive keeps 发动几率 at 0"});
    } else if (IsKnownActiveEffect(f[8])) {
      if (!drawn)
        problems.push_back({"skills.csv", row.line, 8, "no drawn effect \"" + f[7] + "\""});
      if (f[5] == "0") problems.push_back({"skills.csv", row.line, 6, "an active needs 等级伤害"});
      // 前排, 后排, 直线 and 自己 strike the actor's own side whatever the area says.
      const bool own_side =
          f[3] == "己方" || f[4] == "前排" || f[4] == "后排" || f[4] == "直线" || f[4] == "自己";
      const bool helps = Holds(f[8], "治疗") || Holds(f[8], "驱散");
      // Both mismatches are caught by one comparison. With 己方 as the area and an effect holding
      // neither 治疗 nor 驱散, own_side is true and helps false, so the skill is told to aim at the
      // enemy. The problem names column 4 even when the word in column 5 decided the side.
      if (own_side != helps)
        problems.push_back({"skills.csv", row.line, 4,
                            helps ? "a heal or dispel must aim at its own side"
                                  : "a damage skill must aim at the enemy"});
    } else if (!f[7].empty() && !drawn) {
      // Effects outside both groups may leave the cell empty, but a name that is given must be
      // drawn.
      problems.push_back({"skills.csv", row.line, 8, "no drawn effect \"" + f[7] + "\""});
    }
  }
  // Reads a table again as raw lines, because the checks below need line and column for each name.
  // An unreadable file gives no rows and no problem here. Dropping the header shifts nothing, as
  // each row carries its own line number.
  const auto lines_of = [&](std::string_view file) {
    std::vector<SourceLine> rows;
    if (std::optional<std::string> text = ReadWholeFile(folder / file, kMaxDataFileBytes))
      rows = SourceLines(*text);
    if (!rows.empty()) rows.erase(rows.begin());  // the header
    return rows;
  };
  if (!classes.empty()) {
    for (const SourceLine& row : lines_of("locations.csv")) {
      std::vector<std::string> f = Split(row.text, ",");
      // Columns 2 to 4 hold monster names joined by 、, and a shorter row is read as far as it
      // goes. Empty pieces, as between two separators in a row, are skipped.
      for (std::size_t c = 1; c < f.size() && c < 4; ++c)
        for (const std::string& name : Split(f[c], "、"))
          if (!name.empty() && !class_lines.contains(name))
            problems.push_back({"locations.csv", row.line, static_cast<int>(c) + 1,
                                "unknown monster \"" + name + "\""});
    }
    for (const SourceLine& row : lines_of("class_targeting.csv")) {
      std::vector<std::string> f = Split(row.text, ",");
      // Both cells are indexed below, so a row of another width is passed over.
      if (f.size() != 2) continue;
      if (!class_lines.contains(f[0]))
        problems.push_back({"class_targeting.csv", row.line, 1, "unknown class \"" + f[0] + "\""});
      if (!IsOneOf(f[1], kTargetingWords))
        problems.push_back(
            {"class_targeting.csv", row.line, 2, "unknown 攻击方式 \"" + f[1] + "\""});
    }
  }
  // Outside the class guard above, since the status words come from the program's own lists and
  // not from classes.csv.
  for (const SourceLine& row : lines_of("statuses.csv")) {
    std::vector<std::string> f = Split(row.text, ",");
    if (!f.empty() && !IsOneOf(f[0], kHarmfulStatuses) && !IsOneOf(f[0], kBeneficialStatuses))
      problems.push_back({"statuses.csv", row.line, 1, "unknown status \"" + f[0] + "\""});
  }

  // The problems are the errors; the verdict is the report.
  for (const ContentProblem& p : problems) err << ProblemText(p) << "\n";
  if (problems.empty()) {
    out << "check-content: no problems\n";
    return 0;
  }
  err.flush();  // the problems before the count on a terminal that shows both
  out << "check-content: " << problems.size() << " problems\n";
  return 1;
}

}  // namespace

Command CheckContentCommand() {
  return {
      {.name = "check-content",
       .usage = kCheckContentUsage,
       .summary = "Runs the checks of the game's content on the readable tables in DIR (data/ or\n"
                  "a modder's copy): each problem one line FILE:LINE:COLUMN: what is wrong on\n"
                  "standard error, then \"check-content: N problems\" (or \"no problems\") on\n"
                  "standard output.",
       .operands = "DIR",
       .min_operands = 1,
       .max_operands = 1},
      CheckContent};
}

int RunCheckContent(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(CheckContentCommand(), args, out, err);
}

}  // namespace tolvarn::cli
