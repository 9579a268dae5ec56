#include "engine/Mp3.h"

#include <array>

namespace engine {
namespace {

constexpr std::size_t headerSize = 4;
constexpr std::size_t tagHeaderSize = 10;
constexpr std::uint8_t tagHasFooter = 0x10;

enum Version { Mpeg25 = 0, Reserved = 1, Mpeg2 = 2, Mpeg1 = 3 };
enum Layer { NoLayer = 0, Layer3 = 1, Layer2 = 2, Layer1 = 3 };

/// Kilobits a second by bitrate index 1 to 14, for MPEG-1 layers I, II, III and then MPEG-2 and
/// 2.5 layers I, and II and III.
constexpr std::array<std::array<int, 14>, 5> kilobits{{
    {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
}};

/// Samples a second by version, then by rate index. The decoder plays frames of the reserved
/// version as MPEG-2.5 ones, so they count as such.
constexpr std::array<std::array<int, 3>, 4> sampleRates{{
    {11025, 12000, 8000},
    {11025, 12000, 8000},
    {22050, 24000, 16000},
    {44100, 48000, 32000},
}};

struct Frame {
    std::size_t bytes = 0;
    int samples = 0;
    int rate = 0;
    bool freeBitrate = false;
};

/// The frame whose header starts at `at`, if one does.
std::optional<Frame> frameAt(ByteView file, std::size_t at) {
    if (file.size() - at < headerSize || file[at] != 0xFF || (file[at + 1] & 0xE0) != 0xE0) {
        return std::nullopt;
    }
    const int version = (file[at + 1] >> 3) & 3;
    const int layer = (file[at + 1] >> 1) & 3;
    const int bitrateIndex = file[at + 2] >> 4;
    const int rateIndex = (file[at + 2] >> 2) & 3;
    const int padding = (file[at + 2] >> 1) & 1;
    constexpr int badBitrate = 15;
    constexpr int badRate = 3;
    if (layer == NoLayer || bitrateIndex == badBitrate || rateIndex == badRate) {
        return std::nullopt;
    }
    Frame frame;
    frame.rate =
        sampleRates[static_cast<std::size_t>(version)][static_cast<std::size_t>(rateIndex)];
    if (bitrateIndex == 0) {
        frame.freeBitrate = true;
        return frame;
    }
    const bool first = version == Mpeg1;
    const std::size_t table =
        first ? static_cast<std::size_t>(Layer1 - layer) : (layer == Layer1 ? 3U : 4U);
    const int bitrate = kilobits[table][static_cast<std::size_t>(bitrateIndex - 1)] * 1000;
    if (layer == Layer1) {
        constexpr std::size_t slotBytes = 4;
        frame.samples = 384;
        const int slots = 12 * bitrate / frame.rate + padding;
        frame.bytes = static_cast<std::size_t>(slots) * slotBytes;
    } else {
        const bool half = layer == Layer3 && !first;
        frame.samples = half ? 576 : 1152;
        const int bytes = (half ? 72 : 144) * bitrate / frame.rate + padding;
        frame.bytes = static_cast<std::size_t>(bytes);
    }
    return frame;
}

/// Where the frames begin: after any ID3 tags.
std::size_t afterTags(ByteView file) {
    std::size_t at = 0;
    while (file.size() - at >= tagHeaderSize && file[at] == 'I' && file[at + 1] == 'D' &&
           file[at + 2] == '3') {
        // Seven bits of each of four bytes.
        std::size_t size = 0;
        for (std::size_t index = 6; index < tagHeaderSize; ++index) {
            size = size << 7 | (file[at + index] & 0x7FU);
        }
        const std::size_t footer = (file[at + 5] & tagHasFooter) != 0 ? tagHeaderSize : 0;
        at += std::min(tagHeaderSize + size + footer, file.size() - at);
    }
    return at;
}

bool beginsAsMp3(ByteView file) {
    const bool tagged = file.size() >= 3 && file[0] == 'I' && file[1] == 'D' && file[2] == '3';
    const bool mpeg1Layer3 = file.size() >= 2 && file[0] == 0xFF && (file[1] & 0xFE) == 0xFA;
    return tagged || mpeg1Layer3;
}

} // namespace

std::optional<double> mp3Duration(ByteView file) {
    if (!beginsAsMp3(file)) {
        return std::nullopt;
    }
    double seconds = 0;
    bool found = false;
    for (std::size_t at = afterTags(file); at < file.size();) {
        const std::optional<Frame> frame = frameAt(file, at);
        if (!frame) {
            ++at;
            continue;
        }
        if (frame->freeBitrate) {
            return std::nullopt;
        }
        found = true;
        seconds += static_cast<double>(frame->samples) / frame->rate;
        at += frame->bytes;
    }
    return found ? std::optional(seconds) : std::nullopt;
}

} // namespace engine
