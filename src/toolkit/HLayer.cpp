/*
 * Turns drawing calls into sprites on the game layer. Each drawing method gets its sprite from
 * MakeSprite, directly or through Alpha_Effect or Real_Size, sets what differs and adds it to
 * `gameLayer`. Init must come first, because it supplies the layer, the screen measures and the
 * two scales. Sprites hold a bare pointer to their texture, so textures made during a call are
 * handed to the layer to keep.
 */
#include "toolkit/HLayer.h"

#include "data/FileSystem.h"
#include "engine/Director.h"

namespace zup {
namespace {

using engine::Director;
using engine::Sprite;

constexpr std::string_view textFont = "Font/NanumGothic.ttf";
constexpr float pointsPerSize = 50;
constexpr int flickerHalfPeriod = 25;
constexpr double depthShrink = 0.55;
constexpr int blockZ = 2;

engine::Alignment alignmentOf(int alignment) {
    switch (alignment) {
    case -1: return engine::Alignment::Left;
    case 0: return engine::Alignment::Centre;
    default: return engine::Alignment::Right;
    }
}

} // namespace

void HLayer::Init(engine::Layer& layer) {
    gameLayer = &layer;
    const Size window = Director::get().view()->designSize();
    screenW = window.width;
    screenH = window.height;
    const float across = screenW / designResolution.width;
    const float down = screenH / designResolution.height;
    // The smaller ratio keeps the whole design on the screen, the larger leaves no gap. On a
    // screen of 720 by 960 the ratios are 1 and 0.75, so scale is 0.75 and bgScale is 1.
    scale = across < down ? across : down;
    bgScale = across < down ? down : across;
}

void HLayer::initFlicker() {
    flickerTick = 0;
    flickerOpacity = 255;
}

engine::TexturePtr HLayer::ConvertTexture(std::string_view path) {
    Bytes encoded;
    FileSystem::getImageData(path, encoded);
    return Director::get().decodeTexture(encoded, path);
}

void HLayer::Load_Texture(TextureList& list, std::string_view path) {
    // Pushes whatever ConvertTexture returns, so that later images keep their index.
    list.push_back(ConvertTexture(path));
}

void HLayer::Load_Texture(engine::TexturePtr& texture, std::string_view path) {
    texture = ConvertTexture(path);
}

void HLayer::Load_Image(std::vector<engine::Image>& list, ByteView encoded) {
    list.push_back(engine::Image::decode(encoded));
}

Sprite HLayer::MakeSprite(const Texture& texture, float x, float y, Rect source,
                          float spriteScale) const {
    // Design y runs down and sprite y runs up, so a y of 0 becomes screenH, the top edge.
    return {.texture = &texture,
            .position = {x, screenH - y},
            .scaleX = spriteScale,
            .scaleY = spriteScale,
            .source = source,
            .zOrder = normalZ};
}

void HLayer::Draw(const Texture& texture, float x, float y, Rect source, float s, bool flipX,
                  int zOrder) {
    Alpha_Effect(texture, x, y, source, 0, 255, s, flipX, false, zOrder);
}

void HLayer::DrawBg(const Texture& texture, float x, float y, Rect source, float s, bool flipX) {
    // Goes through Real_Size because Alpha_Effect would multiply by `scale` as well.
    Real_Size(texture, x, y, source, s * bgScale, 255, flipX);
}

void HLayer::Alpha_Effect(const Texture& texture, float x, float y, Rect source, float rotation,
                          float opacity, float s, bool flipX, bool additive, int zOrder) {
    Sprite sprite = MakeSprite(texture, x, y, source, s * scale);
    // Converting by way of int drops the fraction and wraps outside 0 to 255: 256 becomes 0. A
    // direct conversion of such a float would be undefined.
    sprite.opacity = static_cast<std::uint8_t>(static_cast<int>(opacity));
    sprite.rotation = rotation;
    sprite.flipX = flipX;
    sprite.zOrder = zOrder;
    if (additive) {
        sprite.blend = Blend_State(0);
    }
    gameLayer->add(sprite);
}

void HLayer::DrawTTFFont(std::string_view text, float x, float y, float size, Size box,
                         Color3 colour, int alignment) {
    // The points are cut to a whole number: a size of 0.5 at scale 0.75 gives 18.75, so 18. An
    // empty box stands for no wrapping.
    const engine::TextStyle style{.font = textFont,
                                  .points = static_cast<int>(size * pointsPerSize * scale),
                                  .box = box.width > 1 ? box : Size{},
                                  .alignment = alignmentOf(alignment)};
    engine::TexturePtr texture = Director::get().texts().get(text, style);
    // Drawn at 1, since the points already carry `scale`.
    Sprite sprite = MakeSprite(*texture, x, y, wholeImage, 1);
    sprite.tint = colour;
    gameLayer->add(sprite);
    // The sprite only points at the texture, so the layer has to hold it until the frame is drawn.
    gameLayer->keep(std::move(texture));
}

engine::BlendFunction HLayer::Blend_State(int kind) {
    if (kind != 0) {
        return {};
    }
    // Adds the image's colour, weighted by its alpha, to what is already there, so it can only
    // brighten.
    return {engine::BlendFactor::SourceAlpha, engine::BlendFactor::One};
}

void HLayer::DrawImage(const engine::Image& image, float x, float y, Rect source, float s) {
    engine::TexturePtr texture = Director::get().view()->renderer().createTexture(image, "");
    Draw(*texture, x, y, source, s);
    gameLayer->keep(std::move(texture));
}

void HLayer::DrawSetColor(const Texture& texture, float x, float y, Rect source, float s,
                          Color4 colour) {
    Sprite sprite = MakeSprite(texture, x, y, source, s * scale);
    if (colour.r != 255 && colour.g != 255 && colour.b != 255) {
        sprite.tint = colour.rgb();
    }
    gameLayer->add(sprite);
}

void HLayer::Push_Effect(const Texture& texture, float x, float y, Rect source, float rotation,
                         float opacity, float s) {
    Alpha_Effect(texture, x, y, source, rotation, opacity, s, false, true);
}

void HLayer::Real_Size(const Texture& texture, float x, float y, Rect source, float s, int opacity,
                       bool flipX) {
    // Unlike Alpha_Effect this does not apply `scale`; a caller that wants it passes it in `s`.
    Sprite sprite = MakeSprite(texture, x, y, source, s);
    sprite.opacity = static_cast<std::uint8_t>(opacity);
    sprite.flipX = flipX;
    gameLayer->add(sprite);
}

void HLayer::Scale_Effect(const Texture& texture, float x, float y, Rect source, bool /*flag*/,
                          int opacity) {
    // Full size at the bottom edge, 0.725 in the middle and 0.45 at the top, before `scale`.
    const double depth = 1.0 - depthShrink * (screenH - y) / screenH;
    Real_Size(texture, x, y, source.width > 0 ? source : wholeImage,
              static_cast<float>(depth * scale), opacity, false);
}

void HLayer::Line_Draw(const Texture& texture, int x, int y, Rect source, float rotation,
                       Color3 colour) {
    // Here a width of 0 is a line of no length, not the whole texture.
    if (source.width == 0) {
        return;
    }
    Sprite sprite = MakeSprite(texture, static_cast<float>(x), static_cast<float>(y), source, 1);
    sprite.rotation = rotation;
    sprite.tint = colour;
    gameLayer->add(sprite);
}

void HLayer::Flicker_Effect(const Texture& texture, int x, int y) {
    // After initFlicker, calls 1 to 25 are shown and 26 to 50 hidden, and call 51 starts over.
    // Without initFlicker the opacity begins at 0, so the first 50 calls show nothing.
    if (flickerTick == flickerHalfPeriod) {
        flickerOpacity = 0;
    } else if (flickerTick == 2 * flickerHalfPeriod) {
        initFlicker();
    }
    ++flickerTick;
    Real_Size(texture, static_cast<float>(x), static_cast<float>(y), wholeImage, scale,
              flickerOpacity, false);
}

void HLayer::View_Block(const Texture& texture, float x, float y, Rect source, float s,
                        float rotation, bool flipX) {
    Sprite sprite = MakeSprite(texture, x, y, source, s);
    sprite.rotation = rotation;
    sprite.flipX = flipX;
    sprite.zOrder = blockZ;
    gameLayer->add(sprite);
}

} // namespace zup
