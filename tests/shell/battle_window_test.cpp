// The battle in the window: a double-click on the map to the return to rest,
// the pages locked meanwhile, the automatic chain, stopping it, fleeing, and
// the battle page's figures, bars, labels, effects and numbers.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <condition_variable>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "battle/battlefield.h"
#include "model/text.h"
#include "shell/battle_controller.h"
#include "shell/battle_page.h"
#include "shell/battle_scene.h"
#include "shell/map_controller.h"
#include "shell/map_page.h"
#include "test_folder.h"
#include "world/map.h"

using namespace tolvarn;
using namespace tolvarn::testing;

namespace {

constexpr int kLong = 30000;  // ms a whole battle may take on a slow machine

// The battle's waits pass at once, except the one hold_if picks: that one
// stands still until Release() or the flight.
class GatePacer : public BattlePacer {
 public:
  // ms: the wait asked for; sweeps: how many sweep waits (shorter than any
  // hit's) the pacer has seen, this one included.
  using HoldIf = std::function<bool(int64_t ms, int sweeps)>;
  void SetHold(HoldIf hold) {
    std::lock_guard lock(mutex_);
    hold_if_ = std::move(hold);
  }
  bool Wait(int64_t ms) override {
    std::unique_lock lock(mutex_);
    if (cancelled_) return false;
    if (ms < 1000) ++sweeps_;
    ++waits_;
    asked_ms_ += ms;
    if (hold_if_ && hold_if_(ms, sweeps_)) {
      holding_ = true;
      held_ms_ = ms;
      wake_.wait(lock, [&] { return cancelled_ || released_; });
      released_ = false;
      holding_ = false;
      ++passed_;
      wake_.notify_all();
    }
    return !cancelled_;
  }
  // Returns once the held wait has gone on.
  void Release() {
    std::unique_lock lock(mutex_);
    released_ = true;
    // The held wait going on counts, even if the next hold has begun by the
    // time this thread looks again.
    const int passed = passed_;
    wake_.notify_all();
    wake_.wait(lock, [&] { return !holding_ || passed_ != passed || cancelled_; });
  }
  void Cancel() override {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    wake_.notify_all();
  }
  void Reset() override {
    std::lock_guard lock(mutex_);
    cancelled_ = false;
  }
  bool holding() {
    std::lock_guard lock(mutex_);
    return holding_;
  }
  int64_t held_ms() {
    std::lock_guard lock(mutex_);
    return held_ms_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  HoldIf hold_if_;
  bool cancelled_ = false, released_ = false, holding_ = false;
  int sweeps_ = 0, waits_ = 0, passed_ = 0;
  int64_t asked_ms_ = 0, held_ms_ = 0;
};

// Every hit's wait lasts one real millisecond, the sweeps none: battles run
// at full speed while the window keeps up with what they tell it.
class QuickPacer : public BattlePacer {
 public:
  bool Wait(int64_t ms) override {
    if (ms >= 1000) inner_.Wait(1);
    return !inner_.cancelled();
  }
  void Cancel() override { inner_.Cancel(); }
  void Reset() override { inner_.Reset(); }

