// What the whole program costs: launch, tick rate, sound, memory, assets and the build.

#include "Budget.h"
#include "players/TilePlayer.h"
#include "support/Desktop.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace zup::bench {
namespace {

namespace fs = std::filesystem;
using test::Process;

/// The real program in a window. With ZUP_DEBUG it logs a line for each frame.
class RunningGame {
public:
    // Folding the error stream into the output lets awaitFrames find the log lines whichever of
    // the two they go to.
    RunningGame(const test::Display& display, const std::string& options,
                const std::string& environment = {})
        : process(
              display.zup("--size 720x1280 " + options + " 2>&1", "ZUP_DEBUG=1 " + environment)) {}

    // Counts the lines that read exactly "loop: frame" and skips all others. value() throws when
    // readLine comes back empty, so a game that has stopped writing ends the benchmark instead of
    // keeping this loop waiting.
    void awaitFrames(int count) {
        while (count > 0) {
            count -= process.readLine().value() == "loop: frame" ? 1 : 0;
        }
    }

    // Public because residentMemory needs the process id while the game runs.
    Process process;
};

// Starts a new process for each of seven runs and takes the median, the fourth of the sorted
// times, so one slow start does not decide the figure. The display is made once, outside the
// timing.
Figures launch() {
    const test::Display display;
    std::vector<double> samples;
    for (int run = 0; run < 7; ++run) {
        // The clock starts before the process does, so loading the program counts. The sample is
        // taken before the game is destroyed, so shutting down does not.
        const Clock::time_point start = Clock::now();
        RunningGame game(display, "");
        game.awaitFrames(1);
        samples.push_back(millisecondsSince(start));
    }
    return {{"launch to first frame", median(samples), 300, "ms"}};
}

// At the intended 30 ticks a second, 600 frames take 20 s. If they took 20.1 s, the rate would be
// 29.85 and the error about 0.5 %, within the budget of 1.
Figures tickRate() {
    const test::Display display;
    RunningGame game(display, "--screen tile");
    // The first frames are read before the clock starts, so that launching does not count towards
    // the rate.
    game.awaitFrames(30);
    const Clock::time_point start = Clock::now();
    game.awaitFrames(600);
    const double rate = 600 / (millisecondsSince(start) / 1000);
    return {{"tick rate's error over 20 s", std::abs(rate / 30 - 1) * 100, 1, "%",
             std::to_string(rate) + " a second"}};
}

Figures residentMemory(std::string_view screen) {
    const test::Display display;
    RunningGame game(display, "--screen " + std::string(screen),
                     "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0");
    game.awaitFrames(60); // the effects are decoded one a frame
    // The game must still be running here, since its entry under /proc goes away with it.
    return {{"resident, software renderer", residentMegabytes(std::to_string(game.process.pid)),
             120, "MB"}};
}

/// Until a note, as the mixer decodes it, first reaches a tenth of its peak.
double onsetMilliseconds(int note) {
    const fs::path path = fs::path(ZUP_ASSET_DIR) / sound::pianoNote(note);
    // Mix_LoadWAV converts to the format of the opened device, so the mixer has to be open before
    // this is called.
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(path.c_str()),
                                                                 Mix_FreeChunk);
    // The chunk's length is in bytes, and a 16-bit sample takes two of them.
    const std::span samples(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 2);
    const int peak = std::ranges::max(samples);
    // Compares magnitudes, so a negative swing counts too: with a peak of 20000, a sample of -2000
    // is loud enough.
    const auto first =
        std::ranges::find_if(samples, [&](int sample) { return std::abs(sample) * 10 >= peak; });
    int rate = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, nullptr, &channels);
    // The samples of the channels are interleaved, hence the division by their number. Index 882
    // in stereo at 44100 Hz is 882 * 1000 / 44100 / 2 = 10 ms.
    return static_cast<double>(first - samples.begin()) * 1000 / rate / channels;
}

