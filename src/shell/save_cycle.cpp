#include "shell/save_cycle.h"

#include <QLabel>
#include <ctime>
#include <optional>

#include "persistence/battle_history_file.h"
#include "persistence/files.h"
#include "persistence/settings.h"
#include "shell/game_timer.h"

namespace tolvarn {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SaveCycle::SaveCycle(QObject* parent, Game& game, Dialogs& dialogs,
                     std::shared_ptr<SaveGuard> guard, std::function<bool()> closed)
    : QObject(parent),
      game_(game),
      dialogs_(dialogs),
      closed_(std::move(closed)),
      guard_(guard ? std::move(guard) : std::make_shared<SaveGuard>()) {
  // The writer reports from its worker; the report is handled on this thread.
  writer_ = std::make_unique<SaveWriter>(
      [this](const BuiltSave& save, const WriteResult& result) {
        QMetaObject::invokeMethod(
            this,
            [this, file = save.file, result, asked = save.asked, mode = save.mode] {
              SaveWritten(file, result, asked, mode);
            },
            Qt::QueuedConnection);
      },
      guard_);
  // Game timers: a question or a box waits until no other box is open.
  changed_timer_ = new GameTimer(this, [this] { AskAboutChangedFiles(); });
  tell_timer_ = new GameTimer(this, [this] { ShowTold(); });
  note_timer_ = new GameTimer(this, [this] {
    if (status_note_) status_note_->hide();
  });
}

SaveCycle::~SaveCycle() {
  Stop();
  writer_.reset();  // bounded: a dead disk does not hold the program open
}

void SaveCycle::SetNotes(QLabel* save_note, QLabel* status_note) {
  save_note_ = save_note;
  status_note_ = status_note;
}

void SaveCycle::Stop() {
  tell_timer_->Stop();
  changed_timer_->Stop();
  note_timer_->Stop();
}

void SaveCycle::ManualSave() {
  for (int mode : {kMainSaveMode, kManualSaveMode}) SaveInBackground(mode, true);
}

BuiltSave SaveCycle::BuildFor(int mode) const {
  BuiltSave save = BuildSave(game_, mode);
  if (auto it = redirected_.find(mode); it != redirected_.end()) {
    save.file = it->second;
    save.path = GamePath(game_.folder, save.file);
  }
  return save;
}

void SaveCycle::SaveInBackground(int mode, bool asked) {
  BuiltSave save = BuildFor(mode);
  save.asked = asked;
  if (!save.failure.empty()) {
    // Nothing to write: told like a failed write, and the old file stays.
    SaveWritten(save.file, WriteFailed(save.failure), asked, mode);
    return;
  }
  // Each automatic backup is kept in its dated generation too, written after it.
  std::optional<BuiltSave> generation;
  if (mode == kBackupSaveMode) generation = BackupGeneration(save, std::time(nullptr));
  // The battle history is written with the save itself, each file atomically.
  if (mode == kMainSaveMode) SubmitHistory();
  writer_->Submit(std::move(save));
  if (generation) writer_->Submit(std::move(*generation));
}

void SaveCycle::SaveWritten(const std::string& file, const WriteResult& result, bool asked,
                            int mode) {
  if (closed_()) return;  // the close has its own question
  if (mode != 0 && ChangedOnDisk(result)) {
    // Not a failure to count: the file waits for the player's word.
    changed_modes_.insert(mode);
    if (!changed_timer_->active()) changed_timer_->Start(0);
    return;
  }
  if (result && mode != 0) {
    const std::string kept = TakeKeptAside(file);
    if (!kept.empty()) Tell(KeptAsideMessage(file, kept));
  }
  SaveReports::Telling telling = save_reports_.Record(file, result, asked);
  ShowSaveNote();
  if (asked && result) Note(file == kSettingsFile ? "设置已保存" : "已保存");
  if (telling.box) Tell(telling.message);
}

std::string SaveCycle::ChooseForChangedFile(int mode, const std::string& file, bool overwrite) {
  if (overwrite) return std::string();
  const std::string own = OwnCopyName(GamePath(game_.folder, file));
  if (own.empty()) return std::string();  // no free name: asked again at the next save
  redirected_[mode] = own;
  return SavingElsewhereMessage(file, own);
}

void SaveCycle::AskAboutChangedFiles() {
  while (!changed_modes_.empty() && !closed_()) {
    const int mode = *changed_modes_.begin();
    changed_modes_.erase(changed_modes_.begin());
    const std::string file = BuildFor(mode).file;
    const bool overwrite = dialogs_.Ask(ChangedFileQuestion(file));
    if (closed_()) return;
    const std::string told = ChooseForChangedFile(mode, file, overwrite);
    if (!told.empty()) dialogs_.Inform(told);
    // The answer is carried out at once, with the game as it is now.
    BuiltSave save = BuildFor(mode);
    save.asked = true;
    save.overwrite_changed = overwrite;
    if (!save.failure.empty()) {
      SaveWritten(save.file, WriteFailed(save.failure), true, mode);
      continue;
    }
    writer_->Submit(std::move(save));
  }
}

bool SaveCycle::WaitForSaves(std::chrono::milliseconds timeout) {
  return writer_->WaitIdle(timeout);
}

void SaveCycle::SubmitHistory() {
  writer_->Submit(BuildHistoryFile(game_.folder, game_.history));
  writer_->Submit(BuildStatsFile(game_.folder, game_.history));
  game_.history.changed = false;
}

WriteResult SaveCycle::SubmitAndWait(BuiltSave save, std::chrono::milliseconds timeout) {
  return writer_->SubmitAndWait(std::move(save), timeout);
}

std::string SaveCycle::TakeKeptAside(const std::string& file) {
  return guard_->TakeKeptAside(GamePath(game_.folder, file));
}

void SaveCycle::ShowSaveNote() {
  if (!save_note_) return;
  save_note_->setText(Q(save_reports_.Note()));
  save_note_->setToolTip(Q(save_reports_.Detail()));
  save_note_->setVisible(save_reports_.failing());
}

void SaveCycle::Note(const QString& text) {
  if (!status_note_) return;
  status_note_->setText(text);
  status_note_->setToolTip(text);
  status_note_->show();
  note_timer_->Start(kNoteMs);
}

void SaveCycle::LastingNote(const QString& text, const QString& tip) {
  Note(text);
  note_timer_->Stop();
  status_note_->setToolTip(tip);
}

void SaveCycle::Tell(const std::string& message) {
  told_.push_back(message);
  if (!tell_timer_->active()) tell_timer_->Start(0);
}

void SaveCycle::ShowTold() {
  while (!told_.empty() && !closed_()) {
    std::string message = std::move(told_.front());
    told_.pop_front();
    dialogs_.Inform(message);
  }
}

}  // namespace tolvarn
