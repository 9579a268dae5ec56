#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace zup {

/// Scores and statistics stop at the ends of their range instead of overflowing.
constexpr int saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

constexpr void addSaturating(int& total, int amount) {
    total = saturated(std::int64_t{total} + amount);
}

/// One draw from the C library's generator. It is never seeded, so the same input gives the same
/// play: keep each draw in a statement of its own, where its order is defined.
inline int randomBelow(int bound) {
    return std::rand() % bound;
}

/// One step of a tick counter. It restarts at -1, so that the next tick counts 0.
constexpr void countTick(int& counter) {
    constexpr int period = 30000;
    counter = counter < 0 || counter + 1 >= period ? 0 : counter + 1;
}

/// Everything that blinks is shown for 15 ticks and hidden for 15.
constexpr bool blinkShown(int ticks) {
    return ticks % 30 < 15;
}

} // namespace zup
