/*
 * Checks which calls the sound engine makes to the audio layer. The first two tests launch the
 * application and compare the events it has recorded, emptying the list between steps. The last
 * one builds a director around a mock audio player and drives a sound engine of its own, so that
 * exact volumes and their order can be checked.
 */
#include "support/App.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class MockAudio : public engine::AudioPlayer {
public:
    MOCK_METHOD(void, preloadEffect, (std::string_view), (override));
    MOCK_METHOD(void, unloadEffect, (std::string_view), (override));
    MOCK_METHOD(void, playEffect, (std::string_view), (override));
    MOCK_METHOD(void, setEffectsVolume, (float), (override));
    MOCK_METHOD(void, playMusic, (std::string_view), (override));
    MOCK_METHOD(void, pauseMusic, (), (override));
    MOCK_METHOD(void, resumeMusic, (), (override));
    MOCK_METHOD(void, stopMusic, (), (override));
    MOCK_METHOD(void, setMusicVolume, (float), (override));
};

TEST(SoundEngine, EachSwitchSilencesItsOwnKind) {
    App app(StateId::Logo);
    SoundEngine& sound = *App::state().soundEngine;
    const auto playEverything = [&] {
        // Drops what earlier calls left, so that the returned list holds this round's events
        // alone.
        app.takeEvents();
        sound.PlayBGM(BgmTrack::Bird);
        sound.PauseBgm();
        sound.ResumeBgm();
        sound.PlayEffectSound(sound::win);
        return app.takeEvents();
    };
    sound.MuteBgmSound();
    EXPECT_THAT(playEverything(), ElementsAre("effect Sound/win.mp3"));
    EXPECT_EQ(sound.currentTrack, BgmTrack::None);
    // The mute methods are toggles: this second call turns the music back on before the effects go
    // off.
    sound.MuteBgmSound();
    sound.MuteEffectSound();
    EXPECT_THAT(playEverything(), ElementsAre("music Sound/bird.mp3", "pause", "resume"));
}

TEST(SoundEngine, TracksOneToSevenExistAndAChangeToTheSameOneDoesNothing) {
    App app(StateId::Logo);
    SoundEngine& sound = *App::state().soundEngine;
    app.takeEvents();
    for (int track = -1; track <= 9; ++track) {
        sound.ChangeTrack(BgmTrack{track});
        sound.ChangeTrack(BgmTrack{track});
        if (track >= 1 && track <= 7) {
            EXPECT_THAT(app.takeEvents(), ElementsAre(StartsWith("music Sound/")));
        }
        // For tracks 1 to 7 the one event is already taken. For -1, 0, 8 and 9 this is the whole
        // check.
        EXPECT_THAT(app.takeEvents(), IsEmpty());
    }
}

TEST(SoundEngine, PausedMusicAndMutedEffectsAreAtVolumeZero) {
    auto owned = std::make_unique<testing::NiceMock<MockAudio>>();
    // Taken before the factory gives the mock away, so that expectations can still be set on it.
    MockAudio& audio = *owned;
    engine::Platform platform;
    platform.makeAudio = [&](engine::Assets& /*assets*/) { return std::move(owned); };
    const engine::Director director(std::move(platform));

    // Expectations declared while this object lives must be met in the order in which they are
    // written.
    const testing::InSequence inOrder;
    EXPECT_CALL(audio, preloadEffect).Times(40);
    EXPECT_CALL(audio, setEffectsVolume(0.7F));
    EXPECT_CALL(audio, setMusicVolume(0.7F));
    // The last four answer the last four calls of the test: pause, resume, mute and unmute.
    EXPECT_CALL(audio, setMusicVolume(0));
    EXPECT_CALL(audio, setMusicVolume(0.7F));
    EXPECT_CALL(audio, setEffectsVolume(0));
    EXPECT_CALL(audio, setEffectsVolume(0.7F));

    UserData data;
    SoundEngine sound;
    sound.Init();
    sound.userData = &data;
    sound.PauseBgm();
    sound.ResumeBgm();
    sound.MuteEffectSound();
    sound.MuteEffectSound();
}

} // namespace
} // namespace zup::test
