#pragma once

#include "desktop/DesktopHost.h"
#include "games/shell/DigitFonts.h"
#include "toolkit/FadeEffect.h"

namespace zup::desktop {

/// Draws the desktop host on a layer of its own, above the game's.
class HostView {
public:
    explicit HostView(Language language);

    std::span<const engine::Sprite> draw(const HostDisplay& display);

    /// A tap anywhere closes a card, except that a video wants its skip button.
    bool tapCloses(const HostDisplay& display, Point point) const;

private:
    enum class Image { Banner, Leaderboard, Interstitial, Video, Skip, Shared, Count };

    /// Loaded when first shown: the cards are large, and would hold up the launch.
    const Texture& textureOf(Image image);

    Point fromCentre(Point offset) const;
    void drawAt(Image image, Point offset);
    void drawCard(const HostDisplay& display);

    engine::Layer layer;
    HLayer hLayer;
    FadeEffect dimming;
    std::string languageFolder;
    std::array<engine::TexturePtr, static_cast<std::size_t>(Image::Count)> images;
    DigitFonts digits;
};

} // namespace zup::desktop
