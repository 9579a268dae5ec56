// The menu with its quit confirmation, the result popup, and what their buttons do.

#include "engine/Director.h"
#include "games/shell/MiniGame.h"
#include "services/Bridges.h"

namespace zup {
namespace {

using enum MenuButton;

// Scores are posted to and shown from this same board.
constexpr int leaderboard = 0;

} // namespace

void MiniGame::SetPause(PopupKind kind) {
    if (!pause.on) {
        // The kind is set before InitPause, which chooses the buttons to light by it. To change
        // from one popup to another, call DisposePause first, as ReturnToMenu does.
        pause.On(kind);
        InitPause();
    }
}

void MiniGame::DisposePause() {
    // Covers all the buttons that the game places, those of the continue dialog included, and not
    // just those of the open popup.
    for (const ButtonLayout& layout : config.buttons) {
        SwitchButtons({layout.role}, false);
    }
    pause.Off();
}

// Other kinds light nothing here; a game that opens them lights their buttons in its override.
void MiniGame::InitPause() {
    if (pause.kind == PopupKind::Menu) {
        InitMenuPopup();
    } else if (pause.kind == PopupKind::Result) {
        InitResultPopup();
    }
}

void MiniGame::ViewPause() {
    if (pause.kind == PopupKind::Menu) {
        ViewMenuPopup();
        // Drawn after the menu so that it lies on top and dims it.
        if (exitConfirmShown) {
            ViewQuitConfirmation();
        }
    } else if (pause.kind == PopupKind::Result) {
        ViewResultPopup();
    }
}

void MiniGame::TouchPause(Point point, TouchPhase phase) {
    // While the question is open it takes every touch, so the menu buttons under it can't be
    // clicked although they are still lit.
    if (exitConfirmShown) {
        TouchQuitConfirmation(point, phase);
    } else if (pause.kind == PopupKind::Menu) {
        TouchMenuPopup(point, phase);
    } else if (pause.kind == PopupKind::Result) {
        TouchResultPopup(point, phase);
    }
}

void MiniGame::InitMenuPopup() {
    // Yes and No are lit along with the menu because opening the quit confirmation only sets a
    // flag. Until then they are neither drawn by ViewMenuButtons nor offered touches by
    // TouchMenuPopup.
    SwitchButtons({Play, Rank, Sound, Share, Yes, No}, true);
}

void MiniGame::TouchMenuPopup(Point point, TouchPhase phase) {
    ClickFirst({Play, Rank, Sound}, point, phase);
    // Offered the touch even if a button above has taken it. After Play the popup is closed, and
    // Share has been disabled with the rest.
    ClickFirst({Share}, point, phase);
}

void MiniGame::ViewMenuButtons() const {
    ViewButtons({Play, Rank, Sound, Share});
}

void MiniGame::InitResultPopup() {
    SwitchButtons({Replay, ResultRank, ToMenu}, true);
}

// The result popup's buttons are tried and drawn in the order of the game's table.

void MiniGame::TouchResultPopup(Point point, TouchPhase phase) {
    for (const ButtonLayout& layout : config.buttons) {
        if (ClickFirst({layout.role}, point, phase)) {
            // Leaving at once matters: ToMenu has by now opened the menu and lit its buttons,
            // which are in the same table, and going on would offer them this touch as well.
            return;
        }
    }
}

void MiniGame::ViewResultButtons() const {
    for (const ButtonLayout& layout : config.buttons) {
        // The table also holds the buttons of other popups, but they are unlit now and so are not
        // drawn.
        ViewButtons({layout.role});
    }
}

void MiniGame::ViewRecordLines(float bestScale) const {
    // Without a new best the label is always shown. With one, only the label blinks and the number
    // stays.
    ViewScoreLine(config.bestLine, Record().bestScore, !newBest || BlinkShown(), bestScale);
    if (config.playedLine) {
        ViewScoreLine(*config.playedLine, Record().playCount);
    }
}

void MiniGame::ViewScoreLine(const ScoreLine& line, int value, bool labelShown,
                             float numberScale) const {
    if (labelShown) {
        DrawAt(line.label);
    }
    DrawNumber(value, At(line.number), {.font = line.font, .scale = numberScale});
}

void MiniGame::ViewQuitConfirmation() const {
    Dim();
    DrawAt(config.dialog.frame);
    if (config.dialog.quitPlate) {
        DrawAt(*config.dialog.quitPlate);
    }
    DrawAt(config.dialog.quitQuestion);
    ViewButtons({Yes, No});
}

void MiniGame::TouchQuitConfirmation(Point point, TouchPhase phase) {
    if (MutableButton(Yes).Touch(point, phase)) {
        // Every caller returns straight away, and the ended engine sends nothing more.
        Dispose();
        engine::Director::get().end();
    } else if (MutableButton(No).Touch(point, phase)) {
        // Yes and No are touched directly and not through ClickFirst, so the click has to be
        // played here.
        PlayEffect(sound::click);
        exitConfirmShown = false;
    }
}

void MiniGame::SwitchButtons(Roles roles, bool on) {
    for (const MenuButton role : roles) {
        Button& button = MutableButton(role);
        button.enabled = on;
        button.lit = on;
    }
}

void MiniGame::ViewButtons(Roles roles) const {
    for (const MenuButton role : roles) {
        const Button& button = ButtonFor(role);
        if (button.lit && role == Sound && userData->bgmOff) {
            // Drawn in place of the button's own image, at the position the button was given.
            hLayer->Draw(ImageOf(config.soundOffImage), button.pos.x, button.pos.y);
        } else if (button.lit) {
            button.View(*hLayer);
        }
    }
}

bool MiniGame::ClickFirst(Roles roles, Point point, TouchPhase phase) {
    for (const MenuButton role : roles) {
        if (MutableButton(role).Touch(point, phase)) {
            // The sound switch clicks after it has switched, so only when it turns sound on.
            if (role != Sound) {
                PlayEffect(sound::click);
            }
            OnButton(role);
            // Buttons later in the list don't see a touch that was a click. OnButton may also have
            // closed the popup, so the rest of the list could be out of date.
            return true;
        }
    }
    return false;
}

void MiniGame::OnButton(MenuButton role) {
    switch (role) {
    case Play:
    case Replay: StartPlay(); break;
    case Rank:
    case ResultRank: OpenLeaderboard(); break;
    case Sound: ToggleSound(); break;
    case Share: ShareManager::ShareText(); break;
    case ToMenu: ReturnToMenu(); break;
    // Roles that the shell doesn't act on do nothing unless the game overrides OnButton.
    default: break;
    }
}

void MiniGame::StartPlay() {
    // Read before DisposePause, which resets the kind to None.
    const bool afterLoss = pause.kind == PopupKind::Result;
    // Closed before NewPlay so that the hook may open a popup of its own; SetPause would ignore it
    // while this one was open.
    DisposePause();
    NewPlay();
    // A loss may have paused the music. From the menu there is nothing to resume, since
    // ReturnToMenu has done so already.
    if (afterLoss) {
        ResumeMusic();
    }
    if (!Record().noAds) {
        AdManager::BannerOff();
    }
}

void MiniGame::ReturnToMenu() {
    // Without this the result popup would still be open and SetPause would do nothing.
    DisposePause();
    SetPause(PopupKind::Menu);
    ResumeMusic();
}

void MiniGame::OpenLeaderboard() const {
    if (Gamecenter::IsSignedIn()) {
        // Posted before the board opens. A player who is not signed in gets only the sign-in from
        // this click and has to click again for the board.
        Gamecenter::PostToLeaderboard(Record().bestScore, leaderboard);
        Gamecenter::ShowLeaderboard(leaderboard);
    } else {
        Gamecenter::SignIn();
    }
}

void MiniGame::ToggleSound() {
    if (HasMusic()) {
        soundEngine->PauseBgm();
    }
    soundEngine->MuteBgmSound();
    soundEngine->MuteEffectSound();
    // Saved after both switches have been changed, so that the new setting is the one kept.
    userData->Save();
    PlayEffect(sound::click);
    // Tests the setting as it is after the switch. If the game opened with music off, the first
    // switch to on starts the track and clears the flag; later ones resume it.
    if (bgmPending && !userData->bgmOff) {
        bgmPending = false;
        soundEngine->PlayBGM(config.track);
    } else {
        ResumeMusic();
    }
}

} // namespace zup
