/*
 * Draws full-screen colour overlays and steps the black fade from tick to tick. Fade_Out and
 * Fade_In share `opacity` and `fading`: the first acts only while `fading` is set, the second only
 * while it is not, and each flips it at its end.
 */
#include "toolkit/FadeEffect.h"

#include <algorithm>

namespace zup {
namespace {

constexpr int fullOpacity = 255;
constexpr int opacityStep = 30;
constexpr int fadeZ = 5;
constexpr float overhang = 100;

} // namespace

void FadeEffect::Init(HLayer* layer) {
    hLayer = layer;
    // Must keep the order of Overlay, whose values index fadeTex.
    for (const char* path : {"Texture/Fade/Black.hig", "Texture/Fade/Blue.hig",
                             "Texture/Fade/White.hig", "Texture/Fade/Yellow.hig"}) {
        HLayer::Load_Texture(fadeTex, path);
    }
    screenW = layer->screenW;
    screenH = layer->screenH;
}

void FadeEffect::Fade_Set() {
    opacity = fullOpacity;
    fading = true;
}

void FadeEffect::Fade_Out() {
    if (fading) {
        Cover(Overlay::Black, opacity, fadeZ);
        // The ticks are drawn at 255, 225 and so on down to 15; the ninth then ends at 0.
        opacity = std::max(opacity - opacityStep, 0);
        fading = opacity > 0;
    }
}

void FadeEffect::Fade_In() {
    if (!fading) {
        Cover(Overlay::Black, opacity, fadeZ);
        opacity = std::min(opacity + opacityStep, fullOpacity);
        fading = opacity == fullOpacity;
    }
}

void FadeEffect::Cover(Overlay overlay, int alpha, int zOrder) {
    const Texture& texture = fadeTex[overlay];
    engine::Sprite sprite = hLayer->MakeSprite(texture, screenW / 2, screenH / 2, wholeImage, 1);
    // A texture without width is left at scale 1, which avoids a division by zero.
    if (texture.size.width > 0) {
        sprite.scaleX = (screenW + overhang) / texture.size.width;
        sprite.scaleY = (screenH + overhang) / texture.size.height;
    }
    sprite.opacity = static_cast<std::uint8_t>(alpha);
    sprite.zOrder = zOrder;
    hLayer->gameLayer->add(sprite);
}

} // namespace zup
