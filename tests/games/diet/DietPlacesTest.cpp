/*
 * Compares where the diet game puts and draws things with the layout rules, exactly, on screens of
 * several shapes. A stage sets up a play, Screen supplies the measures of the running app, and
 * placesOf collects what the last frame drew. A frame holds a change only after a tick, so each
 * check of a drawn place follows one. Because floats are compared without tolerance, the order of
 * operands in the expected values matters. Further tests probe the edges of walking, touching and
 * retiring one float step at a time.
 */
#include "games/diet/DietStage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace zup::test {
namespace {

using enum DietBlockType;
using enum DietStage::Pace;
using enum ZupDietPlay::PlayButton;

/// The screen's measures, and where a sprite drawn at a point lies in the layer, whose y is up.
struct Screen : Measures {
    Point drawnAt(float x, float y) const { return {x, H - y}; }
};

std::vector<Point> placesOf(const App& app, std::string_view image) {
    std::vector<Point> places;
    for (const Drawn& sprite : app.drawn(image)) {
        places.push_back(sprite.position);
    }
    return places;
}

// Each expected value is written as the rules write it: the same operands, in the same order.
TEST(DietPlaces, FollowTheirExpressionsToTheLastBit) {
    for (const engine::PixelSize shape : oddShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        DietStage stage(Pig::fat, {.size = shape});
        // Made after the stage, because Screen takes its measures from the running app.
        const Screen screen;
        const auto [W, H, s] = screen;
        const ZupDietPlay& game = stage.game;

        EXPECT_EQ(game.ButtonFor(Pause).pos, (Point{W - 45 * s, 45 * s}));
        EXPECT_EQ(game.ButtonFor(Left).pos, (Point{100 * s, H - 125 * s}));
        EXPECT_EQ(game.ButtonFor(Right).pos, (Point{W - 100 * s, H - 125 * s}));
        const Point left = game.ButtonFor(Left).pos;
        // The area that takes presses is 180 x 200 units, centred on the button.
        EXPECT_EQ(game.ButtonFor(Left).hitRect,
                  (Rect{left.x - 180 * s / 2, left.y - 200 * s / 2, 180 * s, 200 * s}));
        for (const auto& [role, centre] : std::to_array<std::pair<MenuButton, Point>>({
                 {MenuButton::Play, {W / 2, H / 2 + 145 * s}},
                 {MenuButton::Rank, {W / 2 - 250 * s, H / 2 + 210 * s}},
                 {MenuButton::Sound, {W / 2 + 250 * s, H / 2 + 210 * s}},
                 {MenuButton::Replay, {W / 2 - 250 * s, H / 2 + 300 * s}},
                 {MenuButton::ResultRank, {W / 2, H / 2 + 300 * s}},
                 {MenuButton::ToMenu, {W / 2 + 250 * s, H / 2 + 300 * s}},
                 {MenuButton::Yes, {W / 2 - 120 * s, H / 2 + 60 * s}},
                 {MenuButton::No, {W / 2 + 120 * s, H / 2 + 60 * s}},
                 {MenuButton::Share, {W / 2, H / 2 + 370 * s}},
                 {MenuButton::Ok, {W / 2, H / 2 + 60 * s}},
             })) {
            EXPECT_EQ(game.ButtonFor(role).pos, centre) << static_cast<int>(role);
        }

        // The pig, its standing pose, the score box and the ground.
        EXPECT_EQ(std::tuple(stage.pig.x, stage.pig.y), std::tuple(W / 2, H - 336 * s));
        stage.app.tick();
        // The pose is drawn 20 units below the pig's own point; the game's y grows downwards until
        // drawnAt turns it over.
        EXPECT_THAT(placesOf(stage.app, "/w2_4"),
                    testing::ElementsAre(screen.drawnAt(stage.pig.x, stage.pig.y + 20 * s)));
        EXPECT_THAT(placesOf(stage.app, "/nBox"),
                    testing::ElementsAre(screen.drawnAt(W / 2, 45 * s)));
        // One tile more than fit whole, so that the right edge is covered: a width of 720 at scale
        // 1 gives 7.2 + 1, cut to 8 tiles that reach 800.
        const int tiles = static_cast<int>(W / (100 * s) + 1);
        std::vector<Point> ground;
        ground.reserve(static_cast<std::size_t>(tiles));
        for (int i = 0; i < tiles; ++i) {
            ground.push_back(screen.drawnAt((100 * static_cast<float>(i) + 50) * s, H - 50 * s));
        }
        EXPECT_EQ(placesOf(stage.app, "/bg2_2"), ground);

        // A coin's rising point, one tick after the catch.
        const DietBlock& coin = stage.hang(Gold, {7, 3});
        // Copied before the tick, because `coin` refers to the game's own block.
        const Point caught{coin.x, coin.y};
        stage.app.tick();
        // Written as a copy and a subtraction, one step of 2 units upwards, so that it rounds as a
        // value stepped each tick does.
        float risen = caught.y;
        risen -= 2 * s;
        EXPECT_THAT(placesOf(stage.app, "/plus"),
                    testing::ElementsAre(screen.drawnAt(caught.x - 20 * s, risen)));
    }
}

/// The float steps from `steps` below `edge` to as many above it.
std::vector<float> around(float edge, int steps) {
    // The edge stays in the middle and the list in ascending order: 4 steps give 9 values.
    std::vector<float> values{edge};
    for (int step = 0; step < steps; ++step) {
        values.insert(values.begin(), std::nextafter(values.front(), -INFINITY));
        values.push_back(std::nextafter(values.back(), INFINITY));
    }
    return values;
}

TEST(DietPlaces, EdgesOfWalkingTouchingAndRetiringAreExact) {
    for (const engine::PixelSize shape : oddShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        DietStage stage(Pig::fat, {.size = shape});
        const Screen screen;
        const float W = screen.W;
        const float H = screen.H;
        const float s = screen.s;
        for (const auto& [button, edge] :
             {std::pair{Right, W - 50.0F / 2 * s}, {Left, 50.0F / 2 * s}}) {
            // Holding the button for 400 ticks carries the pig to its limit, half its width of 50
            // from the side. Right goes first and Left last, which leaves the pig at the left edge
            // for the probes below.
            stage.app.press(stage.at(button));
            stage.app.tick(400);
            stage.app.lift(stage.at(button));
            EXPECT_EQ(stage.pig.x, edge);
        }

        // At the left edge the distances are as fine as the reaches, so that a step on either
        // side of an edge tells the strict test as written from a regrouped one.
        const auto touches = [&](Point at) {
            // At scale 1 the reaches are 25 + 16 = 41 across and 25 + 26 - 5 = 46 down. The test
            // is strict, so a coin exactly 41 away isn't caught.
            return std::abs(stage.pig.x - at.x) < (50.0F / 2 + 32.0F / 2) * s &&
                   std::abs(stage.pig.y - at.y) < (50.0F / 2 + 52.0F / 2 - 5) * s;
        };
        std::vector<Point> probes;
        // The probes vary one coordinate and keep the other equal to the pig's, so that a single
        // edge decides each answer.
        for (const float x : around(stage.pig.x - (50.0F / 2 + 32.0F / 2) * s, 4)) {
            probes.push_back({x, stage.pig.y});
        }
        for (const float y : around(stage.pig.y - (50.0F / 2 + 52.0F / 2 - 5) * s, 2)) {
            probes.push_back({stage.pig.x, y});
        }
        std::set<bool> answers;
        for (const Point at : probes) {
            DietBlock& coin = stage.hang(Gold);
            coin.x = at.x;
            coin.y = at.y;
            stage.app.tick();
            EXPECT_EQ(coin.collected, touches(at)) << at.x << ", " << at.y;
            answers.insert(touches(at));
            // Empties the block in place, so that this coin can't take part in the next probe.
            coin = {};
        }
        // Both answers must have come up; otherwise the probes all lay on one side and proved
        // nothing about the edge.
        EXPECT_EQ(answers.size(), 2U);

        // A block is retired once it lies below the line, not on it.
        const float line = H - (250 - 52.0F / 2) * s;
        for (const auto& [y, stays] :
             {std::pair{line, true}, {std::nextafter(line, INFINITY), false}}) {
            // The block stands at the right edge, far from the pig on the left, so it can't be
            // caught and only its height decides.
            DietBlock& block = stage.stream(Slow).at(0) = {.active = true, .x = W, .y = y};
            stage.app.tick();
            EXPECT_EQ(block.active, stays) << y;
        }
    }
}

TEST(DietPlaces, PopupsFollowTheirExpressionsToTheLastBit) {
    for (const engine::PixelSize shape : oddShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        {
            // The title has a scope of its own, so that this app is gone before the stage makes
            // another.
            App app(StateId::ZupDiet, {.size = shape});
            const auto [W, H, s] = Screen{};
            app.tick();
            EXPECT_THAT(placesOf(app, "/zupdiet"),
                        testing::ElementsAre(Screen{}.drawnAt(W / 2, H / 2 - 300 * s)));
        }
        DietStage stage(Pig::fat, {.size = shape});
        const Screen screen;
        const auto [W, H, s] = screen;
        // One piece of food is enough to end the play of a pig that is already fat, which leads to
        // the result popup.
        stage.feed(Food);
        stage.app.tickUntil([] { return App::shell().Popup() == PopupKind::Result; });
        // One more tick after the popup is set, so that the frame examined has been drawn with it.
        stage.app.tick();
        EXPECT_THAT(placesOf(stage.app, "/result1"),
                    testing::ElementsAre(screen.drawnAt(W / 2, H / 2 - 470 * s)));
        EXPECT_THAT(placesOf(stage.app, "/result0"),
                    testing::ElementsAre(screen.drawnAt(W / 2, H / 2 - 100 * s)));
        EXPECT_THAT(placesOf(stage.app, "/played"),
                    testing::ElementsAre(screen.drawnAt(W / 2, H / 2 - 108 * s)));
    }
}

} // namespace
} // namespace zup::test
