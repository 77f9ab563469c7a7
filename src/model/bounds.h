// The bounds a save's numbers are held to when it loads (persistence/save.cpp
// clamps them there) that a rule also stops at when it raises the number in
// play, so that a save written after a battle loads back unchanged.
#pragma once

#include <cstdint>

namespace tolvarn {

// 等级 of a character (and of an item): a level-up stops here.
inline constexpr int64_t kMaxLevel = 10'000;

}  // namespace tolvarn
