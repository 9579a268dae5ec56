#include "engine/Mp3.h"

#include <array>

namespace engine {
namespace {

constexpr int mpeg1 = 3;
constexpr int layer1 = 3;
constexpr int layer3 = 1;

/// Samples a second by version (MPEG-2.5, the unused one, MPEG-2, MPEG-1), then by rate index.
/// A decoder may play the unused version as MPEG-2.5, and where the rate is unknown the lowest
/// is taken, which makes a frame the longest.
constexpr std::array<std::array<int, 4>, 4> sampleRates{{
    {11025, 12000, 8000, 8000},
    {11025, 12000, 8000, 8000},
    {22050, 24000, 16000, 8000},
    {44100, 48000, 32000, 8000},
}};

/// The longest that a frame whose header begins with these bytes can play.
double longestFrame(std::uint8_t second, std::uint8_t third) {
    const int version = (second >> 3) & 3;
    const int layer = (second >> 1) & 3;
    int samples = 1152;
    if (layer == layer1) {
        samples = 384;
    } else if (layer == layer3 && version != mpeg1) {
        samples = 576;
    }
    const int rateIndex = (third >> 2) & 3;
    return static_cast<double>(samples) /
           sampleRates[static_cast<std::size_t>(version)][static_cast<std::size_t>(rateIndex)];
}

/// The game's sounds begin with an MPEG-1 Layer III frame, which makes a file an MP3 file to the
/// mixer. A file may also begin with an ID3 tag, but the mixer reads a tag's parts for as long as
/// they claim, past the file's end, so such a file is damaged here.
bool beginsWithAFrame(ByteView file) {
    return file.size() >= 2 && file[0] == 0xFF && (file[1] & 0xFE) == 0xFA;
}

} // namespace

std::optional<double> mp3LongestPlay(ByteView file) {
    if (!beginsWithAFrame(file)) {
        return std::nullopt;
    }
    double seconds = 0;
    bool found = false;
    // A header is eleven set bits, then the version, layer and rate.
    for (std::size_t at = 0; at + 3 <= file.size(); ++at) {
        if (file[at] == 0xFF && (file[at + 1] & 0xE0) == 0xE0) {
            seconds += longestFrame(file[at + 1], file[at + 2]);
            found = true;
        }
    }
    return found ? std::optional(seconds) : std::nullopt;
}

} // namespace engine
