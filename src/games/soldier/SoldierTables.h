/*
 * Holds the constant tables that set up the soldier game: pictures, digit fonts, button layouts
 * and the shell settings built from them. An enum value is the position of its picture in the name
 * list beside it, and LoadGameContent fills the texture lists from those name lists, so an enum
 * and its list must change together. Entries named First open a run of pictures, which the drawing
 * code reaches by adding a frame, stage or rule number. ZupSoldierPlay hands the finished shell to
 * MiniGame when it is constructed.
 */
#pragma once

// The soldier game's shell constants, images, digits and buttons.

#include "games/shell/ShellConfig.h"

namespace zup::soldier {

// FirstShot is 6, so the four shot frames take 6 to 9, the three impact frames 10 to 12, and Count
// is 13. The gaps of 4 and 3 must match the tick limits in the drawing code.
enum class Play {
    Line,
    EnemyHalf,
    EnemyLabel,
    AllyHalf,
    AllyLabel,
    ScoreBox,
    FirstShot,
    FirstImpact = FirstShot + 4,
    Count = FirstImpact + 3
};

inline constexpr ImageNames<Play> playImages{"cline",   "e_btn0",  "e_btn1",  "o_btn0",  "o_btn1",
                                             "nBox",    "effect0", "effect1", "effect2", "effect3",
                                             "effect4", "effect5", "effect6"};

enum class Menu {
    Play,
    Rank,
    SoundOn,
    SoundOff,
    Exit,
    Replay,
    TitleBanner,
    DialogFrame,
    ScoreDrum,
    RecordsBoard,
    Share,
    Count
};

inline constexpr ImageNames<Menu> menuImages{"play",    "rank",    "soundon", "soundoff",
                                             "exit",    "replay",  "popup0",  "popup1",
                                             "result0", "result1", "share_g"};

enum class Bg { Checkpoint, Count };

inline constexpr ImageNames<Bg> bgImages{"bg0"};

/// The four signs in the first colour, then in the second.
inline constexpr auto charImages = std::to_array<std::string_view>(
    {"c0_0", "c0_1", "c0_2", "c0_3", "c0_4", "c0_5", "c0_6", "c0_7"});

// The four pages go by stage and the four rules by RuleKind. RuleKind::None is -1 and would land
// on the last page at 4, which is why the briefing skips empty slots.
enum class Select { Parade, FirstPage, FirstRule = FirstPage + 4, Count = FirstRule + 4 };

inline constexpr ImageNames<Select> selectImages{"c0",   "help_1", "help_2", "help_3", "help_4",
                                                 "ty_0", "ty_1",   "ty_2",   "ty_3"};

enum class Lang { Title, Best, StageClear, Ally, Enemy, QuitQuestion, Yes, No, Played, Count };

inline constexpr ImageNames<Lang> langImages{"zupsoldier", "best", "win", "our",   "enemy",
                                             "exit",       "yes",  "no",  "played"};

// The font numbers count from 1, so they are no plain indexes into the three entries of fonts: 3
// would be past the end.
inline constexpr int playFont = 1;
inline constexpr int recordFont = 2;
inline constexpr int resultFont = 3;

inline constexpr auto fonts = std::to_array<DigitFont>({
    {{"w_24x34"}, 24},
    {{"w_22x30"}, 22, true},
    {{"w_66x93"}, 66},
});

inline constexpr Size largeButton{170, 170};
inline constexpr Size smallButton{130, 130};
inline constexpr Size dialogButton{129, 63};

// Places may overlap where buttons are not shown together. Ok lies across the inner ends of Yes
// and No, and BriefingStart covers nearly the same spot as Share, but the briefing names
// BriefingStart alone.
inline constexpr auto buttons = std::to_array<ButtonLayout>({
    {MenuButton::Play, menuImage(Menu::Play), {0, 200}, largeButton},
    {MenuButton::Rank, menuImage(Menu::Rank), {-250, 200}, smallButton},
    {MenuButton::Sound, menuImage(Menu::SoundOn), {250, 200}, smallButton},
    {MenuButton::Replay, menuImage(Menu::Replay), {-250, -110}, smallButton},
    {MenuButton::ResultRank, menuImage(Menu::Rank), {0, -110}, smallButton},
    {MenuButton::ToMenu, menuImage(Menu::Exit), {250, -110}, smallButton},
    {MenuButton::Share, menuImage(Menu::Share), {0, 370}, largeButton},
    {MenuButton::Yes, langImage(Lang::Yes), {-90, 50}, dialogButton},
    {MenuButton::No, langImage(Lang::No), {90, 50}, dialogButton},
    {MenuButton::BriefingStart, menuImage(Menu::Play), {0, 380}, largeButton},
    {MenuButton::Ok, langImage(Lang::Yes), {0, 50}, dialogButton},
});

// failedWait also freezes the loss animation under the continue dialog. Below 38 ticks, the shot's
// 28 plus two impact frames of 5, the dialog would no longer show the last impact frame.
inline constexpr ShellConfig shell{
    .id = StateId::ZupSoldier,
    .slot = RecordSlot::Soldier,
    .track = BgmTrack::Soldier,
    .imageFolder = "Texture/ZupSoldier/",
    .failedWait = 130,
    .fadesAfterLoss = true,
    .endings = {.gameOver = {}, .noOffer = {.before = sound::lose}},
    .statistics = {.noAdsPlayCount = false},
    .buttons = buttons,
    .soundOffImage = menuImage(Menu::SoundOff),
    .dialog =
        {
            .frame = {menuImage(Menu::DialogFrame), {0, 0}},
            .text = {0, -70},
            .dims = false,
            .quitQuestion = {langImage(Lang::QuitQuestion), {0, -70}},
        },
    .bestLine = {{langImage(Lang::Best), {0, 100}}, {0, 150}, recordFont},
    .playedLine = ScoreLine{{langImage(Lang::Played), {0, 235}}, {0, 285}, recordFont},
    .fonts = fonts,
};

} // namespace zup::soldier
