// The battle in the window: a double-click on the map to the return to rest,
// the pages locked meanwhile, the automatic chain, stopping it, fleeing, the
// battle speed, and the battle page's figures, bars, labels, effects and
// numbers. The battle is stepped by hand (what one tick of its timer does),
// so no test waits on a clock, except the two that run it on its own timer.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fstream>
#include <functional>

#include "battle/battlefield.h"
#include "battle/content_words.h"
#include "equipment/items.h"
#include "model/text.h"
#include "persistence/save.h"
#include "persistence/settings.h"
#include "shell/battle_controller.h"
#include "shell/battle_log.h"
#include "shell/battle_page.h"
#include "shell/battle_result.h"
#include "shell/battle_scene.h"
#include "shell/map_controller.h"
#include "shell/map_page.h"
#include "test_folder.h"
#include "world/map.h"

using namespace tolvarn;
using namespace tolvarn::testing;

namespace {

constexpr int kLong = 30000;         // ms a battle on its own timer may take on a slow machine
constexpr int kStepLimit = 2000000;  // steps no battle here comes near

struct Member {
  int row;
  const char* name;
  const char* job;
  const char* sex;
  int level;
};

void PutMember(Table& t, const Member& m) {
  SetCell(t, m.row, "名称", m.name);
  SetIntCell(t, m.row, "等级", m.level);
  SetCell(t, m.row, "职业", m.job);
  SetCell(t, m.row, "性别", m.sex);
  SetCell(t, m.row, "能力值", "3,3,3,3,3,3,3");
  SetCell(t, m.row, "技能等级", "20,20,20,20,3,3,3,3,3,3,0,0,0,0,0,0,0,0");
  SetCell(t, m.row, "经验", "0");
}

// A saved game past the tutorial with the given team, story and automatic battles.
std::unique_ptr<Session> OpenGame(const TestFolder& folder, const std::vector<Member>& team,
                                  int story = 0, int auto_battles = 0, int stage = 3) {
  folder.WriteSave([&](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, stage);
    SetInfoInt(g.info, kInfoStory, story);
    SetInfoInt(g.info, kInfoAutoBattles, auto_battles);
    SetInfoInt(g.info, kInfoVersion, kClientVersion);  // no gift for an old save
    for (const Member& m : team) PutMember(g.battlefield, m);
  });
  auto s = std::make_unique<Session>(folder.path());
  if (!s->window->Start()) return nullptr;
  s->dialogs.informed.clear();
  s->dialogs.shown.clear();
  return s;
}

const std::vector<Member> kStrongWarrior = {{7, "阿强", "战士", "男", 30}};
const std::vector<Member> kParty = {{6, "阿强", "战士", "男", 14},
                                    {7, "小红", "圣骑士", "女", 14},
                                    {4, "李白", "侠客", "男", 13},
                                    {1, "安娜", "牧师", "女", 13}};

BattleController* Controller(Session& s) { return s.window->findChild<BattleController*>(); }

// The battle is stepped by the test from now on.
BattleController* Manual(Session& s) {
  BattleController* c = Controller(s);
  c->SetManualForTesting(true);
  return c;
}

// Steps until done() holds or the battle is over; true when done() holds.
bool StepUntil(Session& s, const std::function<bool()>& done) {
  BattleController* c = Controller(s);
  for (int i = 0; i < kStepLimit && !done(); ++i)
    if (!c->StepForTesting()) break;
  return done();
}

// Steps the chain to its end; the pauses it gave, in ms at speed 1.
int64_t StepToRest(Session& s) {
  BattleController* c = Controller(s);
  int64_t paused = 0;
  for (int i = 0; i < kStepLimit && c->running(); ++i) {
    c->StepForTesting();
    paused += c->last_pause_ms();
  }
  return paused;
}

void DoubleClickLocation(Session& s, int line) {
  QListWidget* list = s.window->map_page()->locations;
  QListWidgetItem* item = list->item(line);
  QVERIFY(item);
  QRect at = list->visualItemRect(item);
  // As a mouse does it: the first press and release, then the double click.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at.center());
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at.center());
}

std::string TeamCell(Session& s, int row, const char* column) {
  return Cell(s.game.battlefield, row, column);
}

// Only the battle page can be chosen during a battle; at rest every page but it.
bool PagesLockedForBattle(QTabWidget* tabs) {
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->isTabEnabled(i) != (i == MainWindow::kBattlePage)) return false;
  return tabs->currentIndex() == MainWindow::kBattlePage;
}
bool PagesAtRest(QTabWidget* tabs) {
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->isTabEnabled(i) != (i != MainWindow::kBattlePage)) return false;
  return tabs->currentIndex() == MainWindow::kMapPage;
}

// The tags the page draws apart: the first two characters of each status entry.
QStringList StatusTagsOf(const std::string& buff, const std::string& debuff) {
  QStringList tags;
  for (const QString& piece : QString::fromStdString(buff + "," + debuff).split(','))
    if (!piece.isEmpty()) tags << piece.left(2);
  return tags;
}

// What the battle page shows against what the battlefield table holds: every
// unit's HP bar, progress bar and status label.
QString DisplayMismatch(Session& s, BattleScene* scene) {
  QString why;
  {
    const Game& g = s.game;
    const Table& bf = g.battlefield;
    for (int row = 0; row < kBattlefieldRows; ++row) {
      int64_t hp = ToInt(Cell(bf, row, "当前血量"));
      bool alive = hp > 0;
      QString unit = QString("row %1: ").arg(row);
      const UnitMarks& marks = scene->Marks(row);
      if (marks.shown != alive) {
        why += unit + "HP bar shown for a fallen unit or hidden for a living one; ";
        continue;
      }
      // A fallen figure may still be fading out where it stood.
      if (BattleSprite* f = scene->Figure(row);
          f && (alive ? f->isHidden() : f->isVisible() && !scene->Falling(row)))
        why += unit + "figure; ";
      if (!alive) {
        if (marks.progress_shown) why += unit + "progress bar of the fallen; ";
        if (!marks.tags.isEmpty()) why += unit + "tags of the fallen; ";
        continue;
      }
      int hp_bar = static_cast<int>(
          Trunc(static_cast<double>(hp) / static_cast<double>(MaxHp(g, row)) * 100.0));
      if (marks.hp_bar != hp_bar)
        why += unit + QString("HP bar %1, not %2; ").arg(marks.hp_bar).arg(hp_bar);
      int progress = static_cast<int>(
          std::clamp<int64_t>(Trunc(ToInt(Cell(bf, row, "进攻进度条")) / 10.0), 0, 100));
      if (marks.progress != progress || !marks.progress_shown)
        why += unit + QString("progress %1, not %2; ").arg(marks.progress).arg(progress);
      QStringList tags = StatusTagsOf(Cell(bf, row, "BUFF"), Cell(bf, row, "DEBUFF"));
      if (marks.tags != tags)
        why += unit + "status '" + marks.tags.join('|') + "', not '" + tags.join('|') + "'; ";
    }
  }
  return why;
}

