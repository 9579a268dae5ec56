/*
 * Draws sprites through SDL, in hardware or in software. Textures are analysed once, when created,
 * so that later only their visible part is copied, opaque ones skip blending and plain ones become
 * filled rectangles. A frame runs from `beginFrame`, which sets the letterbox and viewport that
 * drawing depends on, through `draw` to `present`. Sprites are placed in design units with y up,
 * then turned into pixels with y down.
 */
#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::uint32_t alphaMask = 0xFF000000;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. `std::round` would give -3,
// so steps across zero would be uneven.
int rounded(float value) {
    return static_cast<int>(std::floor(value + 0.5F));
}

// A side is at least 1, because SDL makes no texture without pixels.
SDL_Rect wholePixels(Rect area) {
    return {rounded(area.x), rounded(area.y), std::max(rounded(area.width), 1),
            std::max(rounded(area.height), 1)};
}

/// Clockwise, with y down.
Point turned(Point offset, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
}

/// Finds the visible part of an image, and whether it is opaque or all one colour.
void analyse(const Image& image, Texture& texture) {
    const auto [width, height] = image.size();
    const auto isVisible = [](std::uint32_t pixel) { return (pixel & alphaMask) != 0; };
    // The AND of all pixels equals their OR only if no bit ever differs, that is, if all pixels
    // are the same. The AND's top byte stays 0xFF only if each pixel is opaque.
    std::uint32_t inEvery = ~0U;
    std::uint32_t inAny = 0;
    SDL_Rect visible{};
    for (int y = 0; y < height; ++y) {
        const auto row = image.row(y);
        for (const std::uint32_t pixel : row) {
            inEvery &= pixel;
            inAny |= pixel;
        }
        const auto first = std::find_if(row.begin(), row.end(), isVisible);
        if (first != row.end()) {
            // `base` gives the place after the last visible pixel. With pixels 5 to 7 visible in
            // row 4, the run starts at x = 4, y = 3 and is 8 - 5 + 2 = 5 wide and 3 high.
            const auto last = std::find_if(row.rbegin(), row.rend(), isVisible).base();
            // One transparent pixel stays on every side, for the filter to fade into.
            const SDL_Rect run{static_cast<int>(first - row.begin()) - 1, y - 1,
                               static_cast<int>(last - first) + 2, 3};
            // SDL ignores an empty rectangle in a union, so the first run isn't stretched to the
            // origin.
            SDL_UnionRect(&visible, &run, &visible);
        }
    }
    // The added border can reach past the image, to -1 for instance, and is cut off here.
    const SDL_Rect whole{0, 0, width, height};
    if (SDL_IntersectRect(&visible, &whole, &visible) == SDL_TRUE) {
        // Even margins move the centre by whole pixels, so a turned sprite stays where it was.
        const auto even = [](int margin) { return static_cast<float>(margin - margin % 2); };
        // In a width of 20 with 9 visible from x = 5, the margins 5 and 6 become 4 and 6. The kept
        // part is 10 wide with its centre at 9, a whole pixel from the image's centre at 10.
        const float left = even(visible.x);
        const float top = even(visible.y);
        texture.visible = {left, top,
                           static_cast<float>(width) - left - even(width - visible.x - visible.w),
                           static_cast<float>(height) - top - even(height - visible.y - visible.h)};
    }
    texture.opaque = (inEvery & alphaMask) == alphaMask;
    if (texture.opaque && inEvery == inAny) {
        texture.plainColour = image.pixel(0, 0).rgb();
    }
}

// Rectangles that don't overlap give a width or height of zero or less, which `draw` tests for.
Rect intersection(Rect a, Rect b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    return {left, top, std::min(a.x + a.width, b.x + b.width) - left,
            std::min(a.y + a.height, b.y + b.height) - top};
}

SDL_BlendMode blendMode(const Sprite& sprite) {
    if (sprite.blend.isAdditive()) {
        return SDL_BLENDMODE_ADD;
    }
    // The software renderer needs blending to leave out the corners around a turned sprite.
    const bool covers = sprite.texture->opaque && sprite.opacity == 255 && sprite.rotation == 0;
    return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// A tint of 255 changes nothing; 200 tinted by 128 gives 25600 / 255 = 100. The product is an int,
// so it can't overflow.
std::uint8_t modulated(std::uint8_t value, std::uint8_t tint) {
    return static_cast<std::uint8_t>(value * tint / 255);
}

} // namespace

