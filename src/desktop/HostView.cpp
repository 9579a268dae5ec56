/*
 * Turns the host's display state into sprites, rebuilding the layer from nothing on each draw, so
 * only the loaded textures last from one frame to the next. The banner is put down first, then the
 * share notice, and last the dimming with its card. Card parts are placed as scaled offsets from
 * the middle of the screen, and the tap test uses the same mapping as the drawing, so the skip
 * button's tap area follows its picture at any window shape.
 */
#include "desktop/HostView.h"

namespace zup::desktop {
namespace {

using Banner = HostDisplay::Banner;
using Card = HostDisplay::Card;

constexpr std::string_view imageFolder = "Texture/Host/";

constexpr int scoreFont = 1;
constexpr int countdownFont = 2;
constexpr auto fonts = std::to_array<DigitFont>({{{"w_28x36"}, 25}, {{"r_76x100"}, 76}});

constexpr int dimOpacity = 190;

// Offsets from the screen's centre; assets/host/manifest.py draws the cards around them.
constexpr Point firstScore{226, -177};
constexpr float scoreSpacing = 64;
constexpr Point countdown{0, 160};
constexpr Point skipButton{0, 466};
constexpr Size skipSize{260, 90};
constexpr Point shareNotice{0, 20};

} // namespace

HostView::HostView(Language language)
    : languageFolder(
          std::string(imageFolder).append("language/").append(LanguageFolder(language))) {
    layer.OnBuild();
    hLayer.Init(layer);
    dimming.Init(&hLayer);
    digits.Load(imageFolder, fonts);
}

const Texture& HostView::textureOf(Image image) {
    // These stand in the order of Image, whose value indexes both this list and the loaded
    // textures; a new picture needs its place in both.
    constexpr ImageNames<Image> names{"banner", "leaderboard", "interstitial",
                                      "video",  "skip",        "shared"};
    const auto index = static_cast<std::size_t>(image);
    if (!images[index]) {
        HLayer::Load_Texture(images[index], (languageFolder + "/").append(names[index]) + ".hig");
    }
    return *images[index];
}

std::span<const engine::Sprite> HostView::draw(const HostDisplay& display) {
    layer.removeAllSprites();
    if (display.banner != Banner::None) {
        const Texture& strip = textureOf(Image::Banner);
        // The strip is placed by its centre, so half its height inwards from the edge makes it lie
        // flush.
        const float inset = strip.size.height / 2;
        const float y = display.banner == Banner::Top ? inset : hLayer.screenH - inset;
        hLayer.Real_Size(strip, hLayer.screenW / 2, y, wholeImage, 1, 255, false);
    }
    if (display.shareNoticeTicksLeft > 0) {
        drawAt(Image::Shared, shareNotice);
    }
    if (display.card != Card::None) {
        dimming.Fade_Screen(dimOpacity);
        drawCard(display);
    }
    return layer.sprites();
}

void HostView::drawCard(const HostDisplay& display) {
    if (display.card == Card::Leaderboard) {
        drawAt(Image::Leaderboard, {});
        Point row = firstScore;
        for (const int score : display.scores) {
            digits.DrawNumber(hLayer, std::min(score, DigitFonts::largestNumber), fromCentre(row),
                              {.font = scoreFont, .align = Align::Right});
            // The row moves in unscaled units, to -113 and then -49, and fromCentre() scales the
            // result, so the spacing shrinks and grows with the card.
            row.y += scoreSpacing;
        }
    } else if (display.card == Card::Video) {
        drawAt(Image::Video, {});
        // Rounds up, so the count ends on 1 and not on 0. If a second were 60 ticks, 61 ticks left
        // would show 2, and 60 down to 1 would show 1.
        const int seconds = (display.videoTicksLeft - 1) / DesktopHost::ticksPerSecond + 1;
        digits.DrawNumber(hLayer, seconds, fromCentre(countdown), {.font = countdownFont});
        drawAt(Image::Skip, skipButton);
    } else {
        drawAt(Image::Interstitial, {});
    }
}

bool HostView::tapCloses(const HostDisplay& display, Point point) const {
    const Size skip{skipSize.width * hLayer.scale, skipSize.height * hLayer.scale};
    return display.card != Card::Video ||
           Rect::around(fromCentre(skipButton), skip).contains(point);
}

Point HostView::fromCentre(Point offset) const {
    return {hLayer.screenW / 2 + offset.x * hLayer.scale,
            hLayer.screenH / 2 + offset.y * hLayer.scale};
}

void HostView::drawAt(Image image, Point offset) {
    const Point at = fromCentre(offset);
    hLayer.Draw(textureOf(image), at.x, at.y);
}

} // namespace zup::desktop
