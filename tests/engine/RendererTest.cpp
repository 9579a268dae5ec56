/*
 * Draws small scenes into a 40 x 40 renderer, reads the picture back and compares it with expected
 * colours. Textures are painted patch by patch, sprites pass through a Layer that settles their
 * order, and the captured frame is sampled once in each quarter. The last test needs no renderer:
 * it checks the arithmetic that fits a design into a window and maps points back.
 */
#include "engine/Renderer.h"
#include "engine/Layer.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

/// A screen of 40 x 40 with a 20 x 20 texture, whose quarters are red, green (top right), blue
/// (bottom left) and transparent.
class RendererTest : public testing::Test {
protected:
    static constexpr Color3 red{255, 0, 0};
    static constexpr Color3 green{0, 255, 0};
    static constexpr Color3 blue{0, 0, 255};
    static constexpr Color3 paper{100, 100, 100};

    using Quarters = std::array<Color3, 4>;

    TexturePtr paint(std::initializer_list<std::pair<SDL_Rect, std::uint32_t>> patches) {
        // The image starts as zeros, so whatever no patch covers stays transparent.
        const Image image({20, 20}, 0);
        for (const auto& [area, colour] : patches) {
            SDL_FillRect(image.surface(), &area, colour);
        }
        return renderer.createTexture(image, "");
    }

    Image render(std::initializer_list<Sprite> sprites, Size design = {40, 40}) {
        Layer layer;
        for (const Sprite& sprite : sprites) {
            layer.add(sprite);
        }
        renderer.beginFrame(design, {paper.r, paper.g, paper.b, 255});
        renderer.draw(layer.sprites());
        return renderer.capture();
    }

    void expectQuarters(std::initializer_list<Sprite> sprites, const Quarters& expected) {
        const Image picture = render(sprites);
        for (std::size_t i = 0; i < 4; ++i) {
            // A 20 x 20 texture centred at (20, 20) covers 10 to 30, so 15 and 25 are the middles
            // of its quarters. The order is top left, top right, bottom left, bottom right.
            const Color4 found = picture.pixel(i % 2 == 0 ? 15 : 25, i < 2 ? 15 : 25);
            const int error = std::abs(found.r - expected[i].r) +
                              std::abs(found.g - expected[i].g) + std::abs(found.b - expected[i].b);
            // The errors of the three channels are summed, and 6 leaves room for rounding in the
            // blending.
            EXPECT_LE(error, 6) << "quarter " << i << " is " << +found.r << ' ' << +found.g << ' '
                                << +found.b;
        }
    }

    // Must stay declared before the textures: members are initialised in order, and paint() uses
    // the renderer.
    Renderer renderer{PixelSize{40, 40}};
    TexturePtr flag = paint({{{0, 0, 10, 10}, 0xFFFF0000},
                             {{10, 0, 10, 10}, 0xFF00FF00},
                             {{0, 10, 10, 10}, 0xFF0000FF}});
    TexturePtr plain = paint({{{0, 0, 20, 20}, 0xFFFFFFFF}});
    const Texture* texture = flag.get();
    Point middle{20, 20};
};

TEST_F(RendererTest, PlacesTurnsFlipsAndCuts) {
    expectQuarters({{texture, middle}}, {red, green, blue, paper});
    // Positions count y upwards: 30 puts the centre 10 from the top, so the texture's lower half,
    // blue and transparent, meets the upper samples.
    expectQuarters({{texture, {20, 30}}}, {blue, paper, paper, paper});
    expectQuarters({{.texture = texture, .position = middle, .rotation = 90}},
                   {blue, red, paper, green});
    expectQuarters({{.texture = texture, .position = middle, .flipX = true}},
                   {green, red, paper, blue});
    // The flip comes before the clockwise turn. Flipped, the quarters are green, red, clear, blue;
    // turned, they are clear, green, blue, red.
    expectQuarters({{.texture = texture, .position = middle, .rotation = 90, .flipX = true}},
                   {paper, green, blue, red});
    expectQuarters(
        {{.texture = texture, .position = middle, .scaleX = 2, .source = {10, 0, 10, 20}}},
        {green, green, paper, paper});
}

