/*
 * Turns strings into textures of white glyphs through SDL_ttf and keeps them from frame to frame.
 * A request is first looked up by style and text; on a miss the font is opened, the text is laid
 * out and measured, and its lines are drawn onto one image that the renderer makes into a texture.
 * Font files and opened fonts stay until the cache goes, whereas a texture leaves it at the first
 * frame end by which nobody has asked for it again. Rendering and later questions about line
 * positions share one layout function, so their lines agree.
 */
#include "engine/Text.h"

#include "engine/Log.h"
#include "engine/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clear pixels are white too: blending a half-covered glyph edge into black ones would turn it
// grey, while here only the alpha varies.
constexpr std::uint32_t transparentWhite = 0x00FFFFFF;

/// A real font's lines, and what it draws for a character, stay within an em and a half.
constexpr int largestEms = 4;

/// Kana, kanji and their punctuation. UTF-8 sorts as its code points do.
bool isJapanese(std::string_view character) {
    // Comparing bytes is enough here. Hangul and characters of four bytes lie outside both ranges,
    // so they break only at spaces or beside a Japanese character.
    return (character >= "\u3000" && character < "\uA000") ||
           (character >= "\uFF00" && character < "\uFFF0");
}

bool mayStartLine(std::string_view character) {
    constexpr std::string_view never =
        "、。，．！？）」』ーぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.)";
    return never.find(character) == std::string_view::npos;
}

// A break before a space leaves that space to `wrapText`, which drops it. Closing punctuation and
// small kana stay with the character before them.
bool mayBreakBetween(std::string_view before, std::string_view after) {
    return after == " " || ((isJapanese(before) || isJapanese(after)) && mayStartLine(after));
}

/// How many bytes of a paragraph make its first line: at least one character.
std::size_t firstLineLength(std::string_view paragraph,
                            const std::function<bool(std::string_view)>& fits) {
    // Zero can mean "no break yet", because `end` starts after the first character.
    std::size_t lastBreak = 0;
    std::string_view before = firstCharacter(paragraph);
    for (std::size_t end = before.size(); end < paragraph.size(); end += before.size()) {
        const std::string_view next = firstCharacter(paragraph.substr(end));
        // The break is noted before the width is tested, so a line may end right before the
        // character that no longer fits. With room for four characters, "ab cd" notes 2 at the
        // space, fails at "d" and returns 2.
        if (mayBreakBetween(before, next)) {
            lastBreak = end;
        }
        if (!fits(paragraph.substr(0, end + next.size()))) {
            // Without a break the line ends before the character that did not fit. That is at
            // least one character, so `wrapText` always moves on.
            return lastBreak != 0 ? lastBreak : end;
        }
        before = next;
    }
    return paragraph.size();
}

int lineStart(Alignment alignment, int spareWidth) {
    switch (alignment) {
    case Alignment::Left: return 0;
    case Alignment::Centre: return spareWidth / 2;
    case Alignment::Right: break;
    }
    return spareWidth;
}

} // namespace

// A blank line between paragraphs is kept as an empty line, but a final line feed adds none:
// "a\n\nb" gives "a", "" and "b", and "a\n" only "a".
std::vector<std::string_view> wrapText(std::string_view text,
                                       const std::function<bool(std::string_view)>& fits) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        const std::size_t length = paragraph.empty() ? 0 : firstLineLength(paragraph, fits);
        lines.push_back(paragraph.substr(0, length));
        // Spaces after the line go, so the next one doesn't start with them. When nothing else is
        // left the search returns `npos`, which `min` turns into the rest of the text.
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
        if (text.starts_with('\n')) {
            text.remove_prefix(1);
        }
    }
    return lines;
}

class TextCache::Font {
public:
    /// A font file in memory, which must outlive the font; an empty one opens no font.
    Font(const Bytes& file, int points)
        : font(file.empty()
                   ? nullptr
                   : TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())),
                                    1, points)),
          largest(largestEms * points) {}

    bool isOpen() const { return font != nullptr; }
    int lineHeight() const { return TTF_FontLineSkip(font.get()); }

    /// Whether a line, as it will be laid out, is no larger than a real font makes it: a
    /// damaged font may ask for pictures of any size, its glyphs or what it puts in their place.
    bool measuresUp(std::string_view line) const {
        int width = 0;
        int height = 0;
        const long characters =
            std::ranges::count_if(line, [](char byte) { return !isContinuationByte(byte); });
        // At 20 points `largest` is 80, so a line of five characters may measure 400 by 80 pixels.
        // The minimum of one character covers an empty line, and a failed measurement counts as
        // too large.
        return lineHeight() <= largest &&
               TTF_SizeUTF8(font.get(), std::string(line).c_str(), &width, &height) == 0 &&
               height <= largest && width <= largest * std::max(characters, 1L);
    }

    int width(std::string_view line) const {
        int pixels = 0;
        TTF_SizeUTF8(font.get(), std::string(line).c_str(), &pixels, nullptr);
        return pixels;
    }

    void draw(std::string_view line, const Image& target, int x, int y) const {
        const SdlPtr<SDL_Surface> glyphs(
            TTF_RenderUTF8_Blended(font.get(), std::string(line).c_str(), {255, 255, 255, 255}));
        if (glyphs) {
            // The blit reads only x and y from `place` and clips at the target's edges, so a line
            // that is too wide or too low is cut off.
            SDL_Rect place{x, y, 0, 0};
            SDL_BlitSurface(glyphs.get(), nullptr, target.surface(), &place);
        }
    }

