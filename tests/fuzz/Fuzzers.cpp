// One libFuzzer target for each reader of outside data; ZUP_FUZZ_TARGET names the function.

#include "data/FileSystem.h"
#include "data/SeedCryptography.h"
#include "data/UserData.h"
#include "engine/Audio.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Mp3.h"
#include "engine/Renderer.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "toolkit/BMFont.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>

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

SDL_RWops* memoryStream(ByteView input) {
    return SDL_RWFromConstMem(input.data(), static_cast<int>(input.size()));
}

/// What the system's decoders made of an input, counted by libFuzzer as coverage. They are not
/// instrumented, so without these it could tell none of their outcomes from another, and would
/// keep no input for reaching a new one.
__attribute__((section("__libfuzzer_extra_counters"))) std::array<std::uint8_t, 1 << 12> outcomes;

/// One outcome: what was looked at, and the order of magnitude of what it was.
void note(int what, long value) {
    const auto magnitude =
        static_cast<int>(std::bit_width(static_cast<unsigned long>(std::abs(value))));
    const auto index = static_cast<std::size_t>(what * 67 + magnitude * 2 + (value < 0 ? 1 : 0));
    ++outcomes.at(index % outcomes.size());
}

void mp3(ByteView input) {
    const std::optional<double> seconds = engine::mp3LongestPlay(input);
    if (!seconds) {
        return;
    }
    // Every byte may begin a frame of at most 1152 samples at 8000 Hz.
    require(*seconds <= static_cast<double>(input.size()) * 1152 / 8000);
    // As the game judges an effect.
    if (*seconds > engine::longestEffect) {
        return;
    }
    // Then what the game does with an effect short enough to decode, with the mixer opened as the
    // game's is.
    static engine::Assets nowhere{"", nullptr};
    static const std::unique_ptr<engine::AudioPlayer> player =
        engine::openAudio(nowhere, engine::AudioOutput::Discard);
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    require(Mix_QuerySpec(&rate, &format, &channels) != 0);
    // The mixer leaks a stream that it was given to close when it can't load from it.
    SDL_RWops* stream = memoryStream(input);
    Mix_Chunk* chunk = nullptr;
    {
        const engine::MutedStderr muted;
        chunk = Mix_LoadWAV_RW(stream, 0);
    }
    SDL_RWclose(stream);
    note(0, chunk != nullptr);
    if (chunk == nullptr) {
        return;
    }
    // It must play no longer than the most that was counted, give or take the rounding of the
    // change of rate.
    const double decoded = chunk->alen / (rate * channels * SDL_AUDIO_BITSIZE(format) / 8.0);
    Mix_FreeChunk(chunk);
    constexpr double millisecond = 0.001;
    note(1, std::lround(decoded / millisecond));
    note(2, std::lround((decoded - *seconds) / millisecond));
    require(decoded <= *seconds * 1.001 + millisecond);
}

void ttf(ByteView input) {
    static const bool ready = TTF_Init() == 0;
    require(ready);
    // As the game opens its font, and draws a line in each of its languages.
    constexpr int points = 24;
    TTF_Font* font = nullptr;
    {
        const engine::MutedStderr muted;
        font = TTF_OpenFontRW(memoryStream(input), 1, points);
    }
    note(0, font != nullptr);
    if (font == nullptr) {
        return;
    }
    note(1, TTF_FontHeight(font));
    note(2, TTF_FontAscent(font));
    note(3, TTF_FontDescent(font));
    note(4, TTF_FontLineSkip(font));
    note(5, TTF_FontFaceIsFixedWidth(font));
    TTF_CloseFont(font);

    // Then as the game draws with it: through its text cache, which must refuse a font that would
    // take more memory than a real one. The fuzzer's limit on one allocation finds one that
    // doesn't.
    static const std::filesystem::path root = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "zup-fuzz-XXXXXX";
        require(::mkdtemp(pattern.data()) != nullptr);
        std::filesystem::create_directory(std::filesystem::path(pattern) / "Font");
        return std::filesystem::path(pattern);
    }();
    std::ofstream(root / "Font/fuzz.ttf", std::ios::binary | std::ios::trunc)
        << engine::asText(input);
    static engine::Renderer renderer({64, 64});
    engine::Assets assets(root, nullptr);
    engine::TextCache texts(assets, renderer);
    for (const char* line :
         {"Levels", "\ubb34\ud55c \ubaa8\ub4dc\n\ubaa8\ub4dc", "\u30a8\u30f3\u30c9\u30ec\u30b9"}) {
        const engine::MutedStderr muted;
        for (const engine::Size box : {engine::Size{}, engine::Size{460, 100}}) {
            const engine::TexturePtr texture =
                texts.get(line, {.font = "Font/fuzz.ttf", .points = points, .box = box});
            note(6, static_cast<long>(texture->size.width));
            note(7, static_cast<long>(texture->size.height));
        }
    }
}

} // namespace zup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zup::fuzz::ZUP_FUZZ_TARGET({data, size});
    return 0;
}
