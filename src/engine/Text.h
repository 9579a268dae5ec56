#pragma once

#include "engine/Files.h"
#include "engine/Renderer.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Alignment { Left, Centre, Right };

/// Text is white, and centred in its box from top to bottom.
struct TextStyle {
    std::string_view font; ///< asset path of a TrueType file; must outlive the text
    int points = 0;
    Size box{}; ///< without one, the text is a single line and the texture fits it
    Alignment alignment = Alignment::Centre;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Breaks a text at line feeds, at spaces and between Japanese characters, so that each line
/// `fits`; a word that is too long by itself is broken anywhere.
std::vector<std::string_view> wrapText(std::string_view text,
                                       const std::function<bool(std::string_view)>& fits);

/// How a text is set: its lines from top to bottom, one line height apart, viewing the text.
struct TextLayout {
    std::vector<std::string_view> lines;
    int lineHeight = 0;
};

/// Renders text, and keeps each texture for as long as every frame asks for it.
class TextCache {
public:
    TextCache(Assets& assets, Renderer& renderer);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    TexturePtr get(std::string_view text, const TextStyle& style);

    /// Drops what was not asked for since the last call.
    void endFrame();

    /// How a texture that this cache still keeps sets its text; nothing for any other texture,
    /// or where the font is missing.
    std::optional<TextLayout> layoutOf(const Texture& texture) const;

private:
    class Font;

    static TextLayout layout(const Font& font, std::string_view text, const TextStyle& style);

    struct Entry {
        TextStyle style;
        TexturePtr texture;
        bool wanted = true;
    };

    Image render(std::string_view text, const TextStyle& style);

    Assets& assets;
    Renderer& renderer;
    /// What each font file holds, read once for all its sizes; it outlives the fonts made of it.
    std::map<std::string, Bytes, std::less<>> fontFiles;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
    std::vector<Entry> entries;
};

} // namespace engine