UnitSnapshot Unit(const char* name, const char* job, const char* sex, int64_t hp, int64_t max_hp,
                  int64_t progress, std::vector<std::string> tags) {
  UnitSnapshot u;
  u.name = name;
  u.class_name = job;
  u.sex = sex;
  u.hp = hp;
  u.max_hp = max_hp;
  u.alive = hp > 0;
  u.hp_bar = u.alive ? static_cast<int>(hp * 100 / max_hp) : 0;
  u.progress_value = progress;
  u.progress = static_cast<int>(std::clamp<int64_t>(progress / 10, 0, 100));
  u.status_tags = tags;
  for (const std::string& tag : tags) u.status_label += tag;
  return u;
}

// The heap the allocator has handed out, in kB (-1 where unknown).
long long HeapKb() {
#ifdef __GLIBC__
  struct mallinfo2 info = mallinfo2();
  return static_cast<long long>((info.uordblks + info.hblkhd) / 1024);
#else
  return -1;
#endif
}

long long RssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  long long kb = -1;
  while (std::getline(status, line))
    if (std::sscanf(line.c_str(), "VmRSS: %lld", &kb) == 1) return kb;
  return -1;
}

}  // namespace

class BattleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void WithoutATeamTheMapSaysWhyAndNothingStarts();
  void ABattleFromTheMapReturnsToItWithExperience();
  void PagesAreLockedWhileABattleRuns();
  void TheBarsAndLabelsFollowTheTableAfterEverySweep();
  void TheDisplayRefreshShowsSnapshotsAsTheRulesSay();
  void TheAutomaticChainCountsDownAndStopsAtZero();
  void CancellingLetsTheBattleFinishAndStartsNoOther();
  void FleeingEndsAtOnceWithoutExperience();
  void AfterFleeingTheMapStillDescribesTheLocationFought();
  void ClosingDuringABattleSavesTheStateAFlightLeaves();
  void TheBattlesMessagesAreShownAfterItsStep();
  void NoStepWhileABoxOfTheGameIsOpen();
  void EffectsPlayOverTheirPauseAndTheFigureStepsBack();
  void ActivationPutsEveryFigureBackInPlace();
  void SkipAndQuadrupleSpeedGiveTheSameBattle();
  void TheSpeedIsKeptBetweenStarts();
  void TwoHundredBattlesLeaveNothingBehind();
  void TheResultShowsExperienceLevelsAndTheDrop();
  void TheLogHasOneLinePerActionWithItsNames();
  void AChainsResultKeepsARunningTotal();
  void TheCanvasScalesItsPictureToItsRoom();
  void AtSkipEachResultStaysAndCancellingEndsTheChainAfterTheCurrentBattle();
  void ASkipChainOnItsTimerHoldsEachResultAndCanBeCancelled();
  void ASkipChainWithItsHoldsFightsTheBattlesOfAnUnpacedOne();
};

void BattleWindowTest::WithoutATeamTheMapSaysWhyAndNothingStarts() {
  TestFolder folder;
  auto s = OpenGame(folder, {});
  QVERIFY(s);
  QTabWidget* tabs = s->window->tabs();
  QVERIFY(PagesAtRest(tabs));
  DoubleClickLocation(*s, 0);
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{std::string(kNoTeamOrLocationMessage)});
  QVERIFY(!s->game.battle_running);
  QVERIFY(!Controller(*s)->running());
  QVERIFY(PagesAtRest(tabs));
}

void BattleWindowTest::ABattleFromTheMapReturnsToItWithExperience() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  QCOMPARE(s->window->map_page()->locations->item(0)->text(), QString("地点1"));
  DoubleClickLocation(*s, 0);
  QVERIFY(c->running());
  const int64_t paused = StepToRest(*s);
  QCOMPARE(rest.count(), 1);
  QVERIFY(c->last_end());
  QCOMPARE(c->last_end()->summary.result, BattleResult::kVictory);
  QCOMPARE(c->last_end()->summary.location, 1);
  // One enemy of level 1-4 at location 1: trunc(level × 1 / 5) + 1 = 1.
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("1"));
  QCOMPARE(TeamCell(*s, 7, "等级"), std::string("30"));
  QVERIFY(PagesAtRest(s->window->tabs()));
  QVERIFY(!s->game.battle_running);
  QCOMPARE(s->game.current_location, -1);
  // Without effects every hit paused 2100 ms, every sweep 120 ms.
  const int64_t sweeps = c->last_end()->summary.sweeps;
  QVERIFY(paused >= 2100 + 120 * sweeps);
  QCOMPARE((paused - 120 * sweeps) % 2100, int64_t{0});
  QCOMPARE(s->window->map_page()->locations->count(), 2);  // 地点2 is open now
  QCOMPARE(s->window->map_page()->counters->text(), QString("自动战斗次数:0"));
  QVERIFY(s->dialogs.informed.empty());
  // At rest nothing on the battle page keeps a timer going.
  c->scene()->Rest();
  QVERIFY(!c->scene()->Animating());
}

void BattleWindowTest::PagesAreLockedWhileABattleRuns() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  QSignalSpy shown(c, &BattleController::BattleShown);
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  QTabWidget* tabs = s->window->tabs();
  QVERIFY(PagesLockedForBattle(tabs));
  QVERIFY(c->StepForTesting());
  QCOMPARE(shown.count(), 1);
  QVERIFY(s->game.battle_running);
  QVERIFY(PagesLockedForBattle(tabs));
  QVERIFY(c->scene()->Animating());
  // Another location entered meanwhile (the map page is locked; a script
  // could) changes nothing of the running battle.
  s->window->findChild<MapController*>()->EnterLocation(1);
  QCOMPARE(s->game.current_location, 1);
  StepToRest(*s);
  QCOMPARE(rest.count(), 1);
  QVERIFY(PagesAtRest(tabs));
  QCOMPARE(shown.count(), 1);
}

