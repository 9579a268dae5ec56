/*
 * Describes the diet game to the shared shell, and to its own drawing, through constant tables.
 * Each enumeration of images is paired with a list of file names in the same order, so one value
 * both names an image and finds its texture. The pig's images are plain numbers instead, because
 * the walking cycles do arithmetic on them. Button and font tables build on these values, and the
 * shell record at the end gathers them for the constructor of MiniGame. Changing the order on one
 * side of a pair shows wrong pictures without any error from the compiler.
 */
#pragma once

// The diet game's shell constants, images, digits and buttons.

#include "games/shell/ShellConfig.h"

namespace zup::diet {

enum class Play {
    ScoreBox,
    Pause,
    GoldShower,
    Slim,
    Gold,
    Food0,
    Food1,
    Food2,
    BigFood,
    Plus,
    Left,
    Right,
    Count
};

// Matched to Play by position alone, and the file names mislead: item is the gold shower, item2
// the slimming item, and food3 the big food, not a fourth variant.
inline constexpr ImageNames<Play> playImages{"nBox",  "pbutton", "item",  "item2", "gold", "food0",
                                             "food1", "food2",   "food3", "plus",  "left", "right"};

enum class Bg {
    MeadowBack,
    MeadowFront,
    MeadowGround,
    BakeryBack,
    BakeryFront,
    BakeryGround,
    SweetsBack,
    SweetsFront,
    SweetsGround,
    Result,
    Count
};

inline constexpr ImageNames<Bg> bgImages{"bg0_0", "bg0_1", "bg0_2", "bg1_0", "bg1_1",
                                         "bg1_2", "bg2_0", "bg2_1", "bg2_2", "bg_r"};

/// Indices into `pigTex`. A cycle is named by its first image.
namespace frame {

inline constexpr int thinWalk = 0;
inline constexpr int plumpWalk = 6;
inline constexpr int fatWalk = 10;
// A pig is idle at the start of a play and after RestorePlay, and it is fat both times, since only
// a fat pig can die. The first image of the fat walk therefore serves.
inline constexpr int idle = fatWalk;
inline constexpr int plumpSweat = 14;
inline constexpr int fatSweat = 16;
inline constexpr int thinStanding = 19;
inline constexpr int plumpStanding = 20;
inline constexpr int standingSweat = 21;
inline constexpr int fatStanding = 22;
inline constexpr int death = 23;

} // namespace frame

// The constants in `frame` are positions in this list, so an image inserted in the middle shifts
// those behind it. The overlay w1_1_1, for example, has to stay at 14.
inline constexpr auto pigImages = std::to_array<std::string_view>(
    {"w0_0",   "w0_1", "w0_2", "w0_3",   "w0_4", "w0_5",    "w1_0",    "w1_1",   "w1_2",
     "w1_3",   "w2_0", "w2_1", "w2_2",   "w2_3", "w1_1_1",  "w1_2_1",  "w2_1_1", "w2_2_1",
     "w2_3_1", "w0_6", "w1_4", "w1_4_1", "w2_4", "death_0", "death_1", "death_2"});

enum class Menu {
    Play,
    Rank,
    SoundOn,
    SoundOff,
    Replay,
    ResultRank,
    Exit,
    DialogFrame,
    Panel,
    Banner,
    Share,
    Count
};

inline constexpr ImageNames<Menu> menuImages{"play",    "rank",    "soundon", "soundoff",
                                             "replay",  "rank",    "exit",    "popup0",
                                             "result0", "result1", "share_g"};

enum class Lang { Title, Best, Played, QuitQuestion, Yes, No, Paused, Count };

inline constexpr ImageNames<Lang> langImages{"zupdiet", "best", "played", "exit",
                                             "yes",     "no",   "pause"};

inline constexpr int playFont = 1;
inline constexpr int recordFont = 2;
inline constexpr int bannerFont = 3;

inline constexpr auto fonts = std::to_array<DigitFont>({
    {{"b_21x33"}, 21},
    {{"b_25x39"}, 25},
    {{"b_43x66"}, 43},
});

// These buttons belong to the game itself and are not in the shell's list below. LoadGameContent
// walks playButtons and reads the row with the same index, so every PlayButton needs a row.
struct PlayButtonLayout {
    Play image;
    Place place;
    Size size;
};

/// In the order of ZupDietPlay::PlayButton.
inline constexpr auto playButtonLayouts = std::to_array<PlayButtonLayout>({
    {Play::Pause, {-45, 45, anchor::topRight}, {79, 79}},
    {Play::Left, {100, -125, anchor::bottomLeft}, {180, 200}},
    {Play::Right, {-100, -125, anchor::bottomRight}, {180, 200}},
});

inline constexpr Size menuButton{110, 110};
inline constexpr Size resultButton{129, 121};
inline constexpr Size answerButton{193, 64};

inline constexpr auto buttons = std::to_array<ButtonLayout>({
    {MenuButton::Play, menuImage(Menu::Play), {0, 145}, {233, 143}},
    {MenuButton::Rank, menuImage(Menu::Rank), {-250, 210}, menuButton},
    {MenuButton::Sound, menuImage(Menu::SoundOn), {250, 210}, menuButton},
    {MenuButton::Replay, menuImage(Menu::Replay), {-250, 300}, resultButton},
    {MenuButton::ResultRank, menuImage(Menu::ResultRank), {0, 300}, resultButton},
    {MenuButton::ToMenu, menuImage(Menu::Exit), {250, 300}, resultButton},
    {MenuButton::Yes, langImage(Lang::Yes), {-120, 60}, answerButton},
    {MenuButton::No, langImage(Lang::No), {120, 60}, answerButton},
    {MenuButton::Share, menuImage(Menu::Share), {0, 370}, {170, 170}},
    {MenuButton::Ok, langImage(Lang::Yes), {0, 60}, {129, 63}},
});

// Designated initialisers have to keep the order in which ShellConfig declares its members.
inline constexpr ShellConfig shell{
    .id = StateId::ZupDiet,
    .slot = RecordSlot::Diet,
    .track = BgmTrack::Diet,
    .imageFolder = "Texture/ZupDiet/",
    .failedWait = 150,
    .endings = {.gameOver = {}, .noOffer = {.before = sound::lose}},
    .buttons = buttons,
    .soundOffImage = menuImage(Menu::SoundOff),
    .dialog =
        {
            .frame = {menuImage(Menu::DialogFrame), {0, 0}},
            .text = {0, -70},
            .textSize = 0.55F,
            .quitQuestion = {langImage(Lang::QuitQuestion), {-45, -75}},
        },
    .bestLine = {{langImage(Lang::Best), {0, -240}}, {0, -185}, recordFont},
    .playedLine = ScoreLine{{langImage(Lang::Played), {0, -108}}, {0, -53}, recordFont},
    .fonts = fonts,
};

} // namespace zup::diet
