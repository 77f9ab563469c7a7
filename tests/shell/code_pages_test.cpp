// The program's own code and constants let go after start-up: what it wrote
// stays written, and its code, constants and exception tables read as before.
#include "shell/performance/code_pages.h"

#include <QtTest>
#include <array>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>

using namespace tolvarn;

class CodePagesTest : public QObject {
  Q_OBJECT

 private slots:
  void TheProgramRunsOnAsBefore();
};

namespace {

// Written at run time, beside the segments that are let go (volatile, so
// that each is read from memory, not from what the compiler knows of it).
volatile int written_at_run_time = 0;
std::string written_text;
const std::array<int, 6> kConstants = {3, 1, 4, 1, 5, 9};
const int* volatile constants = kConstants.data();

struct Shape {
  virtual ~Shape() = default;
  virtual int Corners() const = 0;
};
struct Square : Shape {
  int Corners() const override { return 4; }
};

int Thrown(int value) {
  try {
    if (value > 0) throw std::runtime_error("thrown " + std::to_string(value));
  } catch (const std::runtime_error& error) {
    return static_cast<int>(std::string(error.what()).size());
  }
  return -1;
}

}  // namespace

void CodePagesTest::TheProgramRunsOnAsBefore() {
  written_at_run_time = 41;
  written_text = std::string(100, 'x');
  LetGoOfStartUpCode();
  LetGoOfStartUpCode();  // twice, as a second rest would
  QCOMPARE(static_cast<int>(written_at_run_time), 41);
  QCOMPARE(written_text, std::string(100, 'x'));
  QCOMPARE(std::accumulate(constants, constants + kConstants.size(), 0), 23);
  const std::unique_ptr<Shape> shape = std::make_unique<Square>();
  QCOMPARE(shape->Corners(), 4);
  QCOMPARE(Thrown(7), 8);  // the unwinder reads the program's tables again
}

QTEST_MAIN(CodePagesTest)
#include "code_pages_test.moc"
