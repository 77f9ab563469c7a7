// The content tables of data/ beyond classes and skills (locations.csv,
// statuses.csv, class_targeting.csv, shop.csv, effect_frames.csv): their
// expected header rows, reading them into Content with every problem named
// by file, line and column, and the third data file that ships them
// enciphered. The build (tools/encipher_data), the start-up check and
// tolvarn-cli check-content all read through here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/content.h"

namespace tolvarn {

inline constexpr std::string_view kContentDataFile = "数据大全3.edb";

struct ContentProblem {
  std::string file;
  int line = 0;    // 1-based; 0: the file as a whole
  int column = 0;  // 1-based; 0: the row as a whole
  std::string message;
};
// "file:line:column: message", leaving out a line or column of 0.
std::string ProblemText(const ContentProblem& problem);

struct SourceLine {
  int line = 0;  // 1-based, in the file it came from
  std::string text;
};
// The rows of a source csv: "#" notes and blank lines dropped, a byte order
// mark and Windows line ends tolerated.
std::vector<SourceLine> SourceLines(std::string_view text);

struct ContentTableSpec {
  std::string_view file;  // the csv's name in data/
  std::vector<std::string_view> header;
};
// The content tables, in the order the third data file holds them.
const std::vector<ContentTableSpec>& ContentTableSpecs();
const ContentTableSpec* FindContentTableSpec(std::string_view file);

// Checks one table (header row first, by name; then every row's field count
// and numbers) and adds its rows to content. `file` names it in problems.
void ReadContentTable(const ContentTableSpec& spec, std::string_view file,
                      const std::vector<SourceLine>& rows, Content& content,
                      std::vector<ContentProblem>& problems);
// Checks what only the whole content shows: all fifty locations, and a usable
// strength for every status the battle reads.
void CheckContentComplete(const Content& content, std::vector<ContentProblem>& problems);

// Reads the content csvs of a folder (data/ or a modder's copy).
std::vector<ContentProblem> LoadContentFolder(const std::filesystem::path& folder,
                                              Content& content);

// The deciphered text of the third data file: for each table a "[file]" line,
// then its rows, header first, joined by "\r\n" (UTF-8 here; the file is GBK).
std::string ContentFileText(
    const std::vector<std::pair<std::string, std::vector<SourceLine>>>& tables);
// Reads the third data file of a folder, deciphered with the key. A missing,
// damaged or broken file gives problems (and leaves content partly filled).
std::vector<ContentProblem> LoadContentFile(const std::filesystem::path& folder,
                                            std::string_view key_text, Content& content);
// The same for the deciphered GBK text of the file.
std::vector<ContentProblem> ReadContentText(std::string_view gbk_text, Content& content);

}  // namespace tolvarn
