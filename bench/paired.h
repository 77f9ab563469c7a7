// Paired measurements for the benchmarks that compare a figure of the game
// with an anchor on the same machine: the two are timed in turns (so a busy
// neighbour or a change of clock speed hits both alike) and reported as
// min / median / max of each and of the ratio of each pair.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace tolvarn::bench {

struct Spread {
  double min = 0, median = 0, max = 0;
};

inline Spread SpreadOf(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return {v.front(), median, v.back()};
}

// Seconds one call of f takes.
inline double SecondsOf(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct PairedResult {
  std::vector<double> game, anchor;  // one figure per round
  std::vector<double> ratio;         // game / anchor, per round
};

// Runs `rounds` rounds; each round measures both, swapping which goes first
// every other round. Each function returns its figure for one round.
inline PairedResult Interleave(int rounds, const std::function<double()>& game,
                               const std::function<double()>& anchor) {
  PairedResult r;
  for (int i = 0; i < rounds; ++i) {
    double g, a;
    if (i % 2 == 0) {
      g = game();
      a = anchor();
    } else {
      a = anchor();
      g = game();
    }
    r.game.push_back(g);
    r.anchor.push_back(a);
    r.ratio.push_back(a != 0 ? g / a : 0);
  }
  return r;
}

inline void PrintSpreadLine(const std::string& label, const Spread& s, const char* unit) {
  std::printf("  %-34s min %10.3f  median %10.3f  max %10.3f  %s\n", label.c_str(), s.min, s.median,
              s.max, unit);
}

inline void PrintPaired(const std::string& title, const std::string& game_label,
                        const std::string& anchor_label, const PairedResult& r, const char* unit) {
  std::printf("%s (%zu interleaved rounds)\n", title.c_str(), r.game.size());
  PrintSpreadLine(game_label, SpreadOf(r.game), unit);
  PrintSpreadLine(anchor_label, SpreadOf(r.anchor), unit);
  PrintSpreadLine("ratio", SpreadOf(r.ratio), "x");
  std::fflush(stdout);
}

}  // namespace tolvarn::bench
