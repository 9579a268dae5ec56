/*
 * Lays out a column of buttons from one table and turns a touch on a button into the next screen.
 * Table entry, texture and button share one index, which is what ties a picture to its game.
 */
#include "app/Intro.h"

namespace zup {
namespace {

struct Choice {
    std::string_view image;
    StateId screen;
};

// The order here is the order down the screen.
constexpr std::array<Choice, Intro::buttonCount> choices{{
    {"Texture/Intro/zuptile.hig", StateId::ZupTile},
    {"Texture/Intro/zupdoppel.hig", StateId::ZupDoppel},
    {"Texture/Intro/zupbird.hig", StateId::ZupBird},
    {"Texture/Intro/zuprobot.hig", StateId::ZupRobot},
    {"Texture/Intro/zupbird2.hig", StateId::ZupRobot2},
    {"Texture/Intro/zupdiet.hig", StateId::ZupDiet},
    {"Texture/Intro/zupsoldier.hig", StateId::ZupSoldier},
    {"Texture/Intro/zuprun.hig", StateId::ZupRun},
}};

constexpr Size buttonSize{500, 100};
constexpr float firstButtonY = 100;
constexpr float buttonSpacing = 130;

} // namespace

void Intro::Load_Content() {
    for (std::size_t i = 0; i < buttonCount; ++i) {
        HLayer::Load_Texture(introTex, choices[i].image);
        // Before scaling, the first button is at 100 and the last at 130 * 7 + 100 = 1010.
        const float y = (buttonSpacing * static_cast<float>(i) + firstButtonY) * scale;
        introButtons[i].Init(introTex[i], {screenW / 2, y}, buttonSize, wholeImage, scale, 1,
                             soundEngine);
    }
}

void Intro::Draw() {
    for (const Button& button : introButtons) {
        button.View(*hLayer);
    }
}

void Intro::Touch(int /*id*/, Point point, TouchPhase phase) {
    for (std::size_t i = 0; i < buttonCount; ++i) {
        if (introButtons[i].Touch(point, phase)) {
            // Just notes the choice, so the screen is not disposed in the middle of its own touch.
            nextState = choices[i].screen;
        }
    }
}

void Intro::Dispose() {
    // The buttons were set up with these textures, so they are cleared first.
    introButtons = {};
    HLayer::Dispose_Texture(introTex);
}

} // namespace zup
