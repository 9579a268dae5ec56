#pragma once

// The two robot games' shell constants, images, digits and buttons.

#include "games/shell/ShellConfig.h"

namespace zup::robot {

enum class Play {
    UpperBelt,
    Belt,
    Booth,
    Spotlight,
    Post,
    EndRoller1,
    EndRoller2,
    EndRoller3,
    Roller1,
    Roller2,
    Roller3,
    Siren1,
    Siren2,
    Siren3,
    Siren4,
    Pass,
    Reject,
    AdOn1,
    AdOn2,
    Ad2,
    // Only the inspection game loads these.
    Flash,
    GaugeFrame,
    GaugeFill,
    Count
};

inline constexpr ImageNames<Play> playImages{
    "belt0",     "belt1",     "belt2",     "belt3",     "belt4",     "wheel_1_1",
    "wheel_1_2", "wheel_1_3", "wheel_2_1", "wheel_2_2", "wheel_2_3", "siren_01",
    "siren_02",  "siren_03",  "siren_04",  "pass",      "reject",    "adon_1",
    "adon_2",    "ad2",       "belt5",     "time_bar1", "time_bar2"};

enum class Menu {
    Play,
    Rank,
    SoundOn,
    SoundOff,
    Exit,
    Replay,
    Previous,
    Next,
    DialogFrame,
    Share,
    OtherShare,
    Star,
    More,
    Count
};

inline constexpr ImageNames<Menu> menuImages{"play",    "rank",  "soundon", "soundoff", "exit",
                                             "replay",  "menu2", "menu3",   "popup",    "share_g",
                                             "share_i", "star",  "more"};

enum class Lang {
    Title,
    Best,
    Played,
    AdsViewed,
    Era,
    QuitQuestion,
    Yes,
    No,
    // Only the inspection game loads this.
    Paused,
    Count
};

inline constexpr ImageNames<Lang> langImages{"zuprobot", "best", "played", "adviewed_b", "era_b",
                                             "exit",     "yes",  "no",     "pause"};

enum class Bg { Hall, Machines, Showcase, ScorePlate, Spare, ResultDesk, Count };

inline constexpr ImageNames<Bg> bgImages{"bg_0", "bg_1", "bg_2", "bg_3", "bg_4", "bg_5"};

// clang-format off
/// A row for each model, in the order of `Kind`.
inline constexpr auto robotImages = std::to_array<std::string_view>({
    "robot_0_0", "robot_0_1", "robot_0_2", "robot_0_3", "robot_0_4", "robot_0_5", "robot_0_6", "robot_0_7",
    "robot_1_0", "robot_1_1", "robot_1_2", "robot_1_3", "robot_1_4", "robot_1_5", "robot_1_6", "robot_1_7",
    "robot_2_0", "robot_2_1", "robot_2_2", "robot_2_3", "robot_2_4", "robot_2_5", "robot_2_6", "robot_2_7",
});

/// The part buttons as they lie on the screen: a row for each model; head, left arm, right arm, leg.
inline constexpr auto unitImages = std::to_array<std::string_view>({
    "b_0", "b_1", "b_2",  "b_3",
    "b_4", "b_5", "b_6",  "b_7",
    "b_8", "b_9", "b_10", "b_11",
});
// clang-format on

inline constexpr int scoreFont = 1;
inline constexpr int smallFont = 2;
inline constexpr int plateFont = 3;

inline constexpr auto fonts = std::to_array<DigitFont>({
    {{"w_75x114"}, 81},
    {{"w_20x30"}, 22, true},
    {{"w_99x152"}, 108},
});

inline constexpr Size largeButton{170, 170};
inline constexpr Size smallButton{100, 100};
inline constexpr Size arrowButton{66, 82};
inline constexpr Size answerButton{129, 63};

inline constexpr auto buttons = std::to_array<ButtonLayout>({
    {MenuButton::Play, menuImage(Menu::Play), {0, 200}, largeButton},
    {MenuButton::Rank, menuImage(Menu::Rank), {-250, 200}, largeButton},
    {MenuButton::Sound, menuImage(Menu::SoundOn), {250, 200}, smallButton},
    {MenuButton::ModelPrev, menuImage(Menu::Previous), {-125, -120}, arrowButton},
    {MenuButton::ModelNext, menuImage(Menu::Next), {125, -120}, arrowButton},
    {MenuButton::Replay, menuImage(Menu::Replay), {-250, -120}, smallButton},
    {MenuButton::ResultRank, menuImage(Menu::Rank), {0, -120}, smallButton},
    {MenuButton::ToMenu, menuImage(Menu::Exit), {250, -120}, smallButton},
    {MenuButton::Yes, langImage(Lang::Yes), {-90, 50}, answerButton},
    {MenuButton::No, langImage(Lang::No), {90, 50}, answerButton},
    {MenuButton::Share, menuImage(Menu::Share), {0, 370}, largeButton},
    {MenuButton::Ok, langImage(Lang::Yes), {0, 50}, answerButton},
});

/// How far below its label a number of the result popup is drawn.
inline constexpr float recordNumberDrop = 50;

/// A labelled number of the result popup, measured from its label's place.
constexpr ScoreLine recordLine(Lang label, Place place) {
    return {{langImage(label), place}, measuredFrom(place, 0, recordNumberDrop), smallFont};
}

/// What the two games' shells have in common.
constexpr ShellConfig sharedShell(StateId id, int failedWait) {
    return {
        .id = id,
        .slot = RecordSlot::Robot,
        .track = BgmTrack::Robot,
        .imageFolder = "Texture/ZupRobot/",
        .failedWait = failedWait,
        .buttons = buttons,
        .soundOffImage = menuImage(Menu::SoundOff),
        .dialog =
            {
                .frame = {menuImage(Menu::DialogFrame), {0, 0}},
                .text = {0, -70},
                .textColour = engine::black,
                .quitQuestion = {langImage(Lang::QuitQuestion), {0, -80}},
            },
        .bestLine = recordLine(Lang::Best, {0, 90}),
        .playedLine = recordLine(Lang::Played, {0, 230}),
        .fonts = fonts,
    };
}

inline constexpr ShellConfig inspectionShell = [] {
    ShellConfig shell = sharedShell(StateId::ZupRobot, /*failedWait=*/80);
    shell.continueTest = ContinueTest::PlayCount;
    shell.preparesVideo = true;
    shell.backKey = BackKey::NavigatesAndPauses;
    return shell;
}();

inline constexpr ShellConfig assemblyShell = sharedShell(StateId::ZupRobot2, /*failedWait=*/130);

/// How a game sets up the factory that both play in.
struct Factory {
    float rise;                       ///< of the conveyor with everything on it, in design units
    int restingRoller;                ///< which of the three frames a roller stands still on
    std::array<int, 3> countdownEnds; ///< the ticks at which 3, 2 and 1 are over
};

inline constexpr Factory inspectionFactory{0, 2, {40, 60, 72}};

/// Higher, to leave room for the part buttons.
inline constexpr Factory assemblyFactory{100, 0, {50, 80, 100}};

/// From the screen's centre to the spot where robots are judged.
inline constexpr float spotX = -150;

} // namespace zup::robot
