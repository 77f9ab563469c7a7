// A program folder of its own for each test: the shipped data files, pictures
// and skin copied from the build, and a game session over it.
#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/dialogs.h"
#include "model/game.h"
#include "shell/main_window.h"

namespace tolvarn::testing {

class TestFolder {
 public:
  // Copies every shipped file except those named in leave_out.
  explicit TestFolder(const std::vector<std::string>& leave_out = {});
  std::filesystem::path path() const;
  std::filesystem::path File(std::string_view name) const;
  bool Exists(std::string_view name) const;
  std::string Bytes(std::string_view name) const;  // "" when missing

  // Writes Tolvarn.edb as a game whose tables edit() prepared.
  void WriteSave(const std::function<void(Game&)>& edit) const;
  // The tables of a save file in this folder, read back.
  std::unique_ptr<Game> ReadSave(std::string_view name = "Tolvarn.edb") const;

 private:
  QTemporaryDir dir_;
};

// The files the game ships beside itself.
const std::vector<std::string>& ShippedFiles();

// One run of the game over a folder, answering through scripted dialogs.
struct Session {
  explicit Session(const std::filesystem::path& folder);
  ~Session();

  Game game;
  ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> window;
};

// True when texts holds text.
bool Contains(const std::vector<std::string>& texts, std::string_view text);

}  // namespace tolvarn::testing
