// The menu with its choice of level, the two forms of the result, and the popup after level 10.

#include "games/tile/TileTables.h"
#include "games/tile/ZupTilePlay.h"

#include <utility>

namespace zup {
namespace {

using tile::Lang;
using tile::Menu;
using enum MenuButton;

// These places, like those of the buttons in TileTables.h, are offsets in which a larger y lies
// lower: the title at -400 stands above the mascot at -88.
constexpr PlacedImage title{langImage(Lang::Title), {0, -400}};
constexpr PlacedImage mascot{menuImage(Menu::Mascot), {0, -88}};
constexpr float modeLabelDrop = 27;
constexpr float modeLabelSize = 0.4F;
constexpr std::size_t maxLabelBytes = 99;

// The wide panel is one Panel image drawn twice, 100 to the left and 100 to the right of the
// middle.
constexpr std::array<Place, 2> widePanelHalves{{{-100, 0}, {100, 0}}};
constexpr PlacedImage levelLabel{menuImage(Menu::LevelLabel), {0, -165}};
constexpr Place levelNumberPlace{0, -65};

constexpr PlacedImage outcomeRibbon{menuImage(Menu::Ribbon), {0, -108}};
constexpr Place outcomePlace{0, -104};

constexpr PlacedImage endlessRibbon{menuImage(Menu::Ribbon), {0, -408}};
constexpr PlacedImage endlessPanel{menuImage(Menu::Panel), {0, -76}};
constexpr ScoreLine scoreLine{{langImage(Lang::Score), {0, -204}}, {0, -154}, tile::resultFont};

} // namespace

// InitPause, ViewPause and TouchPause branch on the same pause.kind, so the popup that was set up
// is also the one drawn and touched. A new kind of popup needs its branch in all three.
void ZupTilePlay::InitPause() {
    if (pause.kind == PopupKind::GameClear) {
        InitGameClearPopup();
    } else {
        MiniGame::InitPause();
    }
}

void ZupTilePlay::ViewPause() {
    if (pause.kind == PopupKind::GameClear) {
        ViewGameClearPopup();
    } else {
        MiniGame::ViewPause();
    }
}

void ZupTilePlay::TouchPause(Point point, TouchPhase phase) {
    if (pause.kind == PopupKind::GameClear) {
        TouchGameClearPopup(point, phase);
    } else {
        MiniGame::TouchPause(point, phase);
    }
}

// Handles the roles that this game adds or changes and leaves the rest to MiniGame. The arrows
// clamp the level to 1..maxLevel: at level 1, LevelDown gives max(0, 1) = 1.
void ZupTilePlay::OnButton(MenuButton role) {
    GameRecord& record = Record();
    switch (role) {
    case Play: OpenLevePopup(); break;
    case LevelDown: record.level = std::max(record.level - 1, 1); break;
    case LevelUp: record.level = std::min(record.level + 1, record.maxLevel); break;
    case LevelStart:
    case PlayEndless:
        // PlayEndless comes here with the level popup shut; closing it again just repeats the same
        // values.
        CloseLevePopup();
        // NewPlay picks between a level and the endless ring by this flag, so it has to be set
        // before the play starts. Next and LevelReplay leave it alone and stay in the current
        // mode.
        endlessMode = role == PlayEndless;
        StartPlay();
        break;
    case Next:
    // Both start whatever record.level says. GameClear has already raised it after a win, so Next
    // gets the following level.
    case LevelReplay: StartPlay(); break;
    case LevelToMenu:
    // The two extra exit buttons have their own roles because they stand at other places; to
    // MiniGame they are the ordinary ToMenu.
    case ClearToMenu: MiniGame::OnButton(ToMenu); break;
    default: MiniGame::OnButton(role); break;
    }
}

void ZupTilePlay::InitMenuPopup() {
    MiniGame::InitMenuPopup();
    SwitchButtons({PlayEndless}, true);
}

void ZupTilePlay::ViewMenuPopup() {
    DrawBackdrop(playTex[tile::Play::Background]);
    DrawAt(title);
    DrawAt(mascot);
    ViewButtons({Play, Rank, Sound, PlayEndless});
    for (const auto& [role, message] : {std::pair{Play, Message::StrLevelModeLabel},
                                        std::pair{PlayEndless, Message::StrEndlessLabel}}) {
        // The label hangs below the button's position. The drop is multiplied by scale, so at a
        // scale of 2 it is 54.
        DrawText(Text(message, maxLabelBytes),
                 ButtonFor(role).pos + Point{0, modeLabelDrop * scale}, modeLabelSize,
                 engine::white);
    }
    ViewButtons({Share});
    // Drawn last, so that the dimming and the panel cover the whole menu.
    if (levelPopupOpen) {
        ViewLevelPopup();
    }
}

void ZupTilePlay::TouchMenuPopup(Point point, TouchPhase phase) {
    // While the level popup is open, the menu buttons beneath it get no touches. Both arrows are
    // passed on even where ViewLevelPopup hides one; the clamps in OnButton keep the level in
    // range.
    if (levelPopupOpen) {
        ClickFirst({LevelDown, LevelUp, LevelStart}, point, phase);
    } else {
        ClickFirst({Play, Rank, Sound}, point, phase);
        ClickFirst({PlayEndless}, point, phase);
        ClickFirst({Share}, point, phase);
    }
}

// Tells whether there was a popup to close and clears the flag in the same step, so a second call
// returns false.
bool ZupTilePlay::CloseMenuOverlay() {
    return std::exchange(levelPopupOpen, false);
}

void ZupTilePlay::OpenLevePopup() {
    levelPopupOpen = true;
    SwitchButtons({LevelDown, LevelUp, LevelStart}, true);
}

void ZupTilePlay::CloseLevePopup() {
    levelPopupOpen = false;
    SwitchButtons({LevelDown, LevelUp, LevelStart}, false);
}

void ZupTilePlay::ViewLevelPopup() const {
    const GameRecord& record = Record();
    Dim();
    ViewWidePanel();
    DrawAt(levelLabel);
    DrawNumber(record.level, At(levelNumberPlace), {.font = tile::levelFont});
    // An arrow is drawn only where it can change the level. With maxLevel still 1, neither
    // appears.
    if (record.level > 1) {
        ViewButtons({LevelDown});
    }
    if (record.level < record.maxLevel) {
        ViewButtons({LevelUp});
    }
    ViewButtons({LevelStart});
}

void ZupTilePlay::InitResultPopup() {
    if (endlessMode) {
        MiniGame::InitResultPopup();
    } else {
        // Next and LevelReplay share one place in the button table, so just one of them is
        // switched on, by the outcome.
        SwitchButtons({won ? Next : LevelReplay, LevelToMenu}, true);
    }
}

void ZupTilePlay::ViewResultPopup() {
    if (!endlessMode) {
        // A level's result draws no backdrop of its own, unlike the endless result below, which
        // covers the screen first.
        ViewLevelOutcome();
        return;
    }
    DrawBackdrop(playTex[tile::Play::Background]);
    DrawAt(endlessRibbon);
    DrawAt(endlessPanel);
    ViewScoreLine(scoreLine, score);
    ViewRecordLines();
    ViewResultButtons();
}

void ZupTilePlay::ViewWidePanel() const {
    for (const Place half : widePanelHalves) {
        DrawAt(menuTex[Menu::Panel], half);
    }
}

// Serves both the result of a level and the popup after the last level. GameClear sets won before
// it shows either, so the latter reads YouWin.
void ZupTilePlay::ViewLevelOutcome() const {
    ViewWidePanel();
    DrawAt(outcomeRibbon);
    DrawAt(langTex[won ? Lang::YouWin : Lang::YouLose], outcomePlace);
    ViewResultButtons();
}

} // namespace zup
