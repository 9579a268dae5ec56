/*
 * Holds the fixed data that turns the general MiniGame shell into the tile game: image names,
 * digit fonts, button places and the configuration that joins them. The enums name images by
 * position in the list that follows each, and the button table and dialog refer to images through
 * them. ZupTilePlay hands shell to the MiniGame constructor, while the popups use the same enums
 * and fonts directly.
 */
#pragma once

// The piano-tile game's shell constants, images, digits and buttons.

#include "games/shell/ShellConfig.h"

namespace zup::tile {

// The order must match playImages entry by entry: Cell, at 0, is "play/tile0" and Background, at
// 9, is "bg/bg". Count stays last, since it gives the number of images.
enum class Play {
    Cell,
    BlackTile,
    WrongCell,
    PlayedTile,
    StartCell,
    CounterBox,
    LevelBox,
    FinishBack,
    FinishFront,
    Background,
    ScoreBox,
    Count
};

inline constexpr ImageNames<Play> playImages{
    "play/tile0", "play/tile1",   "play/tile2",   "play/tile3", "play/tile4", "play/nBox",
    "play/lBox",  "play/finish0", "play/finish1", "bg/bg",      "play/nBox2"};

// Paired by position with menuImages, where file names often differ from the enumerators: Start is
// "play2", Previous is "menu2" and Next is "menu3".
enum class Menu {
    Mascot,
    Play,
    Rank,
    SoundOn,
    SoundOff,
    Exit,
    Replay,
    Start,
    Ribbon,
    Panel,
    DialogFrame,
    QuitPlate,
    Previous,
    Next,
    Share,
    LevelLabel,
    Count
};

inline constexpr ImageNames<Menu> menuImages{
    "title1",  "play",    "rank",   "soundon", "soundoff", "exit",  "replay",  "play2",
    "result0", "result1", "popup0", "popup1",  "menu2",    "menu3", "share_g", "level"};

// Paired by position with langImages. QuitQuestion is the image "exit" there, not to be confused
// with Menu::Exit, which has the same file name in the other list.
enum class Lang {
    Title,
    Start,
    Finish,
    YouWin,
    YouLose,
    Score,
    Best,
    QuitQuestion,
    Yes,
    No,
    Count
};

inline constexpr ImageNames<Lang> langImages{"zuppiano", "start", "finish", "youwin", "youlose",
                                             "score",    "best",  "exit",   "yes",    "no"};

// The numbers run from 1 in the order of the entries in fonts, so levelFont, 4, belongs to the
// fourth. Moving an entry means renumbering here.
inline constexpr int bannerFont = 1;
inline constexpr int resultFont = 2;
inline constexpr int counterFont = 3;
inline constexpr int levelFont = 4;

inline constexpr auto fonts = std::to_array<DigitFont>({
    {{"w_82x116"}, 82},
    {{"w_22x28"}, 22, true},
    {{"w_24x34"}, 24},
    {{"w_66x93"}, 66},
});

inline constexpr Size iconButton{130, 130};
inline constexpr Size answerButton{129, 63};
inline constexpr Size arrowButton{74, 84};

// One row for each role: image, offset and size. Some rows share a place because they belong to
// different popups or outcomes, so what is switched on decides which one counts.
inline constexpr auto buttons = std::to_array<ButtonLayout>({
    {MenuButton::Play, menuImage(Menu::Play), {-250, 200}, iconButton},
    {MenuButton::Rank, menuImage(Menu::Rank), {-83, 370}, iconButton},
    {MenuButton::Sound, menuImage(Menu::SoundOn), {250, 200}, iconButton},
    {MenuButton::Next, menuImage(Menu::Start), {-150, 100}, iconButton},
    {MenuButton::LevelToMenu, menuImage(Menu::Exit), {150, 100}, iconButton},
    {MenuButton::Replay, menuImage(Menu::Replay), {-250, 290}, iconButton},
    {MenuButton::ResultRank, menuImage(Menu::Rank), {0, 290}, iconButton},
    {MenuButton::ToMenu, menuImage(Menu::Exit), {250, 290}, iconButton},
    {MenuButton::Yes, langImage(Lang::Yes), {-90, 55}, answerButton},
    {MenuButton::No, langImage(Lang::No), {90, 55}, answerButton},
    {MenuButton::LevelDown, menuImage(Menu::Previous), {-150, -65}, arrowButton},
    {MenuButton::LevelUp, menuImage(Menu::Next), {150, -65}, arrowButton},
    {MenuButton::PlayEndless, menuImage(Menu::Play), {0, 200}, iconButton},
    {MenuButton::Share, menuImage(Menu::Share), {83, 370}, iconButton},
    {MenuButton::Ok, langImage(Lang::Yes), {0, 55}, answerButton},
    {MenuButton::LevelStart, menuImage(Menu::Start), {0, 90}, iconButton},
    {MenuButton::LevelReplay, menuImage(Menu::Replay), {-150, 100}, iconButton},
    {MenuButton::ClearToMenu, menuImage(Menu::Exit), {0, 100}, iconButton},
});

// Designated initializers must keep the order in which ShellConfig declares its members, so a new
// setting can't be added at just any line.
inline constexpr ShellConfig shell{
    .id = StateId::ZupTile,
    .slot = RecordSlot::Tile,
    .track = BgmTrack::None,
    .imageFolder = "Texture/ZupPiano/",
    .failedWait = 80,
    .continueTest = ContinueTest::PlayCount,
    .resumeStatus = GameStatus::Resume,
    .statistics = {.noAdsPlayCount = false},
    .popupsOverPlay = true,
    .buttons = buttons,
    .soundOffImage = menuImage(Menu::SoundOff),
    .dialog =
        {
            .frame = {menuImage(Menu::DialogFrame), {0, 0}},
            .text = {0, -50},
            .textSize = 0.55F,
            .quitPlate = PlacedImage{menuImage(Menu::QuitPlate), {0, -50}},
            .quitQuestion = {langImage(Lang::QuitQuestion), {0, -50}},
        },
    .bestLine = {{langImage(Lang::Best), {0, -68}}, {0, -18}, resultFont},
    .fonts = fonts,
};

} // namespace zup::tile
