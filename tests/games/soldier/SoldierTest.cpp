/*
 * Plays the soldier game through its touches and checks its deal of soldiers, briefings, timer,
 * scrolling and endings. The helpers drive an App through SoldierPlayer, and game() reaches the
 * play that the current App holds, so an App has to exist first. Layouts and deals are worked out
 * again here and compared exactly; for the deals, std::srand is set to the same seed twice, and
 * the draws must match the game's in number, range and order. Stages end at scores 20, 40 and 60,
 * and a briefing must be read before the next one is played.
 */
#include "players/SoldierPlayer.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MenuButton;

const std::string right = "effect Sound/btn2.mp3";
const std::string shot = "effect Sound/fail_gun.mp3";

/// The pictures of the two looks that each rule deals, the enemy's first.
constexpr std::array<std::array<std::size_t, 2>, 4> ruleLooks{{{0, 4}, {5, 1}, {2, 3}, {6, 7}}};

ZupSoldierPlay& game() {
    return App::game<ZupSoldierPlay>();
}

/// The digit that ends a picture's name, as in "ty_2.hig".
std::size_t numberOf(const Drawn& sprite) {
    // The extension ".hig" fills the last four places, so index 4 from the end is the digit before
    // it: '2' in "ty_2.hig". It works for a single digit, which the eight looks never exceed.
    return static_cast<std::size_t>(sprite.texture->name.rbegin()[4] - '0');
}

// The half is asked for again before every tap, because a right answer brings up the next soldier,
// who may belong to the other side.
void answer(App& app, int count = 1) {
    for (int i = 0; i < count; ++i) {
        app.tap(SoldierPlayer::half());
    }
}

// The test is for equality, so the target must not lie below the score already reached.
void playTo(App& app, int score) {
    SoldierPlayer().playUntil(app, [&] { return game().Score() == score; });
}

// A briefing is also read here, so that the answers that follow know which looks belong to the
// ally. The fatal assertion leaves just this helper, not the test that called it.
void awaitPopup(App& app, PopupKind kind) {
    app.tickUntil([&] { return game().Popup() == kind; });
    app.skipFade();
    if (kind == PopupKind::Help && !SoldierPlayer::readBriefing(app)) {
        app.tick(); // it opened on a touch, after the last frame
        ASSERT_TRUE(SoldierPlayer::readBriefing(app));
    }
}

/// Where the briefing of a stage puts its pictures, each worked out as its layout states it.
struct BriefingLayout {
    Point page, enemy, ally;
    std::vector<float> rows;
};

// Coordinates here grow downward. With a height of 1280 and a scale of 1, the page's centre is at
// 640 - 176 = 464. Stage 3 then has its headers at 464 - 341 = 123 and its rows at 233, 403, 573
// and 743.
BriefingLayout writtenLayout(int stage) {
    const HLayer& layer = App::layer();
    const float w = layer.screenW;
    const float h = layer.screenH;
    const float s = layer.scale;
    // The whole numbers are added up before one conversion and one multiplication by the scale.
    // Regrouping the terms could round differently and break the exact comparison.
    const float headers = h / 2 - 176 * s - static_cast<float>(82 * stage + 95) * s;
    BriefingLayout layout{
        {w / 2, h / 2 - 176 * s}, {w / 2 - 112 * s, headers}, {w / 2 + 112 * s, headers}, {}};
    for (int i = 0; i <= stage; ++i) {
        layout.rows.push_back(h / 2 - 176 * s - static_cast<float>(82 * stage - 15 - 170 * i) * s);
    }
    return layout;
}

/// Compares bit for bit what the engine was given, whose y grows upward.
void expectAt(const Drawn& sprite, Point written) {
    EXPECT_EQ(sprite.position, (Point{written.x, App::layer().screenH - written.y}))
        << sprite.texture->name << " at " << App::layer().screenW << "x" << App::layer().screenH;
}

/// Checks the open briefing's layout and returns its rules, top row first.
std::vector<std::size_t> readBriefing(App& app, std::size_t stage) {
    const BriefingLayout layout = writtenLayout(static_cast<int>(stage));
    // A frame is drawn first, so that the sprites read below show the briefing as it stands now.
    app.tick();
    EXPECT_TRUE(SoldierPlayer::readBriefing(app));
    expectAt(app.drawn("help_" + std::to_string(stage + 1)).at(0), layout.page);
    expectAt(app.drawn("/enemy.hig").at(0), layout.enemy);
    expectAt(app.drawn("/our.hig").at(0), layout.ally);
    std::vector<std::size_t> rules;
    for (const Drawn& row : app.drawn("ty_")) {
        // The number of rules read so far is also the index of the row. The check keeps a surplus
        // picture from reading past the layout, and the count below then reports it.
        if (rules.size() < layout.rows.size()) {
            expectAt(row, {layout.page.x, layout.rows[rules.size()]});
        }
        rules.push_back(numberOf(row));
    }
    EXPECT_EQ(rules.size(), stage + 1);
    return rules;
}

