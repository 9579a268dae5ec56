/*
 * Holds the compile-time tables that the runner games hand to their shell and drawing code.
 * Enumerators serve as places in the name list beside them, so an enum and its list must keep the
 * same order and length. shellOf fills a ShellConfig with the settings the two games share and
 * takes the three that differ as arguments. sceneryOf reduces a game's own enums to plain numbers,
 * which lets the shared drawing code find a picture without knowing which game it serves. The
 * namespaces four_lane and side_scrolling each call both functions once.
 */
#pragma once

// The runner games' shell constants, images, digits, buttons and sounds.

#include "games/run/Records.h"
#include "games/shell/ShellConfig.h"

namespace zup::run {

// ---- Both games ----

inline constexpr std::string_view jumpSound = "Sound/jump.mp3";
inline constexpr std::string_view crashSound = "Sound/fail_run.mp3";
inline constexpr std::string_view coinSound = "Sound/coin.mp3";

// A runner frame number is a place in this list, so thief00 is frame 0 and thief18 is frame 18.
// With fewer names than frames::count the last places would hold empty names; with more it would
// not compile.
inline constexpr std::array<std::string_view, frames::count> thiefImages{
    "thief00", "thief01", "thief02", "thief03", "thief04", "thief05", "thief06",
    "thief07", "thief08", "thief09", "thief10", "thief11", "thief12", "thief13",
    "thief14", "thief15", "thief16", "thief17", "thief18"};

enum class Menu {
    Play,
    Rank,
    SoundOn,
    SoundOff,
    Replay,
    Exit,
    DialogFrame,
    RecordBoard,
    Share,
    Count
};

inline constexpr ImageNames<Menu> menuImages{"play", "rank",   "soundon", "soundoff", "replay",
                                             "exit", "popup0", "result0", "share_g"};

enum class Lang { Title, Best, Played, QuitQuestion, Yes, No, Tap, Hold, Count };

inline constexpr ImageNames<Lang> langImages{"zuprun", "best", "played", "exit",
                                             "yes",    "no",   "tap2",   "hold"};

// Font numbers start at 1: DrawNumber subtracts 1 to find the entry in fonts, so largeFont reaches
// the digits 66 units apart and smallFont those 24 apart. Reordering fonts means renumbering
// these.
inline constexpr int largeFont = 1;
inline constexpr int smallFont = 2;

inline constexpr auto fonts = std::to_array<DigitFont>({
    {{"w_66x94"}, 66},
    {{"w_24x34"}, 24, true},
});

inline constexpr Size iconButton{120, 130};
inline constexpr Size answerButton{129, 63};

// Rank and ResultRank share one picture, and Ok borrows the one for Yes. Ok stands at x = 0,
// midway between Yes at -90 and No at 90.
inline constexpr auto buttons = std::to_array<ButtonLayout>({
    {MenuButton::Play, menuImage(Menu::Play), {0, 165}, {172, 184}},
    {MenuButton::Rank, menuImage(Menu::Rank), {-250, 200}, iconButton},
    {MenuButton::Sound, menuImage(Menu::SoundOn), {250, 200}, iconButton},
    {MenuButton::Replay, menuImage(Menu::Replay), {-250, 330}, iconButton},
    {MenuButton::ResultRank, menuImage(Menu::Rank), {0, 330}, iconButton},
    {MenuButton::ToMenu, menuImage(Menu::Exit), {250, 330}, iconButton},
    {MenuButton::Yes, langImage(Lang::Yes), {-90, 50}, answerButton},
    {MenuButton::No, langImage(Lang::No), {90, 50}, answerButton},
    {MenuButton::Share, menuImage(Menu::Share), {0, 370}, iconButton},
    {MenuButton::Ok, langImage(Lang::Yes), {0, 50}, answerButton},
});

constexpr ShellConfig shellOf(StateId id, Statistics statistics, BackKey backKey) {
    return {
        .id = id,
        .slot = RecordSlot::Run,
        .track = BgmTrack::Run,
        .imageFolder = "Texture/ZupRun/",
        .failedWait = 150,
        .lossPausesMusic = false,
        .endings = {.gameOver = {},
                    .noOffer = {.after = sound::fail},
                    .declined = {.after = sound::fail}},
        .statistics = statistics,
        .backKey = backKey,
        .buttons = buttons,
        .soundOffImage = menuImage(Menu::SoundOff),
        .dialog =
            {
                .frame = {menuImage(Menu::DialogFrame), {0, 0}},
                .text = {0, -70},
                .quitQuestion = {langImage(Lang::QuitQuestion), {0, -70}},
            },
        .bestLine = {{langImage(Lang::Best), {0, -150}}, {0, -95}, smallFont},
        .playedLine = ScoreLine{{langImage(Lang::Played), {0, 15}}, {0, 70}, smallFont},
        .fonts = fonts,
    };
}

/// A game's own `playTex` and `bgTex`, and where they keep the pictures that both games draw.
struct Scenery {
    // The spans view the name lists without copying them, so the lists must outlive the Scenery.
    // The games' lists are inline constants that last for the whole program.
    std::span<const std::string_view> playImages;
    std::span<const std::string_view> bgImages;
    int narrowBox, wideBox, helpPanel, helpTap, helpHold;
    int sky, stars, clouds, titleBack, titleFront, scoreBack, scoreFront;
};

// Both enums must have the enumerators named here, or the call does not compile. The same name may
// have another number in each game: NarrowBox is 3 in four_lane and 0 in side_scrolling.
template <typename Play, typename Bg>
constexpr Scenery sceneryOf(const ImageNames<Play>& playImages, const ImageNames<Bg>& bgImages) {
    const auto at = [](auto image) { return static_cast<int>(image); };
    return {
        .playImages = playImages,
        .bgImages = bgImages,
        .narrowBox = at(Play::NarrowBox),
        .wideBox = at(Play::WideBox),
        .helpPanel = at(Play::HelpPanel),
        .helpTap = at(Play::HelpTap),
        .helpHold = at(Play::HelpHold),
        .sky = at(Bg::Sky),
        .stars = at(Bg::Stars),
        .clouds = at(Bg::Clouds),
        .titleBack = at(Bg::TitleBack),
        .titleFront = at(Bg::TitleFront),
        .scoreBack = at(Bg::ScoreBack),
        .scoreFront = at(Bg::ScoreFront),
    };
}

namespace four_lane {

inline constexpr ShellConfig shell = shellOf(StateId::ZupRun, {}, BackKey::AsksToQuit);

/// The first three are never drawn.
enum class Play {
    // These keep their places because the numbers after them depend on it: box0 is the fourth
    // name, and NarrowBox is 3.
    AdOn,
    Ad,
    AdBox,
    NarrowBox,
    WideBox,
    Coin,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    HelpPanel,
    HelpTap,
    HelpHold,
    Count
};

inline constexpr ImageNames<Play> playImages{"adon",   "ad2",    "adbox",  "box0",   "box1",
                                             "money0", "arrow0", "arrow1", "arrow2", "arrow3",
                                             "help0",  "help1",  "help2"};

enum class Bg {
    Sky,
    Stars,
    Clouds,
    LeftLane,
    RightLane,
    LowerLane,
    UpperLane,
    TitleBack,
    TitleFront,
    ScoreBack,
    ScoreFront,
    StripAcross,
    StripDown,
    Count
};

// File numbers and places part company after bg08, since bg09 is not listed: ScoreBack is place 9
// and names bg10.
inline constexpr ImageNames<Bg> bgImages{"bg00", "bg01", "bg02", "bg03", "bg04", "bg05", "bg06",
                                         "bg07", "bg08", "bg10", "bg11", "bg12", "bg13"};

inline constexpr Scenery scenery = sceneryOf<Play, Bg>(playImages, bgImages);

} // namespace four_lane

namespace side_scrolling {

inline constexpr ShellConfig shell =
    shellOf(StateId::ZupRun2, {.eraAtSetUp = false, .eraAtEnd = false}, BackKey::Navigates);

enum class Play { NarrowBox, WideBox, HelpPanel, HelpTap, HelpHold, Count };

inline constexpr ImageNames<Play> playImages{"box0", "box1", "help0", "help1", "help2"};

enum class Bg {
    Sky,
    Stars,
    Clouds,
    TitleBack,
    TitleFront,
    ScoreBack,
    ScoreFront,
    Strip,
    Lane,
    Count
};

// TitleBack is place 3 here but still names bg07, which is place 7 in four_lane. A number from one
// game's Bg must not index the other's textures.
inline constexpr ImageNames<Bg> bgImages{"bg00", "bg01", "bg02", "bg07", "bg08",
                                         "bg10", "bg11", "bg12", "bg14"};

inline constexpr Scenery scenery = sceneryOf<Play, Bg>(playImages, bgImages);

} // namespace side_scrolling

} // namespace zup::run
