#pragma once

#include "toolkit/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace zup {

/// A bitmap font in the text form of the AngelCode format: its glyph table and its page image.
class BMFont {
public:
    struct FontData {
        std::uint32_t id = 0;
        Rect rect; ///< in pixels of the page image
        std::int16_t xoffset = 0;
        std::int16_t yoffset = 0;
        std::int16_t xadvance = 0;
    };

    void Init(std::string_view path) { Load_FontData(path); }

    /// Always reads "Font/tovan/font.fnt"; the page image is looked for beside `path`.
    void Load_FontData(std::string_view path);

    /// Fills the glyph table and returns the name of the page image.
    std::string Parse(std::string_view text);

    void parseCharacterDefinition(std::string_view line, int index);
    void Dispose();

    /// The characters that end within `limit` bytes; all of them for a negative limit.
    static int utf8_strlen(const char* text, int limit);

    /// One unit for each character, then a zero. Returns the number of characters.
    static int utf16_from_utf8(const char* text, std::vector<std::uint16_t>& units);

    /// The code point at the start of a zero-terminated text, or -1.
    static int utf8_decode(const char* bytes);

    std::int16_t glyphCount = 0;
    std::vector<FontData> glyphs;
    std::string pageImagePath;
    engine::TexturePtr pageTexture;
};

} // namespace zup
