/*
 * Gives the maze games their data as compile-time constants, with no state. The enums index the
 * texture lists that DoppelPlay loads, and each name array follows its enum by position. shellOf
 * fills in what the two games' shells have in common, and oneFinger and twoFingers each add their
 * own buttons, places and board and end in one Variant. A play is built on such a Variant and
 * reads it by reference throughout. The spans in it point to the arrays beside it, which therefore
 * have to last as long as the program.
 */
#pragma once

// The maze games' shell constants, images, digits and buttons, and all that differs between them.

#include "games/doppel/Board.h"
#include "games/shell/ShellConfig.h"

namespace zup::doppel {

// ---- Images. Those named Spare are loaded but never shown. ----

enum class Play {
    // These serve as indexes, so the order counts and Count has to stay last.
    Move0,
    Move1,
    Move2,
    LeftHand,
    RightHand,
    SpareFinish,
    SpareBox,
    SpareAdOn,
    AdBadge,
    Item,
    SpareAd,
    ScoreBox,
    Count
};

// Matched to Play by position alone: Item is 9 and so gets "ad_1". A name added or moved here
// needs the same change in the enum.
inline constexpr ImageNames<Play> playImages{"move0",    "move1",    "move2", "finger_0",
                                             "finger_1", "finish_0", "nBox",  "adon",
                                             "ad",       "ad_1",     "ad2",   "nBox2"};

enum class Bg { Background, Floor, SpareFloor, AdGround, Count };

// SpareFloor holds the place of "tile01". Without it AdGround would show the wrong tile.
inline constexpr ImageNames<Bg> bgImages{"bg0", "tile00", "tile01", "tile02"};

/// The frames of one burst for each CrashDir.
inline constexpr int burstFrames = 5;
// The groups stand in the order of CrashDir, Front, Left, Right, with burstFrames names in each,
// because DrawBurst works out the index from the two.
inline constexpr auto effectImages = std::to_array<std::string_view>({
    "A10001", "A10002", "A10003", "A10004", "A10005", //
    "B10001", "B10002", "B10003", "B10004", "B10005", //
    "C10001", "C10002", "C10003", "C10004", "C10005", //
});

enum class Menu {
    Cheering,
    Dazed,
    Play,
    Rank,
    SoundOn,
    SoundOff,
    Exit,
    Replay,
    SpareStart,
    Doorway,
    ResultBox,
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

// The spare names can't simply be dropped: without "play2", for one, Doorway and all after it
// would move up by one image.
inline constexpr ImageNames<Menu> menuImages{
    "youwin_cheese", "youlose_death", "play",    "rank",   "soundon", "soundoff", "exit",
    "replay",        "play2",         "lBox",    "mBox",   "popup0",  "popup1",   "menu2",
    "menu3",         "share_g",       "share_i", "review", "more"};

enum class Lang {
    Title,
    Drag,
    SpareFinish,
    SpareYouWin,
    SpareYouLose,
    Score,
    Best,
    Played,
    SpareEra,
    QuitQuestion,
    Yes,
    No,
    Count
};

// As with the other lists, the place decides: Yes is 10 and gets "yes".
inline constexpr ImageNames<Lang> langImages{"zupdoppel", "drag",  "finish", "youwin",
                                             "youlose",   "score", "best",   "played",
                                             "era_b",     "exit",  "yes",    "no"};

inline constexpr int pointsFont = 2;
inline constexpr int scoreBoxFont = 3;

inline constexpr auto fonts = std::to_array<DigitFont>({
    {{"o_69x106", "b_69x106"}, 69},
    {{"w_25x39"}, 25, true},
    {{"o_21x33"}, 21},
});

// ---- What differs ----

/// Three layers of two copies each, in design units.
struct BackgroundLayout {
    // StartDataSet_2 sets one height for each of the three, so another number needs a change there
    // too.
    static constexpr int layers = 3;

