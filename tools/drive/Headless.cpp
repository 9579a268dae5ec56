/*
 * Builds a platform whose view, audio and asset observer are replaced, launches the director on it
 * and then drives it by direct calls. Asset loads, sounds and host calls all end in record(), so
 * one list keeps their order across sources. The members are filled in while the director is being
 * constructed, which ties their declaration order to platformOf.
 */
#include "drive/Headless.h"

#include "desktop/Environment.h"

#include <cstdlib>
#include <stdexcept>

namespace zup::drive {
namespace {

constexpr engine::PixelSize defaultSize{720, 1280};

std::filesystem::path makeTemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "zup-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer, and `pattern`
    // then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("can't make a temporary folder like " + pattern);
    }
    return pattern;
}

} // namespace

TemporaryDirectory::TemporaryDirectory() : path(makeTemporaryDirectory()) {}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code doesn't throw for a failed removal, which in a destructor
    // would end the program.
    std::filesystem::remove_all(path, ignored);
}

// Passes each call on to the wrapped player and notes only effects, music, pauses and resumes. The
// note comes before the call, so whatever the player itself causes to be recorded follows it.
class Headless::RecordingAudio final : public engine::AudioPlayer {
public:
    RecordingAudio(Headless& owner, std::unique_ptr<AudioPlayer> player)
        : owner(owner), player(std::move(player)) {}

    /// There is no time between frames here, and a damaged effect is to be reported at once.
    void preloadEffect(std::string_view path) override {
        player->preloadEffect(path);
        player->preloadNext();
    }

    void unloadEffect(std::string_view path) override { player->unloadEffect(path); }
    void setEffectsVolume(float volume) override { player->setEffectsVolume(volume); }
    void stopMusic() override { player->stopMusic(); }
    void setMusicVolume(float volume) override { player->setMusicVolume(volume); }

    void playEffect(std::string_view path) override {
        owner.record("effect", path);
        player->playEffect(path);
    }

    void playMusic(std::string_view path) override {
        owner.record("music", path);
        player->playMusic(path);
    }

    void pauseMusic() override {
        owner.record("pause");
        player->pauseMusic();
    }

    void resumeMusic() override {
        owner.record("resume");
        player->resumeMusic();
    }

private:
    Headless& owner;
    std::unique_ptr<AudioPlayer> player;
};

Headless::Headless(desktop::Options options, Sounds sounds)
    : director(platformOf(options, sounds)) {
    if (options.seed) {
        // Seeding comes before the launch, so random numbers drawn during the launch are
        // repeatable too.
        std::srand(*options.seed);
    }
    if (!director.launch()) {
        // The members are complete by now, so throwing here still releases the lock and removes a
        // temporary folder.
        throw std::runtime_error("the application did not launch");
    }
}

// Runs in the initialiser of `director` and fills temporaryData and dataLock, which must therefore
// be declared before it. It also changes `options`, whose seed the constructor reads afterwards.
engine::Platform Headless::platformOf(desktop::Options& options, Sounds sounds) {
    if (options.dataDir.empty()) {
        options.dataDir = temporaryData.emplace().path;
    }
    options.language = options.language.value_or(engine::DeviceLanguage::Other);

    engine::Platform platform = desktop::platformFor(options);
    // Held for as long as this object lives. On destruction the director goes first, then the
    // lock, then the temporary folder.
    dataLock.emplace(desktop::holdDataFolder(platform));
    // The size is captured by value because the view may be made after `options` is gone.
    platform.makeView = [size = options.size.value_or(defaultSize)](const auto&, const auto&) {
        return std::make_unique<engine::View>(size, std::make_unique<engine::Renderer>(size));
    };
    platform.makeAudio = [this, sounds](engine::Assets& assets) {
        return std::make_unique<RecordingAudio>(
            *this, sounds == Sounds::Decoded
                       ? engine::openAudio(assets, engine::AudioOutput::Discard)
                       : std::make_unique<engine::SilentAudio>(assets));
    };
    platform.assetObserver = [this](engine::AssetEvent event, std::string_view path) {
        record(event == engine::AssetEvent::ImageLoaded ? "load" : "missing", path);
    };
    return platform;
}

void Headless::tick(long long count) {
    // A tick that returns false ends the loop uncounted: if the third of five does, `ticks` grows
    // by 2. A count of zero or less runs nothing.
    for (; count > 0 && director.tick(); --count) {
        ++ticks;
    }
}

void Headless::touch(engine::TouchEvent event, Point at, int id) {
    const engine::Touch finger{id, at};
    director.deliver(event, {&finger, 1});
}

engine::Image Headless::shot() {
    director.render();
    return director.view()->renderer().capture();
}

Point Headless::centreOf(const engine::Sprite& sprite) const {
    // Sprites have y up, so at a design height of 1280 a sprite at y 1000 is reported at 280.
    return {sprite.position.x, director.view()->designSize().height - sprite.position.y};
}

std::optional<int> Headless::callStatic(const engine::HostMethod& method, int argument) {
    const std::string_view name = method.name;
    // A signature that starts with "(I)" takes one integer; for other methods the argument is left
    // out of the event. A method without a prepared answer returns 0.
    if (std::string_view(method.signature).starts_with("(I)")) {
        record("host", std::string(name) + " " + std::to_string(argument));
    } else {
        record("host", name);
    }
    const auto found = answers.find(name);
    return found != answers.end() ? found->second : 0;
}

void Headless::record(std::string_view what, std::string_view detail) {
    // Turning recording off drops only the notes; sounds and host answers go on as before.
    if (recording) {
        events.push_back(std::string(what).append(detail.empty() ? "" : " ").append(detail));
    }
}

} // namespace zup::drive
