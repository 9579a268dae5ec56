/*
 * Runs a whole App through the support harness and checks which screen is current, what it draws
 * and which input reaches it. Some tests read the drawn sprites and the state id; others swap the
 * current screen for a Listener, send touches and keys, and compare what it recorded. A fade holds
 * back touches, so the order of ticks, skipFade and input decides what a screen hears.
 */
#include "support/App.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

using Heard = std::tuple<int, Point, TouchPhase>;

/// Takes the place of the current screen and notes what reaches it.
class Listener final : public Screen {
public:
    static Listener& install() {
        State& state = App::state();
        // Changing to the state it is already in starts a new fade. The swap comes afterwards, so
        // the Listener is the screen that is left.
        state.Change(state.currentState);
        state.screen = std::make_unique<Listener>(state.currentState);
        return App::game<Listener>();
    }

    using Screen::Screen;
    void Load_Content() override {}
    void Draw() override {}
    void Dispose() override {}
    void Touch(int id, Point point, TouchPhase phase) override {
        touches.emplace_back(id, point, phase);
    }
    void KeyBack() override { ++backs; }

    std::vector<Heard> touches;
    int backs = 0;
};

constexpr Point a{1, 2};
constexpr Point b{3, 4};
constexpr Point c{5, 6};
constexpr Point d{7, 8};

TEST(Logo, FadesInAndHandsOverOnItsNinetySixthUpdate) {
    App app(desktop::Options{});
    // Nine updates, each 30 fainter than the last: 255 - 8 * 30 = 15.
    for (const int opacity : {255, 225, 195, 165, 135, 105, 75, 45, 15}) {
        app.tick();
        const Drawn top = app.drawn().back();
        EXPECT_EQ(std::tuple(top.texture->name, top.opacity, top.scaleX, top.scaleY),
                  std::tuple("Texture/Fade/Black.hig", opacity, 205, 345));
    }
    app.tap(a);
    app.back();
    // 9 + 86 = 95 updates so far, and neither the tap nor the back key has cut the logo short.
    app.tick(86);
    ASSERT_EQ(app.drawn().size(), 1U);
    EXPECT_TRUE(app.shows("Logo/ci.hig"));

    app.tick();
    EXPECT_EQ(App::state().currentState, StateId::ZupTile);
    EXPECT_TRUE(app.shows("zuppiano.hig"));
    EXPECT_EQ(app.drawn().back().opacity, 255);
}

TEST(Logo, ShowsTheAgeRatingInKoreaOnly) {
    const App app(StateId::Logo, {.size = screen3x4, .language = engine::DeviceLanguage::Korean});
    EXPECT_EQ(app.drawn("all.hig").at(0).at, (Point{45, 52.5F}));
}

TEST(Chooser, TheButtonUnderTheLiftChoosesTheGame) {
    App app(StateId::Intro);
    float y = 100;
    for (const int game : {2, 3, 4, 5, 12, 7, 8, 9}) {
        // 65 is half the step of 130 between buttons, so this tap falls beside them and chooses
        // nothing.
        app.tap({360, y + 65});
        app.tick();
        ASSERT_EQ(App::state().currentState, StateId::Intro);
        // The press lands on the first button in each round, so only the place of the lift can
        // pick the game.
        app.press({360, 100});
        app.lift({360, y});
        app.tick();
        EXPECT_EQ(static_cast<int>(App::state().currentState), game);
        App::state().Change(StateId::Intro);
        app.skipFade();
        y += 130;
    }
}

TEST(State, AnIdWithoutAScreenIsWhiteAndDeaf) {
    App app(StateId{6});
    app.tap(a);
    app.back();
    app.tick();
    EXPECT_THAT(app.drawn(), IsEmpty());
    EXPECT_EQ(app.shot().pixel(9, 9).rgb(), engine::white);
}

TEST(Game, ADragArrivesOneEventLateAndAFadeDropsTouchesButNotTheBackKey) {
    App app(StateId::Intro);
    const Listener& screen = Listener::install();
    app.press(a);
    app.back();
    app.director.deliver(engine::KeyCode::Other);
    const std::array<engine::Touch, 2> both{{{0, a}, {1, b}}};
    app.director.deliver(engine::TouchEvent::Cancel, both);
    EXPECT_EQ(screen.backs, 2);

    app.skipFade();
    // move(b) brings a and move(c) brings b. The lift brings its own point d at once, so c is
    // never heard, and the move after it finds only a default Point remembered.
    app.move(b);
    app.move(c);
    app.press(a, 1);
    app.lift(d);
    app.move(a);
    EXPECT_THAT(screen.touches, ElementsAre(Heard{0, a, Move}, Heard{0, b, Move}, Heard{0, d, Lift},
                                            Heard{0, {}, Move}));
}

TEST(Game, OnlyTheTwoFingerGameHearsASecondFinger) {
    App app(StateId::ZupDoppel2);
    const Listener& screen = Listener::install();
    app.skipFade();
    const std::array<engine::Touch, 3> three{{{1, a}, {2, b}, {0, c}}};
    // Fingers 1 and 0 pass in the order of the array, and 2 is dropped. The move of finger 1 then
    // brings a, not c, so the two points are remembered apart.
    app.director.deliver(engine::TouchEvent::Down, three);
    app.move(d, 1);
    EXPECT_THAT(screen.touches,
                ElementsAre(Heard{1, a, Press}, Heard{0, c, Press}, Heard{1, a, Move}));
}

TEST(AppLifecycle, TheBackgroundStopsTicksAndMusic) {
    App app(StateId::Logo);
    app.takeEvents();
    app.director.enterBackground();
    app.tick(200);
    app.director.enterForeground();
    app.tick();
    // The 200 ticks in the background add nothing and the last adds one, so nine were counted
    // before.
    EXPECT_EQ(app.ticks, 10);
    EXPECT_THAT(app.takeEvents(), ElementsAre("pause", "resume"));
}

} // namespace
} // namespace zup::test