void BattleWindowTest::TheBarsAndLabelsFollowTheTableAfterEverySweep() {
  TestFolder folder;
  auto s = OpenGame(folder, kParty, 20);
  QVERIFY(s);
  s->window->map_page()->show_effects->setChecked(true);
  BattleController* c = Manual(*s);
  DoubleClickLocation(*s, 14);  // 地点15: several enemies with skills
  BattleScene* scene = c->scene();
  int checked = 0;
  while (c->running()) {
    c->StepForTesting();
    // After every sweep's step the page shows what the table holds.
    if (c->running() && c->last_pause_ms() < 1000) {
      QCOMPARE(DisplayMismatch(*s, scene), QString());
      ++checked;
    }
  }
  QVERIFY(checked >= 10);
  // At the end every progress bar is hidden.
  for (int row = 0; row < kBattlefieldRows; ++row) QVERIFY(!scene->Marks(row).progress_shown);
}

void BattleWindowTest::TheDisplayRefreshShowsSnapshotsAsTheRulesSay() {
  TestFolder folder;
  BattleCanvas canvas;
  canvas.resize(785, 520);
  std::vector<int> ids;
  for (int i = 0; i < kSpriteRows; ++i) ids.push_back(canvas.CreateSprite());
  BattleScene scene(&canvas, folder.path());
  scene.SetSpriteIds(ids);
  canvas.show();

  BattleSnapshot snap;
  snap.units[7] = Unit("阿强", "战士", "男", 37, 120, 555, {"守护", "灼伤"});
  snap.units[9] = Unit("史莱姆", "史莱姆", "", 80, 80, 1234, {});
  snap.units[10] = Unit("哥布林", "哥布林", "", 0, 90, 300, {});
  snap.units[12] = Unit("果蝇", "果蝇", "", 1, 300, -150, {"恐吓"});
  scene.ShowPrepared(snap, true);

  struct Expect {
    int row;
    bool shown;
    int hp_bar;
    int progress;
    QStringList tags;
  };
  auto check = [&](const std::vector<Expect>& expects) {
    for (const Expect& e : expects) {
      QString where = QString("row %1").arg(e.row);
      const UnitMarks& m = scene.Marks(e.row);
      QVERIFY2(m.shown == e.shown, qPrintable(where));
      QVERIFY2(m.progress_shown == e.shown, qPrintable(where));
      QVERIFY2(scene.Figure(e.row)->isVisible() == (e.shown || scene.Falling(e.row)),
               qPrintable(where));
      if (!e.shown) {
        QVERIFY2(m.tags.isEmpty(), qPrintable(where));
        continue;
      }
      QCOMPARE(m.hp_bar, e.hp_bar);
      QCOMPARE(m.progress, e.progress);
      // Each status its own tag, never run together.
      QCOMPARE(m.tags, e.tags);
    }
  };
  check({{7, true, 30, 55, {"守护", "灼伤"}},
         {9, true, 100, 100, {}},
         {10, false, 0, 0, {}},
         {12, true, 0, 0, {"恐吓"}},
         {0, false, 0, 0, {}}});
  // Figures stand on their own spots, the player's facing the enemies'.
  QVERIFY(scene.Figure(7)->geometry().center().x() < scene.Figure(9)->geometry().center().x());
  QVERIFY(std::abs(scene.Figure(9)->geometry().center().x() - BattleScene::SlotCentre(9).x()) <= 1);
  QVERIFY(BattleScene::SlotCentre(6).x() > BattleScene::SlotCentre(0).x());   // line 3 in front
  QVERIFY(BattleScene::SlotCentre(9).x() < BattleScene::SlotCentre(15).x());  // line 7 in front
  QVERIFY(BattleScene::SlotCentre(9).x() - BattleScene::SlotCentre(6).x() <
          BattleScene::SlotCentre(3).x() - BattleScene::SlotCentre(0).x() + 30);

  // After an action: the guard is gone, the slime has fallen. The progress
  // bars wait for the sweep.
  snap.units[7] = Unit("阿强", "战士", "男", 119, 120, 0, {"灼伤"});
  snap.units[9] = Unit("史莱姆", "史莱姆", "", 0, 80, 1100, {});
  HitEvent blow;
  blow.actor_row = 7;
  blow.target_row = 9;
  blow.damage = 80;
  scene.ShowHit(blow);
  // The number stands over the figure, clear of its HP bar.
  QCOMPARE(scene.FloatingPlaces().size(), std::size_t{1});
  QVERIFY(scene.FloatingPlaces()[0].second.bottom() < scene.HealthBarRect(9).top());
  scene.ShowFell(9);
  scene.ShowRefreshed(snap);
  check({{7, true, 99, 55, {"灼伤"}}, {9, false, 0, 0, {}}, {12, true, 0, 0, {"恐吓"}}});
  // The slime fades where it stood, then is gone.
  QVERIFY(scene.Falling(9));
  QVERIFY(scene.Figure(9)->isVisible());
  QTRY_VERIFY(!scene.Figure(9)->isVisible());
  QVERIFY(!scene.Falling(9));
  // Its number went with it: nothing floats over the empty place.
  for (const auto& [row, place] : scene.FloatingPlaces()) QVERIFY(row != 9);
  // After a sweep only the progress bars move.
  snap.units[7].progress = 20;
  snap.units[7].hp_bar = 5;
  snap.units[12].progress = 64;
  scene.ShowProgress(snap);
  check({{7, true, 99, 20, {"灼伤"}}, {12, true, 0, 64, {"恐吓"}}});
  scene.HideProgressBars();
  QVERIFY(!scene.Marks(7).progress_shown);
  QVERIFY(scene.Marks(7).shown);

  // Every hit leaves a number, which goes again.
  HitEvent hit;
  hit.actor_row = 12;
  hit.target_row = 7;
  hit.damage = 42;
  scene.ShowHit(hit);
  hit.missed = true;
  hit.damage = 0;
  scene.ShowHit(hit);
  QCOMPARE(scene.FloatingCount(), 2);
  QTRY_COMPARE(scene.FloatingCount(), 0);
  QTRY_VERIFY(scene.Animating());  // the figures' frames go on while the battle is shown
  scene.Rest();
  QVERIFY(!scene.Animating());
}

