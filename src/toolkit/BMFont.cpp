/*
 * Reads a text font definition into a list of glyphs plus one page texture, and decodes UTF-8 text
 * into 16-bit units. Load_FontData hands the file to Parse, which fills the glyphs and returns the
 * name of the page image for loading. The text functions are independent of the loaded font and
 * share one table of sequence lengths, so counting, stepping and decoding agree on where a
 * character ends.
 */
#include "toolkit/BMFont.h"

#include "data/FileSystem.h"
#include "engine/Director.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace zup {
namespace {

constexpr std::string_view fontAsset = "Font/tovan/font.fnt";

/// The length of a UTF-8 sequence by its lead byte; 1 for a byte that can't lead.
constexpr auto utf8SkipTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        // The leading one bits give the length: 0xE2 is 11100010, so 3. 0x41 has none, 0x80 has
        // one and 0xFF has eight; these all become 1, so that a walk through bad text still moves
        // on.
        const int ones = std::countl_one(static_cast<std::uint8_t>(byte));
        table[byte] = static_cast<std::uint8_t>(ones >= 2 && ones <= 6 ? ones : 1);
    }
    return table;
}();

/// The start of the next character. A cut sequence ends at the terminator.
const char* nextCharacter(const char* text) {
    for (int left = utf8SkipTable[static_cast<std::uint8_t>(*text)]; left > 0 && *text != 0;
         --left) {
        ++text;
    }
    return text;
}

/// The number after the first `key` of a line; 0 when there is none.
template <typename Number> Number valueOf(std::string_view line, std::string_view key) {
    Number value{};
    if (const std::size_t at = line.find(key); at != std::string_view::npos) {
        line.remove_prefix(at + key.size());
        // On failure from_chars leaves value as it was, so text that is no number, or a number too
        // large for the type, also gives 0.
        std::from_chars(line.data(), line.data() + line.size(), value);
    }
    return value;
}

// The text between the first two quotes. Without a closing quote it runs to the end of the line;
// without any it is empty.
std::string_view quoted(std::string_view line) {
    const std::size_t open = line.find('"');
    if (open == std::string_view::npos) {
        return {};
    }
    line.remove_prefix(open + 1);
    return line.substr(0, line.find('"'));
}

} // namespace

void BMFont::Load_FontData(std::string_view path) {
    Bytes file;
    std::size_t size = 0;
    FileSystem::LoadFile(fontAsset, file, size);
    const std::string page = Parse(engine::asText(file).substr(0, size));
    engine::Director& director = engine::Director::get();
    // The glyphs are already filled at this point; a refused or absent page name only leaves the
    // texture unloaded.
    if (!page.empty() && !engine::staysInside(page)) {
        // The page lies beside the font, never elsewhere.
        director.assets().reportMissing(fontAsset);
    } else if (!page.empty()) {
        const std::string asset = engine::pathBeside(page, path);
        pageImagePath = director.assets().fullPath(asset);
        pageTexture = director.cachedTexture(asset);
    }
}

std::string BMFont::Parse(std::string_view text) {
    std::string page;
    int index = 0;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // Removes the line and its newline. The last line may have none: with 10 characters left,
        // min(11, 10) keeps the cut inside the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.starts_with("page id")) {
            page = quoted(line);
        } else if (line.starts_with("chars c")) {
            // A negative count becomes 0, and so does one above 32767, which doesn't fit the type.
            glyphCount = std::max<std::int16_t>(valueOf<std::int16_t>(line, "ount="), 0);
            glyphs.assign(static_cast<std::size_t>(glyphCount), {});
        } else if (line.starts_with("char")) {
            parseCharacterDefinition(line, index++);
        }
    }
    return page;
}

// The index is the glyph's order in the file, not its character code, which goes into id. Lines
// beyond the announced count are ignored, as are those that come before any count has made room.
void BMFont::parseCharacterDefinition(std::string_view line, int index) {
    if (index < 0 || index >= std::ssize(glyphs)) {
        return;
    }
    glyphs[static_cast<std::size_t>(index)] = {
        .id = valueOf<std::uint32_t>(line, "id="),
        .rect = {valueOf<float>(line, "x="), valueOf<float>(line, "y="),
                 valueOf<float>(line, "width="), valueOf<float>(line, "height=")},
        .xoffset = valueOf<std::int16_t>(line, "xoffset="),
        .yoffset = valueOf<std::int16_t>(line, "yoffset="),
        .xadvance = valueOf<std::int16_t>(line, "xadvance="),
    };
}

void BMFont::Dispose() {
    glyphCount = 0;
    glyphs.clear();
    pageTexture.reset();
}

// Counts characters, not bytes. A negative limit means none, 0 gives 0, and a positive one is a
// number of bytes of which only whole characters count: for a 1-byte and a 3-byte character with
// limit 3, the second would end at 4, so the result is 1.
int BMFont::utf8_strlen(const char* text, int limit) {
    if (text == nullptr) {
        return 0;
    }
    int count = 0;
    // The limit is tested before the byte is read, so text cut off by a positive limit needs no
    // terminator.
    for (const char* at = text; (limit < 0 || at - text < limit) && *at != 0;
         at = nextCharacter(at)) {
        if (limit > 0 && at - text + utf8SkipTable[static_cast<std::uint8_t>(*at)] > limit) {
            break;
        }
        ++count;
    }
    return count;
}

// Writes one unit for each character and a closing 0 that the result doesn't count: "hi" returns 2
// and stores 3 units. Null text counts as empty, so the loop never reads it.
int BMFont::utf16_from_utf8(const char* text, std::vector<std::uint16_t>& units) {
    const int count = utf8_strlen(text, -1);
    units.clear();
    for (int i = 0; i < count; ++i, text = nextCharacter(text)) {
        units.push_back(static_cast<std::uint16_t>(utf8_decode(text)));
    }
    units.push_back(0);
    return count;
}

// Returns the code of the character at bytes, or -1 for a malformed one. For E2 82 AC the lead
// keeps its low 4 bits, 2; then 2 * 64 + 2 = 130 and 130 * 64 + 44 = 8364, which is U+20AC.
int BMFont::utf8_decode(const char* bytes) {
    const auto lead = static_cast<std::uint8_t>(*bytes);
    const int length = utf8SkipTable[lead];
    if (length == 1) {
        return lead < 0x80 ? lead : -1;
    }
    int value = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The terminator isn't a continuation byte either, so a sequence cut short ends here and
        // nothing after the terminator is read.
        if (!engine::isContinuationByte(bytes[i])) {
            return -1;
        }
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    return value;
}

} // namespace zup
