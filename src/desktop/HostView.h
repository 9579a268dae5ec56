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
    Point fromCentre(Point offset) const;
    void drawAt(const Texture& texture, Point offset);
    void drawCard(const HostDisplay& display);

    engine::Layer layer;
    HLayer hLayer;
    FadeEffect dimming;
    TextureList images;
    DigitFonts digits;
};

} // namespace zup::desktop
