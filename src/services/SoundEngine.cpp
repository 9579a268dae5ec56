/*
 * Plays one music track at a time and short effects through the director's audio player, obeying
 * the two switches in UserData. Init fetches the player and preloads the common effects and the
 * piano notes, so it must run before any other call that reaches the player. userData is set from
 * outside and must point to something before music or effects are requested. Pausing and stopping
 * also set the music volume to 0, which is why playing and resuming set it again.
 */
#include "services/SoundEngine.h"

#include "engine/Director.h"

#include <array>
#include <string>

namespace zup {
namespace {

constexpr float volume = 0.7F;

// Indexed by the number of a BgmTrack. The first entry stands for None, and the lobby entry at 4
// must stay so that Diet remains at 5.
constexpr std::array<std::string_view, 8> trackFiles{
    "",
    "Sound/doppel.mp3",
    "Sound/bird.mp3",
    "Sound/robot.mp3",
    "Sound/lobby.mp3",
    "Sound/diet.mp3",
    "Sound/soldier.mp3",
    "Sound/run.mp3",
};

} // namespace

// The paths are built once, on the first call, and live until the program ends, so the returned
// view stays valid. Note 2 gives "Sound/zuppiano/2.mp3"; slots 0 and 1 stay empty.
std::string_view sound::pianoNote(int note) {
    static const auto paths = [] {
        std::array<std::string, highestNote + 1> all;
        for (std::size_t number = lowestNote; number < all.size(); ++number) {
            all[number] = "Sound/zuppiano/" + std::to_string(number) + ".mp3";
        }
        return all;
    }();
    // Also covers TileRow::none, -1: the empty path makes PlayPiano stay silent.
    if (note < lowestNote || note > highestNote) {
        return {};
    }
    return paths[static_cast<std::size_t>(note)];
}

void SoundEngine::Init() {
    currentTrack = BgmTrack::None;
    audioPlayer = &engine::Director::get().audio();
    for (const std::string_view effect : {sound::click, sound::fail, sound::win, sound::lose}) {
        LoadEffectSound(effect);
    }
    for (int note = sound::lowestNote; note <= sound::highestNote; ++note) {
        LoadEffectSound(sound::pianoNote(note));
    }
    audioPlayer->setEffectsVolume(volume);
    audioPlayer->setMusicVolume(volume);
}

void SoundEngine::PlayBGM(BgmTrack track) {
    if (userData->bgmOff) {
        return;
    }
    currentTrack = track;
    const auto number = static_cast<std::size_t>(track);
    if (track != BgmTrack::None && number < trackFiles.size()) {
        audioPlayer->playMusic(trackFiles[number]);
        audioPlayer->setMusicVolume(volume);
    }
}

void SoundEngine::PauseBgm() {
    if (!userData->bgmOff) {
        audioPlayer->pauseMusic();
        // Coming back from the background resumes the player whatever paused it; this keeps
        // the music silent until the game resumes it.
        audioPlayer->setMusicVolume(0);
    }
}

void SoundEngine::ResumeBgm() {
    if (!userData->bgmOff) {
        audioPlayer->resumeMusic();
        audioPlayer->setMusicVolume(volume);
    }
}

// Works whatever the switch says, unlike PauseBgm, which does nothing once the music is switched
// off. A caller that flips the switch first has to stop the music, not pause it.
void SoundEngine::StopBgm() {
    currentTrack = BgmTrack::None;
    audioPlayer->stopMusic();
    audioPlayer->setMusicVolume(0);
}

void SoundEngine::ChangeTrack(BgmTrack track) {
    if (track != currentTrack) {
        StopBgm();
        // With the music switched off, PlayBGM returns before it stores the track. Storing it here
        // keeps a repeated request for the same track from stopping the player again.
        currentTrack = track;
        PlayBGM(track);
    }
}

void SoundEngine::PlayEffectSound(std::string_view path) {
    if (!userData->effectOff) {
        audioPlayer->playEffect(path);
    }
}

void SoundEngine::LoadEffectSound(std::string_view path) {
    audioPlayer->preloadEffect(path);
}

void SoundEngine::UnloadEffectSound(std::string_view path) {
    audioPlayer->unloadEffect(path);
}

void SoundEngine::MuteBgmSound() {
    userData->bgmOff = !userData->bgmOff;
}

void SoundEngine::MuteEffectSound() {
    userData->effectOff = !userData->effectOff;
    audioPlayer->setEffectsVolume(userData->effectOff ? 0 : volume);
}

} // namespace zup