    // The centres of two copies side by side, such as 360 and 1080 for images 720 apart.
    std::array<float, 2> copyX;
    // The other two distances depend on it. wrapBelow is half of it, so that a layer moves only
    // when its upper edge has passed the bottom of the screen, and wrapBy is three times it, one
    // for each layer.
    float layerSpacing;
    float wrapBelow; ///< how far below the bottom edge a layer goes up again
    float wrapBy;    ///< how far it goes up
};

struct HandHint {
    Play image;
    Place place;
};

struct MenuLayout {
    /// The top rows of the ground: '.' a tile, 'v' a tile half a row lower, '#' none.
    std::array<std::string_view, 2> groundTop;
    Place title;
    // Empty unless a variant sets it, and then the menu draws nothing in its place.
    std::optional<PlacedImage> scene{};
};

struct ResultLayout {
    Place box;
    Place picture;
    // Shown in place of Dazed after a new best, at the same spot.
    Menu newBestPicture;
    ScoreLine scoreLine;
};

// The members are set by name in the variants below, which the language allows only in the order
// declared here.
struct Variant {
    ShellConfig shell;
    BoardLayout board;
    // Their number is the number of mice, two at most.
    std::span<const Place> mouseStarts;
    BackgroundLayout background;
    std::span<const HandHint> hands;
    std::span<const Place> dragHints;
    bool dragHintsUnderHands;
    MenuLayout menu;
    ResultLayout result;
};

// Both games name the same record slot and track, so they share one record. Only the id, the
// buttons and the two score lines come from the caller. The buttons are passed on as a span and
// must be in static storage.
constexpr ShellConfig shellOf(StateId id, std::span<const ButtonLayout> buttons,
                              const ScoreLine& bestLine, const ScoreLine& playedLine) {
    return {
        .id = id,
        .slot = RecordSlot::Doppel,
        .track = BgmTrack::Doppel,
        .imageFolder = "Texture/ZupDoppel/",
        .failedWait = 100,
        .buttons = buttons,
        .soundOffImage = menuImage(Menu::SoundOff),
        .dialog =
            {
                .frame = {menuImage(Menu::DialogFrame), {0, -100}},
                .text = {0, -156},
                .textSize = 0.55F,
                .textColour = engine::black,
                .quitQuestion = {langImage(Lang::QuitQuestion), {-30, -156}},
            },
        .bestLine = bestLine,
        .playedLine = playedLine,
        .fonts = fonts,
    };
}

inline constexpr ButtonLayout yesButton{
    MenuButton::Yes, langImage(Lang::Yes), {-130, -30}, {193, 64}};
inline constexpr ButtonLayout noButton{MenuButton::No, langImage(Lang::No), {130, -30}, {193, 64}};
// Has the same picture as yesButton but stands in the middle, with a smaller area.
inline constexpr ButtonLayout okButton{MenuButton::Ok, langImage(Lang::Yes), {0, 50}, {129, 63}};

namespace oneFinger {

inline constexpr Size iconButton{130, 130};

// Rank has two entries with one picture, because the menu and the result show it in different
// places.
inline constexpr auto buttons = std::to_array<ButtonLayout>({
    {MenuButton::Play, menuImage(Menu::Play), {0, 180}, {170, 170}},
    {MenuButton::Rank, menuImage(Menu::Rank), {-250, 200}, iconButton},
    {MenuButton::Sound, menuImage(Menu::SoundOn), {250, 200}, iconButton},
    {MenuButton::Share, menuImage(Menu::Share), {0, 370}, iconButton},
    {MenuButton::ResultRank, menuImage(Menu::Rank), {0, 290}, iconButton},
    {MenuButton::ToMenu, menuImage(Menu::Exit), {250, 290}, iconButton},
    {MenuButton::Replay, menuImage(Menu::Replay), {-250, 290}, iconButton},
    yesButton,
    noButton,
    okButton,
});

inline constexpr std::size_t rowsOnScreen = 6;
// The anchor is a part of the screen, here the middle and three quarters down. With six rows that
// is 4.5 rows from the top, the centre of row 0, as startOffset leaves four rows above it.
inline constexpr std::array<Place, 1> mouseStarts{{{0, 0, {0.5F, 0.75F}}}};
inline constexpr std::array<HandHint, 1> hands{{{Play::RightHand, {50, -120, anchor::bottom}}}};
/// Half a board row above the mouse.
inline constexpr std::array<Place, 1> dragHints{
    {{0, 0, {0.5F, 0.75F}, rows(-0.5F, static_cast<float>(rowsOnScreen))}}};

// The only wall of the start stands in column 3, straight above the mouse, so the player has to
// choose a side at once. The generated lanes start on either side of it, in columns 0 to 2 and 4
// to 6. A new best shows the same picture as any other result.
inline constexpr Variant variant{
    .shell = shellOf(StateId::ZupDoppel, buttons, {{langImage(Lang::Best), {0, -300}}, {0, -240}},
                     {{langImage(Lang::Played), {0, -150}}, {0, -90}}),
    .board =
        {
            .columns = 7,
            .rowsOnScreen = rowsOnScreen,
            .levelFiles = "Data/ZupDoppel/zup2way",
            .startOffset = 4,
            .startRows = 4,
            .startWalls = {3, 3},
            .laneBands = {0, 4},
            .hasItems = true,
        },
    .mouseStarts = mouseStarts,
    .background =
        {
            .copyX = {360, 1080},
            .layerSpacing = 1280,
            .wrapBelow = 640,
            // Above the other two: a jump of two layers would put two in one place, and bare the
            // top of a screen taller than 9:16.
            .wrapBy = 3840,
        },
    .hands = hands,
    .dragHints = dragHints,
    .dragHintsUnderHands = true,
    .menu =
        {
            .groundTop = {"#..#..#", "#.....#"},
            .title = {0, 0},
            .scene = PlacedImage{menuImage(Menu::Doorway), {0, -217}},
        },
    .result =
        {
            .box = {0, -210},
            .picture = {0, 445},
            .newBestPicture = Menu::Dazed,
            .scoreLine = {{langImage(Lang::Score), {0, -450}}, {0, -400}},
        },
};

} // namespace oneFinger

namespace twoFingers {

inline constexpr Size iconButton{110, 110};
// These anchors are the middles of the two halves of the screen, since the result has its buttons
// in the left half and its box in the right.
inline constexpr Point left{0.25F, 0.5F};
inline constexpr Point right{0.75F, 0.5F};
inline constexpr Point leftBottom{0.25F, 1};
inline constexpr Point rightBottom{0.75F, 1};

inline constexpr auto buttons = std::to_array<ButtonLayout>({
    {MenuButton::Play, menuImage(Menu::Play), {0, -10}, {140, 140}},
    {MenuButton::Rank, menuImage(Menu::Rank), {-250, 5}, iconButton},
    {MenuButton::Sound, menuImage(Menu::SoundOn), {250, 5}, iconButton},
    {MenuButton::Share, menuImage(Menu::Share), {0, 155}, iconButton},
    {MenuButton::ResultRank, menuImage(Menu::Rank), {0, 50, left}, iconButton},
    {MenuButton::ToMenu, menuImage(Menu::Exit), {120, 50, left}, iconButton},
    {MenuButton::Replay, menuImage(Menu::Replay), {-120, 50, left}, iconButton},
    yesButton,
    noButton,
    okButton,
});

// In the order left, right, which is also the order of the mice in DoppelPlay.
inline constexpr std::array<Place, 2> mouseStarts{{{0, -300, leftBottom}, {0, -300, rightBottom}}};
inline constexpr std::array<HandHint, 2> hands{{
    {Play::LeftHand, {115, -148, anchor::bottomLeft}},
    {Play::RightHand, {-115, -148, anchor::bottomRight}},
}};
inline constexpr std::array<Place, 2> dragHints{{{0, -260, leftBottom}, {0, -260, rightBottom}}};

// The board is as wide as maxColumns allows. The start walls, 4 to 6, part the two halves, and
// each mouse has a lane of its own: a quarter of 11 columns is 2.75, in the lane of 1 to 3, and
// three quarters is 8.25, in that of 7 to 9. With hasItems off, flags are neither drawn nor taken.
inline constexpr Variant variant{
    .shell = shellOf(StateId::ZupDoppel2, buttons,
                     {{langImage(Lang::Best), {0, -100, right}}, {0, -40, right}},
                     {{langImage(Lang::Played), {0, 50, right}}, {0, 110, right}}),
    .board =
        {
            .columns = 11,
            .rowsOnScreen = 4,
            .levelFiles = "Data/doppel/doppel",
            .startOffset = 2,
            .startRows = 3,
            .startWalls = {4, 6},
            .laneBands = {1, 7},
            .hasItems = false,
        },
    .mouseStarts = mouseStarts,
    .background = {.copyX = {640, 1920}, .layerSpacing = 720, .wrapBelow = 360, .wrapBy = 2160},
    .hands = hands,
    .dragHints = dragHints,
    .dragHintsUnderHands = false,
    .menu =
        {
            .groundTop = {"#...vvv...#", "#.........#"},
            .title = {0, -30, {0.5F, 0.25F}},
        },
    .result =
        {
            .box = {0, 0, right},
            .picture = {0, 0, {0.25F, 0.25F}},
            .newBestPicture = Menu::Cheering,
            .scoreLine = {{langImage(Lang::Score), {0, -250, right}}, {0, -190, right}},
        },
};

} // namespace twoFingers

} // namespace zup::doppel