 private:
  RealPacer inner_;
};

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

template <typename P>
P* UsePacer(Session& s) {
  auto pacer = std::make_unique<P>();
  P* raw = pacer.get();
  Controller(s)->SetPacerForTesting(std::move(pacer));
  return raw;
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
  return Cell(s.window->game().battlefield, row, column);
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

QString FirstTwoOfEach(const std::string& buff, const std::string& debuff) {
  QString label;
  for (const QString& piece : QString::fromStdString(buff + "," + debuff).split(','))
    label += piece.left(2);
  return label;
}

// What the battle page shows against what the battlefield table holds: every
// unit's HP bar, progress bar and status label.
QString DisplayMismatch(Session& s, BattleScene* scene) {
  QString why;
  ([&](Game& g, Dialogs&) {
    const Table& bf = g.battlefield;
    for (int row = 0; row < kBattlefieldRows; ++row) {
      int64_t hp = ToInt(Cell(bf, row, "当前血量"));
      bool alive = hp > 0;
      QString unit = QString("row %1: ").arg(row);
      if (scene->HealthBar(row)->isHidden() == alive) {
        why += unit + "HP bar shown for a fallen unit or hidden for a living one; ";
        continue;
      }
      if (scene->Figure(row) && scene->Figure(row)->isHidden() == alive) why += unit + "figure; ";
      if (!alive) {
        if (!scene->ProgressBar(row)->isHidden()) why += unit + "progress bar of the fallen; ";
        continue;
      }
      int hp_bar = static_cast<int>(
          Trunc(static_cast<double>(hp) / static_cast<double>(MaxHp(g, row)) * 100.0));
      if (scene->HealthBar(row)->value() != hp_bar)
        why +=
            unit + QString("HP bar %1, not %2; ").arg(scene->HealthBar(row)->value()).arg(hp_bar);
      int progress = static_cast<int>(
          std::clamp<int64_t>(Trunc(ToInt(Cell(bf, row, "进攻进度条")) / 10.0), 0, 100));
      if (scene->ProgressBar(row)->value() != progress)
        why += unit +
               QString("progress %1, not %2; ").arg(scene->ProgressBar(row)->value()).arg(progress);
      QString label = FirstTwoOfEach(Cell(bf, row, "BUFF"), Cell(bf, row, "DEBUFF"));
      if (scene->StatusLabel(row)->text() != label)
        why += unit + "status '" + scene->StatusLabel(row)->text() + "', not '" + label + "'; ";
    }
  })(s.window->game(), s.window->dialogs());
  return why;
}

UnitSnapshot Unit(const char* name, const char* job, const char* sex, int64_t hp, int64_t max_hp,
                  int64_t progress, const char* status) {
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
  u.status_label = status;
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
  void ClosingDuringABattleStopsItBeforeTheSave();
  void TheBattlesMessagesAreShownByTheWindowAndNeverHoldItsClosing();
  void EffectsPlayOnTheirTargetAndTheFigureStepsBack();
  void ActivationPutsEveryFigureBackInPlace();
  void TwoHundredBattlesLeaveNothingBehind();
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
  QVERIFY(!Controller(*s)->thread_running());
  QVERIFY(PagesAtRest(tabs));
}

void BattleWindowTest::ABattleFromTheMapReturnsToItWithExperience() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior);
  QVERIFY(s);
  auto* pacer = UsePacer<BattlePacerOf<FastPacer>>(*s);
  QSignalSpy rest(Controller(*s), &BattleController::ReturnedToRest);
  QCOMPARE(s->window->map_page()->locations->item(0)->text(), QString("地点1"));
  DoubleClickLocation(*s, 0);
  QTRY_COMPARE_WITH_TIMEOUT(rest.count(), 1, kLong);
  BattleController* c = Controller(*s);
  QVERIFY(c->last_end());
  QCOMPARE(c->last_end()->summary.result, BattleResult::kVictory);
  QCOMPARE(c->last_end()->summary.location, 1);
  // One enemy of level 1-4 at location 1: trunc(level × 1 / 5) + 1 = 1.
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("1"));
  QCOMPARE(TeamCell(*s, 7, "等级"), std::string("30"));
  QVERIFY(PagesAtRest(s->window->tabs()));
  QVERIFY(!s->game.battle_running);
  QCOMPARE(s->game.current_location.load(), -1);
  // Without effects every hit waited 2100 ms on top of the 120 ms sweeps.
  QVERIFY(pacer->pacer.total_ms() >= 2100 + 120);
  QCOMPARE(s->window->map_page()->locations->count(), 2);  // 地点2 is open now
  QCOMPARE(s->window->map_page()->counters->text(), QString("自动战斗次数:0"));
  QVERIFY(s->dialogs.informed.empty());
  // At rest nothing on the battle page keeps a timer going.
  QTRY_VERIFY(!c->scene()->Animating());
}

void BattleWindowTest::PagesAreLockedWhileABattleRuns() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior);
  QVERIFY(s);
  auto* gate = UsePacer<GatePacer>(*s);
  gate->SetHold([](int64_t ms, int sweeps) { return ms < 1000 && sweeps == 1; });
  QSignalSpy shown(Controller(*s), &BattleController::BattleShown);
  QSignalSpy rest(Controller(*s), &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  QTabWidget* tabs = s->window->tabs();
  QVERIFY(PagesLockedForBattle(tabs));
  QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, kLong);
  QTRY_VERIFY(gate->holding());
  QVERIFY(s->game.battle_running);
  QVERIFY(PagesLockedForBattle(tabs));
  QVERIFY(Controller(*s)->scene()->Animating());
  // Another location entered meanwhile (the map page is locked; a script
  // could) changes nothing of the running battle.
  s->window->findChild<MapController*>()->EnterLocation(1);
  QCOMPARE(s->game.current_location.load(), 1);
  gate->Release();
  QTRY_COMPARE_WITH_TIMEOUT(rest.count(), 1, kLong);
  QVERIFY(PagesAtRest(tabs));
  QCOMPARE(shown.count(), 1);
}

