#pragma once

#include "engine/Director.h"

#include <chrono>

union SDL_Event;

namespace engine {

/// When the next tick is due. Deadlines keep to a fixed grid, so lateness does not add up; after
/// a stall the grid starts anew, so there is no burst of ticks.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    FramePacer(Clock::duration interval, Clock::time_point start)
        : interval(interval), next(start) {}

    Clock::time_point deadline() const { return next; }

    void ticked(Clock::time_point now) {
        next = now - next < interval ? next + interval : now + interval;
    }

private:
    Clock::duration interval;
    Clock::time_point next;
};

/// The launcher's side of the frame loop.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    virtual void handle(const SDL_Event& event) = 0;
    virtual void beforeTick() = 0;
    virtual void present() = 0;
};

/// Sleeps on the event queue between ticks, until the application ends.
void runFrameLoop(Director& director, FrontEnd& frontEnd);

} // namespace engine
