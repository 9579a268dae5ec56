/*
 * Calls the drawing routines, fades, buttons and digit fonts on a running App, then reads back the
 * sprites they left in the game layer. Most checks look at the newest sprite, so the order of
 * calls within a test matters. Positions passed in have y down, while a sprite's own position has
 * y up. Two checks go further, to a rendered pixel and to the visible part of a text's texture.
 */
#include "data/FileSystem.h"
#include "support/App.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

/// An empty layer on a 3:4 screen, where `scale` is 0.75 and `bgScale` 1.
class Drawing : public testing::Test {
protected:
    // Clears the sprites already in the layer, so that indexes and counts in a test cover only its
    // own drawing.
    Drawing() {
        HLayer::Load_Texture(image, "Texture/Intro/zuptile.hig");
        layer.gameLayer->removeAllSprites();
    }

    Drawn last() const { return app.drawn().back(); }

    Button button(float height) const {
        Button made;
        made.Init(*image, {300, 400}, {200, height}, wholeImage, layer.scale, 1, nullptr);
        return made;
    }

    // Has to stay ahead of `layer`, which is bound through App while the members are initialised
    // in this order.
    App app{StateId::Logo, {.size = screen3x4}};
    HLayer& layer = App::layer();
    engine::TexturePtr image;
};

TEST(HLayer, ScalesFollowTheScreensShape) {
    // The width is 720 throughout and the height follows the shape: 720 * 1024 / 768 = 960.
    // Against a height of 1280 that gives a scale of 0.75. The taller 1560 keeps scale at 1 and
    // raises bgScale to 1560 / 1280 = 1.21875.
    for (const auto& [size, height, scale, bgScale] :
         {std::tuple{engine::PixelSize{1080, 1920}, 1280.0F, 1.0F, 1.0F},
          {{768, 1024}, 960.0F, 0.75F, 1.0F},
          {{1080, 2340}, 1560.0F, 1.0F, 1.21875F}}) {
        const App app({.size = size});
        const HLayer& layer = App::layer();
        EXPECT_EQ(std::tuple(layer.screenW, layer.screenH, layer.scale, layer.bgScale),
                  std::tuple(720.0F, height, scale, bgScale));
    }
}

TEST_F(Drawing, EachEffectHasItsOwnScaleOpacityAndTint) {
    // On this screen y becomes 960 - 20 = 940, the scale 2 * 0.75 = 1.5, and the opacity loses its
    // fraction.
    layer.Alpha_Effect(*image, 10, 20, wholeImage, 30, 127.9F, 2, true);
    EXPECT_EQ(std::tuple(last().position, last().scaleY, last().opacity, last().blend.isAdditive()),
              std::tuple(Point{10, 940}, 1.5F, 127, false));
    layer.Push_Effect(*image, 0, 0, wholeImage, 0, 255, 1);
    EXPECT_TRUE(last().blend.isAdditive());
    // A source of negative width falls back to the whole image.
    layer.Scale_Effect(*image, 0, 480, {0, 0, -5, 5}, false, 9);
    EXPECT_FLOAT_EQ(last().scaleX, 0.725F * 0.75F);
    EXPECT_EQ(last().source, wholeImage);
    layer.DrawSetColor(*image, 0, 0, wholeImage, 1, {1, 2, 3, 0});
    EXPECT_EQ(last().tint, (Color3{1, 2, 3}));
    layer.DrawSetColor(*image, 0, 0, wholeImage, 1, {1, 255, 3, 0});
    EXPECT_EQ(last().tint, engine::white);

    layer.View_Block(*image, 0, 0, wholeImage, 3, 0, false);
    layer.Line_Draw(*image, 0, 0, {0, 0, 9, 1}, 45, engine::black);
    EXPECT_EQ(last().scaleX, 3);
}

TEST_F(Drawing, ADecodedImageLivesAsLongAsItsSprite) {
    {
        Bytes encoded;
        std::vector<engine::Image> images;
        FileSystem::getImageData("Texture/Fade/Black.hig", encoded);
        HLayer::Load_Image(images, encoded);
        layer.DrawImage(images.at(0), 50, 50, wholeImage, 4);
    }
    // Rendering happens after the encoded bytes and the vector of images are gone, so the sprite
    // must keep the pixels alive itself.
    EXPECT_EQ(app.shot().pixel(50, 50).rgb(), engine::black);
}

TEST_F(Drawing, TextWrapsOnlyInABoxAndIsAligned) {
    const auto inkOf = [&](Size box, int alignment) {
        layer.DrawTTFFont("one two", 0, 0, 0.55F, box, engine::white, alignment);
        return last().texture->visible;
    };
    // A box 1 wide leaves the text on one line, about 72 wide, which serves as the measure for the
    // rest. A box 50 wide breaks it in two. In a box 300 wide the ink starts near 0, 114 or 228
    // for alignments -1, 0 and 7.
    const Rect line = inkOf({1, 100}, 0);
    EXPECT_NEAR(line.width, 72, 6) << "20 points";
    EXPECT_GT(inkOf({50, 100}, 0).height, 1.8 * line.height);
    EXPECT_NEAR(inkOf({300, 100}, -1).x, 0, 3);
    EXPECT_NEAR(inkOf({300, 100}, 0).x, (300 - line.width) / 2, 3);
    EXPECT_NEAR(inkOf({300, 100}, 7).x, 300 - line.width, 3);
    EXPECT_NEAR(inkOf({300, 100}, 0).y + line.height / 2, 50, 4);
}