TEST_F(RendererTest, LeavingOutTransparentMarginsMovesNothing) {
    // The patch lies right of and above the texture's centre, so cropping to it without keeping
    // that offset would move it, and flips and turns would go round the wrong point.
    const TexturePtr corner = paint({{{12, 2, 6, 6}, 0xFFFF0000}});
    expectQuarters({{corner.get(), middle}}, {paper, red, paper, paper});
    expectQuarters({{.texture = corner.get(), .position = middle, .flipX = true}},
                   {red, paper, paper, paper});
    expectQuarters({{.texture = corner.get(), .position = middle, .rotation = 90}},
                   {paper, paper, paper, red});
}

TEST_F(RendererTest, TintsFadesAndAdds) {
    expectQuarters({{.texture = texture, .position = middle, .tint = {128, 255, 0}}},
                   {Color3{128, 0, 0}, green, black, paper});
    // Red gives 255 * 128 / 255 + 100 * 127 / 255, about 178; the channels without colour keep
    // only the paper's share, about 50.
    expectQuarters({{.texture = texture, .position = middle, .opacity = 128}},
                   {Color3{178, 50, 50}, {50, 178, 50}, {50, 50, 178}, paper});
    // With a destination factor of One the paper keeps its full 100, so red becomes 128 + 100 =
    // 228.
    expectQuarters({{.texture = texture,
                     .position = middle,
                     .opacity = 128,
                     .blend = {BlendFactor::SourceAlpha, BlendFactor::One}}},
                   {Color3{228, 100, 100}, {100, 228, 100}, {100, 100, 228}, paper});
    expectQuarters({{texture, middle},
                    {.texture = plain.get(), .position = middle, .tint = black, .opacity = 128}},
                   {Color3{127, 0, 0}, {0, 127, 0}, {0, 0, 127}, {50, 50, 50}});
}

TEST_F(RendererTest, DrawsByZOrderAndThenInTheOrderAdded) {
    const Sprite sheet{plain.get(), middle};
    expectQuarters({{texture, middle}, sheet}, {white, white, white, white});
    // The higher zOrder puts the texture over the sheet although it was added first; white shows
    // through its clear quarter.
    expectQuarters({{.texture = texture, .position = middle, .zOrder = 5}, sheet},
                   {red, green, blue, white});
}

TEST_F(RendererTest, TilesOfAFractionalWidthLeaveNoGap) {
    const auto tile = [&](float column) {
        // Seven tiles of about 5.71 pixels fill the 40 exactly, but their inner edges fall between
        // pixels. Any paper showing at a seam would change a pixel of row 20.
        const float width = 40.0F / 7;
        return Sprite{.texture = texture,
                      .position = {(column + 0.5F) * width, 20},
                      .source = {0, 0, width, 8}};
    };
    const Image picture = render({tile(0), tile(1), tile(2), tile(3), tile(4), tile(5), tile(6)});
    EXPECT_THAT(std::vector(picture.row(20).begin(), picture.row(20).end()),
                testing::Each(0xFFFF0000));
}

TEST(Letterbox, CentresTheDesignAndMapsPointsBack) {
    // The height limits the scale to 640 / 1280 = 0.5, so the design is 360 wide, with a margin of
    // (1000 - 360) / 2 = 320 on the left.
    const Letterbox box({720, 1280}, {1000, 640});
    EXPECT_EQ(box.size, (PixelSize{360, 640}));
    EXPECT_EQ(box.toDesign({320, 0}), (Point{0, 0}));
    EXPECT_EQ(box.toDesign({680, 640}), (Point{720, 1280}));
}

} // namespace
} // namespace engine