void BattleWindowTest::TheBarsAndLabelsFollowTheTableAfterEverySweep() {
  TestFolder folder;
  auto s = OpenGame(folder, kParty, 20);
  QVERIFY(s);
  s->window->map_page()->show_effects->setChecked(true);
  auto* gate = UsePacer<GatePacer>(*s);
  const std::vector<int> holds = {2, 9, 17, 30, 45, 60};
  gate->SetHold([holds](int64_t ms, int sweeps) {
    return ms < 1000 && std::find(holds.begin(), holds.end(), sweeps) != holds.end();
  });
  QSignalSpy rest(Controller(*s), &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 14);  // 地点15: several enemies with skills
  BattleScene* scene = Controller(*s)->scene();
  int checked = 0;
  for (std::size_t i = 0; i < holds.size() && rest.isEmpty(); ++i) {
    QTRY_VERIFY_WITH_TIMEOUT(gate->holding() || !rest.isEmpty(), kLong);
    if (!rest.isEmpty()) break;
    // Once the window has drawn what it was told, it shows the table.
    QTRY_COMPARE(DisplayMismatch(*s, scene), QString());
    ++checked;
    gate->Release();
  }
  QVERIFY(checked >= 3);
  QTRY_VERIFY_WITH_TIMEOUT(!rest.isEmpty(), kLong * 4);
  // At the end every progress bar is hidden.
  for (int row = 0; row < kBattlefieldRows; ++row) QVERIFY(scene->ProgressBar(row)->isHidden());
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
  snap.units[7] = Unit("阿强", "战士", "男", 37, 120, 555, "守护灼伤");
  snap.units[9] = Unit("史莱姆", "史莱姆", "", 80, 80, 1234, "");
  snap.units[10] = Unit("哥布林", "哥布林", "", 0, 90, 300, "");
  snap.units[12] = Unit("果蝇", "果蝇", "", 1, 300, -150, "恐吓");
  scene.ShowPrepared(snap, true);

  struct Expect {
    int row;
    bool shown;
    int hp_bar;
    int progress;
    const char* status;
  };
  auto check = [&](const std::vector<Expect>& expects) {
    for (const Expect& e : expects) {
      QString where = QString("row %1").arg(e.row);
      QVERIFY2(scene.HealthBar(e.row)->isHidden() == !e.shown, qPrintable(where));
      QVERIFY2(scene.ProgressBar(e.row)->isHidden() == !e.shown, qPrintable(where));
      QVERIFY2(scene.Figure(e.row)->isHidden() == !e.shown, qPrintable(where));
      if (!e.shown) {
        QVERIFY2(scene.StatusLabel(e.row)->isHidden(), qPrintable(where));
        continue;
      }
      QCOMPARE(scene.HealthBar(e.row)->value(), e.hp_bar);
      QCOMPARE(scene.ProgressBar(e.row)->value(), e.progress);
      QCOMPARE(scene.StatusLabel(e.row)->text(), QString::fromUtf8(e.status));
      QCOMPARE(scene.StatusLabel(e.row)->isHidden(), QString::fromUtf8(e.status).isEmpty());
    }
  };
  check({{7, true, 30, 55, "守护灼伤"},
         {9, true, 100, 100, ""},
         {10, false, 0, 0, ""},
         {12, true, 0, 0, "恐吓"},
         {0, false, 0, 0, ""}});
  // Figures stand on their own spots, the player's facing the enemies'.
  QVERIFY(scene.Figure(7)->geometry().center().x() < scene.Figure(9)->geometry().center().x());
  QVERIFY(std::abs(scene.Figure(9)->geometry().center().x() - BattleScene::SlotCentre(9).x()) <= 1);
  QVERIFY(BattleScene::SlotCentre(6).x() > BattleScene::SlotCentre(0).x());   // line 3 in front
  QVERIFY(BattleScene::SlotCentre(9).x() < BattleScene::SlotCentre(15).x());  // line 7 in front
  QVERIFY(BattleScene::SlotCentre(9).x() - BattleScene::SlotCentre(6).x() <
          BattleScene::SlotCentre(3).x() - BattleScene::SlotCentre(0).x() + 30);

  // After an action: the guard is gone, the slime has fallen. The progress
  // bars wait for the sweep.
  snap.units[7] = Unit("阿强", "战士", "男", 119, 120, 0, "灼伤");
  snap.units[9] = Unit("史莱姆", "史莱姆", "", 0, 80, 1100, "");
  scene.ShowFell(9);
  scene.ShowRefreshed(snap);
  check({{7, true, 99, 55, "灼伤"}, {9, false, 0, 0, ""}, {12, true, 0, 0, "恐吓"}});
  // After a sweep only the progress bars move.
  snap.units[7].progress = 20;
  snap.units[7].hp_bar = 5;
  snap.units[12].progress = 64;
  scene.ShowProgress(snap);
  check({{7, true, 99, 20, "灼伤"}, {12, true, 0, 64, "恐吓"}});
  scene.HideProgressBars();
  QVERIFY(scene.ProgressBar(7)->isHidden());
  QVERIFY(!scene.HealthBar(7)->isHidden());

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
  UsePacer<BattlePacerOf<FastPacer>>(*s);
  QCheckBox* box = s->window->map_page()->auto_continue;
  box->setChecked(true);
  QSignalSpy finished(Controller(*s), &BattleController::BattleFinished);
  QSignalSpy rest(Controller(*s), &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  QTRY_COMPARE_WITH_TIMEOUT(rest.count(), 1, kLong);
  // The first battle and three from the counter, then the chain stops at 0.
  QCOMPARE(Controller(*s)->battles_shown(), 4);
  QCOMPARE(finished.count(), 4);
  QCOMPARE(rest.count(), 1);
  QCOMPARE(InfoInt(s->window->game().info, kInfoAutoBattles), int64_t{0});
  QCOMPARE(s->window->map_page()->counters->text(), QString("自动战斗次数:0"));
  QVERIFY(!box->isChecked());
  QVERIFY(!s->game.options.auto_continue);
  QVERIFY(PagesAtRest(s->window->tabs()));
  QVERIFY(Controller(*s)->last_end()->rebuild_location_list);
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("4"));  // 1 a battle
}