void BattleWindowTest::TheAutomaticChainCountsDownAndStopsAtZero() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 3);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  QCheckBox* box = s->window->map_page()->auto_continue;
  box->setChecked(true);
  QSignalSpy finished(c, &BattleController::BattleFinished);
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  StepToRest(*s);
  // The first battle and three from the counter, then the chain stops at 0.
  QCOMPARE(c->battles_shown(), 4);
  QCOMPARE(finished.count(), 4);
  QCOMPARE(rest.count(), 1);
  QCOMPARE(InfoInt(s->game.info, kInfoAutoBattles), int64_t{0});
  QCOMPARE(s->window->map_page()->counters->text(), QString("自动战斗次数:0"));
  QVERIFY(!box->isChecked());
  QVERIFY(!s->game.options.auto_continue);
  QVERIFY(PagesAtRest(s->window->tabs()));
  QVERIFY(c->last_end()->rebuild_location_list);
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("4"));  // 1 a battle
}

void BattleWindowTest::CancellingLetsTheBattleFinishAndStartsNoOther() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 5);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  QCheckBox* box = s->window->map_page()->auto_continue;
  box->setChecked(true);
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  QVERIFY(c->StepForTesting());
  QTest::mouseClick(s->window->battle_page()->cancel_auto, Qt::LeftButton);
  QVERIFY(!box->isChecked());
  QVERIFY(!s->game.options.auto_continue);
  QVERIFY(s->game.battle_running);  // the battle goes on
  StepToRest(*s);
  QCOMPARE(rest.count(), 1);
  QCOMPARE(c->battles_shown(), 1);
  QCOMPARE(c->last_end()->summary.result, BattleResult::kVictory);
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("1"));
  QCOMPARE(InfoInt(s->game.info, kInfoAutoBattles), int64_t{5});
  QCOMPARE(s->window->map_page()->counters->text(), QString("自动战斗次数:5"));
}

void BattleWindowTest::FleeingEndsAtOnceWithoutExperience() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 5);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  s->window->map_page()->auto_continue->setChecked(true);
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  // In the middle of the first hit's pause, as a real battle spends it.
  QVERIFY(StepUntil(*s, [&] { return c->last_pause_ms() == 2100; }));
  // It asks once; "no" goes on with the battle (a chain's question says the chain stops).
  s->dialogs.answers = {false};
  QTest::mouseClick(s->window->battle_page()->flee, Qt::LeftButton);
  QCOMPARE(s->dialogs.asked.size(), std::size_t{1});
  QVERIFY(QString::fromStdString(s->dialogs.asked[0]).contains("自动连续战斗也会停止"));
  QVERIFY(c->running());
  QCOMPARE(rest.count(), 0);
  QVERIFY(c->StepForTesting());
  QVERIFY(c->running());
  s->dialogs.answers = {true};
  QTest::mouseClick(s->window->battle_page()->flee, Qt::LeftButton);
  QCOMPARE(s->dialogs.asked.size(), std::size_t{2});
  QCOMPARE(rest.count(), 1);
  QVERIFY(c->result_panel()->isVisible());
  QVERIFY(c->result_panel()->title()->text().startsWith("逃跑"));
  QVERIFY(!c->running());
  QCOMPARE(c->last_end()->summary.result, BattleResult::kFled);
  QCOMPARE(c->battles_shown(), 1);  // the chain ends with the flight
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("0"));
  QCOMPARE(TeamCell(*s, 9, "名称"), std::string());
  QCOMPARE(s->game.current_location, -1);
  QVERIFY(!s->game.battle_running);
  QVERIFY(PagesAtRest(s->window->tabs()));
  QCOMPARE(InfoInt(s->game.info, kInfoStory), int64_t{0});
  // The next battle runs again; outside a chain the question says nothing of one.
  s->window->map_page()->auto_continue->setChecked(false);
  DoubleClickLocation(*s, 0);
  QVERIFY(!c->result_panel()->isVisible());  // the next battle took it away
  QVERIFY(c->StepForTesting());
  s->dialogs.answers = {false};
  QTest::mouseClick(s->window->battle_page()->flee, Qt::LeftButton);
  QCOMPARE(s->dialogs.asked.size(), std::size_t{3});
  QVERIFY(!QString::fromStdString(s->dialogs.asked[2]).contains("自动连续战斗"));
  StepToRest(*s);
  QCOMPARE(rest.count(), 2);
  QCOMPARE(c->last_end()->summary.result, BattleResult::kVictory);
}

void BattleWindowTest::ClosingDuringABattleSavesTheStateAFlightLeaves() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 5);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  DoubleClickLocation(*s, 0);
  QVERIFY(StepUntil(*s, [&] { return c->last_pause_ms() == 2100; }));
  s->window->close();
  QVERIFY(!c->running());
  QVERIFY(!s->game.battle_running);
  std::unique_ptr<Game> saved = folder.ReadSave();
  QVERIFY(saved);
  QCOMPARE(Cell(saved->battlefield, 7, "经验"), std::string("0"));
  QCOMPARE(Cell(saved->battlefield, 7, "名称"), std::string("阿强"));
  QCOMPARE(InfoInt(saved->info, kInfoAutoBattles), int64_t{5});
  // The enemy rows are emptied, as after every battle.
  for (int row = kEnemyBase; row < kBattlefieldRows; ++row)
    QCOMPARE(Cell(saved->battlefield, row, "名称"), std::string());
}

// A team whose member lost its class mid-battle (as no click can do) makes the
// chained start refuse; the window shows it once the step is over.
void BattleWindowTest::TheBattlesMessagesAreShownAfterItsStep() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 3);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  s->window->map_page()->auto_continue->setChecked(true);
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  QVERIFY(c->StepForTesting());
  SetCell(s->game.battlefield, 7, "职业", "");
  StepToRest(*s);
  QCOMPARE(rest.count(), 1);
  QCOMPARE(s->dialogs.informed, std::vector<std::string>{std::string(kNoTeamOrLocationMessage)});
  QCOMPARE(c->battles_shown(), 1);
  QVERIFY(!s->window->map_page()->auto_continue->isChecked());
  QVERIFY(PagesAtRest(s->window->tabs()));
}

