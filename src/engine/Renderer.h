#pragma once

#include "engine/Image.h"
#include "engine/Sprite.h"

#include <span>
#include <string>

namespace engine {

/// Where a design area lies on an output that it fills as far as its shape allows.
struct Letterbox {
    Letterbox() = default;
    Letterbox(Size design, PixelSize output);

    /// From output pixels to design units, both with y down.
    Point toDesign(Point pixel) const;

    int x = 0;
    int y = 0;
    PixelSize size;
    float pixelsPerUnit = 1;
};

/// Draws sprites with SDL. Its textures must be gone before it is.
class Renderer {
public:
    /// Throws std::runtime_error when `renderer` is null.
    explicit Renderer(SdlPtr<SDL_Renderer> renderer);

    /// The software renderer on a picture in memory.
    explicit Renderer(PixelSize size);

    std::shared_ptr<Texture> createTexture(const Image& image, std::string name);

    void beginFrame(Size designSize, Color4 background);
    void draw(std::span<const Sprite> sprites);
    void present();

    /// What has been drawn so far.
    Image capture();

private:
    void inspectRenderer();
    void draw(const Sprite& sprite);
    Rect toPixels(Point centre, Size size) const;
    void fill(const Sprite& sprite, Color3 colour, Rect area);
    void copy(const Sprite& sprite, Rect source, Rect area);

    SdlPtr<SDL_Surface> canvas;
    SdlPtr<SDL_Renderer> renderer;
    bool software = false;
    Size design;
    Letterbox box;
};

} // namespace engine
