// One libFuzzer target for each reader of outside data; ZUP_FUZZ_TARGET names the function.

#include "data/FileSystem.h"
#include "data/SeedCryptography.h"
#include "data/UserData.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "toolkit/BMFont.h"

#include <cstdlib>

namespace zup::fuzz {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void hig(ByteView input) {
    const Bytes image = FileSystem::UnpackImage(input);
    require(image.size() <= input.size());
    engine::Image::decode(image);
    // Few mutations leave a header that deciphers, so the body's path is taken directly too.
    Bytes plain;
    require(SeedCryptography::Decrypt(plain, input) <= input.size());
}

void hmd(ByteView input) {
    for (const std::size_t count : {200U, 350U, 550U}) {
        std::vector<int> cells(count);
        require(FileSystem::UnpackLevel(input, cells) == (input.size() >= count + 2));
    }
}

void save(ByteView input) {
    UserData data;
    UserData again;
    if (data.Decode(input)) {
        require(again.Decode(data.Encode()) && again.Encode() == data.Encode());
    }
    const int level = data.Record(RecordSlot::Tile).maxLevel;
    require(level >= 1 && level <= UserData::lastTileLevel);
}

void strings(ByteView input) {
    const engine::StringList list = engine::parsePropertyList(engine::asText(input))["play"];
    for (int index = -1; index <= 16; ++index) {
        require(engine::cutToFit(FileSystem::getXMLStr(list, index), 99).size() <= 99);
    }
}

void font(ByteView input) {
    BMFont bitmapFont;
    bitmapFont.Parse(engine::asText(input));
    require(std::ssize(bitmapFont.glyphs) == bitmapFont.glyphCount);
}

void utf8(ByteView input) {
    // Exactly as long as the text, so that one byte too far is caught.
    std::vector<char> text(input.size() + 1);
    std::ranges::copy(input, text.begin());
    std::vector<std::uint16_t> units;
    const int count = BMFont::utf16_from_utf8(text.data(), units);
    require(std::ssize(units) == count + 1 && BMFont::utf8_strlen(text.data(), 7) <= count);
    engine::wrapText(engine::asText(input),
                     [](std::string_view line) { return line.size() <= 12; });
}

} // namespace zup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zup::fuzz::ZUP_FUZZ_TARGET({data, size});
    return 0;
}
