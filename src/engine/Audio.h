#pragma once

#include "engine/Files.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// One looping piece of music and any number of one-shot effects, by asset path.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void preloadEffect(std::string_view path) = 0;
    virtual void unloadEffect(std::string_view path) = 0;
    virtual void playEffect(std::string_view path) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playMusic(std::string_view path) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Decodes one of the effects that wait to be preloaded. Called between frames, so that the
    /// first frame need not wait for them all; an effect that is played earlier is decoded then.
    virtual void preloadNext() {}
};

enum class SoundKind { Effect, Music };

/// An effect is decoded whole, so the most that it can play, in seconds, is judged before: well
/// above the game's longest, which counts 11.5 s so (and plays 2.3 s), and at most 10 MB decoded.
inline constexpr double longestEffect = 60;

/// A sound file that can be played: a plain file of at most `limit::sound` bytes, in MP3, and
/// for an effect one that can't play much longer than the longest of the game's. Anything else
/// is reported as damaged, and gives nothing.
std::optional<Bytes> readSound(Assets& assets, std::string_view path, SoundKind kind);

/// Plays nothing, but still notices a sound that is missing or damaged.
class SilentAudio final : public AudioPlayer {
public:
    explicit SilentAudio(Assets& assets) : assets(assets) {}

    void preloadEffect(std::string_view path) override { check(path, SoundKind::Effect); }
    void unloadEffect(std::string_view /*path*/) override {}
    void playEffect(std::string_view path) override { check(path, SoundKind::Effect); }
    void setEffectsVolume(float /*volume*/) override {}

    void playMusic(std::string_view path) override { check(path, SoundKind::Music); }
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    void setMusicVolume(float /*volume*/) override {}

private:
    void check(std::string_view path, SoundKind kind);

    Assets& assets;
    std::set<std::string, std::less<>> checked;
};

enum class AudioOutput { Device, Discard };

/// The real player. Without an audio device it logs one warning and gives a silent one.
std::unique_ptr<AudioPlayer> openAudio(Assets& assets, AudioOutput output);

} // namespace engine