private:
    struct Closer {
        void operator()(TTF_Font* open) const { TTF_CloseFont(open); }
    };

    std::unique_ptr<TTF_Font, Closer> font;
    int largest; ///< in pixels, for a line's height and for a glyph
};

TextCache::TextCache(Assets& assets, Renderer& renderer) : assets(assets), renderer(renderer) {
    TTF_Init();
}

TextCache::~TextCache() {
    // Fonts must close before `TTF_Quit`; left to the members' own destruction, they would close
    // after it.
    fonts.clear();
    TTF_Quit();
}

TexturePtr TextCache::get(std::string_view text, const TextStyle& style) {
    for (Entry& entry : entries) {
        if (entry.style == style && entry.texture->name == text) {
            entry.wanted = true;
            return entry.texture;
        }
    }
    // An empty image is cached like any other, so text whose font is missing isn't rendered again
    // in each frame.
    const auto texture = renderer.createTexture(render(text, style), std::string(text));
    texture->isText = true;
    entries.push_back({style, texture});
    return texture;
}

void TextCache::endFrame() {
    // Dropping comes before clearing the marks; the other way round would empty the cache every
    // time. Whoever still holds a dropped texture keeps it alive.
    std::erase_if(entries, [](const Entry& entry) { return !entry.wanted; });
    for (Entry& entry : entries) {
        entry.wanted = false;
    }
}

Image TextCache::render(std::string_view text, const TextStyle& style) {
    std::unique_ptr<Font>& font = fonts[{std::string(style.font), style.points}];
    if (!font) {
        auto file = fontFiles.find(style.font);
        if (file == fontFiles.end()) {
            // An unreadable file is stored as empty bytes, so it is read only once. Map nodes
            // don't move, which keeps the bytes in place for the fonts that read from them.
            file = fontFiles
                       .emplace(style.font, assets.read(style.font, limit::font).value_or(Bytes{}))
                       .first;
        }
        const MutedStderr muted;
        font = std::make_unique<Font>(file->second, style.points);
    }
    if (!font->isOpen()) {
        assets.reportMissing(style.font);
        return {};
    }
    if (text.empty()) {
        return {};
    }

    const auto [lines, lineHeight] = layout(*font, text, style);
    // All lines are measured before the image is allocated, because its size follows from the
    // font's answers.
    if (!std::ranges::all_of(lines,
                             [&](std::string_view line) { return font->measuresUp(line); })) {
        assets.reportMissing(style.font);
        return {};
    }
    PixelSize size{std::max(font->width(text), 1), lineHeight};
    if (style.box.width > 0) {
        size = {static_cast<int>(std::ceil(style.box.width)),
                std::max(static_cast<int>(std::ceil(style.box.height)), 1)};
    }

    Image image(size, transparentWhite);
    // Three lines of 20 pixels in a height of 100 start at 20. Lines that are too tall together
    // start at the top and lose their end.
    int y = std::max((size.height - static_cast<int>(lines.size()) * lineHeight) / 2, 0);
    for (const std::string_view line : lines) {
        font->draw(line, image, lineStart(style.alignment, size.width - font->width(line)), y);
        y += lineHeight;
    }
    return image;
}

// Without a box, line feeds are not looked at. The lines view `text`, so they last only as long as
// the caller's characters.
TextLayout TextCache::layout(const Font& font, std::string_view text, const TextStyle& style) {
    if (style.box.width <= 0) {
        return {{text}, font.lineHeight()};
    }
    return {wrapText(text,
                     [&](std::string_view line) {
                         return static_cast<float>(font.width(line)) <= style.box.width;
                     }),
            font.lineHeight()};
}

std::optional<TextLayout> TextCache::layoutOf(const Texture& texture) const {
    const auto entry = std::ranges::find_if(
        entries, [&](const Entry& kept) { return kept.texture.get() == &texture; });
    if (entry == entries.end()) {
        return {};
    }
    const auto font = fonts.find({std::string(entry->style.font), entry->style.points});
    if (font == fonts.end() || !font->second->isOpen()) {
        return {};
    }
    // These lines view the texture's own name and must not outlive the texture.
    return layout(*font->second, texture.name, entry->style);
}

} // namespace engine
