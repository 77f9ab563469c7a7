/*
 * Gives a test a temporary folder laid out like the program's own and a game running over it. The
 * constructor copies the shipped files in, WriteSave puts a prepared game there through the game's
 * own saving, and ReadSave decodes the bytes on disk into a separate Game, so tests compare what
 * was written and not what is in memory. A Session opens its window over such a folder, which must
 * outlive it because the directory is removed with its TestFolder.
 */
#include "test_folder.h"

#include <algorithm>
#include <fstream>

#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"
#include "shell/native_path.h"
#include "shell/startup.h"

namespace tolvarn::testing {

const std::vector<std::string>& ShippedFiles() {
  static const std::vector<std::string> files = {"数据大全.edb",  "数据大全2.edb", "数据大全3.edb",
                                                 "数据种类1.edb", "Quellin.dll",   "Quellin"};
  return files;
}

TestFolder::TestFolder(const std::vector<std::string>& leave_out) {
  const std::filesystem::path shipped = PathOfUtf8(TOLVARN_PROGRAM_DIR);
  for (const std::string& name : ShippedFiles()) {
    if (std::find(leave_out.begin(), leave_out.end(), name) != leave_out.end()) continue;
    // With an error code copy_file does not throw: a file that cannot be copied is just absent
    // from the folder.
    std::error_code ec;
    std::filesystem::copy_file(GamePath(shipped, name), File(name),
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  // The window tests never reach the web: no time sources (a test may name its own).
  std::ofstream(File("tolvarn.ini"))
      << "time_source1=\ntime_source2=\ntime_source3=\ntime_source4=\n";
}

std::filesystem::path TestFolder::path() const { return NativePath(dir_.path()); }

std::filesystem::path TestFolder::File(std::string_view name) const {
  return GamePath(path(), name);
}

bool TestFolder::Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }

std::string TestFolder::Bytes(std::string_view name) const {
  return ReadWholeFile(File(name)).value_or("");
}

void TestFolder::WriteSave(const std::function<void(Game&)>& edit) const {
  Game game;
  game.folder = path();
  edit(game);
  SaveGameNow(game, 1);
}

std::unique_ptr<Game> TestFolder::ReadSave(std::string_view name) const {
  auto game = std::make_unique<Game>();
  game->folder = path();
  // Decryption comes before the conversion, as the text under the cipher is GBK; the key is the
  // one a fresh Game carries.
  std::string text = GbkToUtf8(DecryptBytes(Bytes(name), game->save_key_text));
  // No text gives null, not an empty game, so a test can tell the two apart.
  if (text.empty()) return nullptr;
  LoadGame(*game, text);
  return game;
}

Session::Session(const std::filesystem::path& folder) {
  // Set before ReadStartupInputs, which is handed this game.
  game.folder = folder;
  window = std::make_unique<MainWindow>(game, dialogs, ReadStartupInputs(game));
}

// The window works on game and dialogs, so it goes while both still exist.
Session::~Session() { window.reset(); }

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace tolvarn::testing