void BattleWindowTest::NoStepWhileABoxOfTheGameIsOpen() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  DoubleClickLocation(*s, 0);
  QVERIFY(c->StepForTesting());
  const std::string progress = TeamCell(*s, 7, "进攻进度条");
  {
    QDialog box(s->window.get());
    box.setModal(true);
    box.show();
    QVERIFY(QApplication::activeModalWidget());
    for (int i = 0; i < 50; ++i) c->StepForTesting();
    QCOMPARE(TeamCell(*s, 7, "进攻进度条"), progress);  // nothing moved behind the box
    QVERIFY(s->game.battle_running);
  }
  QVERIFY(!QApplication::activeModalWidget());
  c->StepForTesting();
  QVERIFY(TeamCell(*s, 7, "进攻进度条") != progress);
  StepToRest(*s);
  QCOMPARE(c->last_end()->summary.result, BattleResult::kVictory);
}

void BattleWindowTest::EffectsPlayOverTheirPauseAndTheFigureStepsBack() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior);
  QVERIFY(s);
  s->window->map_page()->show_effects->setChecked(true);
  BattleController* c = Manual(*s);
  DoubleClickLocation(*s, 0);
  BattleScene* scene = c->scene();
  QVERIFY(StepUntil(*s, [&] { return !scene->PlayingEffect().isEmpty(); }));
  QCOMPARE(c->last_pause_ms(), int64_t{1000});
  int actor = scene->PlayingActor();
  int target = scene->PlayingTarget();
  QVERIFY(actor >= 0 && target >= 0);
  BattleSprite* object = scene->EffectObject(actor);
  QVERIFY(object && !object->isHidden());
  QCOMPARE(object->size(), QSize(48, 48));
  BattleSprite* target_figure = scene->Figure(target);
  QCOMPARE(object->geometry().center(), target_figure->geometry().center());
  // Each battle position plays on its own effect object: sprite row 18 + row
  // for the player's, 9 + row for the enemy's.
  int sprite =
      static_cast<int>(ToInt(s->game.sprite_ids.Cell(actor < 9 ? actor + 18 : actor + 9, 0)));
  QCOMPARE(object, s->window->battle_page()->canvas->Sprite(sprite));
  BattleSprite* actor_figure = scene->Figure(actor);
  QPoint home = BattleScene::SlotCentre(actor);
  const QString effect = scene->PlayingEffect();
  if (effect == "平砍" || effect == "剑") {
    int step = actor < 9 ? -48 : 48;
    QCOMPARE(actor_figure->geometry().center().x(), target_figure->geometry().center().x() + step);
  } else {
    QVERIFY(std::abs(actor_figure->geometry().center().x() - home.x()) <= 1);
  }
  // The pause passes frame by frame, one tick each, and the effect stays on
  // screen until the hit lands: no clock of the page ends it.
  const int frames = s->game.content.EffectFrames(effect.toStdString());
  for (int tick = 1; tick < frames; ++tick) {
    QVERIFY(c->StepForTesting());
    QCOMPARE(scene->PlayingEffect(), effect);
  }
  QVERIFY(c->StepForTesting());  // the last slice: the hit lands
  // A skill of several hits (the battle's dice hang on the start's clock)
  // begins its next hit in that same step; the action's last hit ends it.
  for (int i = 0; i < kStepLimit && !scene->PlayingEffect().isEmpty(); ++i)
    QVERIFY(c->StepForTesting());
  QVERIFY(scene->PlayingEffect().isEmpty());
  QVERIFY(object->isHidden());
  QVERIFY(std::abs(actor_figure->geometry().center().x() - home.x()) <= 1);
  StepToRest(*s);
  QCOMPARE(c->last_end()->summary.result, BattleResult::kVictory);
}

void BattleWindowTest::ActivationPutsEveryFigureBackInPlace() {
  TestFolder folder;
  auto s = OpenGame(folder, kParty, 20);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  DoubleClickLocation(*s, 9);
  QVERIFY(c->StepForTesting());
  BattleScene* scene = c->scene();
  QVERIFY(scene->Figure(7)->isVisible());
  QRect home = scene->Figure(7)->geometry();
  scene->Figure(7)->move(0, 0);
  scene->Figure(7)->clear();
  emit s->window->Activated();
  QCOMPARE(scene->Figure(7)->geometry(), home);
  QVERIFY(scene->Figure(7)->pixmap().width() > 0);
  // At rest an activation redraws nothing.
  s->dialogs.answers = {true};
  QTest::mouseClick(s->window->battle_page()->flee, Qt::LeftButton);
  QVERIFY(!c->running());
  scene->Figure(7)->move(0, 0);
  emit s->window->Activated();
  QCOMPARE(scene->Figure(7)->pos(), QPoint(0, 0));
}

namespace {

struct FightOutcome {
  BattleResult result = BattleResult::kFled;
  int64_t sweeps = 0, actions = 0, experience = 0;
  std::string team_row;
};

// One battle of the party at 地点1 on the battle's own timer, from the same
// save and the same clock; the speed changes to the next of speeds after a
// few of the timer's ticks.
FightOutcome FightAt(const std::vector<BattleSpeed>& speeds) {
  TestFolder folder;
  auto s = OpenGame(folder, kParty, 0);
  if (!s) return {};
  s->window->map_page()->show_effects->setChecked(true);
  // Every draw of the battle follows from the battle's start.
  s->game.clock = std::make_shared<FakeClock>();
  s->game.rng = Rng();
  BattleController* c = Controller(*s);
  c->SetSpeed(speeds.front());
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  QSignalSpy ticks(c->findChild<QTimer*>(), &QTimer::timeout);
  DoubleClickLocation(*s, 0);
  for (std::size_t i = 1; i < speeds.size(); ++i) {
    const int64_t at = ticks.count() + 3;
    if (!QTest::qWaitFor([&] { return ticks.count() >= at || !rest.isEmpty(); }, kLong)) return {};
    c->SetSpeed(speeds[i]);
  }
  if (!QTest::qWaitFor([&] { return !rest.isEmpty(); }, kLong)) return {};
  const BattleSummary& sum = c->last_end()->summary;
  return FightOutcome{sum.result, sum.sweeps, sum.actions, sum.experience,
                      Join(s->game.battlefield.Row(7), "|")};
}

}  // namespace

