#include "engine/Image.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Image::Image(PixelSize size, std::uint32_t fill)
    : pixels(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32,
                                            SDL_PIXELFORMAT_ARGB8888)) {
    SDL_FillRect(pixels.get(), nullptr, fill);
}

Image::Image(SdlPtr<SDL_Surface> source) : pixels(std::move(source)) {
    if (pixels && pixels->format->format != SDL_PIXELFORMAT_ARGB8888 &&
        pixels->format->format != SDL_PIXELFORMAT_ABGR8888) {
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
}

Image Image::decode(ByteView encoded) {
    if (encoded.empty()) {
        return {};
    }
    const MutedStderr muted;
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    return Image(SdlPtr<SDL_Surface>(IMG_Load_RW(stream, SDL_TRUE)));
}

PixelSize Image::size() const {
    return pixels ? PixelSize{pixels->w, pixels->h} : PixelSize{};
}

std::span<const std::uint32_t> Image::row(int y) const {
    const std::ptrdiff_t wordsPerRow = pixels->pitch / 4;
    return {static_cast<const std::uint32_t*>(pixels->pixels) + y * wordsPerRow,
            static_cast<std::size_t>(pixels->w)};
}

Color4 Image::pixel(int x, int y) const {
    Color4 colour;
    SDL_GetRGBA(row(y)[static_cast<std::size_t>(x)], pixels->format, &colour.r, &colour.g,
                &colour.b, &colour.a);
    return colour;
}

bool Image::savePng(const std::filesystem::path& path) const {
    return pixels && IMG_SavePNG(pixels.get(), path.c_str()) == 0;
}

} // namespace engine