/// Plays from the menu to a score of 150 and returns the order in which the rules came.
std::vector<std::size_t> playAllStages(App& app) {
    std::vector<std::size_t> order;
    app.click(Play);
    for (std::size_t stage = 0; stage < 4; ++stage) {
        awaitPopup(app, PopupKind::Help);
        const std::vector<std::size_t> rules = readBriefing(app, stage);
        order.push_back(rules.back());
        // A new rule joins at the bottom and the earlier ones keep their places, so the rows
        // always repeat the order collected so far.
        EXPECT_EQ(rules, order);
        std::set<std::size_t> briefed;
        for (const std::size_t rule : rules) {
            briefed.insert(ruleLooks.at(rule).begin(), ruleLooks.at(rule).end());
        }

        app.click(BriefingStart);
        std::set<std::size_t> met;
        // The limit is fixed on entering the loop. The first three stages take 20 answers each, up
        // to 60, and the last takes 90 more to reach 150.
        for (const int end = stage < 3 ? game().Score() + 20 : 150; game().Score() < end;) {
            met.insert(SoldierPlayer::look());
            playTo(app, game().Score() + 1);
        }
        // No soldier may have a look that the briefing did not show, and the newest rule must turn
        // up at least once during its stage.
        EXPECT_THAT(met, testing::IsSubsetOf(briefed));
        EXPECT_THAT(met, testing::Contains(testing::AnyOfArray(ruleLooks.at(rules.back()))));
        // By the last stage all four rules are in play, so all eight looks must have been met.
        EXPECT_TRUE(stage < 3 || met.size() == 8);
        EXPECT_EQ(game().Status(), stage < 3 ? GameStatus::StageClear : GameStatus::Playing);
    }
    return order;
}

TEST(Soldier, FourStagesDealWhatTheirBriefingsShowInAnyOrderOfRules) {
    std::set<std::vector<std::size_t>> orders;
    for (const auto& [seed, size] :
         {std::pair{1U, screen3x4}, std::pair{4U, screen9x20}, std::pair{5U, screen9x20}}) {
        App app(StateId::ZupSoldier, {.size = size, .seed = seed});
        // Five games played is the point from which the first rule is drawn too; with fewer it is
        // always rule 0 and the orders would vary less.
        game().Record().playCount = 5;
        orders.insert(playAllStages(app));
        // Three stages are cleared with a sound, while the last one just goes on.
        EXPECT_EQ(app.take("effect Sound/win").size(), 3U);

        // Four and a half turns of the ring have left the column in step with the centre.
        app.tick(27);
        EXPECT_EQ(app.digits("w_24x34"), "150");
        EXPECT_EQ(game().CurrentSoldier().y, App::layer().screenH / 2);
    }
    // A set drops repeats, so a size of three means that each seed gave an order of its own.
    EXPECT_EQ(orders.size(), 3U);
}

// Shapes between 3:4 and 9:16 scale by fractions that round, which is where a position worked
// out in another order would fall on another float.
TEST(Soldier, EveryBriefingStandsWhereItsLayoutPutsItOnAnyShapeOfScreen) {
    for (const engine::PixelSize size : oddShapes) {
        App app(StateId::ZupSoldier, {.size = size});
        app.click(Play);
        for (std::size_t stage = 0; stage < 4; ++stage) {
            awaitPopup(app, PopupKind::Help);
            readBriefing(app, stage);
            app.click(BriefingStart);
            if (stage < 3) {
                playTo(app, game().Score() + 20);
            }
        }
    }
}

/// Whether a colour is more the ally's green or the enemy's purple.
bool greener(engine::Color4 colour) {
    return colour.g > colour.b;
}

