// The window's boxes and the game's timers: a box is shown by the caller's
// (the window's) thread, and a timer that comes due while a box is open runs
// only once it has closed, also when the box runs its own event loop. The
// message boxes are stood in for by plain dialogs, so no test waits on one.
#include "shell/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <fstream>
#include <sstream>
#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "shell/game_timer.h"

using namespace tolvarn;

namespace {

// Answers at once, but (with a timer to fire) shows a modal dialog of its own
// for each box and fires the timer while it is open, as a timer of the game
// that comes due behind a box would.
class StandInDialogs : public QtDialogs {
 public:
  std::vector<std::string> seen;
  GameTimer* fire_while_open = nullptr;
  int* runs = nullptr;
  std::vector<int> runs_while_open;

 protected:
  void ShowInform(const std::string& text) override { Show(text); }
  bool ShowAsk(const std::string& text) override {
    Show(text);
    return text == "是否继续?";
  }
  std::optional<std::string> ShowAskText(const std::string& prompt, const std::string& initial,
                                         bool may_cancel) override {
    Show(prompt);
    return initial + (may_cancel ? "!" : "?");
  }

 private:
  void Show(const std::string& text) {
    seen.push_back(text);
    if (!fire_while_open) return;
    QDialog box;
    box.setModal(true);
    QTimer::singleShot(0, &box, [&] {
      fire_while_open->Fire();
      runs_while_open.push_back(*runs);
      box.accept();
    });
    box.exec();
  }
};

}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void BoxesAreShownByTheCallingThread();
  void ATimerDueWithoutABoxRunsAtOnce();
  void ATimerDueWhileABoxIsOpenRunsAfterItCloses();
  void ATimerDueBehindARulesBoxRunsOnceTheBoxHasGone();
  void AStoppedTimerDoesNotRunWhenTheBoxCloses();
  void ARequiredTextBoxHasNoCancel();
  void AFatalMessageIsAnErrorBoxAndGoesToStandardError();
  void EveryBoxHasAShortTitleOfItsKind();
  void ACheckedBoxRefusesInPlace();
};

void QtDialogsTest::BoxesAreShownByTheCallingThread() {
  StandInDialogs dialogs;
  dialogs.Inform("所持钻不足");
  QVERIFY(dialogs.Ask("是否继续?"));
  QVERIFY(!dialogs.Ask("别的问题"));
  QCOMPARE(dialogs.AskText("需要购买多少", "1"), std::optional<std::string>("1!"));
  QCOMPARE(dialogs.AskRequiredText("请问该角色名称是?", "宝"), std::optional<std::string>("宝?"));
  QCOMPARE(dialogs.seen, (std::vector<std::string>{"所持钻不足", "是否继续?", "别的问题",
                                                   "需要购买多少", "请问该角色名称是?"}));
}

void QtDialogsTest::ATimerDueWithoutABoxRunsAtOnce() {
  int runs = 0;
  GameTimer timer(nullptr, [&] { ++runs; });
  timer.Start(60000);
  QVERIFY(timer.active());
  timer.Fire();
  QCOMPARE(runs, 1);
  QVERIFY(!timer.active());
}

void QtDialogsTest::ATimerDueWhileABoxIsOpenRunsAfterItCloses() {
  int runs = 0;
  GameTimer timer(nullptr, [&] { ++runs; });
  QDialog first, second;
  for (QDialog* box : {&first, &second}) {
    box->setModal(true);
    box->show();
  }
  timer.Fire();
  QCOMPARE(runs, 0);
  QVERIFY(timer.waiting_for_box());
  second.hide();  // another box is still open
  QCoreApplication::processEvents();
  QCOMPARE(runs, 0);
  first.hide();
  QTRY_COMPARE(runs, 1);
  QVERIFY(!timer.active());
}

void QtDialogsTest::ATimerDueBehindARulesBoxRunsOnceTheBoxHasGone() {
  int runs = 0;
  GameTimer timer(nullptr, [&] { ++runs; });
  StandInDialogs dialogs;
  dialogs.fire_while_open = &timer;
  dialogs.runs = &runs;
  QVERIFY(dialogs.Ask("是否继续?"));
  QCOMPARE(dialogs.runs_while_open, std::vector<int>{0});
  QTRY_COMPARE(runs, 1);
}

void QtDialogsTest::AStoppedTimerDoesNotRunWhenTheBoxCloses() {
  int runs = 0;
  GameTimer timer(nullptr, [&] { ++runs; });
  QDialog box;
  box.setModal(true);
  box.show();
  timer.Fire();
  timer.Stop();
  box.hide();
  QCoreApplication::processEvents();
  QCOMPARE(runs, 0);
}

