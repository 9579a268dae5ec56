#pragma once

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

enum class BlendFactor : std::uint8_t { One, SourceAlpha, OneMinusSourceAlpha };

struct BlendFunction {
    BlendFactor source = BlendFactor::SourceAlpha;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool isAdditive() const { return destination == BlendFactor::One; }
};

/// One image in one frame. A plain value: whoever adds it keeps its texture alive.
struct Sprite {
    const Texture* texture = nullptr;
    Point position{}; ///< of its centre, in design units with y up from the bottom edge
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0; ///< degrees, clockwise
    Rect source{};      ///< in texture pixels; a width of 0 stands for the whole texture
    Color3 tint = white;
    std::uint8_t opacity = 255;
    bool flipX = false;
    BlendFunction blend{};
    int zOrder = 0;
};

} // namespace engine