TEST(Soldier, TheBoardShowsEachSideInTheColumnOverItsHalfInEveryLanguage) {
    for (const auto language : {engine::DeviceLanguage::Other, engine::DeviceLanguage::Korean,
                                engine::DeviceLanguage::Japanese}) {
        App app(StateId::ZupSoldier, {.language = language});
        SoldierPlayer().start(app);
        playTo(app, 60);
        awaitPopup(app, PopupKind::Help);
        const BriefingLayout layout = writtenLayout(3);
        // Colours are taken from the rendered picture, which catches artwork with its sides
        // swapped even where the sprites stand in the right places.
        const engine::Image shot = app.shot();
        const auto colourAt = [&](float x, float y) {
            return shot.pixel(static_cast<int>(x), static_cast<int>(y));
        };
        // The left end of each header's slab, clear of its lettering.
        EXPECT_FALSE(greener(colourAt(layout.enemy.x - 90, layout.enemy.y)));
        EXPECT_TRUE(greener(colourAt(layout.ally.x - 90, layout.ally.y)));
        // The card's paper in the corner nearer the middle, clear of the soldier and the mark.
        for (const float row : layout.rows) {
            EXPECT_FALSE(greener(colourAt(layout.enemy.x + 95, row - 68))) << row;
            EXPECT_TRUE(greener(colourAt(layout.ally.x - 95, row - 68))) << row;
        }

        // The half labels agree: the enemy's at the left, the ally's at the right.
        app.click(BriefingStart);
        app.tick();
        EXPECT_LT(app.drawn("play/e_btn1").at(0).at.x, 360);
        EXPECT_GT(app.drawn("play/o_btn1").at(0).at.x, 360);
    }
}

TEST(Soldier, TheDealFollowsRandAndOpensSimplyForTheFirstFiveGames) {
    for (const int playCount : {4, 5}) {
        App app(StateId::ZupSoldier);
        game().Record().playCount = playCount;
        // The deal is foretold by making the game's draws here. One draw more or fewer, or a
        // different range, would shift all that follow.
        std::srand(1);
        std::vector<std::size_t> freeSlots{0, 1, 2, 3};
        std::array<std::size_t, 4> rules{};
        for (std::size_t kind = 0; kind < 4; ++kind) {
            // With 4 games played, kind 0 takes the first slot undrawn and the draws are below 3
            // and below 2. With 5, they are below 4, 3 and 2. Kind 3 needs no draw in either case,
            // as one slot is left.
            const bool fixed = kind == 3 || (kind == 0 && playCount < 5);
            const auto slot =
                freeSlots.begin() + (fixed ? 0 : randomBelow(static_cast<int>(freeSlots.size())));
            // The slot is read before it is erased, since erasing invalidates the iterator.
            rules.at(*slot) = kind;
            freeSlots.erase(slot);
        }
        std::array<std::size_t, 20> looks{};
        for (std::size_t& look : looks) {
            look = ruleLooks.at(rules[0]).at(static_cast<std::size_t>(randomBelow(2)));
        }
        // The place of the shot is drawn right after the twenty looks: x from 250 to 469 and y
        // from 250 to 989. Braces fix the order, so x is drawn first.
        const Point impact{static_cast<float>(randomBelow(220) + 250),
                           static_cast<float>(randomBelow(740) + 250)};
        EXPECT_EQ(rules[0] == 0, playCount < 5);

        // The same seed again, set before the play is started, lets the game repeat the draws made
        // above.
        std::srand(1);
        SoldierPlayer().start(app);
        // A twentieth right answer would clear the stage, so the last soldier of the column is
        // answered wrongly to bring on the shot.
        for (const std::size_t look : std::span(looks).first(19)) {
            ASSERT_EQ(SoldierPlayer::look(), look);
            answer(app);
        }
        app.tap(SoldierPlayer::half(false));
        app.tick(40);
        EXPECT_EQ(app.drawn("effect6").at(0).at, impact);
    }
}

TEST(Soldier, TheLastStageDealsASignThenAColourAndAgainAtEachAnswer) {
    App app(StateId::ZupSoldier);
    SoldierPlayer().start(app);
    playTo(app, 60);
    awaitPopup(app, PopupKind::Help);

    std::srand(2);
    std::array<std::size_t, 40> looks{};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (i == 20) { // the shot's place comes between the column and those who rejoin it
            randomBelow(220);
            randomBelow(740);
        }
        // The sign is drawn in a statement of its own, because the order of two calls within one
        // sum is not fixed. Sign 2 followed by a 1 gives look 2 + 4 = 6.
        const int sign = randomBelow(4);
        const int look = sign + 4 * randomBelow(2);
        looks[i] = static_cast<std::size_t>(look);
    }

    // The start button deals the last stage, so the seed is set just before it, after all the
    // random draws of the earlier stages.
    std::srand(2);
    app.click(BriefingStart);
    for (const std::size_t look : looks) {
        ASSERT_EQ(SoldierPlayer::look(), look) << game().Score();
        answer(app);
    }
}

