/*
 * Turns a battle history into two line-based texts and reads them back, tolerating damage. Each
 * formatter has a parser that mirrors it, so separators, field counts and key names must change on
 * both sides together. Reading goes from raw bytes to string views of lines, then to records or
 * figures. The owned bytes must outlive the views, and the bad-line counts must be complete before
 * the notices are built from them. Writing runs the other way, escaping each free-text value
 * before it is joined with separators.
 */
#include "persistence/battle_history_file.h"

#include <charconv>
#include <ctime>
#include <map>
#include <vector>

namespace tolvarn {
namespace {

// Returns views into text, so they are valid only as long as its bytes. The result has at least
// one part: empty text gives one empty part, which is why callers can use element 0 unchecked but
// must test for an empty list themselves. A trailing separator gives an empty last part, so "a,b,"
// splits into "a", "b" and "".
std::vector<std::string_view> SplitView(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

template <typename T>
bool ParseNumber(std::string_view text, T& value, int base = 10) {
  // The whole text has to be the number: from_chars stops at the first character it can't use, so
  // "12x" leaves ptr short of the end and fails. A leading space or plus sign, a value too large
  // for T, and a minus sign with an unsigned T fail as well.
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Sixteen digits hold any 64-bit value in base 16. to_chars writes no terminator, so the string is
// cut at ptr. There is no "0x" and no padding: 255 becomes "ff", which ParseNumber reads back with
// base 16.
std::string Hex(uint64_t value) {
  char buffer[17];
  auto [ptr, ec] = std::to_chars(buffer, buffer + 16, value, 16);
  return std::string(buffer, ptr);
}

template <typename T>
std::string JoinNumbers(const std::vector<T>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}

template <typename T>
bool ParseNumbers(std::string_view text, std::vector<T>& values) {
  values.clear();
  // JoinNumbers writes an empty list as empty text. Without this test SplitView would hand over
  // one empty part, and ParseNumber would refuse it.
  if (text.empty()) return true;
  for (std::string_view part : SplitView(text, ',')) {
    T value{};
    if (!ParseNumber(part, value)) return false;
    values.push_back(value);
  }
  return true;
}

// Serves both directions, so every result that can be recorded needs a row. One without a row is
// written with no "result" field, and ParseBattleRecord then refuses the line.
constexpr std::pair<HistoryResult, std::string_view> kResultWords[] = {
    {HistoryResult::kWon, "won"},         {HistoryResult::kLost, "lost"},
    {HistoryResult::kFled, "fled"},       {HistoryResult::kBothFell, "both-fell"},
    {HistoryResult::kTimeout, "timeout"},
};

// The closed set of words the parser accepts for a drop. FormatBattleRecord writes the word
// unchecked, so a new one must be added here or its battles read back as damaged.
bool IsDropWord(std::string_view word) {
  return word == "none" || word == "taken" || word == "full" || word == "left";
}

// The lines of a file after its first (the header); false when the header is
// not the expected one.
bool BodyLines(std::string_view text, std::string_view header,
               std::vector<std::string_view>& lines) {
  lines.clear();
  std::vector<std::string_view> all = SplitView(text, '\n');
  if (all.empty()) return false;
  // Done before the header is compared, so a file whose lines end in "\r\n" still matches.
  for (std::string_view& line : all)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (all.front() != header) return false;
  // Blank lines are passed over rather than counted as damage. The final line break always leaves
  // one, since SplitView returns an empty part after it.
  for (std::size_t i = 1; i < all.size(); ++i)
    if (!all[i].empty()) lines.push_back(all[i]);
  return true;
}

// Parses one statistics line into stats; false when damaged.
bool ParseStatsLine(std::string_view line, LifetimeStats& stats) {
  std::vector<std::string_view> f = SplitView(line, '\t');
  // An unknown kind, or a known one with the wrong number of values, falls through to the final
  // return and counts as damaged. The sizes tested below include the kind itself and must match
  // what FormatStatsText writes.
  const std::string_view kind = f[0];
  auto num = [&f](std::size_t i, int64_t& value) {
    return i < f.size() && ParseNumber(f[i], value);
  };
  if (kind == "length_ms" && f.size() == 2) return num(1, stats.length_ms);
  if (kind == "best_drop" && f.size() == 4) {
    int64_t location = 0;
    // The number is read before anything is assigned, so a bad location doesn't leave half of a
    // new best drop in stats.
    if (!num(2, location)) return false;
    stats.best_drop = UnescapeHistoryValue(f[1]);
    stats.best_drop_location = static_cast<int>(location);
    stats.best_drop_when = UnescapeHistoryValue(f[3]);
    return true;
  }
  if (kind == "location" && f.size() == 6) {
    int64_t location = 0;
    // Filled on the side and stored only when all its numbers have read, so a damaged line adds no
    // entry. A repeated location replaces the earlier one instead of adding to it.
    LocationTotals t;
    if (!num(1, location) || !num(2, t.fought) || !num(3, t.won) || !num(4, t.lost) ||
        !num(5, t.fled))
      return false;
    stats.locations[static_cast<int>(location)] = t;
    return true;
  }
  if (kind == "member" && f.size() == 11) {
    MemberTotals t;
    // Numbers start at index 2 because f[1] is the name, which is unescaped only when the entry is
    // stored.
    if (!num(2, t.battles) || !num(3, t.won) || !num(4, t.dealt) || !num(5, t.taken) ||
        !num(6, t.healed) || !num(7, t.kills) || !num(8, t.falls) || !num(9, t.experience) ||
        !num(10, t.level_ups))
      return false;
    stats.members[UnescapeHistoryValue(f[1])] = t;
    return true;
  }
  if ((kind == "gained" || kind == "spent") && f.size() == 3) {
    int64_t amount = 0;
    if (!num(2, amount)) return false;
    (kind == "gained" ? stats.diamonds_gained : stats.diamonds_spent)[UnescapeHistoryValue(f[1])] =
        amount;
    return true;
  }
  return false;
}

struct FileRead {
  bool present = false;
  bool damaged = false;  // the file as a whole did not read (header, size)
  int bad_lines = 0;
  std::string bytes;
  // Views into bytes: changing or replacing bytes invalidates them, and a copy of the struct would
  // still point into the original's bytes.
  std::vector<std::string_view> lines;
};

FileRead ReadLines(const std::filesystem::path& path, std::string_view header) {
  FileRead read;
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone counts as present and
  // goes on to the read instead of passing for a missing file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return read;
  read.present = true;
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxHistoryBytes);
  if (!bytes || !BodyLines(*bytes, header, read.lines)) {
    read.damaged = true;
    read.lines.clear();
    // Kept even though no line is used, so DamageNotice can save a copy. When the read itself
    // failed, bytes stays empty and there is nothing to copy.
    if (bytes) read.bytes = std::move(*bytes);
    return read;
  }
  read.bytes = std::move(*bytes);
  // The views point into read.bytes, which moved: read them again from there.
  BodyLines(read.bytes, header, read.lines);
  return read;
}

// "" when nothing was wrong, else the sentence for the player.
std::string DamageNotice(const std::filesystem::path& folder, std::string_view file,
                         const FileRead& read, SaveAccess access) {
  // Damage to the whole file takes precedence over the count of bad lines, which is mentioned only
  // when the header was accepted.
  if (!read.damaged && read.bad_lines == 0) return std::string();
  const std::string name(file);
  std::string text =
      read.damaged ? "“" + name + "”已损坏，无法读取，将重新开始记录。"
                   : "“" + name + "”有" + std::to_string(read.bad_lines) + "行已损坏，已跳过。";
  // Leaves before any name is looked for or any file written, so read-only access gets the notice
  // without a copy.
  if (access == SaveAccess::kReadOnly) return text;
  const std::string aside = FreeNameBeside(GamePath(folder, name), ".损坏-");
  // The copy is written from the bytes already in memory, and the original stays where it is. With
  // no bytes neither sentence is added; with bytes, failing to find a name or to write the copy
  // produces the warning to back the file up.
  if (!read.bytes.empty() && !aside.empty() &&
      WriteFileAtomic(GamePath(folder, aside), read.bytes)) {
    text += "原文件已另存为“" + aside + "”。";
  } else if (!read.bytes.empty()) {
    text += "原文件无法另存，请在下次保存之前自行备份。";
  }
  return text;
}

}  // namespace

std::string EscapeHistoryValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '|':
        out += "\\p";
        break;
      case '^':
        out += "\\c";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string UnescapeHistoryValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    // Advancing i consumes both characters in a single pass, so an escaped backslash followed by t
    // yields a backslash and a t, not a tab.
    switch (text[++i]) {
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 'p':
        out += '|';
        break;
      case 'c':
        out += '^';
        break;
      // Covers the doubled backslash, and also any unknown escape, which loses its backslash and
      // keeps its character.
      default:
        out += text[i];
    }
  }
  return out;
}

