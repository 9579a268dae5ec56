// The real program in a real window, worked with real input events.

#include "desktop/HostView.h"
#include "support/App.h"
#include "support/Desktop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace zup::test {
namespace {

using namespace std::chrono_literals;
using desktop::HostDisplay;

constexpr engine::PixelSize screen{720, 1280};

bool alike(const engine::Image& a, const engine::Image& b) {
    int different = 0;
    for (int y = 0; y < screen.height; y += 8) {
        for (int x = 0; x < screen.width; x += 8) {
            const Color4 p = a.pixel(x, y);
            const Color4 q = b.pixel(x, y);
            different +=
                std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40 ? 1 : 0;
        }
    }
    // The two renderers treat edges differently.
    return different < screen.width * screen.height / 64 / 50;
}

bool identical(const engine::Image& a, const engine::Image& b) {
    for (int y = 0; y < screen.height; ++y) {
        if (!std::ranges::equal(a.row(y), b.row(y))) {
            return false;
        }
    }
    return true;
}

/// Whether a mouse of the two-finger maze has its red scarf at this x.
bool hasMouseAt(const engine::Image& seen, int x) {
    for (int y = 980; y < 1040; ++y) {
        const Color4 pixel = seen.pixel(x, y);
        if (pixel.rgb() == Color3{0xF0, 0x50, 0x5C}) {
            return true;
        }
    }
    return false;
}

class Window : public testing::Test {
protected:
    bool eventually(const std::function<bool(const engine::Image&)>& holds) const {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!holds(display.grab(screen))) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(30ms);
        }
        return true;
    }

    /// Waits until the window shows what the headless application and the host would.
    bool comesToShow(App& twin, const HostDisplay& host = {}) const {
        desktop::HostView hostView(App::userData().language);
        engine::Renderer& renderer = twin.director.view()->renderer();
        twin.tick();
        twin.skipFade();
        twin.tick();
        twin.director.render();
        renderer.draw(hostView.draw(host));
        const engine::Image expected = renderer.capture();
        const bool shown =
            eventually([&](const engine::Image& seen) { return alike(seen, expected); });
        // The last step of a fade is too faint to see, but still drops touches.
        std::this_thread::sleep_for(300ms);
        return shown;
    }

    void click(Point at) const {
        display.xdotool("mousemove " + std::to_string(std::lround(at.x)) + " " +
                        std::to_string(std::lround(at.y)) + " click 1");
    }

    /// A search can fail on a window that the game's start makes and drops again at once.
    void focus() const {
        for (int attempt = 1;; ++attempt) {
            try {
                display.xdotool("search --sync --name '^Zup$' windowfocus --sync");
                return;
            } catch (const std::runtime_error&) {
                if (attempt == 3) {
                    throw;
                }
            }
        }
    }

    Display display;
    HostDisplay menu{.banner = HostDisplay::Banner::Bottom, .scores = {}};
};

TEST_F(Window, ShowsTheLogoThenThePianoInTheLocalesLanguageAndEndsCleanly) {
    App twin({.language = engine::DeviceLanguage::Japanese});
    Process zup(display.zup("--size 720x1280", "LC_ALL=ja_JP.UTF-8"));
    ASSERT_TRUE(comesToShow(twin));
    twin.tick(96);
    ASSERT_TRUE(comesToShow(twin, menu));
    EXPECT_TRUE(exists(display.folder.path / "zup/mgdata.hdt"));

    Process second(display.zup("2>&1"));
    EXPECT_THAT(second.readLine(),
                testing::Optional(testing::HasSubstr("is in use by another copy")));
    EXPECT_NE(second.wait(), 0);

    // SDL makes the same event of this signal as of the window's close button.
    ::kill(zup.pid, SIGTERM);
    EXPECT_EQ(zup.wait(), 0);
}

TEST_F(Window, ClicksReachTheChooserTheHostAndTheQuitConfirmation) {
    App twin(StateId::Intro);
    Process zup(display.zup("--size 720x1280 --screen chooser"));
    ASSERT_TRUE(comesToShow(twin));
    focus();
    click({360, 100});
    twin.tap({360, 100});
    ASSERT_TRUE(comesToShow(twin, menu));

    // The panel takes the click on the play button beneath it, and then the back key.
    HostDisplay leaderboard = menu;
    leaderboard.card = HostDisplay::Card::Leaderboard;
    leaderboard.scores = {0};
    click(App::shell().ButtonFor(MenuButton::Rank).pos);
    ASSERT_TRUE(comesToShow(twin, leaderboard));
    click(App::shell().ButtonFor(MenuButton::PlayEndless).pos);
    ASSERT_TRUE(comesToShow(twin, menu));
    click(App::shell().ButtonFor(MenuButton::Rank).pos);
    ASSERT_TRUE(comesToShow(twin, leaderboard));
    display.xdotool("key Escape");
    ASSERT_TRUE(comesToShow(twin, menu));

    display.xdotool("key Escape");
    twin.back();
    ASSERT_TRUE(comesToShow(twin, menu));
    click(App::shell().ButtonFor(MenuButton::Yes).pos);
    EXPECT_EQ(zup.wait(), 0);
}

TEST_F(Window, TheMouseAndTheKeyboardEachSteerOneMouseOfTheTwoFingerMaze) {
    App twin(StateId::ZupDoppel2);
    const Process zup(display.zup("--size 720x1280 --screen doppel2"));
    ASSERT_TRUE(comesToShow(twin, menu));
    focus();
    click(App::shell().ButtonFor(MenuButton::Play).pos);
    twin.click(MenuButton::Play);
    ASSERT_TRUE(comesToShow(twin));

    // The board starts with open rows, which leave time to reach the left edge.
    display.xdotool("keydown Shift_L mousemove 540 900 mousedown 1 "
                    "mousemove 599 900 mousemove 600 900 keydown a");
    EXPECT_TRUE(eventually(
        [](const engine::Image& seen) { return hasMouseAt(seen, 2) && hasMouseAt(seen, 600); }));
}

TEST_F(Window, StandsStillWhileOutOfFocus) {
    const Process zup(display.zup("--size 720x1280 --screen run"));
    const auto standsStill = [this](const engine::Image& before) {
        std::this_thread::sleep_for(700ms);
        return identical(before, display.grab(screen));
    };
    // The runner on the menu never stops.
    focus();
    ASSERT_TRUE(eventually(std::not_fn(standsStill)));
    display.xdotool("search --maxdepth 0 --name '' windowfocus");
    ASSERT_TRUE(eventually(standsStill));
    focus();
    EXPECT_TRUE(eventually(std::not_fn(standsStill)));
}

TEST_F(Window, IsLetterboxedWhenResized) {
    App twin(StateId::Intro);
    const Process zup(display.zup("--size 720x1280 --screen chooser"));
    ASSERT_TRUE(comesToShow(twin));
    display.xdotool("search --name '^Zup$' windowsize 720 640");
    EXPECT_TRUE(eventually([](const engine::Image& seen) {
        return seen.pixel(175, 630).rgb() == engine::black &&
               seen.pixel(185, 630).rgb() == engine::white &&
               seen.pixel(535, 630).rgb() == engine::white &&
               seen.pixel(545, 630).rgb() == engine::black;
    }));
}

} // namespace
} // namespace zup::test