TEST(Soldier, TheAnswerWindowShrinksWithTheScoreAndShakesAsItRunsOut) {
    // The window is 300 ticks less half the score, rounded down, and never under 230. A score of
    // 21 gives 300 - 10 = 290, while 150 would give 225 and stays at 230.
    for (const auto& [score, window] :
         {std::pair{1, 300}, {2, 299}, {21, 290}, {139, 231}, {140, 230}, {150, 230}}) {
        App app(StateId::ZupSoldier, {.size = screen3x4});
        SoldierPlayer().start(app);
        app.tick(400); // no timer runs before the first answer
        playTo(app, score);
        app.takeEvents();
        float shake = 0;
        for (int tick = 0; tick < window; ++tick) {
            app.tick();
            const int left = window - tick;
            // The soldier is steady while more than 200 ticks are left, then shakes by 3, and by 5
            // in the last 100. The direction changes every 7 ticks.
            shake = (left > 200 ? 0.F : left > 100 ? 3.F : 5.F) * (tick % 14 < 7 ? 1.F : -1.F);
            ASSERT_EQ(app.drawn("cline").at(1).at.x, 360 + shake) << score << " at " << tick;
        }
        // The last tick of the window is still silent and the one after it brings the shot.
        EXPECT_THAT(app.takeEvents(), IsEmpty());
        app.tick();
        EXPECT_THAT(app.takeEvents(), ElementsAre("pause", shot));
        // The flash keeps the last shake. With a window of 300, the last tick is 299, and 299 % 14
        // = 5 gives +5, so x is 360 + 5 - 17.25 = 347.75.
        EXPECT_EQ(app.drawn("effect0").at(0).at.x, 360 + shake - 23 * 0.75F);
    }
}

TEST(Soldier, AWrongAnswerIsShotFromThePlainStance) {
    App app(StateId::ZupSoldier);
    SoldierPlayer player;
    player.start(app);
    // Look 6 leans 25 to the left when it stands at the centre, so a shot figure that kept the
    // lean would show at 335 and not at 360.
    player.playUntil(app, [] { return SoldierPlayer::look() == 6 && !game().Scrolling(); });
    const int score = game().Score();
    app.takeEvents();
    app.allowContinue();
    app.tap(SoldierPlayer::half(false));
    // This answer would be right, but the play is already lost: it must add neither a sound nor a
    // point.
    answer(app);
    EXPECT_THAT(app.takeEvents(), ElementsAre("pause", shot));
    EXPECT_EQ(game().Score(), score);

    std::string frames;
    for (int tick = 0; tick < 42; ++tick) {
        app.tick();
        frames += app.shows("effect") ? std::to_string(numberOf(app.drawn("effect")[0])) : "-";
        EXPECT_EQ(app.shows("Black"), tick > 28);
    }
    // Frames 0 to 3 last 7 ticks each, up to tick 27. Tick 28 shows none, and from tick 29 frames
    // 4 to 6 are drawn together with the dimming.
    EXPECT_EQ(frames, "0000000111111122222223333333-4444555556666");
    EXPECT_THAT(app.drawn("c0_4"), testing::Contains(testing::Field(&Drawn::at, Point{360, 640})));

    // The dialog keeps its one dimming however long it is left open.
    app.tickUntil([] { return game().FrameCounter() == 0; }, 30000);
    // The frame counter has come round to 0, and the effect must still hold its last frame instead
    // of starting over.
    EXPECT_TRUE(app.shows("popup1") && app.shows("effect6") && !app.shows("effect0"));
    EXPECT_EQ(app.drawn("Black").size(), 1U);
}