// The battle's own timer at 跳过, at 4×, and at 1× switched to 4× and then to
// 跳过 in the middle: the same battle.
void BattleWindowTest::SkipAndQuadrupleSpeedGiveTheSameBattle() {
  const FightOutcome skip = FightAt({BattleSpeed::kSkip});
  const FightOutcome quadruple = FightAt({BattleSpeed::kQuadruple});
  const FightOutcome switched =
      FightAt({BattleSpeed::kNormal, BattleSpeed::kQuadruple, BattleSpeed::kSkip});
  QCOMPARE(skip.result, BattleResult::kVictory);
  for (const FightOutcome* o : {&quadruple, &switched}) {
    QCOMPARE(o->result, skip.result);
    QCOMPARE(o->sweeps, skip.sweeps);
    QCOMPARE(o->actions, skip.actions);
    QCOMPARE(o->experience, skip.experience);
    QCOMPARE(o->team_row, skip.team_row);
  }
}

void BattleWindowTest::TheSpeedIsKeptBetweenStarts() {
  TestFolder folder;
  {
    auto s = OpenGame(folder, kStrongWarrior);
    QVERIFY(s);
    BattleController* c = Manual(*s);
    DoubleClickLocation(*s, 0);
    QComboBox* speed = s->window->battle_page()->speed;
    QCOMPARE(speed->objectName(), QString("战斗速度"));
    QCOMPARE(speed->currentIndex(), 0);  // no sixth line: 1×
    QCOMPARE(speed->count(), 4);
    QCOMPARE(speed->itemText(3), QString("跳过"));
    emit speed->activated(2);  // the player picks 4×
    QCOMPARE(c->speed(), BattleSpeed::kQuadruple);
    StepToRest(*s);
  }
  // The five lines mean what they meant; the sixth holds the speed.
  std::vector<std::string> lines =
      Split(ReadSettingsText(folder.path(), kDefaultSaveKeyText), "\r\n");
  QCOMPARE(lines.size(), std::size_t{6});
  QCOMPARE(lines[5], std::string("4"));
  auto s = OpenGame(folder, kStrongWarrior);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  DoubleClickLocation(*s, 0);
  QCOMPARE(s->window->battle_page()->speed->currentIndex(), 2);
  QCOMPARE(c->speed(), BattleSpeed::kQuadruple);
  // 跳过 ends the battles under way; at rest the control is back at 4×, and
  // the file still says 4.
  emit s->window->battle_page()->speed->activated(3);
  QCOMPARE(c->speed(), BattleSpeed::kSkip);
  StepToRest(*s);
  QCOMPARE(c->speed(), BattleSpeed::kQuadruple);
  QCOMPARE(s->window->battle_page()->speed->currentIndex(), 2);
  lines = Split(ReadSettingsText(folder.path(), kDefaultSaveKeyText), "\r\n");
  QCOMPARE(lines[5], std::string("4"));
}

void BattleWindowTest::TwoHundredBattlesLeaveNothingBehind() {
  TestFolder folder;
  // 新手/权限 99: the privileged pace of 1 ms a sweep.
  auto s = OpenGame(folder, kStrongWarrior, 0, 199, 99);
  QVERIFY(s);
  QCOMPARE(s->game.battle_tick_delay, 1);
  BattleController* c = Manual(*s);
  s->window->map_page()->show_effects->setChecked(true);
  s->window->map_page()->auto_continue->setChecked(true);
  BattleScene* scene = c->scene();
  QWidget* canvas = s->window->battle_page()->canvas;
  struct Census {
    int widgets, timers, pictures;
    long long heap_kb, rss_kb;
  };
  auto census = [&] {
    return Census{static_cast<int>(canvas->findChildren<QObject*>().size()),
                  static_cast<int>(s->window->findChildren<QTimer*>().size()),
                  scene->CachedPictures(), HeapKb(), RssKb()};
  };
  QSignalSpy finished(c, &BattleController::BattleFinished);
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  // The first battles warm the caches of the fonts and the allocator up.
  QVERIFY(StepUntil(*s, [&] { return finished.count() >= 100; }));
  Census early = census();
  StepToRest(*s);
  QCOMPARE(rest.count(), 1);
  QCOMPARE(c->battles_shown(), 200);
  QCOMPARE(scene->FloatingCount(), 0);  // the rest cleared them
  Census late = census();
  for (const auto& [when, n] : {std::pair{"100", early}, std::pair{"200", late}}) {
    qInfo(
        "after %s battles: %d objects on the canvas, %d timers, %d pictures, heap %lld kB, "
        "VmRSS %lld kB",
        when, n.widgets, n.timers, n.pictures, n.heap_kb, n.rss_kb);
  }
  QCOMPARE(late.widgets, early.widgets);
  QCOMPARE(late.timers, early.timers);
  QCOMPARE(late.pictures, early.pictures);
  QVERIFY(!scene->Animating());
}