void BattleWindowTest::CancellingLetsTheBattleFinishAndStartsNoOther() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 5);
  QVERIFY(s);
  auto* gate = UsePacer<GatePacer>(*s);
  gate->SetHold([](int64_t ms, int sweeps) { return ms < 1000 && sweeps == 1; });
  QCheckBox* box = s->window->map_page()->auto_continue;
  box->setChecked(true);
  QSignalSpy rest(Controller(*s), &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  QTRY_VERIFY_WITH_TIMEOUT(gate->holding(), kLong);
  QTest::mouseClick(s->window->battle_page()->cancel_auto, Qt::LeftButton);
  QVERIFY(!box->isChecked());
  QVERIFY(!s->game.options.auto_continue);
  QVERIFY(s->game.battle_running);  // the battle goes on
  gate->Release();
  QTRY_COMPARE_WITH_TIMEOUT(rest.count(), 1, kLong);
  QCOMPARE(Controller(*s)->battles_shown(), 1);
  QCOMPARE(Controller(*s)->last_end()->summary.result, BattleResult::kVictory);
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("1"));
  QCOMPARE(InfoInt(s->window->game().info, kInfoAutoBattles), int64_t{5});
  QCOMPARE(s->window->map_page()->counters->text(), QString("自动战斗次数:5"));
}

