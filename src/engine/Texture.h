#pragma once

#include "engine/Geometry.h"
#include "engine/Sdl.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// An image that the renderer holds ready to draw. An empty one has no size and draws nothing.
struct Texture {
    std::string name; ///< the asset path, or the text that it shows
    bool isText = false;
    Size size;

    // What the renderer learnt about the pixels, to spend as little as it can on them.
    SdlPtr<SDL_Texture> handle; ///< holds only the visible part
    Rect visible;               ///< outside it everything is transparent
    bool opaque = false;
    std::optional<Color3> plainColour; ///< set when every pixel is this one opaque colour
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace engine