std::string FormatBattleRecord(const BattleRecord& r) {
  std::string line;
  auto field = [&line](std::string_view key, const std::string& value) {
    if (!line.empty()) line += '\t';
    line += key;
    line += '=';
    line += value;
  };
  field("when", EscapeHistoryValue(r.when));
  field("source", EscapeHistoryValue(r.source));
  field("location", std::to_string(r.location));
  // Writes the word from the table's matching row.
  for (const auto& [result, word] : kResultWords)
    if (result == r.result) field("result", std::string(word));
  field("length_ms", std::to_string(r.length_ms));
  field("sweeps", std::to_string(r.sweeps));
  field("actions", std::to_string(r.actions));
  field("experience", std::to_string(r.experience));
  field("rewarded", JoinNumbers(r.rewarded_rows));
  field("levelled", JoinNumbers(r.levelled_rows));
  field("story", r.story_advanced ? "1" : "0");
  field("drop", EscapeHistoryValue(r.drop));
  field("drop_name", EscapeHistoryValue(r.drop_name));
  std::string members;
  for (std::size_t i = 0; i < r.members.size(); ++i) {
    const MemberRecord& m = r.members[i];
    // Carets part the members and bars part the seven values of each. Only the name is free text,
    // so only it needs escaping.
    if (i) members += '^';
    members += std::to_string(m.row) + "|" + EscapeHistoryValue(m.name) + "|" +
               std::to_string(m.dealt) + "|" + std::to_string(m.taken) + "|" +
               std::to_string(m.healed) + "|" + std::to_string(m.kills) + "|" +
               (m.fell ? "1" : "0");
  }
  field("members", members);
  field("rng", std::to_string(r.rng_state));
  field("rng_counter", std::to_string(r.rng_counter));
  field("ticks", std::to_string(r.start_ticks));
  field("tick_delay", std::to_string(r.tick_delay));
  field("drop_chance", std::to_string(r.drop_chance));
  field("pickup", r.auto_pickup ? "1" : "0");
  field("items", std::to_string(r.items_before_drop));
  field("effects", r.effects_at_start ? "1" : "0");
  field("effect_switches", JoinNumbers(r.effect_switches));
  std::string units;
  for (std::size_t row = 0; row < r.units.size(); ++row) {
    // The separator goes in before the empty-row test below, so a skipped row still holds its
    // place. Three rows with the middle one empty give "a|b^^c|d", and the parser can restore each
    // row to its own index.
    if (row) units += '^';
    const std::vector<std::string>& cells = r.units[row];
    bool empty = true;
    for (const std::string& cell : cells) empty = empty && cell.empty();
    if (empty) continue;
    // A row with any text is written with all its cells, empty ones included, because the parser
    // checks the number of columns.
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c) units += '|';
      units += EscapeHistoryValue(cells[c]);
    }
  }
  field("units", units);
  field("content", Hex(r.content_hash));
  field("log", Hex(r.log_hash));
  field("log_lines", std::to_string(r.log_lines));
  return line;
}

