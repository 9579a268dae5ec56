/*
 * Draws an image button and turns touches into clicks. Init works out the size and the touch area,
 * and Move and SetPos later rebuild that area around a new place. Touch keeps `pressed`, from
 * which ViewTinted decides whether to add the highlight.
 */
#include "toolkit/Button.h"

namespace zup {
namespace {

// A low button is easier to hit than it looks, mostly from below, where a thumb lands.
constexpr float lowButtonHeight = 100;
constexpr float reachAbove = 5;
// Of these 20 units 5 lie above the image, which leaves 15 below it.
constexpr float extraHeight = 20;

constexpr Color3 grey{150, 150, 150};
constexpr Color3 darkGrey{100, 100, 100};
constexpr std::uint8_t highlightOpacity = 160;

} // namespace

void Button::Init(const Texture& image, Point centre, Size designSize, Rect source, float scale,
                  float spriteScale, SoundEngine* sound) {
    soundEngine = sound;
    texture = &image;
    srcRect = source;
    drawScale = spriteScale;
    pos = centre;
    size = {designSize.width * scale, designSize.height * scale};
    SetPos();
    // Comes after SetPos, which sets hitRect from the bare size. Both sides carry `scale`, so the
    // test is on the design height: 99 is low, 100 is not.
    if (size.height < lowButtonHeight * scale) {
        hitRect.y -= reachAbove * scale;
        hitRect.height += extraHeight * scale;
    }
    pressed = false;
    enabled = true;
    lit = true;
}

void Button::View(HLayer& layer) const {
    ViewTinted(layer, engine::white, grey);
}

void Button::View(HLayer& layer, Color4 colour) const {
    ViewTinted(layer, colour.rgb(), darkGrey);
}

void Button::ViewTinted(HLayer& layer, Color3 active, Color3 inactive) const {
    engine::Sprite sprite =
        layer.MakeSprite(*texture, pos.x, pos.y, srcRect, drawScale * layer.scale);
    sprite.tint = enabled && lit ? active : inactive;
    layer.gameLayer->add(sprite);
    if (pressed) {
        sprite.tint = active;
        sprite.opacity = highlightOpacity;
        sprite.blend = HLayer::Blend_State(0);
        layer.gameLayer->add(sprite);
    }
}

bool Button::Touch(Point point, TouchPhase phase) {
    if (!enabled) {
        return false;
    }
    const bool inside = hitRect.contains(point);
    // Sliding off clears the press and sliding back sets it again; a lift clears it in either
    // case.
    pressed = inside && phase != TouchPhase::Lift;
    return inside && phase == TouchPhase::Lift;
}

void Button::Move(Point offset) {
    pos = homePos + offset;
    hitRect = Rect::around(pos, size);
}

void Button::SetPos() {
    homePos = pos;
    hitRect = Rect::around(pos, size);
}

} // namespace zup