// The smaller ratio lets the whole design fit. A design of 320 by 480 on 1080 by 1920 has ratios
// 3.375 and 4, so the picture is 1080 by 1620 with bars of 150 above and below.
Letterbox::Letterbox(Size design, PixelSize output)
    : pixelsPerUnit(std::min(static_cast<float>(output.width) / design.width,
                             static_cast<float>(output.height) / design.height)) {
    size = {rounded(design.width * pixelsPerUnit), rounded(design.height * pixelsPerUnit)};
    x = (output.width - size.width) / 2;
    y = (output.height - size.height) / 2;
}

// Points on the bars aren't clamped: they come out negative or beyond the design size.
Point Letterbox::toDesign(Point pixel) const {
    return {(pixel.x - static_cast<float>(x)) / pixelsPerUnit,
            (pixel.y - static_cast<float>(y)) / pixelsPerUnit};
}

Renderer::Renderer(SdlPtr<SDL_Renderer> renderer) : renderer(std::move(renderer)) {
    inspectRenderer();
}

// The software renderer draws into the canvas without owning it, so the canvas must be made first
// and destroyed last.
Renderer::Renderer(PixelSize size)
    : canvas(
          SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_XRGB8888)),
      renderer(SDL_CreateSoftwareRenderer(canvas.get())) {
    inspectRenderer();
}

// Throwing here keeps a `Renderer` without a working SDL renderer from ever being constructed.
void Renderer::inspectRenderer() {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) {
        throw std::runtime_error(std::string("can't start a renderer: ") + SDL_GetError());
    }
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::shared_ptr<Texture> Renderer::createTexture(const Image& image, std::string name) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    // An empty image still gives a named texture, but one without a handle, which `draw` skips.
    if (image.empty()) {
        return texture;
    }
    analyse(image, *texture);
    const auto [width, height] = image.size();
    texture->size = {static_cast<float>(width), static_cast<float>(height)};
    // Only this part goes into the SDL texture, so `copy` has to subtract its corner from source
    // places.
    const SDL_Rect kept = wholePixels(texture->visible);
    const Uint32 format = texture->opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    texture->handle.reset(
        SDL_CreateTexture(renderer.get(), format, SDL_TEXTUREACCESS_STREAMING, kept.w, kept.h));
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture->handle.get(), nullptr, &pixels, &pitch) == 0) {
        // Reading starts at the kept corner but steps by the whole image's pitch, which skips the
        // trimmed sides. The conversion also evens out the two word layouts.
        SDL_ConvertPixels(kept.w, kept.h, image.surface()->format->format,
                          image.row(kept.y).data() + kept.x, image.surface()->pitch, format, pixels,
                          pitch);
        SDL_UnlockTexture(texture->handle.get());
    }
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void Renderer::beginFrame(Size designSize, Color4 background) {
    PixelSize output;
    SDL_GetRendererOutputSize(renderer.get(), &output.width, &output.height);
    design = designSize;
    box = Letterbox(design, output);

    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    // Clearing ignores the viewport and so blackens the bars. Without bars, the background fill
    // below covers everything.
    if (box.size != output) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
    }
    const SDL_Rect viewport{box.x, box.y, box.size.width, box.size.height};
    SDL_RenderSetViewport(renderer.get(), &viewport);
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer.get(), nullptr);
}

void Renderer::draw(std::span<const Sprite> sprites) {
    for (const Sprite& sprite : sprites) {
        draw(sprite);
    }
}

void Renderer::present() {
    SDL_RenderPresent(renderer.get());
    // While a viewport is set, SDL rescales the places of fingers to it, but not the mouse's.
    SDL_RenderSetViewport(renderer.get(), nullptr);
}

// With no rectangle given, SDL reads the current viewport, which matches `box.size` only between
// `beginFrame` and `present`. After `present` it would be the whole output, which may not fit the
// picture.
Image Renderer::capture() {
    Image picture(box.size, 0);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                         picture.surface()->pixels, picture.surface()->pitch);
    return picture;
}