TEST_F(Drawing, FlickerShowsAndHidesForTwentyFiveCalls) {
    for (int call = 0; call < 110; ++call) {
        layer.Flicker_Effect(*image, 0, 0);
        // Calls 0 to 24 show the image, 25 to 49 hide it, and 100 to 109 show it again.
        ASSERT_EQ(last().opacity, call / 25 % 2 == 0 ? 255 : 0) << call;
    }
}

TEST_F(Drawing, AFadeToBlackTurnsIntoAFadeIn) {
    FadeEffect& fade = *App::state().fadeEffect;
    for (int call = 0; call < 12; ++call) {
        fade.Fade_In();
    }
    EXPECT_EQ(app.drawn().size(), 9U);
    EXPECT_EQ(last().opacity, 240);
    fade.Fade_Out();
    fade.Fade_Screen(128);
    EXPECT_EQ(last().opacity, 255);
}

TEST_F(Drawing, ALowButtonReachesBeyondItsImageUntilItIsMoved) {
    EXPECT_EQ(button(100).hitRect, (Rect{225, 362.5F, 150, 75}));
    Button low = button(60);
    // The image is 60 * 0.75 = 45 high and covers y from 377.5 to 422.5, but touches count from
    // 373.75 to 433.75. Moving shrinks the area to the image, and both moves add up to 20 despite
    // the SetPos between them.
    EXPECT_EQ(low.hitRect, (Rect{225, 373.75F, 150, 60}));
    low.Move({10, 0});
    low.SetPos();
    low.Move({10, 0});
    EXPECT_EQ(low.hitRect, (Rect{245, 377.5F, 150, 45}));
}

TEST_F(Drawing, AButtonClicksOnALiftInsideAndLightsUpUnderAFinger) {
    Button b = button(100);
    // The bottom right corner of the hit area, 225 + 150 and 362.5 + 75, which still counts as
    // inside.
    const Point edge{375, 437.5F};
    EXPECT_FALSE(b.Touch(edge, Move));
    b.lit = false;
    b.View(layer);
    EXPECT_EQ(app.drawn().at(0).tint, (Color3{150, 150, 150}));
    EXPECT_EQ(std::tuple(last().opacity, last().blend.isAdditive(), last().tint),
              std::tuple(160, true, engine::white));

    b.enabled = false;
    // A disabled button ignores the lift and stays pressed from the earlier move. Touch has to run
    // before `pressed` is read, which && ensures.
    EXPECT_TRUE(!b.Touch(edge, Lift) && b.pressed);
    b.enabled = true;
    EXPECT_TRUE(!b.Touch({376, 400}, Move) && !b.pressed);
    // Clicks although the move just before had left the button: the lift's own position decides.
    EXPECT_TRUE(b.Touch(edge, Lift));
}

TEST(DigitFonts, LayNumbersOutInWholeUnits) {
    App app(StateId::Logo);
    static constexpr std::array<DigitFont, 2> table{
        {{{"w_82x116"}, 82}, {{"w_22x28", "w_22x28"}, 41, true}}};
    DigitFonts fonts;
    fonts.Load("Texture/ZupPiano/", table);
    const auto placesOf = [&](int value, NumberStyle style) {
        App::layer().gameLayer->removeAllSprites();
        fonts.DrawNumber(App::layer(), value, {0, 0}, style);
        std::vector<float> places;
        for (const Drawn& digit : app.drawn()) {
            places.push_back(digit.at.x);
        }
        return places;
    };
    EXPECT_THAT(placesOf(0, {.align = Align::Right}), ElementsAre(0));
    EXPECT_THAT(placesOf(42, {}), ElementsAre(-41, 41));
    EXPECT_THAT(placesOf(42, {.align = Align::Left, .scale = 0.6F}), ElementsAre(0, 50));
    // Fonts are numbered from 1. Half of the advance of 41 is cut to 20, and the second digit
    // follows at -20 + 41 = 21.
    EXPECT_THAT(placesOf(42, {.font = 2}), ElementsAre(-20, 21));
    EXPECT_THAT(placesOf(1000, {.align = Align::Right, .sep = true}),
                ElementsAre(-287, -205, -123, -41));
    EXPECT_EQ(placesOf(999'999'999, {}).size(), 9U);
    // Ten digits, a negative value and a font beyond the table each draw nothing; the sizes are
    // unsigned, so a sum of 0 proves all three.
    EXPECT_EQ(placesOf(1'000'000'000, {}).size() + placesOf(-1, {}).size() +
                  placesOf(1, {.font = 3}).size(),
              0U);
    placesOf(105, {.font = 2, .colourSet = 1});
    EXPECT_EQ(app.digits("w_22x28"), "105");
}

} // namespace
} // namespace zup::test