// Adds up the parts of the delay between a finger and its sound: the ticks the game takes, the
// buffer of the audio device and the quiet start of the recording itself.
Figures tapToSound() {
    drive::Headless app({.screen = StateId::ZupTile}, drive::Sounds::Decoded);
    // State drops touches while a fade runs, and showing a screen sets one, so some ticks pass
    // before the first touch.
    app.tick(9);
    app.touch(engine::TouchEvent::Up, test::App::shell().ButtonFor(MenuButton::PlayEndless).pos);
    // Clears what the button caused, so that the wait below ends on an event that follows the tap.
    app.takeEvents();
    app.touch(engine::TouchEvent::Down, test::TilePlayer::nextTile());
    int ticksWaited = 0;
    // The events are checked before the first tick, so a note started by the touch itself counts
    // as 0 ticks, which is the whole budget. The limit of 30 keeps a silent tap from hanging the
    // benchmark.
    for (; app.takeEvents().empty() && ticksWaited < 30; ++ticksWaited) {
        app.tick();
    }

    // The slowest note decides, with both ends of the range included.
    double latestOnset = 0;
    for (int note = sound::lowestNote; note <= sound::highestNote; ++note) {
        latestOnset = std::max(latestOnset, onsetMilliseconds(note));
    }

    // Static because a lambda that becomes a plain function pointer cannot capture, and atomic
    // because the mixer calls it from the audio thread.
    static std::atomic<int> bufferBytes;
    Mix_SetPostMix([](void* /*unused*/, Uint8* /*buffer*/, int bytes) { bufferBytes = bytes; },
                   nullptr);
    // Leaves the device time to ask for at least one buffer; the hook is then removed.
    SDL_Delay(200);
    Mix_SetPostMix(nullptr, nullptr);
    // A stereo frame of 16-bit samples takes 4 bytes, so a buffer of 2048 bytes is 512 samples.
    return {{"ticks from a tap to its note", static_cast<double>(ticksWaited), 0, ""},
            {"samples in the audio buffer", bufferBytes / 4.0, 512, ""},
            {"latest onset of a note", latestOnset, 5, "ms"}};
}

Figures packedAssets() {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ZUP_ASSET_DIR)) {
        // Directories turn up in the walk as well and add nothing. A megabyte is a million bytes
        // here.
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    return {{"packed assets", static_cast<double>(bytes) / 1e6, 25, "MB"}};
}

// Builds in a temporary copy, which starts without earlier build products and leaves the real tree
// untouched when a picture is edited.
Figures cleanBuild() {
    const drive::TemporaryDirectory copy;
    for (const char* part :
         {"Makefile", "CMakeLists.txt", "CMakePresets.json", "src", "tools", "assets"}) {
        fs::copy(fs::path(ZUP_SOURCE_DIR) / part, copy.path / part, fs::copy_options::recursive);
    }
    const auto secondsOf = [&](const std::string& script) {
        const Clock::time_point start = Clock::now();
        // With env -i the build sees PATH and no other variable, so settings of the calling shell
        // or make cannot change it. Errors still show, as just the standard output is discarded.
        if (Process("env -i PATH=\"$PATH\" sh -c 'cd " + copy.path.string() + " && " + script +
                    "' >/dev/null")
                .wait() != 0) {
            // A build that fails early would otherwise pass for a fast one.
            throw std::runtime_error(script + " failed");
        }
        return millisecondsSince(start) / 1000;
    };
    // Elements of a braced list are evaluated from left to right, and this relies on it: the first
    // make builds everything, so the second one times just what the edited picture makes
    // necessary.
    return {{"clean make", secondsOf("make"), 180, "s"},
            {"make after changing one picture",
             secondsOf("sed -i s/2b1d3a/2b1d3b/ assets/logo/icon.svg && make"), 10, "s"}};
}

} // namespace

void addProgramBenchmarks() {
    for (const desktop::ScreenName& screen : desktop::screenNames) {
        // The lambda keeps its own copy of the screen, because it runs after this function has
        // returned.
        measure(std::string(screen.name) + "/memory",
                [screen] { return residentMemory(screen.name); });
    }
    measure("zup/launch", launch);
    measure("zup/rate", tickRate);
    measure("zup/sound", tapToSound);
    measure("zup/assets", packedAssets);
    measure("zup/make", cleanBuild);
}

} // namespace zup::bench
