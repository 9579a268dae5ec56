#pragma once

#include "app/State.h"
#include "drive/Headless.h"
#include "games/shell/MiniGame.h"

#include <fstream>
#include <functional>

namespace zup::test {

using drive::Events;
using drive::TemporaryDirectory;

/// The whole of a file, or nothing of one that can't be read.
inline std::string contentOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline constexpr engine::PixelSize screen3x4{720, 960};
inline constexpr engine::PixelSize screen9x20{720, 1600};
inline constexpr engine::PixelSize screen9x21{720, 1680};

/// A sprite as the game drew it.
struct Drawn : engine::Sprite {
    Point at; ///< its centre, with y down
};

/// The real application, just launched, and a thumb to work it with. Unless the options say
/// otherwise, rand() starts as it does in a new process.
class App : public drive::Headless {
public:
    explicit App(const desktop::Options& options);

    /// Launches on a screen and lets its fade-in pass, so that it takes touches.
    explicit App(StateId screen, desktop::Options options = {});

    void press(Point at, int id = 0) { touch(engine::TouchEvent::Down, at, id); }
    void move(Point at, int id = 0) { touch(engine::TouchEvent::Move, at, id); }
    void lift(Point at, int id = 0) { touch(engine::TouchEvent::Up, at, id); }
    void tap(Point at, int id = 0);

    /// Taps the place of a popup's or dialog's button.
    void click(MenuButton role) { tap(shell().ButtonFor(role).pos); }

    /// Ticks until the condition holds and returns how many it took. Throws after `limit`.
    int tickUntil(const std::function<bool()>& done, int limit = 10000);
    void skipFade();

    /// Arranges that the next lost play gets its continue offer.
    void allowContinue();

    /// Waits for the offer after a lost play, accepts it, and ticks once with the video rewarded.
    void continueAfterVideo();

    static State& state() { return State::GetState(); }
    static UserData& userData() { return *state().userData; }
    static HLayer& layer() { return *state().hLayer; }
    static MiniGame& shell() { return game<MiniGame>(); }
    template <typename Game> static Game& game() { return dynamic_cast<Game&>(*state().screen); }

    /// The sprites of the last frame, back to front, whose path or text contains `part`.
    std::vector<Drawn> drawn(std::string_view part = {}) const;
    bool shows(std::string_view part) const { return !drawn(part).empty(); }

    /// What the last frame's digits from a folder such as "w_25x39" spell, in drawing order.
    std::string digits(std::string_view folder) const;

    /// Takes the events and keeps those that start with `prefix`, such as "effect" or "missing".
    Events take(std::string_view prefix);
};

/// Common screens, and screens whose scale or height is no binary fraction: there a position
/// worked out in another order than its layout's falls on another float. Each of the later ones
/// has shown some game's layout one float step off when its terms were folded together.
inline constexpr auto oddShapes = std::to_array<engine::PixelSize>({
    {720, 1280},
    {1080, 1920},
    {700, 1300},
    {600, 1100},
    {720, 1600},
    {720, 1680},
    {720, 960},
    {800, 1200},
    {800, 1280},
    {600, 1024},
    {700, 1000},
    {690, 1000},
    {650, 1100},
    {990, 1321},
    {570, 761},
    {540, 731},
    {750, 1100},
    {610, 854},
});

/// The running screen's measures, as a game copies them: to work out where its layout puts things.
struct Measures {
    float W = App::layer().screenW;
    float H = App::layer().screenH;
    float s = App::layer().scale;
};

} // namespace zup::test