std::optional<BattleRecord> ParseBattleRecord(std::string_view line) {
  std::map<std::string_view, std::string_view> fields;
  for (std::string_view part : SplitView(line, '\t')) {
    // Cuts at the first equals sign only, so a value may contain more of them; that is why it
    // isn't escaped. When a key is repeated, the last one wins, and unknown keys are ignored.
    const std::size_t eq = part.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    fields[part.substr(0, eq)] = part.substr(eq + 1);
  }
  // Without these a line is refused. Other fields may be absent and are then left at their
  // defaults or read as empty.
  for (std::string_view key :
       {"when", "location", "result", "rng", "rng_counter", "ticks", "units"})
    if (!fields.contains(key)) return std::nullopt;
  auto text = [&fields](std::string_view key) {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : UnescapeHistoryValue(it->second);
  };
  // A number that is missing takes its default; one that is there must read.
  auto number = [&fields](std::string_view key, auto& value) {
    auto it = fields.find(key);
    return it == fields.end() || ParseNumber(it->second, value);
  };
  auto flag = [&fields](std::string_view key, bool& value) {
    auto it = fields.find(key);
    if (it == fields.end()) return true;
    // Only the two texts the formatter writes are accepted; anything else damages the line.
    if (it->second != "0" && it->second != "1") return false;
    value = it->second == "1";
    return true;
  };
  BattleRecord r;
  r.when = text("when");
  r.source = text("source");
  bool result_known = false;
  for (const auto& [result, word] : kResultWords)
    if (fields["result"] == word) {
      r.result = result;
      result_known = true;
    }
  if (!result_known) return std::nullopt;
  if (!number("location", r.location) || !number("length_ms", r.length_ms) ||
      !number("sweeps", r.sweeps) || !number("actions", r.actions) ||
      !number("experience", r.experience) || !flag("story", r.story_advanced) ||
      !number("rng", r.rng_state) || !number("rng_counter", r.rng_counter) ||
      !number("ticks", r.start_ticks) || !number("tick_delay", r.tick_delay) ||
      !number("drop_chance", r.drop_chance) || !flag("pickup", r.auto_pickup) ||
      !number("items", r.items_before_drop) || !flag("effects", r.effects_at_start) ||
      !number("log_lines", r.log_lines))
    return std::nullopt;
  // Indexing the map with an absent key inserts an empty view, which ParseNumbers reads as an
  // empty list, so these three fields are optional.
  if (!ParseNumbers(fields["rewarded"], r.rewarded_rows) ||
      !ParseNumbers(fields["levelled"], r.levelled_rows) ||
      !ParseNumbers(fields["effect_switches"], r.effect_switches))
    return std::nullopt;
  for (std::string_view key : {"content", "log"}) {
    auto it = fields.find(key);
    if (it == fields.end()) continue;
    // Base 16 matches Hex. An absent hash keeps the record's default.
    if (!ParseNumber(it->second, key == "content" ? r.content_hash : r.log_hash, 16))
      return std::nullopt;
  }
  // Only an absent field means "none". One that is present but empty fails the check on the next
  // line.
  r.drop = fields.contains("drop") ? text("drop") : "none";
  if (!IsDropWord(r.drop)) return std::nullopt;
  r.drop_name = text("drop_name");
  // No text means no members. Split anyway, it would give one empty part and fail the test for
  // seven values.
  if (std::string_view members = fields["members"]; !members.empty()) {
    for (std::string_view part : SplitView(members, '^')) {
      std::vector<std::string_view> f = SplitView(part, '|');
      MemberRecord m;
      // The count is tested first, because the later conditions index up to f[6].
      if (f.size() != 7 || !ParseNumber(f[0], m.row) || !ParseNumber(f[2], m.dealt) ||
          !ParseNumber(f[3], m.taken) || !ParseNumber(f[4], m.healed) ||
          !ParseNumber(f[5], m.kills) || (f[6] != "0" && f[6] != "1"))
        return std::nullopt;
      m.name = UnescapeHistoryValue(f[1]);
      m.fell = f[6] == "1";
      r.members.push_back(std::move(m));
    }
  }
  std::vector<std::string_view> rows = SplitView(fields["units"], '^');
  // Rows are matched by position, so a missing or extra one would shift units to other places; the
  // whole line is refused instead.
  if (rows.size() != r.units.size()) return std::nullopt;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::vector<std::string>& cells = r.units[row];
    // Every row gets its full width first, so a row written as empty comes back as a row of empty
    // cells.
    cells.assign(kRecordedColumns, std::string());
    if (rows[row].empty()) continue;
    std::vector<std::string_view> parts = SplitView(rows[row], '|');
    if (parts.size() != static_cast<std::size_t>(kRecordedColumns)) return std::nullopt;
    for (std::size_t c = 0; c < parts.size(); ++c) cells[c] = UnescapeHistoryValue(parts[c]);
  }
  return r;
}

