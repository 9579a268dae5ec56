#pragma once

#include "engine/Files.h"
#include "engine/Geometry.h"
#include "engine/Sdl.h"

#include <span>

namespace engine {

/// Pixels in memory, as words with straight alpha in the top byte: 0xAARRGGBB, or 0xAABBGGRR where
/// a decoder made them so.
class Image {
public:
    Image() = default;
    Image(PixelSize size, std::uint32_t fill);

    /// Takes a surface of any format; a null one gives an empty image.
    explicit Image(SdlPtr<SDL_Surface> source);

    /// Well above any picture of the game; a larger one is taken for damaged before anything is
    /// allocated for it.
    static constexpr int largestSide = 4096;

    /// A PNG file's picture. An empty image when the bytes are no PNG file, or one larger than
    /// `largestSide` says, or a damaged one.
    static Image decode(ByteView encoded);

    /// The size that the start of a PNG file declares, when it begins like one and declares a
    /// size from 1 to `largestSide` a side.
    static std::optional<PixelSize> declaredSize(ByteView encoded);

    bool empty() const { return pixels == nullptr; }
    PixelSize size() const;
    std::span<const std::uint32_t> row(int y) const;
    Color4 pixel(int x, int y) const;
    bool savePng(const std::filesystem::path& path) const;

    SDL_Surface* surface() const { return pixels.get(); }

private:
    SdlPtr<SDL_Surface> pixels;
};

} // namespace engine