void BattleWindowTest::FleeingEndsAtOnceWithoutExperience() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 5);
  QVERIFY(s);
  auto* gate = UsePacer<GatePacer>(*s);
  // Held in the middle of the first hit's wait, as a real battle spends it.
  gate->SetHold([](int64_t ms, int) { return ms >= 1000; });
  s->window->map_page()->auto_continue->setChecked(true);
  QSignalSpy rest(Controller(*s), &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  QTRY_VERIFY_WITH_TIMEOUT(gate->holding(), kLong);
  QCOMPARE(gate->held_ms(), int64_t{2100});
  QTest::mouseClick(s->window->battle_page()->flee, Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(rest.count(), 1, kLong);
  QCOMPARE(Controller(*s)->last_end()->summary.result, BattleResult::kFled);
  QCOMPARE(Controller(*s)->battles_shown(), 1);  // the chain ends with the flight
  QCOMPARE(TeamCell(*s, 7, "经验"), std::string("0"));
  QCOMPARE(TeamCell(*s, 9, "名称"), std::string());
  QCOMPARE(s->game.current_location.load(), -1);
  QVERIFY(!s->game.battle_running);
  QVERIFY(PagesAtRest(s->window->tabs()));
  QCOMPARE(InfoInt(s->window->game().info, kInfoStory), int64_t{0});
  QTRY_VERIFY(!Controller(*s)->thread_running());
  // The next battle runs again with the same pacer.
  gate->SetHold(nullptr);
  s->window->map_page()->auto_continue->setChecked(false);
  DoubleClickLocation(*s, 0);
  QTRY_COMPARE_WITH_TIMEOUT(rest.count(), 2, kLong);
  QCOMPARE(Controller(*s)->last_end()->summary.result, BattleResult::kVictory);
}

void BattleWindowTest::ClosingDuringABattleStopsItBeforeTheSave() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior, 0, 5);
  QVERIFY(s);
  auto* gate = UsePacer<GatePacer>(*s);
  gate->SetHold([](int64_t ms, int) { return ms >= 1000; });
  DoubleClickLocation(*s, 0);
  QTRY_VERIFY_WITH_TIMEOUT(gate->holding(), kLong);
  s->window->close();
  QVERIFY(!Controller(*s)->thread_running());
  QVERIFY(!s->game.battle_running);
  std::unique_ptr<Game> saved = folder.ReadSave();
  QVERIFY(saved);
  QCOMPARE(Cell(saved->battlefield, 7, "经验"), std::string("0"));
  QCOMPARE(Cell(saved->battlefield, 7, "名称"), std::string("阿强"));
  QCOMPARE(InfoInt(saved->info, kInfoAutoBattles), int64_t{5});
}

// A team whose member lost its class mid-battle (as no click can do) makes the
// chained start refuse, from the battle thread.
void BattleWindowTest::TheBattlesMessagesAreShownByTheWindowAndNeverHoldItsClosing() {
  for (bool close_at_once : {false, true}) {
    TestFolder folder;
    auto s = OpenGame(folder, kStrongWarrior, 0, 3);
    QVERIFY(s);
    auto* gate = UsePacer<GatePacer>(*s);
    gate->SetHold([](int64_t ms, int sweeps) { return ms < 1000 && sweeps == 1; });
    s->window->map_page()->auto_continue->setChecked(true);
    QSignalSpy rest(Controller(*s), &BattleController::ReturnedToRest);
    DoubleClickLocation(*s, 0);
    QTRY_VERIFY_WITH_TIMEOUT(gate->holding(), kLong);
    SetCell(s->window->game().battlefield, 7, "职业", "");
    gate->SetHold(nullptr);
    gate->Release();
    if (close_at_once) {
      // The battle ends and waits for its message while the window closes.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      s->window->close();
      QVERIFY(!Controller(*s)->thread_running());
      QVERIFY(!s->game.battle_running);
      continue;
    }
    QTRY_COMPARE_WITH_TIMEOUT(rest.count(), 1, kLong);
    QCOMPARE(s->dialogs.informed, std::vector<std::string>{std::string(kNoTeamOrLocationMessage)});
    QCOMPARE(Controller(*s)->battles_shown(), 1);
    QVERIFY(!s->window->map_page()->auto_continue->isChecked());
    QVERIFY(PagesAtRest(s->window->tabs()));
  }
}

