#include "shell/other_page.h"

#include <QLabel>
#include <QPushButton>

#include "shell/release_notes.h"

namespace tolvarn {

OtherPage::OtherPage(QWidget* parent) : Page(parent) {
  sign_in = Place(MakeButton(this, "签到", "每日签到"), {8, 24, 72, 40}, kButton);
  notes = Place(
      MakeLabel(this, "透明标签11", QString::fromUtf8(kReleaseNotes.data(), kReleaseNotes.size())),
      {8, 70, 776, 512});
  // In the row of 每日签到, at the page's other end: the notes below stay clear.
  export_save = Place(MakeButton(this, "导出存档", "导出存档"), {632, 24, 72, 40}, kButton);
  import_save = Place(MakeButton(this, "导入存档", "导入存档"), {712, 24, 72, 40}, kButton);
}

}  // namespace tolvarn