TEST(Soldier, AFingerAnswersOnceInEachHalfThatItEnters) {
    App app(StateId::ZupSoldier, {.size = screen9x20});
    SoldierPlayer().start(app);
    app.tap({180, -1});
    EXPECT_EQ(game().Status(), GameStatus::Ready); // off the screen, in neither half

    // A move reports where the finger was before it, hence the pairs.
    Point finger = SoldierPlayer::half();
    app.press(finger);
    int slides = 0;
    for (int score = 1; score < 15; ++score) {
        // Moving about inside the half that the finger already holds must not count as another
        // answer.
        app.move(finger + Point{20, 20});
        app.move(finger);
        ASSERT_EQ(game().Score(), score);
        // When the next soldier needs the same half, the finger has to leave the screen and press
        // again. Otherwise it slides across, and entering the other half is the answer.
        if (SoldierPlayer::half() == finger) {
            app.lift(finger);
            app.press(finger);
        } else {
            finger = SoldierPlayer::half();
            app.move(finger);
            app.move(finger);
            ++slides;
        }
    }
    app.lift(finger);
    EXPECT_EQ(game().Score(), 15);
    EXPECT_EQ(game().Status(), GameStatus::Playing);
    // Guards against a deal that never changed sides, with which the sliding would go untested.
    EXPECT_GT(slides, 1);
}

TEST(Soldier, TheHalvesReachFromTheTopToTheFootOfEveryScreen) {
    for (const engine::PixelSize size :
         {screen3x4, engine::PixelSize{720, 1280}, screen9x20, engine::PixelSize{720, 1680}}) {
        App app(StateId::ZupSoldier, {.size = size});
        SoldierPlayer().start(app);
        app.tick();
        const float foot = App::layer().screenH;
        const float labels = app.drawn("play/e_btn1").at(0).at.y;
        int score = 0;
        for (const auto& [y, inside] : {std::pair{-1.F, false},
                                        {0.F, true},
                                        {labels, true},
                                        {foot - 1, true},
                                        {foot, true},
                                        {foot + 1, false}}) {
            // Both edges belong to the half: y of 0 and of the full height count, and one unit
            // beyond either does not. The score grows just for the points inside.
            app.tap({SoldierPlayer::half().x, y});
            score += inside ? 1 : 0;
            ASSERT_EQ(game().Score(), score) << "y " << y << " of " << foot;
            app.tick(27);
        }
    }
}

TEST(Soldier, ATouchOnTheMiddleLineAnswersOnceForTheEnemyAndHoldsNeitherHalf) {
    App app(StateId::ZupSoldier);
    SoldierPlayer player;
    player.start(app);
    // An enemy at the centre, and an ally next, whose half the line touches too.
    player.playUntil(app, [&] {
        const std::vector<Drawn> next = app.drawn("char/");
        return !game().Scrolling() && !SoldierPlayer::briefedAlly(SoldierPlayer::look()) &&
               std::ranges::any_of(next, [](const Drawn& soldier) {
                   // Soldiers stand 400 apart, so the one at 240 comes next after the one at 640.
                   return soldier.at.y == 240 && SoldierPlayer::briefedAlly(numberOf(soldier));
               });
    });
    const int score = game().Score();
    app.takeEvents();
    const Point line{360, 640};
    app.press(line);
    app.move(line);
    app.move(line);
    app.lift(line);
    EXPECT_THAT(app.takeEvents(), ElementsAre(right));
    // Were the line also taken as the ally's half, the next soldier would be answered by the same
    // touch and the score would rise by two.
    EXPECT_EQ(game().Score(), score + 1);

    app.tick(27);
    // A half still held from the line would ignore this tap.
    app.tap(SoldierPlayer::half());
    EXPECT_EQ(game().Score(), score + 2);
}

TEST(Soldier, TheColumnScrollsUntilTheCurrentSoldierStandsAtTheCentre) {
    App app(StateId::ZupSoldier);
    SoldierPlayer().start(app);
    playTo(app, 61);
    app.tick(27);
    answer(app, 2);
    app.tick(10);
    // Ten ticks move the column by 150, that is 15 a tick. A step of 400 therefore takes 27 ticks,
    // since 26 cover just 390.
    EXPECT_EQ(app.drawn("char/").at(0).at.y, -160 + 150);
    EXPECT_EQ(app.tickUntil([] { return !game().Scrolling(); }), 2 * 27 - 10);

    // Indexed by the look modulo 4: the first two stand in the middle, the third leans left and
    // the fourth right. Look 6 at y 240 is thus at 360 - 15 = 345.
    constexpr std::array<float, 4> side{0, 0, -1, 1};
    for (int turn = 0; turn < 20; ++turn) {
        std::map<float, float> scaleAtY;
        for (const Drawn& soldier : app.drawn("char/")) {
            scaleAtY[soldier.at.y] = soldier.scaleX;
            const float reach = soldier.at.y == 640 ? 25 : 15;
            EXPECT_EQ(soldier.at.x, 360 + side.at(numberOf(soldier) % 4) * reach);
        }
        EXPECT_EQ(scaleAtY, (std::map<float, float>{{-160, 0.6F}, {240, 0.6F}, {640, 1}}));
        answer(app);
        app.tick(27);
    }
}

