// The life of a game: loading, the tick, the routing of input, and what games draw with.

#include "games/shell/MiniGame.h"

#include "data/FileSystem.h"
#include "engine/Utf8.h"
#include "services/Bridges.h"

namespace zup {
namespace {

constexpr std::string_view stringTable = "Font/play_Str.xml";
/// Each message in the three languages, up to the last one that a screen shows.
constexpr std::size_t stringsNeeded = static_cast<std::size_t>(Message::StrEndlessLabel) + 3;
constexpr int dimOpacity = 128;
// In design units; DrawText multiplies it by `scale`.
constexpr Size textBox{460, 100};
constexpr Place pausedLabelPlace{0, -100};

int columnOf(Language language) {
    switch (language) {
    case Language::Korean: return 0;
    case Language::Japanese: return 1;
    case Language::Other: break;
    }
    return 2;
}

} // namespace

void MiniGame::Init(HLayer* layer, SoundEngine* sound, FadeEffect* fade) {
    // SetPause ignores a request while a popup is open, so the state is cleared first to make sure
    // that the menu opens below.
    pause.Set();
    Screen::Init(layer, sound, fade);
    SetPause(PopupKind::Menu);
    if (HasMusic()) {
        // ToggleSound reads this to know whether the track still has to be started or can just be
        // resumed.
        bgmPending = userData->bgmOff;
        soundEngine->PlayBGM(config.track);
    }
    if (!Record().noAds) {
        AdManager::BottomBannerOn();
    }
    if (!Gamecenter::IsSignedIn()) {
        Gamecenter::SignIn();
    }
}

void MiniGame::Load_Content() {
    // Must come first: the loop below takes button images out of `menuTex` and `langTex`, which
    // this hook fills.
    LoadGameContent();
    for (const ButtonLayout& layout : config.buttons) {
        InitButton(MutableButton(layout.role), ImageOf(layout.image), layout.place, layout.size);
        // Every button starts switched off; a popup or the continue dialog lights its own when it
        // opens.
        SwitchButtons({layout.role}, false);
    }
    digitFonts.Load(config.imageFolder, config.fonts);
    strList = FileSystem::LoadStringList(stringTable, "play", stringsNeeded);
}

void MiniGame::LoadImages(TextureList& list, std::string_view folder,
                          std::span<const std::string_view> names) {
    // Only the pointer is kept, so the list must live until Dispose has emptied it. Members of the
    // game meet this.
    loadedLists.push_back(&list);
    for (const std::string_view name : names) {
        HLayer::Load_Texture(list,
                             std::string(config.imageFolder).append(folder).append(name) + ".hig");
    }
}

void MiniGame::LoadLanguageImages(std::span<const std::string_view> names) {
    LoadImages(langTex, std::string("language/").append(LanguageFolder(userData->language)) + "/",
               names);
}

void MiniGame::InitButton(Button& button, const Texture& image, Place place, Size size) const {
    button.Init(image, At(place), size, wholeImage, scale, 1, soundEngine);
}

std::string_view MiniGame::Text(Message message, std::size_t maxBytes) const {
    // A message's three elements stand side by side, so StrVideoFailed (3) in Japanese (column 1)
    // is element 4.
    const int index = static_cast<int>(message) + columnOf(userData->language);
    return engine::cutToFit(FileSystem::getXMLStr(strList, index), maxBytes);
}

void MiniGame::Dispose() {
    DisposePause();
    // The buttons go before the textures they were built from, and msgText, which is only a view,
    // before the strings.
    menuButtons = {};
    msgText = {};
    strList.clear();
    for (TextureList* list : loadedLists) {
        HLayer::Dispose_Texture(*list);
    }
    digitFonts.Dispose();
}

StateId MiniGame::Update() {
    // Runs even under a popup or a pause. After a reward, the StepPlay of this same tick already
    // works on the restored play.
    UpdateVideo();
    countTick(frameCounter);
    Animate();
    if (!pause.on && !playPaused) {
        StepPlay();
        // Tested after StepPlay, which may have lost the play just now or may have left the lost
        // status.
        if (IsLost()) {
            DecideLostPlay();
        }
    }
    return nextState;
}

void MiniGame::Draw() {
    if (!pause.on || config.popupsOverPlay) {
        DrawPlay();
        if (continueMenuShown) {
            ViewContinueMenu();
        }
    }
    if (pause.on) {
        // The dimming falls between the play and the popup, so it darkens only what lies under the
        // popup.
        if (config.popupsOverPlay && pause.kind != PopupKind::Menu) {
            Dim();
        }
        ViewPause();
    }
}

void MiniGame::Touch(int id, Point point, TouchPhase phase) {
    if (pause.on) {
        // Nothing may follow this call in its branch: a Yes to quitting has disposed of the whole
        // game by the time it returns.
        TouchPause(point, phase);
    } else if (IsLost()) {
        if (continueMenuShown) {
            TouchContinueMenu(point, phase);
        }
        // The dialog may just have ended the play, so this hook can run with the status already
        // Ended and the result popup open.
        TouchWhileLost(point, phase);
    } else if (gameStatus != GameStatus::Ended) {
        TouchPlay(id, point, phase);
    }
}

void MiniGame::KeyBack() {
    const bool navigates = config.backKey != BackKey::AsksToQuit;
    if (pause.kind == PopupKind::Menu) {
        if (!CloseMenuOverlay()) {
            // With AsksToQuit `navigates` is false, so the key always leaves the confirmation
            // open. Otherwise the key toggles it: shown becomes hidden, hidden becomes shown.
            exitConfirmShown = !(navigates && exitConfirmShown);
        }
    } else if (navigates && pause.kind == PopupKind::Result) {
        ReturnToMenu();
    } else if (navigates && continueMenuShown) {
        // Works while a video is running too, just as No does.
        EndLostPlay(config.endings.backKey);
    } else if (config.backKey == BackKey::NavigatesAndPauses && gameStatus == GameStatus::Playing) {
        SetPlayPaused(!playPaused);
    }
}

void MiniGame::ChangeGameStatus(GameStatus status) {
    gameStatus = status;
    // One below zero, because Update counts before it calls StepPlay: the first StepPlay after the
    // change sees 0.
    frameCounter = -1;
}

void MiniGame::Release(std::span<Button> playButtons) {
    for (Button& button : playButtons) {
        button.pressed = false;
    }
}

void MiniGame::SetPlayPaused(bool paused) {
    playPaused = paused;
    if (paused) {
        soundEngine->PauseBgm();
    } else {
        soundEngine->ResumeBgm();
    }
}

void MiniGame::ResumeMusic() const {
    if (HasMusic()) {
        soundEngine->ResumeBgm();
    }
}

Point MiniGame::At(Place place) const {
    const Step& from = place.from;
    // A `perScreen` of 0 marks a step in design units, and testing for it also avoids dividing by
    // zero.
    const Point unit = from.perScreen == 0
                           ? Point{scale, scale}
                           : Point{screenW / from.perScreen, screenH / from.perScreen};
    // On a screen of 640 by 960 with scale 1, pausedLabelPlace gives x = 320 and y = 480 + 0 - 100
    // = 380. A `from` of rows(9, 18) would add 9 * 960 / 18 = 480 to y. Regrouping the three terms
    // could change the rounding.
    return {screenW * place.anchor.x + from.x * unit.x + place.dx * scale,
            screenH * place.anchor.y + from.y * unit.y + place.dy * scale};
}

const Texture& MiniGame::ImageOf(ImageRef image) const {
    // The index is not checked here, so the list must be loaded and long enough for every ImageRef
    // in the config.
    return (image.localised ? langTex : menuTex)[image.index];
}

void MiniGame::DrawAt(const Texture& texture, Place place, float spriteScale) const {
    const Point at = At(place);
    // `spriteScale` changes the size of the image only; the place has already been scaled by At.
    hLayer->Draw(texture, at.x, at.y, wholeImage, spriteScale);
}

void MiniGame::DrawBackdrop(const Texture& texture) const {
    hLayer->DrawBg(texture, screenW / 2, screenH / 2);
}

void MiniGame::DrawText(std::string_view text, Point at, float size, Color3 colour) const {
    hLayer->DrawTTFFont(text, at.x, at.y, size, {textBox.width * scale, textBox.height * scale},
                        colour);
}

void MiniGame::DrawNumber(int value, Point at, NumberStyle style) const {
    digitFonts.DrawNumber(*hLayer, value, at, style);
}

void MiniGame::Dim() const {
    fadeEffect->Fade_Screen(dimOpacity);
}

void MiniGame::ViewPlayPaused(const Texture& label) const {
    if (playPaused) {
        Dim();
        DrawAt(label, pausedLabelPlace);
    }
}

} // namespace zup
