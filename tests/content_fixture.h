// Test support: the shipped content tables (data/*.csv of the source tree)
// read into a game, for tests whose rules look values up in game.content.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "model/game.h"
#include "persistence/cipher.h"
#include "persistence/content_tables.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace tolvarn::testing {

inline std::filesystem::path SourceDataFolder() {
  return std::filesystem::path(TOLVARN_SOURCE_DIR) / "data";
}

inline void LoadShippedContent(Game& game) {
  game.content = Content();
  for (const ContentProblem& p : LoadContentFolder(SourceDataFolder(), game.content))
    ADD_FAILURE() << ProblemText(p);
}

// Writes the third data file of the shipped tables into a test's program
// folder, enciphered with key_text, as the build does.
inline void WriteShippedContentFile(const std::filesystem::path& folder,
                                    std::string_view key_text = kDefaultSaveKeyText) {
  std::vector<std::pair<std::string, std::vector<SourceLine>>> tables;
  for (const ContentTableSpec& spec : ContentTableSpecs()) {
    std::optional<std::string> text = ReadWholeFile(SourceDataFolder() / spec.file);
    ASSERT_TRUE(text) << spec.file;
    tables.emplace_back(std::string(spec.file), SourceLines(*text));
  }
  std::optional<std::string> gbk = Utf8ToGbk(ContentFileText(tables));
  ASSERT_TRUE(gbk);
  ASSERT_TRUE(WriteFileAtomic(GamePath(folder, kContentDataFile), EncryptBytes(*gbk, key_text)));
}

}  // namespace tolvarn::testing
