/*
 * Walks a screen through its sights in a fixed order, or batters it with random input. The tour
 * uses the screen's registered player to play and lose, and names each sight for the caller. The
 * monkey draws its choices from one seeded generator, lending the touches to a player for
 * stretches. Its generator and data folder last across relaunches, so a new launch meets what the
 * one before it saved.
 */
#include "support/Tour.h"

#include "services/Bridges.h"
#include "support/Player.h"

#include <random>

namespace zup::test {
namespace {

using Look = std::function<void(const std::string&)>;

void tourPlay(App& app, const Look& look) {
    const std::unique_ptr<Player> player = players().at(App::state().currentState)();
    player->start(app);
    app.tick();
    look("ready");
    // Nobody lasts long in the side-scrolling runner: its boxes come faster than its jumps end.
    const int stretchTicks = App::state().currentState == StateId::ZupRun2 ? 37 : 97;
    for (int stretch = 1; stretch <= 4; ++stretch) {
        // The target is an absolute tick, so each stretch adds exactly 37 or 97 ticks, with a look
        // in between.
        const long long until = app.ticks + stretchTicks;
        player->playUntil(app, [&] { return app.ticks == until; });
        look("play " + std::to_string(stretch));
    }
    // Must come before the loss, because it arranges the offer for the next lost play.
    app.allowContinue();
    player->loseNow(app);
    // These add up: the looks come 1, 12 and 42 ticks after the loss.
    for (const int ticks : {1, 11, 30}) {
        app.tick(ticks);
        look("lost " + std::to_string(App::shell().FrameCounter()));
    }
    app.tickUntil([] { return App::shell().ContinueMenuShown(); });
    look("offer");
    // The answer is set before the tap on Yes, so that it is there when the game asks about the
    // video.
    app.answer("getViewVideoStatus", ViewNotRewarded);
    app.click(MenuButton::Yes);
    app.tick();
    look("video failed");
    app.click(MenuButton::Ok);
    app.skipFade();
    app.tick();
    look("result");
}

class Monkey {
public:
    Monkey(StateId screen, unsigned seed) : screen(screen), random(seed) {}

    /// Runs until the application quits, and returns how many ticks that took.
    long long run(long long limit) {
        constexpr std::array<engine::PixelSize, 5> sizes{
            {{720, 1280}, {720, 960}, {1080, 2408}, {506, 900}, {720, 1680}}};
        App app({.screen = screen,
                 .size = pick(sizes),
                 .language = static_cast<engine::DeviceLanguage>(below(3)),
                 .dataDir = data.path,
                 .seed = static_cast<unsigned>(below(1 << 30))});
        app.recording = false;
        // A player serves one play, so one left from the previous launch must not go on in this
        // one.
        player.reset();
        while (app.ticks < limit && !app.director.hasEnded()) {
            act(app);
            const bool wasOver = isOver();
            app.tick();
            // Counts only the tick in which the status turns to Ended; a result left on show is
            // not counted again.
            endedPlays += !wasOver && isOver() ? 1 : 0;
            if (below(2000) == 0) {
                app.shot();
            }
        }
        return app.ticks;
    }

    int endedPlays = 0;

private:
    // The bound itself is left out: below(3) gives 0, 1 or 2. It must be at least 1, so pick needs
    // a list that isn't empty.
    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random); }

    template <typename List> typename List::value_type pick(const List& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
    }

    // Null when the current screen is no mini game, so callers test it before use.
    static MiniGame* game() { return dynamic_cast<MiniGame*>(App::state().screen.get()); }
    static bool isOver() { return game() != nullptr && game()->Status() == GameStatus::Ended; }

    /// Mostly anywhere on or near the screen; sometimes on a button, but seldom on the way out.
    Point anywhere() {
        const auto role = static_cast<MenuButton>(below(static_cast<int>(MenuButton::Count)));
        if (game() != nullptr && below(3) == 0 &&
            !(role == MenuButton::Yes && game()->ExitConfirmShown())) {
            return game()->ButtonFor(role).pos;
        }
        // From -40 to 759 across and -40 to 1719 down, so some touches fall off the edges.
        return {static_cast<float>(below(800) - 40), static_cast<float>(below(1760) - 40)};
    }

    void act(App& app) {
        const bool inPlay =
            game() != nullptr && game()->Popup() == PopupKind::None && !game()->IsLost();
        // A popup, a lost play or a 1 in 1500 chance takes the touches away from the player.
        if (!inPlay || below(1500) == 0) {
            player.reset();
        } else if (!player && below(20) == 0) {
            // The player joins in the middle of a play, without its start being called. One in
            // three is there to lose.
            player = players().at(App::state().currentState)();
            givingUp = below(3) == 0;
        }
        // While the director is not ticking, the random actions below go on, since one of them may
        // bring the application back to the foreground.
        if (player && app.director.isTicking()) {
            givingUp ? player->lose(app) : player->play(app);
            return;
        }
        // Out of 100 draws, 60 are touches, 1 goes to the background, 17 to the foreground and 4
        // change an answer. Back and cancel get a quarter of one draw each, and the last 16 do
        // nothing.
        const int action = below(100);
        if (action < 60) {
            const auto event = static_cast<engine::TouchEvent>(below(3));
            const Point at = anywhere();
            // Repeats in the list are weights: finger 0 comes up half the time, finger 1 a
            // quarter.
            app.touch(event, at, pick(std::array{0, 0, 0, 0, 1, 1, 2, -1}));
        } else if (action == 60 && below(4) == 0) {
            app.back();
        } else if (action == 61 && below(4) == 0) {
            app.touch(engine::TouchEvent::Cancel, {});
        } else if (action == 62) {
            app.director.enterBackground();
        } else if (action < 80) {
            app.director.enterForeground();
        } else if (action < 84) {
            const char* method =
                pick(std::array{"isSignedIn", "getAdVideoStatus", "getViewVideoStatus"});
            app.answer(method, pick(std::array{0, 1, 3, 3, 4, 5, 5, 5, -1,
                                               std::numeric_limits<int>::max()}));
        }
    }

    StateId screen;
    std::mt19937 random;
    TemporaryDirectory data;
    std::unique_ptr<Player> player;
    bool givingUp = false;
};

} // namespace

void tour(App& app, const Look& look) {
    app.tick();
    look("fading in");
    app.skipFade();
    app.tick();
    look("menu");
    // A screen without a registered player ends its tour at the menu.
    if (players().contains(App::state().currentState)) {
        app.back();
        app.tick();
        look("quit");
        app.click(MenuButton::No);
        tourPlay(app, look);
    }
}

int runMonkey(StateId screen, unsigned seed, long long ticks) {
    Monkey monkey(screen, seed);
    while (ticks > 0) {
        // A run that quits before its first tick still costs one, so the loop comes to an end.
        ticks -= std::max(monkey.run(ticks), 1LL);
    }
    return monkey.endedPlays;
}

} // namespace zup::test
