// The window's tab control and its pages: a tab bar that tells of a page
// before the tab control shows it, so that the pages built on first show
// (with their controllers) are there before anything looks at them; the
// holders the later pages are put into; the hidden pages, tabs only in
// privileged mode.
#pragma once

#include <QObject>
#include <array>

class QTabWidget;
class QWidget;

namespace tolvarn {

class AgencyPage;
class BattlePage;
class CharacterPage;
class DebugPages;
class MainWindow;
class MapPage;
class OtherPage;
class PageTabs;
class TavernPage;

class WindowPages : public QObject {
  Q_OBJECT

 public:
  // The first of the hidden pages and the number of pages, hidden ones included.
  static constexpr int kFirstHiddenPage = 6;
  static constexpr int kPageCount = 10;

  // Builds the tab control into the window, with the map, battle and other pages.
  explicit WindowPages(MainWindow& window);
  ~WindowPages() override;
  // Before the window's controls go: the pages that never joined the tab
  // control go with it all the same.
  void TakeDown();

  QTabWidget* tabs() const;
  // The map, battle and other pages are built with the window (the battle page
  // joins it when first shown); the character, tavern, agency and hidden pages
  // when first shown or asked for here.
  MapPage* map_page() const { return map_page_; }
  BattlePage* battle_page() const { return battle_page_; }
  OtherPage* other_page() const { return other_page_; }
  CharacterPage* character_page();
  TavernPage* tavern_page();
  AgencyPage* agency_page();
  DebugPages* debug_pages();
  // The hidden pages if they were built, or null.
  DebugPages* built_debug_pages() const { return debug_; }

  // Builds the page of tab index with its controllers, once; called before
  // the tab control shows the page.
  void Build(int index);
  // The text scale the pages built from now on take.
  void SetTextScale(double scale) { text_scale_ = scale; }
  // Privileged mode: the hidden pages' tabs and the character page's slot
  // grids; off again for a game without it (the tabs are hidden).
  void SetPrivileged(bool on);
  bool privileged() const { return privileged_; }

 private:
  template <typename P>
  P* Adopt(int index, P* page);
  void PageShown(int index);

  MainWindow& window_;
  PageTabs* tabs_ = nullptr;
  MapPage* map_page_ = nullptr;
  CharacterPage* character_page_ = nullptr;
  BattlePage* battle_page_ = nullptr;
  TavernPage* tavern_page_ = nullptr;
  AgencyPage* agency_page_ = nullptr;
  OtherPage* other_page_ = nullptr;
  DebugPages* debug_ = nullptr;
  // What each tab holds: the page itself, or for a page built on first use an
  // empty holder it is put into then.
  std::array<QWidget*, kPageCount> holders_{};
  double text_scale_ = 0;
  bool privileged_ = false;
};

}  // namespace tolvarn
