/*
 * Loads the digit pictures of the numbered fonts and draws whole numbers with them. Load comes
 * first: it keeps a view of the font table, which must live as long as the fonts are used, and
 * fills the textures colour set by colour set. DrawNumber relies on that order to find a picture,
 * and sets the digits from left to right after spanOf has told it how far left of the given point
 * to begin.
 */
#include "games/shell/DigitFonts.h"

#include <charconv>
#include <string>

namespace zup {
namespace {

int imagesPerSet(const DigitFont& font) {
    return font.hasPoint ? 11 : 10;
}

/// The distance between the centres of the first and the last digit.
int spanOf(int digits, int advance, bool sep, float scale) {
    const int span = static_cast<int>(static_cast<float>((digits - 1) * advance) * scale);
    if (!sep || digits <= 3) {
        return span;
    }
    // Four digits 24 apart at scale 1 span 72. The separator adds 12 to that, or a full 24 from
    // seven digits on.
    const int room = digits > 6 ? advance : advance / 2;
    return static_cast<int>(static_cast<float>(span) + static_cast<float>(room) * scale);
}

} // namespace

void DigitFonts::Load(std::string_view imageFolder, std::span<const DigitFont> table) {
    fonts = table;
    for (std::size_t font = 0; font < fonts.size(); ++font) {
        for (const std::string_view set : fonts[font].colourSets) {
            const std::string folder =
                std::string(imageFolder) + "number/" + std::string(set) + "/";
            for (int glyph = 0; !set.empty() && glyph < imagesPerSet(fonts[font]); ++glyph) {
                HLayer::Load_Texture(numTex.at(font), folder + std::to_string(glyph) + ".hig");
            }
        }
    }
}

void DigitFonts::DrawNumber(HLayer& layer, int value, Point at, NumberStyle style) const {
    // Font 0 wraps round to a huge index here and so fails the bounds test below.
    const auto index = static_cast<std::size_t>(style.font - 1);
    if (value < 0 || value > largestNumber || index >= fonts.size()) {
        return;
    }
    const DigitFont& font = fonts[index];
    const int advance =
        style.scale == 1
            ? font.digitAdvance
            : static_cast<int>(style.scale * static_cast<float>(font.digitAdvance)) + 1;

    // Room for values up to 999999999, which largestNumber must not exceed.
    std::array<char, 9> digitBuffer{};
    const char* end = std::to_chars(digitBuffer.begin(), digitBuffer.end(), value).ptr;
    const int digits = static_cast<int>(end - digitBuffer.data());
    // For a span of 48, an align value of -1 takes away 0, a value of 0 takes 24 and a value of 1
    // takes 48.
    const int wholeUnitsLeft =
        (static_cast<int>(style.align) + 1) * spanOf(digits, advance, style.sep, layer.scale) / 2;
    const float startX = at.x - static_cast<float>(wholeUnitsLeft);
    const float step = static_cast<float>(advance) * layer.scale;
    for (int n = 0; n < digits; ++n) {
        const int digit = digitBuffer[static_cast<std::size_t>(n)] - '0';
        // In a font with a point, digit 5 of colour set 1 is picture 5 + 11 * 1 = 16.
        layer.Draw(numTex[index][digit + imagesPerSet(font) * style.colourSet],
                   startX + static_cast<float>(n) * step, at.y, wholeImage, style.scale);
    }
}

} // namespace zup
