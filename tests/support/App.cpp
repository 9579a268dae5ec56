/*
 * Launches the application for a test and wraps the touches, waits and host answers that tests
 * need often. Waiting goes through tickUntil, whose limit turns a hang into an exception. The
 * queries read the sprites of the director's layer or the recorded events.
 */
#include "support/App.h"

#include "services/Bridges.h"

#include <stdexcept>

namespace zup::test {
namespace {

desktop::Options seeded(desktop::Options options) {
    // The C library's rand() acts as if seeded with 1 until told otherwise.
    options.seed = options.seed.value_or(1);
    return options;
}

desktop::Options startingOn(StateId screen, desktop::Options options) {
    options.screen = screen;
    return options;
}

} // namespace

App::App(const desktop::Options& options) : Headless(seeded(options), drive::Sounds::LookedFor) {}

App::App(StateId screen, desktop::Options options) : App(startingOn(screen, std::move(options))) {
    skipFade();
}

void App::tap(Point at, int id) {
    press(at, id);
    lift(at, id);
}

int App::tickUntil(const std::function<bool()>& done, int limit) {
    int count = 0;
    // The condition is tested before each tick, so one that already holds costs none and returns
    // 0.
    for (; !done(); ++count) {
        if (count == limit) {
            throw std::runtime_error("still waiting after " + std::to_string(limit) + " ticks");
        }
        tick();
    }
    return count;
}

void App::skipFade() {
    tickUntil([] { return !state().fadeEffect->fading; });
}

void App::allowContinue() {
    userData().interstitialCount = 0;
    userData().noContinueCount = 3;
    // Raises the count to 3 but leaves a higher one alone: 2 becomes 3, 7 stays 7.
    shell().Record().playCount = std::max(shell().Record().playCount, 3);
    answer("getAdVideoStatus", VideoReady);
}

void App::continueAfterVideo() {
    tickUntil([] { return shell().ContinueMenuShown(); });
    answer("getViewVideoStatus", ViewRewarded);
    click(MenuButton::Yes);
    tick();
}

std::vector<Drawn> App::drawn(std::string_view part) const {
    std::vector<Drawn> found;
    for (const engine::Sprite& sprite : director.layer().sprites()) {
        // An empty part is found in every name, so the default argument selects all sprites.
        if (sprite.texture->name.find(part) != std::string::npos) {
            found.push_back({sprite, centreOf(sprite)});
        }
    }
    return found;
}

std::string App::digits(std::string_view folder) const {
    std::string text;
    for (const Drawn& digit : drawn(folder)) {
        text += std::filesystem::path(digit.texture->name).stem();
    }
    return text;
}

Events App::take(std::string_view prefix) {
    Events events = takeEvents();
    // Events without the prefix are lost too, since the whole list was taken.
    std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
    return events;
}

} // namespace zup::test