// A won battle at 地点1 of a warrior one point of experience short of his
// level: the result on the map page holds his gain, his new level and the
// drop as the tables have them, for each way a drop can go.
void BattleWindowTest::TheResultShowsExperienceLevelsAndTheDrop() {
  struct Case {
    const char* name;
    bool pickup;
    int items_before;
    const char* drop_text;  // "" for the new item's own line
  };
  const Case cases[] = {
      {"taken", true, 0, ""},
      {"list full", true, kDropRowLimit, "物品栏已满"},
      {"pickup off", false, 0, "未勾选自动拾取装备，留在了战场上"},
  };
  for (const Case& k : cases) {
    TestFolder folder;
    auto s = OpenGame(folder, kStrongWarrior);
    QVERIFY2(s, k.name);
    SetCell(s->game.battlefield, 7, "经验", "2700");  // 3 × 30²: one more is a level
    for (int i = 0; i < k.items_before; ++i) {
      int row = s->game.items.AppendRow();
      SetCell(s->game.items, row, "名称", "戒指");
    }
    s->window->map_page()->auto_pickup->setChecked(k.pickup);
    s->game.drop_chance = 100;  // every won battle drops
    BattleController* c = Manual(*s);
    DoubleClickLocation(*s, 0);
    StepToRest(*s);
    QCOMPARE(c->last_end()->summary.result, BattleResult::kVictory);
    QCOMPARE(TeamCell(*s, 7, "等级"), std::string("31"));
    BattleResultPanel* panel = c->result_panel();
    QCOMPARE(panel->objectName(), QString("战斗结果"));
    // Where the player lands, at rest, without a box.
    QVERIFY(PagesAtRest(s->window->tabs()));
    QCOMPARE(panel->parentWidget(), static_cast<QWidget*>(s->window->map_page()));
    QVERIFY2(panel->isVisible(), k.name);
    QVERIFY(s->dialogs.shown.empty());
    QCOMPARE(panel->title()->text(), QString("胜利 · 地点1"));
    const QString body = panel->body()->text();
    QVERIFY2(body.contains("阿强  经验 +1  升级！现在 31 级"), qPrintable(body));
    QVERIFY2(body.contains("剧情进度：已通关地点1"), qPrintable(body));
    const int items = s->game.items.RowCount();
    if (*k.drop_text == 0) {
      QCOMPARE(items, 1);
      const QString line = "掉落：" + QString::fromStdString(Cell(s->game.items, 0, "名称"));
      QVERIFY2(body.contains(line + "（已放入物品栏）"), qPrintable(body));
    } else {
      QCOMPARE(items, k.items_before);
      QVERIFY2(body.contains(k.drop_text), qPrintable(body));
    }
    QVERIFY(!body.contains("连续战斗"));  // one battle: no chain total
    // A click puts it away.
    QTest::mouseClick(panel, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
  }
}

// Every action of a battle with skills makes one line, which begins with the
// actor's name and names every target; the battle's first and last lines say
// where and how it went.
void BattleWindowTest::TheLogHasOneLinePerActionWithItsNames() {
  TestFolder folder;
  auto s = OpenGame(folder, kParty, 20);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  DoubleClickLocation(*s, 14);
  QPlainTextEdit* log = s->window->battle_page()->log;
  QCOMPARE(log->objectName(), QString("战斗记录"));
  StepToRest(*s);
  const BattleSummary& sum = c->last_end()->summary;
  const QStringList lines = log->toPlainText().split('\n');
  QVERIFY(sum.actions + 2 <= BattleLog::kMaxLines);
  QCOMPARE(lines.size(), static_cast<int>(sum.actions) + 2);
  QVERIFY2(lines.front().startsWith("—— 地点15："), qPrintable(lines.front()));
  QCOMPARE(lines.back(),
           QString(sum.result == BattleResult::kVictory ? "—— 胜利 ——" : "—— 失败 ——"));
  QStringList names;
  for (const Member& m : kParty) names << QString::fromUtf8(m.name);
  for (const std::string& enemy : sum.enemies) names << QString::fromStdString(enemy);
  auto named = [&](const QString& text) {
    for (const QString& n : names)
      if (text.startsWith(n)) return true;
    return false;
  };
  int skills = 0, hits = 0;
  for (int i = 1; i + 1 < lines.size(); ++i) {
    const QString& line = lines[i];
    QVERIFY2(named(line), qPrintable(line));
    if (line.contains("施放「")) ++skills;
    const int colon = line.indexOf("：");
    if (colon < 0) {
      QVERIFY2(line.contains("没有目标"), qPrintable(line));
      continue;
    }
    QString targets = line.mid(colon + 1).section("；", 0, 0);
    for (const QString& target : targets.split("，")) {
      QVERIFY2(named(target), qPrintable(line));
      ++hits;
    }
  }
  QVERIFY(hits >= sum.actions);
  QVERIFY(skills > 0);  // 地点15's monsters and the party use skills
}

// Four battles of a chain: the result stands over the battle page while the
// chain goes on and counts the chain up; at rest it holds the whole chain.
void BattleWindowTest::AChainsResultKeepsARunningTotal() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 3);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  s->window->map_page()->auto_continue->setChecked(true);
  QSignalSpy finished(c, &BattleController::BattleFinished);
  DoubleClickLocation(*s, 0);
  BattleResultPanel* panel = c->result_panel();
  QVERIFY(StepUntil(*s, [&] { return finished.count() == 2; }));
  QVERIFY(c->running());
  QCOMPARE(panel->parentWidget(), static_cast<QWidget*>(s->window->battle_page()));
  QVERIFY(panel->isVisible());
  QVERIFY2(panel->body()->text().contains("连续战斗 2 场：胜 2 负 0；经验 阿强 +2"),
           qPrintable(panel->body()->text()));
  QVERIFY(panel->body()->text().contains("下一场战斗已开始"));
  // The panel and the log share the column; neither covers the canvas.
  QVERIFY(!panel->geometry().intersects(s->window->battle_page()->canvas->geometry()));
  StepToRest(*s);
  QCOMPARE(finished.count(), 4);
  QCOMPARE(panel->parentWidget(), static_cast<QWidget*>(s->window->map_page()));
  QVERIFY(panel->isVisible());
  const QString body = panel->body()->text();
  QVERIFY2(body.contains("连续战斗 4 场：胜 4 负 0；经验 阿强 +4"), qPrintable(body));
  QVERIFY(!body.contains("下一场战斗已开始"));
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("4"));
}

// The canvas keeps its picture's shape and shows all of it, whatever room
// the page gives it; the log stands beside or below, never over it.
// 跳过 in a chain, stepped by hand: every chained battle's end holds its
// result before the next battle; 取消自动战斗 during a hold lets the battle
// the chain has begun (its automatic battle paid) finish, and no other.
void BattleWindowTest::AtSkipEachResultStaysAndCancellingEndsTheChainAfterTheCurrentBattle() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 20);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  c->SetSpeed(BattleSpeed::kSkip);
  s->window->map_page()->auto_continue->setChecked(true);
  QSignalSpy finished(c, &BattleController::BattleFinished);
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  // One tick settles a whole battle at 跳过.
  for (int battle = 1; battle <= 3; ++battle) {
    QVERIFY(c->StepForTesting());
    QCOMPARE(finished.count(), battle);
    QVERIFY(c->holding_result());
    QVERIFY(c->result_panel()->isVisible());
    QCOMPARE(s->window->tabs()->currentIndex(), int(MainWindow::kBattlePage));
  }
  QCOMPARE(InfoInt(s->game.info, kInfoAutoBattles), int64_t{17});
  QTest::mouseClick(s->window->battle_page()->cancel_auto, Qt::LeftButton);
  QVERIFY(!s->game.options.auto_continue);
  StepToRest(*s);
  QCOMPARE(finished.count(), 4);
  QCOMPARE(rest.count(), 1);
  QVERIFY(!c->holding_result());
  QCOMPARE(InfoInt(s->game.info, kInfoAutoBattles), int64_t{17});
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("4"));  // 1 a battle
  QVERIFY(PagesAtRest(s->window->tabs()));
}

