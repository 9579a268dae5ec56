/*
 * Runs the application on one thread. Each round waits for an event or the pacer's deadline,
 * empties the event queue into the front end, then runs at most one tick. A frame is presented
 * only when the tick returns true, and sound is preloaded after that.
 */
#include "engine/FrameLoop.h"

#include "engine/Log.h"

#include <SDL.h>

namespace engine {
namespace {

using Clock = FramePacer::Clock;

bool nextEvent(const Director& director, Clock::time_point deadline, SDL_Event& event) {
    if (!director.isTicking()) {
        return SDL_WaitEvent(&event) != 0;
    }
    // Rounded up: with 0.4 ms left, a wait of 0 would spin until the deadline.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return SDL_WaitEventTimeout(&event, wait > 0 ? static_cast<int>(wait) : 0) != 0;
}

} // namespace

void runFrameLoop(Director& director, FrontEnd& frontEnd) {
    const std::chrono::duration<double> interval(director.frameInterval());
    FramePacer pacer(std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    while (!director.hasEnded()) {
        // Whatever has arrived is handed over before the tick, even when the tick is late.
        SDL_Event event;
        for (bool pending = nextEvent(director, pacer.deadline(), event); pending;
             pending = SDL_PollEvent(&event) != 0) {
            frontEnd.handle(event);
        }
        // An event ends the wait early and its handling may stop the ticking, so both are checked
        // afresh.
        if (director.isTicking() && Clock::now() >= pacer.deadline()) {
            pacer.ticked(Clock::now());
            frontEnd.beforeTick();
            if (director.tick()) {
                frontEnd.present();
                logDebug("loop", "frame");
                director.audio().preloadNext();
            }
        }
    }
}

} // namespace engine
