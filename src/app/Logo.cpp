/*
 * Shows a picture for a fixed number of ticks, with a second one over it in Korean, and then asks
 * for the tile game.
 */
#include "app/Logo.h"

namespace zup {
namespace {

// These values index logoTex, so they must follow the loading order in Load_Content.
enum class Image { Maker, AgeRating };

constexpr int shownTicks = 95;
constexpr Point ageRatingPlace{60, 70};

} // namespace

void Logo::Load_Content() {
    HLayer::Load_Texture(logoTex, "Texture/Logo/ci.hig");
    HLayer::Load_Texture(logoTex, "Texture/Logo/all.hig");
}

StateId Logo::Update() {
    // Calls 1 to 95 just count, and call 96 names the next screen.
    if (logoTicks < shownTicks) {
        ++logoTicks;
    } else {
        nextState = StateId::ZupTile;
    }
    return nextState;
}

void Logo::Draw() {
    hLayer->DrawBg(logoTex[Image::Maker], screenW / 2, screenH / 2);
    if (userData->language == Language::Korean) {
        hLayer->Draw(logoTex[Image::AgeRating], ageRatingPlace.x * scale, ageRatingPlace.y * scale);
    }
}

} // namespace zup
