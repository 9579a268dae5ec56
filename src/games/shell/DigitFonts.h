#pragma once

#include "games/shell/ShellConfig.h"
#include "toolkit/HLayer.h"

#include <array>

namespace zup {

/// Which digit stands on a number's reference point.
enum class Align { Left = -1, Centre = 0, Right = 1 };

struct NumberStyle {
    int font = 1;
    Align align = Align::Centre;
    float scale = 1;
    int colourSet = 0;
    bool sep = false; ///< leaves room for separators between groups of three; none is drawn
};

/// A game's images of the ten digits, and the layout of numbers made of them.
class DigitFonts {
public:
    static constexpr int largestNumber = 999'999'999;

    void Load(std::string_view imageFolder, std::span<const DigitFont> table);
    void Dispose() { *this = {}; }

    /// Draws nothing for a number outside 0 to largestNumber, or in a font that the game lacks.
    void DrawNumber(HLayer& layer, int value, Point at, NumberStyle style) const;

private:
    std::span<const DigitFont> fonts;
    std::array<TextureList, 4> numTex;
};

} // namespace zup
