/*
 * Ties one shared label to the tab control: each page switch empties it, then shows or hides it,
 * so text set before a switch is lost.
 */
#include "shell/info_panel.h"

#include <QLabel>
#include <QTabWidget>

#include "shell/even_lines.h"
#include "shell/main_window.h"

namespace tolvarn {

InfoPanel::InfoPanel(MainWindow* window) : QObject(window), label_(window->info_label()) {
  // Only text: clicks go through to the controls under it (the "+" column,
  // the hire button).
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label_->setTextFormat(Qt::PlainText);
  DrawEvenLines(label_, kLineHeight);
  label_->clear();
  connect(window->tabs(), &QTabWidget::currentChanged, this, &InfoPanel::PageChanged);
  // The signal tells only of later changes, so the page already open is handled here.
  PageChanged(window->tabs()->currentIndex());
}

bool InfoPanel::PageShowsPanel(int index) {
  return index == MainWindow::kCharacterPage || index == MainWindow::kTavernPage ||
         index == MainWindow::kAgencyPage;
}

void InfoPanel::PageChanged(int index) {
  Clear();
  label_->setVisible(PageShowsPanel(index));
  // isVisible is also false while the window itself is hidden, so nothing is raised then.
  if (label_->isVisible()) label_->raise();
}

void InfoPanel::SetText(const std::string& text) {
  // Only whole pairs are replaced: "a\r\nb" becomes "a\nb", a lone "\r" stays.
  label_->setText(QString::fromStdString(text).replace("\r\n", "\n"));
}

void InfoPanel::Clear() { label_->clear(); }

QString InfoPanel::text() const { return label_->text(); }

}  // namespace tolvarn
