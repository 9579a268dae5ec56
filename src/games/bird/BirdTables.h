/*
 * Holds the bird game's fixed data: which picture files it loads, where buttons and result lines
 * stand, and which digit pictures it writes numbers with. Each enumeration runs parallel to a list
 * of file names, so an enumerator serves as the index of its picture. The button and font tables
 * are gathered into one shell configuration, which the game's constructor passes to its base
 * class.
 */
#pragma once

// The bird game's shell constants, images, digits and buttons.

#include "games/shell/ShellConfig.h"

namespace zup::bird {

// The order must match `playImages`: `WingsUp` is 4 and stands for "bird0". The three wing
// pictures must stay next to each other, since the animation counts on from `WingsUp`. `Count`
// stays last, so that it equals the number of pictures.
enum class Play {
    UpperColumn,
    LowerColumn,
    SpareColumn0,
    SpareColumn1,
    WingsUp,
    WingsLevel,
    WingsDown,
    SpareAd0,
    SpareBox,
    Flash,
    SpareAd1,
    ScoreBox,
    Count
};

inline constexpr ImageNames<Play> playImages{"pipe0", "pipe1", "pipe2", "pipe3", "bird0", "bird1",
                                             "bird2", "adon",  "nBox",  "white", "ad2",   "nBox_1"};

// The skies must come first: a new play picks its backdrop as a random number below two.
enum class Bg { DaySky, DuskSky, Ground, Count };

inline constexpr ImageNames<Bg> bgImages{"bg0", "bg1", "bg2"};

enum class Menu {
    SpareBox,
    Play,
    Rank,
    SoundOn,
    SoundOff,
    Exit,
    Replay,
    SpareStart,
    DialogFrame,
    SparePlate,
    SparePrevious,
    SpareNext,
    Share,
    SpareShare,
    SpareReview,
    SpareMore,
    Count
};

inline constexpr ImageNames<Menu> menuImages{
    "lBox",   "play",   "rank",  "soundon", "soundoff", "exit",    "replay", "play2",
    "popup0", "popup1", "menu2", "menu3",   "share_g",  "share_i", "review", "more"};

enum class Lang {
    Title,
    StartHint,
    SpareFinish,
    SpareWin,
    SpareLose,
    Score,
    Best,
    Played,
    SpareEra0,
    SpareScore,
    SpareTotalScore,
    SpareAdsViewed,
    SpareEra1,
    QuitQuestion,
    Yes,
    No,
    Count
};

inline constexpr ImageNames<Lang> langImages{
    "zupbird", "tap",     "finish",       "youwin",     "youlose", "score", "best", "played",
    "era_0",   "score_1", "totalscore_1", "adviewed_1", "era_1",   "exit",  "yes",  "no"};

// An index into `fonts`, counted from zero: 2 is "w_69x106". Reordering that table means changing
// this too.
inline constexpr int scoreFont = 2;

inline constexpr auto fonts = std::to_array<DigitFont>({
    {{"g_102x156"}, 102},
    {{"w_25x39", "y_25x39"}, 25, true},
    {{"w_69x106"}, 69},
});

inline constexpr Size iconButton{130, 130};
inline constexpr Size answerButton{193, 64};

/// The result popup's buttons stand in row 11 of eighteen, counted from an eighth of the way down.
constexpr Place resultRow(float dx) {
    return {dx, 20, {0.5F, 1.0F / 8}, rows(11, 18)};
}

// The rank picture serves two buttons, as the menu and the result have it in different places, and
// `Ok` borrows the picture of `Yes`. The sound button names only its "on" picture; the "off" one
// is in `shell`.
inline constexpr auto buttons = std::to_array<ButtonLayout>({
    {MenuButton::Play, menuImage(Menu::Play), {0, 180}, {170, 170}},
    {MenuButton::Rank, menuImage(Menu::Rank), {-250, 200}, iconButton},
    {MenuButton::Sound, menuImage(Menu::SoundOn), {250, 200}, iconButton},
    {MenuButton::ResultRank, menuImage(Menu::Rank), resultRow(0), iconButton},
    {MenuButton::ToMenu, menuImage(Menu::Exit), resultRow(230), iconButton},
    {MenuButton::Replay, menuImage(Menu::Replay), resultRow(-230), iconButton},
    {MenuButton::Yes, langImage(Lang::Yes), {-130, -30}, answerButton},
    {MenuButton::No, langImage(Lang::No), {130, -30}, answerButton},
    {MenuButton::Share, menuImage(Menu::Share), {0, 370}, iconButton},
    {MenuButton::Ok, langImage(Lang::Yes), {0, 50}, {129, 63}},
});

// Designated initialisers must keep the order of the members in `ShellConfig`. The labels at -200
// and -50 have their numbers 60 lower, at -140 and 10, which continues the steps of the score line
// in the result popup.
inline constexpr ShellConfig shell{
    .id = StateId::ZupBird,
    .slot = RecordSlot::Bird,
    .track = BgmTrack::Bird,
    .imageFolder = "Texture/ZupBird/",
    .failedWait = 100,
    .statistics = {.totalScore = false, .noAdsPlayCount = false, .eraAtEnd = false},
    .buttons = buttons,
    .soundOffImage = menuImage(Menu::SoundOff),
    .dialog =
        {
            .frame = {menuImage(Menu::DialogFrame), {0, -100}},
            .text = {0, -156},
            .textSize = 0.55F,
            .quitQuestion = {langImage(Lang::QuitQuestion), {-30, -156}},
        },
    .bestLine = {{langImage(Lang::Best), {0, -200}}, {0, -140}, scoreFont},
    .playedLine = ScoreLine{{langImage(Lang::Played), {0, -50}}, {0, 10}, scoreFont},
    .fonts = fonts,
};

} // namespace zup::bird
