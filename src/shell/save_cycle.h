// The saves of a running game and what the player is told of them: each save
// built from the tables and handed to the writer, its outcome back on the
// window's thread (SaveWritten), the question when another program changed a
// save file, the boxes that wait until no other box is open, and the two
// notes of the status strip ("存档提示" for failing saves, "状态提示" for a
// short word on the last action).
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "model/dialogs.h"
#include "model/game.h"
#include "persistence/save.h"
#include "persistence/save_guard.h"
#include "persistence/save_writer.h"
#include "shell/save_reports.h"

class QLabel;

namespace tolvarn {

class GameTimer;

class SaveCycle : public QObject {
  Q_OBJECT

 public:
  // The status note goes by itself after this long.
  static constexpr int kNoteMs = 4000;

  // closed: the window is closing (its close has its own questions, and no
  // box opens any more). guard: the one of the start, or null for a new one.
  SaveCycle(QObject* parent, Game& game, Dialogs& dialogs, std::shared_ptr<SaveGuard> guard,
            std::function<bool()> closed);
  ~SaveCycle() override;

  // The two notes of the status strip.
  void SetNotes(QLabel* save_note, QLabel* status_note);

  void ManualSave();  // 手动保存: the save and the manual copy
  // Builds a save of the mode from the tables now and hands it to the writer.
  void SaveInBackground(int mode, bool asked = false);
  // The outcome of a save (mode 0: of the settings).
  void SaveWritten(const std::string& file, const WriteResult& result, bool asked, int mode = 0);
  bool WaitForSaves(std::chrono::milliseconds timeout);
  // Hands the battle history's two files to the writer.
  void SubmitHistory();
  // The save of a mode, to the file of its own the player chose for it when
  // they kept a changed file.
  BuiltSave BuildFor(int mode) const;
  // The player's answer for a changed file: true overwrites it (it is kept
  // aside first), false keeps it and sends this mode's saves to a file of
  // their own from now on. The words to tell the player, or "".
  std::string ChooseForChangedFile(int mode, const std::string& file, bool overwrite);
  // The last save of a close: written behind whatever the writer still has.
  WriteResult SubmitAndWait(BuiltSave save, std::chrono::milliseconds timeout);
  // The name a save's old file was kept aside under, once (see SaveGuard).
  std::string TakeKeptAside(const std::string& file);

  void Note(const QString& text);
  // The note stays until another takes its place, with a tip of its own.
  void LastingNote(const QString& text, const QString& tip);
  // A box, once no other box is open.
  void Tell(const std::string& message);
  // No question and no box any more: the window is closing.
  void Stop();

 private:
  void AskAboutChangedFiles();
  void ShowTold();
  void ShowSaveNote();

  Game& game_;
  Dialogs& dialogs_;
  std::function<bool()> closed_;
  QLabel* save_note_ = nullptr;
  QLabel* status_note_ = nullptr;
  // The one worker that writes the saves (results come back as queued calls).
  std::unique_ptr<SaveWriter> writer_;
  SaveReports save_reports_;
  std::shared_ptr<SaveGuard> guard_;
  std::map<int, std::string> redirected_;  // mode -> the file its saves go to instead
  std::set<int> changed_modes_;            // modes whose file changed, the question pending
  GameTimer* changed_timer_ = nullptr;
  std::deque<std::string> told_;  // messages waiting for the open box to close
  GameTimer* tell_timer_ = nullptr;
  GameTimer* note_timer_ = nullptr;
};

}  // namespace tolvarn