namespace {

// The summaries of a chain's battles, in order.
struct ChainRecord {
  std::vector<std::string> battles;  // result, sweeps, actions, experience of each
  std::vector<int> intervals;        // the battle timer's interval just after each end
};

// A chain of three battles of the party at 地点1 from the same save and clock:
// at 跳过 on the battle's own timer (a short hold), or stepped without any pause.
ChainRecord FightChain(bool on_timer, int cancel_after = 0) {
  TestFolder folder;
  auto s = OpenGame(folder, kParty, 0, 2);
  if (!s) return {};
  s->window->map_page()->show_effects->setChecked(true);
  s->window->map_page()->auto_continue->setChecked(true);
  s->game.clock = std::make_shared<FakeClock>();
  s->game.rng = Rng();
  BattleController* c = Controller(*s);
  QTimer* timer = c->findChild<QTimer*>();
  constexpr int kHold = 40;
  c->SetSkipResultMs(kHold);
  ChainRecord record;
  QObject::connect(c, &BattleController::BattleFinished, c, [&] {
    const BattleSummary& sum = c->last_end()->summary;
    record.battles.push_back(std::to_string(static_cast<int>(sum.result)) + "/" +
                             std::to_string(sum.sweeps) + "/" + std::to_string(sum.actions) + "/" +
                             std::to_string(sum.experience));
    // Once the end has been handled, the timer holds the result.
    QTimer::singleShot(0, c, [&, timer] {
      record.intervals.push_back(timer->isActive() ? timer->interval() : -1);
    });
    if (static_cast<int>(record.battles.size()) == cancel_after)
      QTest::mouseClick(s->window->battle_page()->cancel_auto, Qt::LeftButton);
  });
  QSignalSpy rest(c, &BattleController::ReturnedToRest);
  if (on_timer) {
    c->SetSpeed(BattleSpeed::kSkip);
    DoubleClickLocation(*s, 0);
    if (!QTest::qWaitFor([&] { return !rest.isEmpty(); }, kLong)) return {};
    QTest::qWait(1);  // the last sample
  } else {
    Manual(*s);
    DoubleClickLocation(*s, 0);
    StepToRest(*s);
  }
  return record;
}

}  // namespace

// On its own timer at 跳过 the chain waits a hold after each chained battle
// (never after the last), and 取消自动战斗 reached during one ends the chain
// after the battle already begun.
void BattleWindowTest::ASkipChainOnItsTimerHoldsEachResultAndCanBeCancelled() {
  const ChainRecord whole = FightChain(true);
  QCOMPARE(whole.battles.size(), std::size_t{3});
  QCOMPARE(whole.intervals, (std::vector<int>{40, 40, -1}));
  const ChainRecord cancelled = FightChain(true, 1);
  QCOMPARE(cancelled.battles.size(), std::size_t{2});
}

// The holds are the window's alone: the chain's battles at 跳过 are those of a
// chain stepped without any pause.
void BattleWindowTest::ASkipChainWithItsHoldsFightsTheBattlesOfAnUnpacedOne() {
  const ChainRecord skipped = FightChain(true);
  const ChainRecord unpaced = FightChain(false);
  QCOMPARE(skipped.battles.size(), std::size_t{3});
  QCOMPARE(skipped.battles, unpaced.battles);
}

void BattleWindowTest::TheCanvasScalesItsPictureToItsRoom() {
  BattlePage shown;
  shown.show();
  BattlePage* page = &shown;
  for (QSize size :
       {QSize(800, 600), QSize(1092, 600), QSize(1366, 768), QSize(1920, 1080), QSize(820, 1000)}) {
    page->resize(size);
    BattleCanvas* canvas = page->canvas;
    const QRect picture = canvas->PictureRect().translated(canvas->pos());
    const QString where = QString("%1x%2").arg(size.width()).arg(size.height());
    QVERIFY2(page->rect().contains(picture), qPrintable(where));
    const double aspect = double(picture.width()) / picture.height();
    QVERIFY2(std::abs(aspect - 785.0 / 520.0) < 0.01, qPrintable(where));
    QVERIFY2(!page->log->geometry().intersects(canvas->geometry()), qPrintable(where));
    QVERIFY2(page->rect().contains(page->log->geometry()), qPrintable(where));
    QVERIFY2(page->log->width() >= 240 || page->log->height() >= 100, qPrintable(where));
    // The buttons keep their corners of the picture, below every unit.
    const int below_units = canvas->y() + canvas->ToWidget(QRect(0, 400, 1, 1)).top();
    for (QWidget* w : std::initializer_list<QWidget*>{page->flee, page->speed, page->cancel_auto})
      QVERIFY2(picture.contains(w->geometry()) && w->y() >= below_units,
               qPrintable(where + " " + w->objectName()));
    QVERIFY(page->flee->x() < page->speed->x() && page->speed->x() < page->cancel_auto->x());
    QVERIFY2(!page->speed->geometry().intersects(page->cancel_auto->geometry()), qPrintable(where));
    // The picture takes the room: one of its sides meets the page's bounds
    // less the log's band or column.
    QVERIFY2(picture.height() >= size.height() - 170 || picture.width() >= size.width() - 430,
             qPrintable(where));
  }
}

QTEST_MAIN(BattleWindowTest)
#include "battle_window_test.moc"

void BattleWindowTest::AfterFleeingTheMapStillDescribesTheLocationFought() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 5);
  QVERIFY(s);
  BattleController* c = Manual(*s);
  QListWidget* list = s->window->map_page()->locations;
  QLabel* info = s->window->map_page()->location_info;
  DoubleClickLocation(*s, 3);
  QVERIFY(c->running());
  s->dialogs.answers = {true};
  QTest::mouseClick(s->window->battle_page()->flee, Qt::LeftButton);
  QVERIFY(!c->running());
  QCOMPARE(s->window->tabs()->currentIndex(), int(MainWindow::kMapPage));
  // The focus coming back to the list takes no other line.
  list->setFocus();
  QApplication::processEvents();
  QCOMPARE(list->currentRow(), 3);
  QVERIFY2(info->text().startsWith("地点4\n"), qPrintable(info->text()));
  // Another page and back: still the same.
  s->window->tabs()->setCurrentIndex(MainWindow::kCharacterPage);
  s->window->tabs()->setCurrentIndex(MainWindow::kMapPage);
  QCOMPARE(list->currentRow(), 3);
  QVERIFY2(info->text().startsWith("地点4\n"), qPrintable(info->text()));
}
