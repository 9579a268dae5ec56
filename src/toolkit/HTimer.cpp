/*
 * Counts a timer down in calls: Run turns 47 of its own into one RunSec, and firing resets the
 * timer and stops it.
 */
#include "toolkit/HTimer.h"

namespace zup {
namespace {

constexpr int callsPerUnit = 47;

} // namespace

void HTimer::Reset(float units) {
    timerRunning = false;
    remaining = units;
    tickCount = 0;
}

bool HTimer::RunSec() {
    if (!timerRunning) {
        return false;
    }
    remaining = static_cast<float>(remaining - 1.0);
    // A timer at 1 passes through 0 first and fires on the second call.
    const bool fired = remaining < 0;
    if (fired) {
        Reset(0);
    }
    return fired;
}

bool HTimer::Run() {
    if (!timerRunning || ++tickCount < callsPerUnit) {
        return false;
    }
    tickCount = 0;
    return RunSec();
}

} // namespace zup