void Renderer::draw(const Sprite& sprite) {
    const Texture& texture = *sprite.texture;
    const Rect whole{0, 0, texture.size.width, texture.size.height};
    // A source width of 0 stands for the whole texture.
    const Rect asked = sprite.source.width != 0 ? sprite.source : whole;
    const Rect shown = intersection(asked, texture.visible);
    if (!texture.handle || sprite.opacity == 0 || shown.width <= 0 || shown.height <= 0) {
        return;
    }
    // Trimming moves the centre. If 100 units are asked for from 0 and 40 are shown from 20, the
    // offset is 40 - 50 = -10; a scale of 2 makes it -20, and a flip +20.
    const float offsetX = (shown.x + shown.width / 2) - (asked.x + asked.width / 2);
    const float offsetY = (shown.y + shown.height / 2) - (asked.y + asked.height / 2);
    // The offset is scaled before it is turned, so the shown part circles the sprite's own centre.
    // SDL later turns that part only about its own middle.
    const Point centre =
        Point{sprite.position.x, design.height - sprite.position.y} +
        turned({(sprite.flipX ? -offsetX : offsetX) * sprite.scaleX, offsetY * sprite.scaleY},
               sprite.rotation);
    const Rect area = toPixels(centre, {shown.width * sprite.scaleX, shown.height * sprite.scaleY});

    // SDL's rectangle fill can't turn, so a turned sprite is copied even when it is plain.
    if (texture.plainColour && sprite.rotation == 0) {
        fill(sprite, *texture.plainColour, area);
    } else {
        copy(sprite, shown, area);
    }
}

Rect Renderer::toPixels(Point centre, Size size) const {
    const float k = box.pixelsPerUnit;
    const Rect exact =
        Rect::around({centre.x * k, centre.y * k}, {size.width * k, size.height * k});
    if (!software) {
        return exact;
    }
    // The software renderer knows whole pixels only. Rounding the edges, not the size, lets
    // neighbouring tiles meet; the nudge keeps float error from deciding a tie two ways.
    const auto snap = [](float edge) { return static_cast<float>(rounded(edge + 0.01F)); };
    // Tiles at 10.4..20.6 and from 20.6 on meet at 21. Rounding the first one's size of 10.2 to 10
    // would end it at 20 and leave a gap.
    const float left = snap(exact.x);
    const float top = snap(exact.y);
    return {left, top, snap(exact.x + exact.width) - left, snap(exact.y + exact.height) - top};
}

void Renderer::fill(const Sprite& sprite, Color3 colour, Rect area) {
    SDL_SetRenderDrawBlendMode(renderer.get(), blendMode(sprite));
    SDL_SetRenderDrawColor(renderer.get(), modulated(colour.r, sprite.tint.r),
                           modulated(colour.g, sprite.tint.g), modulated(colour.b, sprite.tint.b),
                           sprite.opacity);
    const SDL_FRect to{area.x, area.y, area.width, area.height};
    SDL_RenderFillRectF(renderer.get(), &to);
}

void Renderer::copy(const Sprite& sprite, Rect source, Rect area) {
    SDL_Texture* handle = sprite.texture->handle.get();
    SDL_SetTextureBlendMode(handle, blendMode(sprite));
    // Tint, opacity and blend mode stay with the SDL texture, which sprites may share, so they are
    // set anew for every copy.
    SDL_SetTextureColorMod(handle, sprite.tint.r, sprite.tint.g, sprite.tint.b);
    SDL_SetTextureAlphaMod(handle, sprite.opacity);

    const Rect kept = sprite.texture->visible;
    const SDL_Rect from =
        wholePixels({source.x - kept.x, source.y - kept.y, source.width, source.height});
    const SDL_FRect to{area.x, area.y, area.width, area.height};
    if (sprite.rotation == 0 && !sprite.flipX) {
        SDL_RenderCopyF(renderer.get(), handle, &from, &to);
    } else {
        SDL_RenderCopyExF(renderer.get(), handle, &from, &to, sprite.rotation, nullptr,
                          sprite.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

} // namespace engine