// The real input box, built but never run: its buttons, and a rejection
// (Escape, the close button) that a required box ignores.
void QtDialogsTest::ARequiredTextBoxHasNoCancel() {
  for (bool may_cancel : {true, false}) {
    std::unique_ptr<QInputDialog> box =
        MakeTextBox(nullptr, "Tolvarn1.3", "请问该角色名称是?", "", may_cancel);
    auto* buttons = box->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    // A skin's style sheet lays the buttons out again as the box is shown.
    box->setStyleSheet("QPushButton { padding: 3px; }");
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    QVERIFY(ok && ok->isVisible());
    QCOMPARE(ok->text(), QString("确定"));
    QCOMPARE(cancel != nullptr && cancel->isVisible(), may_cancel);
    QTest::keyClick(box.get(), Qt::Key_Escape);
    QCOMPARE(box->isVisible(), !may_cancel);
    box->hide();
  }
}

// The real box, answered by a timer as soon as it is open.
void QtDialogsTest::AFatalMessageIsAnErrorBoxAndGoesToStandardError() {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text, button;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    icon = box->icon();
    title = box->windowTitle();
    text = box->text();
    button = box->buttons().value(0) ? box->buttons().value(0)->text() : QString();
    box->accept();
  });
  closer.start(10);

  QtDialogs dialogs;
#if defined(_WIN32)
  dialogs.Fatal("加载数据大全错误！程序自动关闭");
#else
  // Standard error into a file for the while.
  const QString path = QDir::temp().filePath(
      QStringLiteral("tolvarn-fatal-%1.txt").arg(QCoreApplication::applicationPid()));
  std::fflush(stderr);
  const int saved = dup(2);
  FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
  QVERIFY(file);
  dup2(fileno(file), 2);
  dialogs.Fatal("加载数据大全错误！程序自动关闭");
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::fclose(file);
  std::ifstream in(path.toLocal8Bit().constData());
  std::stringstream written;
  written << in.rdbuf();
  QFile::remove(path);

  QCOMPARE(written.str(), std::string("tolvarn: 加载数据大全错误！程序自动关闭\n"));
#endif
  QCOMPARE(icon, QMessageBox::Critical);
  QCOMPARE(title, QString("错误"));
  QCOMPARE(text, QString("加载数据大全错误！程序自动关闭"));
  QCOMPARE(button, QString("确定"));
}

// The real boxes, answered by a timer as soon as they are open.
void QtDialogsTest::EveryBoxHasAShortTitleOfItsKind() {
  QWidget window;
  window.setWindowTitle("Tolvarn1.3");
  window.show();
  QtDialogs dialogs;
  dialogs.SetParentWindow(&window);
  QStringList titles;
  QTimer answer;
  connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    titles << box->windowTitle();
    box->accept();
  });
  answer.start(10);
  dialogs.Inform("所持钻不足");
  dialogs.Ask("是否继续?");
  dialogs.AskText("需要购买多少", "1");
  dialogs.AskRequiredText("请问该角色名称是?", "宝");
  QCOMPARE(titles, QStringList({"提示", "请确认", "请输入", "请输入"}));
}

// 确定 on a refused text keeps the box open with the refusal under the
// prompt, at once and without another box; a text the check takes closes it.
void QtDialogsTest::ACheckedBoxRefusesInPlace() {
  int checked = 0;
  TextCheck check = [&](const std::string& text) -> std::optional<std::string> {
    ++checked;
    if (text.size() > 3) return "名称过长";
    return std::nullopt;
  };
  std::unique_ptr<QInputDialog> box =
      MakeTextBox(nullptr, "请输入", "请问该角色名称是?", "", false, check);
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  auto* edit = box->findChild<QLineEdit*>();
  QVERIFY(edit);
  QTest::keyClicks(edit, "abcdef");
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(checked, 1);
  QVERIFY(box->isVisible());
  QCOMPARE(box->labelText(), QString("请问该角色名称是?\n名称过长"));
  QCOMPARE(box->result(), int(QDialog::Rejected));
  // The refused text is selected: typing replaces it.
  QTest::keyClicks(edit, "abc");
  QCOMPARE(box->textValue(), QString("abc"));
  QTest::keyClick(edit, Qt::Key_Return);
  QVERIFY(!box->isVisible());
  QCOMPARE(box->result(), int(QDialog::Accepted));
  QCOMPARE(box->textValue(), QString("abc"));
}

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
