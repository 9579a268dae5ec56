/*
 * Checks what is accepted as a sound, using MP3 data assembled from bare frame headers. The first
 * test compares the upper bound on playing time with hand-counted frames; the second writes files,
 * a pipe, a link and a folder to disk and asks for each through Assets, whose callback records the
 * refusals. The last checks which names count as lying inside the asset folder.
 */
#include "engine/Audio.h"
#include "engine/Mp3.h"
#include "support/App.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using zup::test::TemporaryDirectory;

/// MPEG-1 Layer III at 128 kbit/s and 44.1 kHz: 417 bytes and 1152 samples a frame.
constexpr std::array<std::uint8_t, 4> fullFrame{0xFF, 0xFB, 0x90, 0x44};
/// MPEG-2.5 Layer III at 8 kbit/s and 8 kHz, mono: 72 bytes and 576 samples a frame.
constexpr std::array<std::uint8_t, 4> smallFrame{0xFF, 0xE3, 0x18, 0xC0};

// Each frame is its header followed by zeros up to `bytes`. Zeros can't look like the start of a
// frame, so only the headers add to the count.
Bytes frames(const std::array<std::uint8_t, 4>& header, std::size_t bytes, int count) {
    Bytes file;
    for (int frame = 0; frame < count; ++frame) {
        file.insert(file.end(), header.begin(), header.end());
        file.resize(file.size() + bytes - header.size());
    }
    return file;
}

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// An ID3 tag of `size` bytes after its header.
Bytes tag(std::uint8_t size) {
    // ID3 keeps the size in four bytes of seven bits each, so setting just the last one holds for
    // sizes below 128.
    Bytes header{'I', 'D', '3', 4, 0, 0, 0, 0, 0, size};
    header.resize(header.size() + size);
    return header;
}

Bytes smallFrames(int count) {
    return frames(smallFrame, 72, count);
}

TEST(Mp3, PlaysNoLongerThanEveryPlaceWhereAFrameCouldBeginCounts) {
    const Bytes one = frames(fullFrame, 417, 1);
    const Bytes full = frames(fullFrame, 417, 10);
    Bytes hiding = one;
    // A second header inside the first frame's body is counted as well, hence twice the time for
    // one real frame.
    std::ranges::copy(fullFrame, hiding.begin() + 100);
    const double first = 1152 / 44100.0;
    // Each expected time is a sum over headers: five small frames add 5 * 576 / 8000 = 0.36 s. A
    // header counts even with no body after it, and an unknown rate is taken as 8000 Hz, which
    // gives the longest time. The cases without a value don't begin with an accepted frame header,
    // even if good frames follow.
    const std::vector<std::pair<Bytes, std::optional<double>>> cases{
        {full, 10 * first},
        {one + smallFrames(5), first + 5 * 576 / 8000.0},
        {full + Bytes(100, 0x5A) + full, 20 * first},
        {hiding, 2 * first},
        // The unused version, which a decoder may play as MPEG-2.5, and an unknown rate.
        {one + frames({0xFF, 0xEB, 0x18, 0xC0}, 72, 3), first + 3 * 576 / 8000.0},
        {one + Bytes{0xFF, 0xFB, 0x9C, 0}, first + 1152 / 8000.0},
        {tag(20) + full, std::nullopt},
        {smallFrames(5), std::nullopt},
        {Bytes{'R', 'I', 'F', 'F'} + full, std::nullopt},
        {{0xFF, 0xFB}, std::nullopt},
        {{}, std::nullopt},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::optional<double> seconds = mp3LongestPlay(cases[index].first);
        ASSERT_EQ(seconds.has_value(), cases[index].second.has_value()) << index;
        if (seconds) {
            EXPECT_NEAR(*seconds, *cases[index].second, 1e-9) << index;
        }
    }
}

TEST(Sounds, AreReadAsPlainFilesAndAnEffectThatCantPlayOverAMinute) {
    const TemporaryDirectory root;
    std::vector<std::string> missing;
    Assets assets(root.path, [&](AssetEvent event, std::string_view path) {
        if (event == AssetEvent::Missing) {
            missing.emplace_back(path);
        }
    });
    const auto put = [&](const std::string& name, const Bytes& file) {
        std::ofstream(root.path / name, std::ios::binary) << asText(file);
    };
    // A frame is 72 ms.
    put("fifty-nine.mp3", frames(fullFrame, 417, 1) + smallFrames(819));
    // 847 * 0.072 + 0.026 is about 61.01 s, while the 819 small frames above come to about 58.99
    // s, so the two files lie on either side of a minute.
    put("sixty-one.mp3", frames(fullFrame, 417, 1) + smallFrames(847));
    ASSERT_EQ(::mkfifo((root.path / "pipe.mp3").c_str(), 0644), 0);
    fs::create_symlink("/dev/urandom", root.path / "noise.mp3");
    fs::create_directory(root.path / "folder.mp3");
    put("large.mp3", frames(fullFrame, 417, 1));
    // The file still begins with a good frame and the added zeros count for nothing, so it is one
    // byte of size that gets it refused.
    fs::resize_file(root.path / "large.mp3", limit::sound + 1);

    EXPECT_TRUE(readSound(assets, "fifty-nine.mp3", SoundKind::Effect));
    // The length limit holds for effects only: the same file is refused as an effect below.
    EXPECT_TRUE(readSound(assets, "sixty-one.mp3", SoundKind::Music));
    // A child that an alarm ends, should a read wait on the pipe.
    const auto refusePipe = [&] {
        ::alarm(10);
        // The exit code carries the answer, 0 for a refusal. If the alarm ends the child instead,
        // it dies by a signal and the expectation fails.
        std::_Exit(readSound(assets, "pipe.mp3", SoundKind::Effect) ? 1 : 0);
    };
    // The last argument must match what the child writes to stderr. The child has its own copy of
    // `missing`, so this refusal adds nothing to the list checked at the end.
    EXPECT_EXIT(refusePipe(), testing::ExitedWithCode(0), "pipe.mp3");
    for (const char* refused :
         {"sixty-one.mp3", "pipe.mp3", "noise.mp3", "folder.mp3", "large.mp3"}) {
        EXPECT_FALSE(readSound(assets, refused, SoundKind::Effect)) << refused;
    }
    EXPECT_THAT(missing, testing::ElementsAre("sixty-one.mp3", "pipe.mp3", "noise.mp3",
                                              "folder.mp3", "large.mp3"));
}

TEST(Assets, ANameInsideTheFolderIsRelativeAndNeverClimbs) {
    // Two leading dots alone don't make a climb, as in "..font.png"; "pages/../../font.png" goes
    // down one folder and up two.
    for (const auto& [name, inside] :
         std::vector<std::pair<std::string_view, bool>>{{"font.png", true},
                                                        {"pages/font.png", true},
                                                        {"..font.png", true},
                                                        {"", false},
                                                        {"/etc/passwd", false},
                                                        {"../font.png", false},
                                                        {"pages/../../font.png", false}}) {
        EXPECT_EQ(staysInside(name), inside) << name;
    }
}

} // namespace
} // namespace engine