// An empty history still gives the header line, which reads back as an undamaged file with no
// battles.
std::string FormatHistoryText(const BattleHistory& history) {
  std::string text(kHistoryHeader);
  text += '\n';
  for (const BattleRecord& record : history.records) {
    text += FormatBattleRecord(record);
    text += '\n';
  }
  return text;
}

std::string FormatStatsText(const LifetimeStats& s) {
  std::string text(kStatsHeader);
  text += '\n';
  auto line = [&text](std::initializer_list<std::string> values) {
    bool first = true;
    for (const std::string& value : values) {
      if (!first) text += '\t';
      text += value;
      first = false;
    }
    text += '\n';
  };
  line({"length_ms", std::to_string(s.length_ms)});
  // With no best drop the line is left out, and reading keeps the default.
  if (!s.best_drop.empty())
    line({"best_drop", EscapeHistoryValue(s.best_drop), std::to_string(s.best_drop_location),
          EscapeHistoryValue(s.best_drop_when)});
  for (const auto& [location, t] : s.locations)
    line({"location", std::to_string(location), std::to_string(t.fought), std::to_string(t.won),
          std::to_string(t.lost), std::to_string(t.fled)});
  for (const auto& [name, t] : s.members)
    line({"member", EscapeHistoryValue(name), std::to_string(t.battles), std::to_string(t.won),
          std::to_string(t.dealt), std::to_string(t.taken), std::to_string(t.healed),
          std::to_string(t.kills), std::to_string(t.falls), std::to_string(t.experience),
          std::to_string(t.level_ups)});
  for (const auto& [source, amount] : s.diamonds_gained)
    line({"gained", EscapeHistoryValue(source), std::to_string(amount)});
  for (const auto& [sink, amount] : s.diamonds_spent)
    line({"spent", EscapeHistoryValue(sink), std::to_string(amount)});
  return text;
}

