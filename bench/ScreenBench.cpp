// What each screen costs: a tick, its heaviest frame, building it, and memory over time.

#include "Budget.h"
#include "support/Player.h"
#include "support/Tour.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace zup::bench {
namespace {

using test::App;

// 30 ticks a second for 60 seconds, which is 1800.
constexpr int ticksPerMinute = 30 * 60;

/// Tells which ticks read a level file: those are allowed to allocate.
class LevelReads {
public:
    // A watch on a folder does not reach into its subfolders, so each folder directly under Data
    // gets its own. Opening a file in one of them queues an event.
    LevelReads() {
        for (const auto& folder : std::filesystem::directory_iterator(ZUP_ASSET_DIR "/Data")) {
            ::inotify_add_watch(watcher, folder.path().c_str(), IN_OPEN);
        }
    }
    // A copy would close the same descriptor a second time.
    LevelReads(const LevelReads&) = delete;
    LevelReads& operator=(const LevelReads&) = delete;
    ~LevelReads() { ::close(watcher); }

    // Reading takes the events off the queue, so a call answers for the time since the one before
    // it. With nothing queued the read fails at once and the answer is false.
    bool happened() const {
        std::array<char, 4096> events{};
        return ::read(watcher, events.data(), events.size()) > 0;
    }

private:
    // Non-blocking, or happened() would wait for a level to be opened.
    int watcher = ::inotify_init1(IN_NONBLOCK);
};

/// Plays for ever: well for a minute at most, then to a loss, the result, the menu and again.
class Regular {
public:
    explicit Regular(App& app) : app(app) { app.recording = false; }

    /// The input before one tick.
    void act() {
        // A round goes from the menu to play, to losing on purpose and to the result, whose button
        // leads back to the menu. Between the loss and the result popup no input is given. The
        // current screen must have an entry in players().
        const MiniGame& game = App::shell();
        if (game.Popup() == PopupKind::Result) {
            app.click(MenuButton::ToMenu);
        } else if (game.Popup() == PopupKind::Menu) {
            player = test::players().at(App::state().currentState)();
            player->start(app);
            // Counted in the app's ticks rather than in real time, so a round is the same length
            // however fast the benchmark runs.
            giveUpAt = app.ticks + ticksPerMinute;
        } else if (app.ticks < giveUpAt && !game.IsLost()) {
            player->play(app);
        } else if (!game.IsLost()) {
            player->lose(app);
        }
    }

    // Counting from 1 puts the first drawing after renderEvery ticks: with 300, ticks 300, 600 and
    // so on are drawn. renderEvery must not be 0, as it divides.
    void playFor(int ticks, int renderEvery) {
        for (int tick = 1; tick <= ticks; ++tick) {
            act();
            app.tick();
            if (tick % renderEvery == 0) {
                app.director.render();
                app.director.view()->renderer().present();
            }
        }
    }

private:
    App& app;
    std::unique_ptr<test::Player> player;
    long long giveUpAt = 0;
};

// Plays ten minutes unmeasured, then measures another ten, or 18000 ticks, so that loading things
// on first use does not count as allocation in play.
Figures tickInPlay(StateId game) {
    App app(game);
    Regular regular(app);
    // An effect is loaded when it is first played.
    regular.playFor(10 * ticksPerMinute, ticksPerMinute);

    // Made after the warm-up, so the level files opened there are not seen.
    const LevelReads levelReads;
    std::vector<double> microseconds;
    long long allocations = 0;
    for (int tick = 0; tick < 10 * ticksPerMinute; ++tick) {
        regular.act();
        // Discards reads caused by the input, so that the check after the tick speaks for the tick
        // alone.
        levelReads.happened();
        const long long before = allocationCount();
        const Clock::time_point start = Clock::now();
        app.tick();
        // Both results are taken before the bookkeeping below, whose push_back may itself
        // allocate.
        const double elapsed = millisecondsSince(start);
        const long long made = allocationCount() - before;
        // Ticks that end with a popup or that read a level count neither for time nor for
        // allocations. If a popup skips the second check, the discarding call of the next round
        // clears the queue.
        if (App::shell().Popup() == PopupKind::None && !levelReads.happened()) {
            microseconds.push_back(elapsed * 1000);
            allocations += made;
        }
    }
    // Time is a median but allocations are a sum, so a single one in all these ticks exceeds the
    // budget of 0.
    return {{"one tick in play", median(microseconds), 10, "us"},
            {"heap allocations in play", static_cast<double>(allocations), 0, "",
             "in " + std::to_string(microseconds.size()) + " ticks"}};
}

// Stops at the sights of the tour, draws the same one 15 times and keeps the greatest median
// together with the name of its sight. Of two equal ones the first stays.
Figures heaviestFrame(StateId screen) {
    App app({.screen = screen});
    Figure heaviest{"heaviest frame, software renderer", 0, 11, "ms"};
    test::tour(app, [&](const std::string& sight) {
        const double milliseconds = medianMilliseconds(15, [&] {
            app.director.render();
            app.director.view()->renderer().present();
        });
        if (milliseconds > heaviest.value) {
            heaviest.value = milliseconds;
            heaviest.note = sight;
        }
    });
    return {heaviest};
}

// Change does not check whether the screen is already shown, so each repeat disposes it and builds
// it again. The time covers both.
Figures building(StateId screen) {
    const App app(screen);
    return {{"building the screen", medianMilliseconds(9, [&] { App::state().Change(screen); }),
             150, "ms"}};
}

// The first ten minutes let memory settle. The hour after them, 108000 ticks, carries on with the
// same app and player, so what is left over from round to round shows as growth. A frame is drawn
// every 300 ticks, ten seconds of play.
Figures anHour(StateId game) {
    constexpr int renderEvery = 300;
    App app(game);
    Regular regular(app);
    regular.playFor(10 * ticksPerMinute, renderEvery);
    const double settled = residentMegabytes();
    regular.playFor(60 * ticksPerMinute, renderEvery);
    return {{"memory growth over an hour", residentMegabytes() - settled, 0.5, "MB"}};
}

} // namespace

void addScreenBenchmarks() {
    for (const desktop::ScreenName& screen : desktop::screenNames) {
        const std::string name(screen.name);
        const StateId id = screen.id;
        measure(name + "/build", [id] { return building(id); });
        measure(name + "/frame", [id] { return heaviestFrame(id); });
        // Regular looks up a player for its screen, so screens without one get no benchmark that
        // plays.
        if (test::players().contains(id)) {
            measure(name + "/tick", [id] { return tickInPlay(id); });
            measure(name + "/hour", [id] { return anHour(id); });
        }
    }
}

} // namespace zup::bench
