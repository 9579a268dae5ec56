/*
 * Plays effects and music through SDL_mixer, or hands out a silent player when no audio device
 * opens. Sound files are measured by readSound() before a decoder sees them, and the silent player
 * makes the same check, so a bad file is reported with or without a device. Effects are decoded
 * whole and kept by path until unloaded. Music is decoded while it plays, so its bytes and stream
 * must last as long as the music object.
 */
#include "engine/Audio.h"

#include "engine/Log.h"
#include "engine/Mp3.h"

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

// Full volume, 1.0, becomes SDL_mixer's 128, and 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

template <typename T> using MixerPtr = std::unique_ptr<T, MixerDeleter>;

/// A stream that the mixer reads. The mixer is never asked to close one: where it can't load
/// from it, it leaks it.
struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

using Stream = std::unique_ptr<SDL_RWops, StreamCloser>;

// The stream reads the caller's bytes in place, so they must outlive it and stay unchanged.
Stream memoryStream(const Bytes& file) {
    return Stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
}

/// Takes over a mixer that is already open.
class MixerAudio final : public AudioPlayer {
public:
    explicit MixerAudio(Assets& assets) : assets(assets) { Mix_AllocateChannels(effectChannels); }
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    ~MixerAudio() override {
        // Music goes before the stream it reads, and all sounds go before the mixer closes. Left
        // to the members' own destructors, they would be freed after it.
        music.reset();
        musicStream.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(std::string_view path) override { waiting.emplace_back(path); }

    void preloadNext() override {
        if (!waiting.empty()) {
            // Called for its side effect of filling the map. One effect is loaded per call, which
            // spreads the decoding out, and one that is already there costs only a lookup.
            effect(waiting.front());
            waiting.pop_front();
        }
    }

    void unloadEffect(std::string_view path) override {
        // Taken out of the queue as well, or a later preloadNext() would load it again.
        std::erase(waiting, path);
        effects.erase(std::string(path));
    }

    void playEffect(std::string_view path) override {
        Mix_Chunk* chunk = effect(path);
        // A null chunk is an effect that failed to load, and stays silent. A negative result means
        // that no channel was free.
        if (chunk != nullptr && Mix_PlayChannel(allChannels, chunk, 0) < 0) {
            // A fast player never loses a note: the oldest sound makes room.
            Mix_PlayChannel(Mix_GroupOldest(allChannels), chunk, 0);
        }
    }

    void setEffectsVolume(float volume) override { Mix_Volume(allChannels, mixerVolume(volume)); }

    void playMusic(std::string_view path) override {
        // The old music is freed first, then its stream, and only then are the bytes replaced,
        // because the mixer may still be reading them until the music is gone.
        music.reset();
        musicStream.reset();
        musicFile = readSound(assets, path, SoundKind::Music).value_or(Bytes{});
        if (musicFile.empty()) {
            return;
        }
        musicStream = memoryStream(musicFile);
        {
            const MutedStderr muted;
            // Played from memory, as it is decoded; only an MP3 decoder sees it.
            music.reset(Mix_LoadMUSType_RW(musicStream.get(), MUS_MP3, 0));
        }
        if (!music) {
            musicStream.reset();
            musicFile.clear();
            assets.reportMissing(path);
            return;
        }
        Mix_PlayMusic(music.get(), -1);
        // Clears a pause left by an earlier pauseMusic(), so that the new piece is heard.
        Mix_ResumeMusic();
    }

    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    MixerPtr<Mix_Chunk> loadEffect(std::string_view path) {
        const std::optional<Bytes> file = readSound(assets, path, SoundKind::Effect);
        if (!file) {
            return nullptr;
        }
        MixerPtr<Mix_Chunk> chunk;
        {
            // The chunk holds decoded samples of its own, so the stream and the file can go once
            // it is loaded.
            const Stream stream = memoryStream(*file);
            const MutedStderr muted;
            chunk.reset(Mix_LoadWAV_RW(stream.get(), 0));
        }
        if (!chunk) {
            assets.reportMissing(path);
        }
        return chunk;
    }

    Mix_Chunk* effect(std::string_view path) {
        auto found = effects.find(path);
        if (found == effects.end()) {
            // A failed load is stored as null, so a bad file is read and reported once and not at
            // each play, until unloadEffect() forgets it.
            found = effects.emplace(path, loadEffect(path)).first;
        }
        return found->second.get();
    }

    Assets& assets;
    // The transparent comparison lets find() take a string_view without building a string.
    std::map<std::string, MixerPtr<Mix_Chunk>, std::less<>> effects;
    std::deque<std::string> waiting;
    Bytes musicFile; ///< what `music` plays, through `musicStream`
    Stream musicStream;
    MixerPtr<Mix_Music> music;
};

bool openMixer() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) != 0) {
        // Undoes the start above, since no MixerAudio will be made to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

std::optional<Bytes> readSound(Assets& assets, std::string_view path, SoundKind kind) {
    std::optional<Bytes> file = assets.read(path, limit::sound);
    const std::optional<double> seconds = file ? mp3LongestPlay(*file) : std::nullopt;
    // A file whose length can't be told is refused for either kind. The length limit is for
    // effects alone, as they are decoded whole into memory.
    if (!seconds || (kind == SoundKind::Effect && *seconds > longestEffect)) {
        assets.reportMissing(path);
        return std::nullopt;
    }
    return file;
}

void SilentAudio::check(std::string_view path, SoundKind kind) {
    if (!checked.contains(path)) {
        // Noted before the check, so a path is read once, even if it is later asked for as the
        // other kind.
        checked.emplace(path);
        readSound(assets, path, kind);
    }
}

std::unique_ptr<AudioPlayer> openAudio(Assets& assets, AudioOutput output) {
    if (output == AudioOutput::Discard) {
        // Has to come before the mixer opens. The override priority beats a driver named in the
        // environment.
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
