#include "engine/Audio.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <deque>
#include <map>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 512;
constexpr int effectChannels = 32;
constexpr int allChannels = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

template <typename T> using MixerPtr = std::unique_ptr<T, MixerDeleter>;

/// Takes over a mixer that is already open.
class MixerAudio final : public AudioPlayer {
public:
    explicit MixerAudio(Assets& assets) : assets(assets) { Mix_AllocateChannels(effectChannels); }
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    ~MixerAudio() override {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(std::string_view path) override { waiting.emplace_back(path); }

    void preloadNext() override {
        if (!waiting.empty()) {
            effect(waiting.front());
            waiting.pop_front();
        }
    }

    void unloadEffect(std::string_view path) override {
        std::erase(waiting, path);
        effects.erase(std::string(path));
    }

    void playEffect(std::string_view path) override {
        Mix_Chunk* chunk = effect(path);
        if (chunk != nullptr && Mix_PlayChannel(allChannels, chunk, 0) < 0) {
            // A fast player never loses a note: the oldest sound makes room.
            Mix_PlayChannel(Mix_GroupOldest(allChannels), chunk, 0);
        }
    }

    void setEffectsVolume(float volume) override { Mix_Volume(allChannels, mixerVolume(volume)); }

    void playMusic(std::string_view path) override {
        music = load(Mix_LoadMUS, path);
        if (music) {
            Mix_PlayMusic(music.get(), -1);
            Mix_ResumeMusic();
        }
    }

    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    template <typename T> MixerPtr<T> load(T* (*loader)(const char*), std::string_view path) {
        MixerPtr<T> sound;
        {
            const MutedStderr muted;
            sound.reset(loader(assets.fullPath(path).c_str()));
        }
        if (!sound) {
            assets.reportMissing(path);
        }
        return sound;
    }

    Mix_Chunk* effect(std::string_view path) {
        auto found = effects.find(path);
        if (found == effects.end()) {
            found = effects.emplace(path, load(Mix_LoadWAV, path)).first;
        }
        return found->second.get();
    }

    Assets& assets;
    std::map<std::string, MixerPtr<Mix_Chunk>, std::less<>> effects;
    std::deque<std::string> waiting;
    MixerPtr<Mix_Music> music;
};

bool openMixer() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

void SilentAudio::check(std::string_view path) {
    if (!checked.contains(path)) {
        checked.emplace(path);
        std::error_code error;
        if (!std::filesystem::is_regular_file(assets.fullPath(path), error)) {
            assets.reportMissing(path);
        }
    }
}

std::unique_ptr<AudioPlayer> openAudio(Assets& assets, AudioOutput output) {
    if (output == AudioOutput::Discard) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Without an event loop nobody would see the quit event that SDL makes of a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (!openMixer()) {
        logError(std::string("no audio device, so there is no sound: ") + SDL_GetError());
        return std::make_unique<SilentAudio>(assets);
    }
    return std::make_unique<MixerAudio>(assets);
}

} // namespace engine
