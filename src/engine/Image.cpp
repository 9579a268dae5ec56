/*
 * Decodes, holds and saves 32-bit pictures in SDL surfaces. Decoding first reads the size from the
 * raw header, so a file with a bad size is refused before the PNG library sees it. The constructor
 * then brings the surface to one of two word layouts, on which `row` relies.
 */
#include "engine/Image.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>

namespace engine {

std::optional<PixelSize> Image::declaredSize(ByteView encoded) {
    // The signature, then the first chunk, which must be the 13-byte header: width and height
    // as big-endian words.
    constexpr std::array<std::uint8_t, 16> start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t headerEnd = 24;
    // The length is tested first, which keeps `first` and the reads below in bounds. The upper
    // limit is there because SDL takes the length as an int.
    if (encoded.size() < headerEnd || encoded.size() > std::size_t{INT_MAX} ||
        !std::ranges::equal(encoded.first(start.size()), start)) {
        return std::nullopt;
    }
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300.
        for (std::size_t index = at; index < at + 4; ++index) {
            value = value << 8 | encoded[index];
        }
        return value;
    };
    const std::uint32_t width = side(widthAt);
    const std::uint32_t height = side(widthAt + 4);
    constexpr auto largest = static_cast<std::uint32_t>(largestSide);
    // Compared while unsigned, so that a side of 0x80000000 is too large rather than negative
    // after the cast.
    if (width < 1 || height < 1 || width > largest || height > largest) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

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
    const std::optional<PixelSize> size = declaredSize(encoded);
    SDL_RWops* stream =
        size ? SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())) : nullptr;
    if (stream == nullptr) {
        return {};
    }
    // The PNG reader alone: the bytes are never handed to a guess at their format.
    const MutedStderr muted;
    SdlPtr<SDL_Surface> surface(IMG_LoadPNG_RW(stream));
    // The loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(stream);
    if (surface && (surface->w != size->width || surface->h != size->height)) {
        return {};
    }
    return Image(std::move(surface));
}

PixelSize Image::size() const {
    return pixels ? PixelSize{pixels->w, pixels->h} : PixelSize{};
}

std::span<const std::uint32_t> Image::row(int y) const {
    // The pitch counts bytes and may include padding, so rows are stepped by it and not by the
    // width. The image must not be empty.
    const std::ptrdiff_t wordsPerRow = pixels->pitch / 4;
    return {static_cast<const std::uint32_t*>(pixels->pixels) + y * wordsPerRow,
            static_cast<std::size_t>(pixels->w)};
}

Color4 Image::pixel(int x, int y) const {
    Color4 colour;
    // The surface's own format tells SDL which of the two layouts to unpack.
    SDL_GetRGBA(row(y)[static_cast<std::size_t>(x)], pixels->format, &colour.r, &colour.g,
                &colour.b, &colour.a);
    return colour;
}

bool Image::savePng(const std::filesystem::path& path) const {
    return pixels && IMG_SavePNG(pixels.get(), path.c_str()) == 0;
}

} // namespace engine