HistoryRead ReadBattleHistory(const std::filesystem::path& folder, SaveAccess access) {
  HistoryRead out;
  const std::filesystem::path history_path = GamePath(folder, kHistoryFile);
  const std::filesystem::path stats_path = GamePath(folder, kStatsFile);
  FileRead history = ReadLines(history_path, kHistoryHeader);
  for (std::string_view line : history.lines) {
    if (std::optional<BattleRecord> record = ParseBattleRecord(line)) {
      out.history.records.push_back(std::move(*record));
    } else {
      ++history.bad_lines;
    }
  }
  // Records are in file order, oldest first, so trimming from the front keeps the newest. It comes
  // before any recount of the figures, which therefore covers only the battles kept.
  while (out.history.records.size() > static_cast<std::size_t>(kBattleHistoryLimit))
    out.history.records.pop_front();

  FileRead stats = ReadLines(stats_path, kStatsHeader);
  for (std::string_view line : stats.lines)
    if (!ParseStatsLine(line, out.history.stats)) ++stats.bad_lines;
  // Without figures of their own (missing or unreadable), the figures are
  // counted up from the battles the history still holds.
  if (!stats.present || stats.damaged) {
    out.history.stats = LifetimeStats{};
    for (const BattleRecord& record : out.history.records) out.history.stats.Add(record);
  }
  // Both notices are made before the loop starts, so each damaged file gets its own attempt at a
  // copy. Both line counts must be final by now.
  for (const std::string& notice : {DamageNotice(folder, kHistoryFile, history, access),
                                    DamageNotice(folder, kStatsFile, stats, access)})
    if (!notice.empty()) out.notice += (out.notice.empty() ? "" : "\n") + notice;
  // What was damaged is written anew at the next save.
  out.history.changed = !out.notice.empty();
  return out;
}

BuiltSave BuildHistoryFile(const std::filesystem::path& folder, const BattleHistory& history) {
  BuiltSave file;
  file.file = std::string(kHistoryFile);
  file.path = GamePath(folder, kHistoryFile);
  file.bytes = FormatHistoryText(history);
  return file;
}

BuiltSave BuildStatsFile(const std::filesystem::path& folder, const BattleHistory& history) {
  BuiltSave file;
  file.file = std::string(kStatsFile);
  file.path = GamePath(folder, kStatsFile);
  file.bytes = FormatStatsText(history.stats);
  return file;
}

WriteResult WriteBattleHistoryNow(const std::filesystem::path& folder,
                                  const BattleHistory& history) {
  // Both texts are built before the first write. The history goes first: if it fails the
  // statistics are not tried, and if the statistics fail the new history stays written.
  for (const BuiltSave& file : {BuildHistoryFile(folder, history), BuildStatsFile(folder, history)})
    if (WriteResult written = WriteFileAtomic(file.path, file.bytes); !written) return written;
  return WriteSucceeded();
}

}  // namespace tolvarn