TEST(Soldier, AClearedStageTakesNoAnswersAndItsBriefingOnlyTheStartButton) {
    App app(StateId::ZupSoldier);
    SoldierPlayer().start(app);
    answer(app, 19);
    app.takeEvents();
    answer(app);
    EXPECT_THAT(app.takeEvents(), ElementsAre(right, "effect Sound/win.mp3"));

    std::map<int, float> labelScales;
    for (int tick = 0; tick <= 61; ++tick) {
        ASSERT_EQ(game().Popup(), PopupKind::None);
        // The taps go to the right and the wrong half in turn, so neither a point nor a loss may
        // come from them while the stage is being cleared.
        app.tap(SoldierPlayer::half(tick % 2 == 0));
        app.tick();
        for (const Drawn& label : app.drawn("/win.hig")) {
            labelScales[tick] = label.scaleX;
        }
    }
    ASSERT_EQ(labelScales.size(), 29U);
    // The label grows by 0.03 a tick: from 1.03 at tick 16, 28 steps lead to 1.87 at tick 44,
    // which makes the 29 ticks counted above.
    EXPECT_FLOAT_EQ(labelScales[16], 1.03F);
    EXPECT_FLOAT_EQ(labelScales[44], 1.87F);

    app.back();
    app.tap(SoldierPlayer::half());
    EXPECT_EQ(game().Popup(), PopupKind::Help);
    app.click(BriefingStart);
    // The button's click is the one event since the stage was cleared, so none of the taps before
    // it was taken as an answer.
    EXPECT_THAT(app.takeEvents(), ElementsAre("effect Sound/btn1.mp3"));
    EXPECT_EQ(std::tuple(game().Status(), game().Stage(), game().Score()),
              std::tuple(GameStatus::Ready, 1, 20));
}

TEST(Soldier, AHalfHeldWhileAPopupOpensStillTakesTheNextAnswer) {
    for (const PopupKind popup : {PopupKind::Help, PopupKind::Result}) {
        App app(StateId::ZupSoldier);
        SoldierPlayer().start(app);
        answer(app, 19);
        // After 19 answers, the right half clears the stage and opens the briefing, while the
        // wrong one loses the play and opens the result.
        const Point held = SoldierPlayer::half(popup == PopupKind::Help);
        app.press(held);
        awaitPopup(app, popup);
        // The lift arrives while the popup is open and must still release the half, or the later
        // press would be ignored.
        app.lift(held);
        if (popup == PopupKind::Result) {
            app.click(Replay);
        }
        app.click(BriefingStart);
        ASSERT_EQ(game().Status(), GameStatus::Ready);
        app.press(held);
        // The half may be right or wrong for the new soldier, so the test asks just that the press
        // was taken.
        EXPECT_NE(game().Status(), GameStatus::Ready);
    }
}

TEST(Soldier, OneContinueServesAWholeGameAndReplayStartsAfresh) {
    App app(StateId::ZupSoldier);
    SoldierPlayer player;
    player.start(app);
    playTo(app, 5);
    app.allowContinue();
    player.loseNow(app);
    const std::size_t look = SoldierPlayer::look();
    app.continueAfterVideo();
    // Longer than the longest answer window of 300 ticks, which shows that the timer waits for the
    // first answer after a continue as well.
    app.tick(400);
    EXPECT_EQ(std::tuple(game().Status(), game().Score(), SoldierPlayer::look()),
              std::tuple(GameStatus::Ready, 5, look));

    playTo(app, 25);
    // An offer would be due again, but this game has used its continue in the stage before, so the
    // result must follow.
    app.allowContinue();
    player.loseNow(app);
    awaitPopup(app, PopupKind::Result);
    EXPECT_EQ(app.digits("w_66x93"), "25");

    app.click(Replay);
    readBriefing(app, 0);
    app.allowContinue();
    player.loseNow(app);
    // The soldier game waits 130 ticks after a loss and shows the popup two ticks later. Replay
    // has made a continue available again.
    app.tick(132);
    EXPECT_TRUE(game().ContinueMenuShown());
    EXPECT_EQ(game().Score(), 0);
}

} // namespace
} // namespace zup::test
