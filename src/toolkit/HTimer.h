#pragma once

namespace zup {

/// A countdown that is counted in calls, not in time.
class HTimer {
public:
    void Init(int value) { number = value; }
    void Reset(float units);
    void ResetSec(float units) { Reset(units); }
    void Start() { timerRunning = true; }
    void Stop() { timerRunning = false; }

    /// One unit a call. True on the call that takes the timer below 0, which also stops it.
    bool RunSec();

    /// As RunSec, at one unit for every 47 calls.
    bool Run();

    bool timerRunning = false;
    float remaining = 0;
    int tickCount = 0;
    int number = 0;
};

} // namespace zup
