/*
 * Feeds made-up SDL events to Input and compares what comes back. The fixture is itself the
 * receiver and notes each call as text in heard, so a test sends its events in order and then
 * checks the whole list, which also shows that ignored events left nothing behind.
 */
#include "desktop/Input.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace zup::desktop {
namespace {

using testing::ElementsAre;

/// A window of half the design size, with a bar of 100 on either side.
class InputTest : public testing::Test, public Input::Receiver {
protected:
    // SDL looks touch devices up in its video driver.
    void SetUp() override {
        // Must come before SDL_VideoInit, which picks the driver from this hint when given no
        // name.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_VideoInit(nullptr), 0);
    }
    void TearDown() override { SDL_VideoQuit(); }

    void touch(engine::TouchEvent event, engine::Touch touch) override {
        constexpr std::array names{"down", "move", "up"};
        std::ostringstream text;
        text << names.at(static_cast<std::size_t>(event)) << ' ' << touch.id << ' '
             << std::lround(touch.location.x) << ' ' << std::lround(touch.location.y);
        heard.push_back(text.str());
    }

    void back() override { heard.emplace_back("back"); }

    bool wantsTwoFingers() const override { return twoFingers; }

    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.button = {type, 0, 0, which, button, 0, 0, 0, x, y};
        input.handle(event, window);
    }

    void finger(Uint32 type, SDL_FingerID id) {
        SDL_Event event{};
        event.tfinger = {type, 0, 1, id, 0.5F, 0.25F, 0, 0, 0, 0};
        input.handle(event, window);
    }

    void key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{type};
        event.key.keysym.sym = code;
        input.handle(event, window);
    }

    engine::PixelSize window{560, 640};
    // Gets the fixture as its receiver before heard is built, as members are made in order of
    // declaration, so Input's constructor must not call back.
    Input input{*this, {720, 1280}};
    std::vector<std::string> heard;
    bool twoFingers = false;
};

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndAreDeliveredOnce) {
    // At half scale with a bar of 100, x 150 becomes (150 - 100) * 2 = 100, and the release at 0
    // is clamped to 0 instead of giving -200. The touch's mouse copy, the right button, the press
    // on the bar and the lone release add nothing.
    mouse(SDL_MOUSEBUTTONDOWN, 150, 20);
    finger(SDL_FINGERDOWN, 77);
    mouse(SDL_MOUSEBUTTONUP, 0, 20);
    mouse(SDL_MOUSEBUTTONDOWN, 280, 160, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONDOWN, 150, 20, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 20);
    mouse(SDL_MOUSEBUTTONUP, 150, 20);
    finger(SDL_FINGERDOWN, 78);
    finger(SDL_FINGERMOTION, 77);
    EXPECT_THAT(heard, ElementsAre("down 0 100 40", "down 1 360 320", "up 0 0 40", "down 0 360 320",
                                   "move 1 360 320"));
}

TEST_F(InputTest, TheRenderersLetterboxDoesNotShiftFingers) {
    const engine::SdlPtr<SDL_Window> real(
        SDL_CreateWindow("", 0, 0, window.width, window.height, 0));
    engine::Renderer renderer(
        engine::SdlPtr<SDL_Renderer>(SDL_CreateRenderer(real.get(), -1, SDL_RENDERER_SOFTWARE)));
    renderer.beginFrame({720, 1280}, {});
    renderer.present();

    SDL_Event event{};
    event.tfinger = {SDL_FINGERDOWN, 0, 1, 1, 0.25F, 0.5F, 0, 0, 0, SDL_GetWindowID(real.get())};
    // SDL's event watchers see a pushed event, which a direct call to handle would skip. 0.25 *
    // 560 = 140 must still give (140 - 100) * 2 = 80.
    SDL_PushEvent(&event);
    while (SDL_PollEvent(&event) != 0) {
        input.handle(event, window);
    }
    EXPECT_THAT(heard, ElementsAre("down 0 80 640"));
}

TEST_F(InputTest, TheKeyboardHasAFingerAndTheBackKey) {
    key(SDL_KEYDOWN, SDLK_RSHIFT);
    key(SDL_KEYUP, SDLK_RSHIFT);
    twoFingers = true;
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_LSHIFT);
    key(SDL_KEYDOWN, SDLK_a);
    input.tick();
    key(SDL_KEYUP, SDLK_a);
    input.tick();
    input.tick();
    // Back is heard on this release, not on the press. The later release of Shift adds nothing, as
    // releaseAll has already lifted that finger.
    key(SDL_KEYUP, SDLK_ESCAPE);
    input.releaseAll();
    key(SDL_KEYUP, SDLK_LSHIFT);
    EXPECT_THAT(heard, ElementsAre("down 0 180 640", "move 0 168 640", "move 0 168 640", "back",
                                   "up 0 -10000 -10000"));
}

} // namespace
} // namespace zup::desktop
