#pragma once

#include "data/UserData.h"
#include "engine/Audio.h"

#include <string_view>

namespace zup {

/// Number 4 is a track that no screen requests; any number not listed plays nothing.
enum class BgmTrack : int {
    None = 0,
    Doppel = 1,
    Bird = 2,
    Robot = 3,
    Diet = 5,
    Soldier = 6,
    Run = 7
};

/// The effects that several games play. All but `item` are loaded at start; any other effect is
/// loaded when it is first played.
namespace sound {

inline constexpr std::string_view click = "Sound/btn1.mp3";
inline constexpr std::string_view fail = "Sound/fail.mp3";
inline constexpr std::string_view win = "Sound/win.mp3";
inline constexpr std::string_view lose = "Sound/lose.mp3";
inline constexpr std::string_view item = "Sound/item.mp3";

inline constexpr int lowestNote = 2;
inline constexpr int highestNote = 37;

/// The path of a piano note; empty for a number that names none.
std::string_view pianoNote(int note);

} // namespace sound

/// Music and effects, silenced by the two switches of UserData.
class SoundEngine {
public:
    void Init();
    void Dispose() {}

    void PlayBGM(BgmTrack track);
    void PauseBgm();
    void ResumeBgm();
    void StopBgm();
    void ChangeTrack(BgmTrack track);
    void AddBgm(std::string_view /*path*/, int /*number*/) {}
    static const char* GetBgmTrackPath(int /*number*/) { return nullptr; }

    void PlayEffectSound(std::string_view path);
    void LoadEffectSound(std::string_view path);
    void UnloadEffectSound(std::string_view path);

    /// Only flips the switch: the caller pauses or restarts the music, and saves.
    void MuteBgmSound();
    void MuteEffectSound();

    BgmTrack currentTrack = BgmTrack::None;
    UserData* userData = nullptr;

private:
    engine::AudioPlayer* audioPlayer = nullptr;
};

} // namespace zup
