// The heap's tuning where the C library is glibc: threads that allocate at
// once share the one heap, and the free pages of the heap go back to the
// system when asked. Elsewhere both do nothing, and there is nothing to check.
#include "shell/performance/heap.h"

#include <QtTest>
#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace tolvarn;

class HeapTest : public QObject {
  Q_OBJECT

 private slots:
  void ThreadsAllocatingAtOnceShareTheHeapsThereAre();
  void FreePagesAmongLiveBlocksGoBack();
};

namespace {

#if defined(__GLIBC__)
// How many arenas the heap has: malloc_info lists each as <heap nr="...">.
int Arenas() {
  char* text = nullptr;
  std::size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  if (out == nullptr) return -1;
  malloc_info(0, out);
  std::fclose(out);
  const std::string info(text, size);
  std::free(text);
  int count = 0;
  for (std::size_t at = info.find("<heap nr="); at != std::string::npos;
       at = info.find("<heap nr=", at + 1)) {
    ++count;
  }
  return count;
}

// kB resident, from /proc/self/status; -1 where there is no such file.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}
#endif

}  // namespace

void HeapTest::ThreadsAllocatingAtOnceShareTheHeapsThereAre() {
#if !defined(__GLIBC__)
  QSKIP("only glibc's heap is tuned");
#else
  const int before = Arenas();
  QVERIFY(before >= 1);
  ShareOneHeapAcrossThreads();
  // Each thread holds its block until all have one: without the limit, each
  // would take an arena of its own rather than wait for a busy one.
  constexpr int kThreads = 8;
  std::barrier all_hold(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&all_hold] {
      void* block = std::malloc(4096);
      all_hold.arrive_and_wait();
      std::free(block);
    });
  }
  for (std::thread& thread : threads) thread.join();
  QCOMPARE(Arenas(), before);
#endif
}

void HeapTest::FreePagesAmongLiveBlocksGoBack() {
#if !defined(__GLIBC__)
  QSKIP("only glibc's heap is trimmed");
#else
  if (ResidentKb() < 0) QSKIP("no /proc/self/status here");
  // 32 MB in small blocks, written to, then freed with one live block above
  // them: the heap cannot shrink from its top, so the freed pages stay
  // resident until they are handed back.
  constexpr std::size_t kBlocks = 32 * 1024, kBlockBytes = 1024;
  std::vector<char*> blocks;
  blocks.reserve(kBlocks);
  for (std::size_t i = 0; i < kBlocks; ++i) {
    blocks.push_back(static_cast<char*>(std::malloc(kBlockBytes)));
    QVERIFY(blocks.back() != nullptr);
    std::fill(blocks.back(), blocks.back() + kBlockBytes, static_cast<char>(i));
  }
  char* above = static_cast<char*>(std::malloc(kBlockBytes));
  QVERIFY(above != nullptr);
  above[0] = 1;
  for (char* block : blocks) std::free(block);
  const long freed = ResidentKb();
  ReturnFreeHeapPages();
  const long trimmed = ResidentKb();
  std::free(above);
  QVERIFY2(freed - trimmed > 16 * 1024,
           qPrintable(QStringLiteral("%1 kB resident before, %2 after").arg(freed).arg(trimmed)));
#endif
}

QTEST_APPLESS_MAIN(HeapTest)
#include "heap_test.moc"