void BattleWindowTest::EffectsPlayOnTheirTargetAndTheFigureStepsBack() {
  TestFolder folder;
  auto s = OpenGame(folder, kStrongWarrior);
  QVERIFY(s);
  s->window->map_page()->show_effects->setChecked(true);
  auto* gate = UsePacer<GatePacer>(*s);
  // Held on the first effect's 1000 ms.
  gate->SetHold([](int64_t ms, int) { return ms == 1000; });
  QSignalSpy rest(Controller(*s), &BattleController::ReturnedToRest);
  DoubleClickLocation(*s, 0);
  QTRY_VERIFY_WITH_TIMEOUT(gate->holding(), kLong);
  BattleScene* scene = Controller(*s)->scene();
  QTRY_VERIFY(!scene->PlayingEffect().isEmpty());
  int actor = scene->PlayingActor();
  int target = scene->PlayingTarget();
  QVERIFY(actor >= 0 && target >= 0);
  QLabel* object = scene->EffectObject(actor);
  QVERIFY(object && !object->isHidden());
  QCOMPARE(object->size(), QSize(48, 48));
  QLabel* target_figure = scene->Figure(target);
  QCOMPARE(object->geometry().center(), target_figure->geometry().center());
  // Each battle position plays on its own effect object: sprite row 18 + row
  // for the player's, 9 + row for the enemy's.
  int sprite = static_cast<int>(
      ToInt(s->window->game().sprite_ids.Cell(actor < 9 ? actor + 18 : actor + 9, 0)));
  QCOMPARE(object, s->window->battle_page()->canvas->Sprite(sprite));
  QLabel* actor_figure = scene->Figure(actor);
  QPoint home = BattleScene::SlotCentre(actor);
  if (scene->PlayingEffect() == "平砍" || scene->PlayingEffect() == "剑") {
    int step = actor < 9 ? -48 : 48;
    QCOMPARE(actor_figure->geometry().center().x(), target_figure->geometry().center().x() + step);
  } else {
    QVERIFY(std::abs(actor_figure->geometry().center().x() - home.x()) <= 1);
  }
  // After its 1000 ms the effect is gone and the actor is back in its place.
  QTRY_VERIFY_WITH_TIMEOUT(scene->PlayingEffect().isEmpty(), 3000);
  QVERIFY(object->isHidden());
  QVERIFY(std::abs(actor_figure->geometry().center().x() - home.x()) <= 1);
  gate->SetHold(nullptr);
  gate->Release();
  QTRY_COMPARE_WITH_TIMEOUT(rest.count(), 1, kLong);
}

void BattleWindowTest::ActivationPutsEveryFigureBackInPlace() {
  TestFolder folder;
  auto s = OpenGame(folder, kParty, 20);
  QVERIFY(s);
  auto* gate = UsePacer<GatePacer>(*s);
  gate->SetHold([](int64_t ms, int sweeps) { return ms < 1000 && sweeps == 1; });
  DoubleClickLocation(*s, 9);
  QTRY_VERIFY_WITH_TIMEOUT(gate->holding(), kLong);
  BattleScene* scene = Controller(*s)->scene();
  QTRY_VERIFY(scene->Figure(7)->isVisible());
  QRect home = scene->Figure(7)->geometry();
  scene->Figure(7)->move(0, 0);
  scene->Figure(7)->clear();
  emit s->window->Activated();
  QCOMPARE(scene->Figure(7)->geometry(), home);
  QVERIFY(scene->Figure(7)->pixmap().width() > 0);
  // At rest an activation redraws nothing.
  gate->Cancel();
  QSignalSpy rest(Controller(*s), &BattleController::ReturnedToRest);
  QTRY_COMPARE_WITH_TIMEOUT(rest.count(), 1, kLong);
  scene->Figure(7)->move(0, 0);
  emit s->window->Activated();
  QCOMPARE(scene->Figure(7)->pos(), QPoint(0, 0));
}

void BattleWindowTest::TwoHundredBattlesLeaveNothingBehind() {
  TestFolder folder;
  // 新手/权限 99: the privileged pace of 1 ms a sweep.
  auto s = OpenGame(folder, kStrongWarrior, 0, 199, 99);
  QVERIFY(s);
  QCOMPARE(s->game.battle_tick_delay.load(), 1);
  UsePacer<QuickPacer>(*s);
  s->window->map_page()->show_effects->setChecked(true);
  s->window->map_page()->auto_continue->setChecked(true);
  BattleController* c = Controller(*s);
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
  QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 100, kLong * 4);
  Census early = census();
  QTRY_VERIFY_WITH_TIMEOUT(!rest.isEmpty(), kLong * 10);
  QCOMPARE(c->battles_shown(), 200);
  QTRY_COMPARE(scene->FloatingCount(), 0);
  Census late = census();
  for (const auto& [when, c] : {std::pair{"100", early}, std::pair{"200", late}}) {
    qInfo(
        "after %s battles: %d objects on the canvas, %d timers, %d pictures, heap %lld kB, "
        "VmRSS %lld kB",
        when, c.widgets, c.timers, c.pictures, c.heap_kb, c.rss_kb);
  }
  QCOMPARE(late.widgets, early.widgets);
  QCOMPARE(late.timers, early.timers);
  QCOMPARE(late.pictures, early.pictures);
  QVERIFY(!scene->Animating());
}

QTEST_MAIN(BattleWindowTest)
#include "battle_window_test.moc"
