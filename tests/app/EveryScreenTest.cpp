// All twelve screens on the real assets.

#include "support/Player.h"
#include "support/Tour.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace zup::test {
namespace {

using engine::DeviceLanguage;
using testing::ElementsAreArray;
using testing::IsEmpty;

class EveryScreen : public testing::TestWithParam<desktop::ScreenName> {
protected:
    // Logo and Intro are the two screens that are not games: the tests expect no text from them
    // and ask for no result popup.
    static bool isGame() {
        return GetParam().id != StateId::Logo && GetParam().id != StateId::Intro;
    }
};

// The generator puts the screen's name in the test's name, which must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, EveryScreen, testing::ValuesIn(desktop::screenNames),
                         [](const auto& info) { return std::string(info.param.name); });

/// How many pixels of the frame depend on the colour of the layer beneath the sprites.
int barePixels(App& app) {
    engine::Renderer& renderer = app.director.view()->renderer();
    const engine::Image onWhite = app.shot();
    // Draws the same sprites again with no tick in between, so that only the layer's colour
    // differs between the two pictures.
    renderer.beginFrame(app.director.view()->designSize(), {0, 0, 0, 255});
    renderer.draw(app.director.layer().sprites());
    const engine::Image onBlack = renderer.capture();

    // One channel is enough, since black and white differ equally in all three.
    const auto green = [](std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); };
    int count = 0;
    for (int y = 0; y < onWhite.size().height; ++y) {
        const auto white = onWhite.row(y);
        const auto black = onBlack.row(y);
        for (std::size_t x = 0; x < white.size(); ++x) {
            // A bare pixel differs by about 255 and a covered one by 0. A difference of up to 24
            // passes, which lets a nearly opaque edge count as covered.
            count += green(white[x]) - green(black[x]) > 24 ? 1 : 0;
        }
    }
    return count;
}

/// Set ZUP_SHOTS to a folder to get a picture of every sight.
void keepPicture(App& app, const std::string& name) {
    if (const char* folder = std::getenv("ZUP_SHOTS")) {
        std::filesystem::create_directories(folder);
        app.shot().savePng(std::filesystem::path(folder) / (name + ".png"));
    }
}

TEST_P(EveryScreen, HasAllItsAssetsAndCoversTheScreenInEachLanguageAndShape) {
    // Three pairs, not all nine combinations: each language and each shape comes up once.
    for (const auto& [language, size] :
         {std::pair{DeviceLanguage::Other, engine::PixelSize{720, 1280}},
          {DeviceLanguage::Korean, screen3x4},
          {DeviceLanguage::Japanese, screen9x20}}) {
        App app({.screen = GetParam().id, .size = size, .language = language});
        const std::string prefix =
            std::string(GetParam().name) + " " + std::to_string(size.height) + " ";
        tour(app, [&](const std::string& sight) {
            SCOPED_TRACE(prefix + sight);
            keepPicture(app, prefix + sight);
            // A missing image becomes a texture that draws nothing, so it shows up here as one
            // with no visible width.
            for (const Drawn& sprite : app.drawn()) {
                EXPECT_GT(sprite.texture->visible.width, 0) << sprite.texture->name << " is blank";
            }
            // The chooser stands on the white layer, and so do the piano's first endless rows.
            const bool onWhite = GetParam().id == StateId::Intro ||
                                 (GetParam().id == StateId::ZupTile && sight == "ready");
            if (!onWhite) {
                EXPECT_EQ(barePixels(app), 0);
            }
        });
        EXPECT_THAT(app.take("missing"), IsEmpty());
        if (isGame()) {
            // Makes sure that the tour played the game to its end.
            EXPECT_EQ(App::shell().Popup(), PopupKind::Result);
        }
    }
}

/// The lines of a text as the string table breaks them.
std::vector<std::string_view> linesOf(std::string_view text) {
    // The views point into `text`, which has to outlive them.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        // At the last line `end` is npos, and substr cuts the oversized length to what is left. A
        // text that ends in a newline yields an empty last line, and an empty text one empty line.
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// The tightest boxes are at 3:4, where everything shrinks and the points are rounded down.
TEST_P(EveryScreen, SetsEachTextOnItsOwnLinesWithinItsBoxInEachLanguageAndShape) {
    for (const DeviceLanguage language :
         {DeviceLanguage::Korean, DeviceLanguage::Japanese, DeviceLanguage::Other}) {
        for (const engine::PixelSize size : {screen3x4, engine::PixelSize{720, 1280}, screen9x21}) {
            App app({.screen = GetParam().id, .size = size, .language = language});
            // Counts the texts over the whole tour, so that a game whose tour meets none fails
            // instead of passing unchecked.
            int texts = 0;
            tour(app, [&](const std::string& sight) {
                for (const Drawn& sprite : app.drawn()) {
                    if (!sprite.texture->isText) {
                        continue;
                    }
                    ++texts;
                    const std::string& text = sprite.texture->name;
                    SCOPED_TRACE(testing::Message() << size.height << " " << sight << ": " << text);
                    const auto layout = app.director.texts().layoutOf(*sprite.texture);
                    // On failure this leaves only the present call of the callback, before the
                    // empty optional is read.
                    ASSERT_TRUE(layout.has_value());
                    // A line too wide for the box would be broken again, or inside a word.
                    EXPECT_THAT(layout->lines, ElementsAreArray(linesOf(text)));
                    EXPECT_LE(static_cast<float>(layout->lines.size()) *
                                  static_cast<float>(layout->lineHeight),
                              sprite.texture->size.height);
                }
            });
            // Each game asks its continue question.
            EXPECT_EQ(texts > 0, isGame());
        }
    }
}

TEST_P(EveryScreen, PlaysOnWithoutAnyAsset) {
    const TemporaryDirectory empty;
    std::filesystem::create_directory(empty.path / "Texture");
    // The capture starts before the App exists, so that what it logs while loading is caught too.
    testing::internal::CaptureStderr();
    App app(GetParam().id, {.assets = empty.path});
    if (isGame()) {
        const std::unique_ptr<Player> player = players().at(GetParam().id)();
        // With a continue allowed, losing leads to the continue menu first, and No leads on to the
        // result.
        app.allowContinue();
        player->start(app);
        player->loseNow(app);
        app.tickUntil([] { return App::shell().ContinueMenuShown(); });
        app.shot();
        app.click(MenuButton::No);
        EXPECT_EQ(App::shell().Popup(), PopupKind::Result);
    }
    app.tick();
    app.shot();

    std::istringstream log(testing::internal::GetCapturedStderr());
    std::set<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        // insert reports false for a line that is already in the set, so a repeated message fails
        // the test.
        EXPECT_TRUE(lines.insert(line).second) << "logged twice: " << line;
    }
    // Black.hig is missing for every screen, so its line proves that the log was really captured.
    EXPECT_THAT(lines, testing::Contains(testing::EndsWith("Texture/Fade/Black.hig")));
}

/// The sanitizers are the judge here. `make soak` runs it for a million ticks.
TEST_P(EveryScreen, SurvivesRandomInput) {
    const char* asked = std::getenv("ZUP_MONKEY_TICKS");
    // Runs 30000 ticks unless ZUP_MONKEY_TICKS gives another count; atoll turns text that is no
    // number into 0.
    const int endedPlays =
        runMonkey(GetParam().id, 1, asked != nullptr ? std::atoll(asked) : 30000);
    EXPECT_GT(endedPlays, 0) << "the input never got as far as the end of a play";
}

} // namespace
} // namespace zup::test
