#pragma once

#include "engine/PropertyList.h"
#include "games/shell/Arithmetic.h"
#include "games/shell/DigitFonts.h"
#include "games/shell/ShellConfig.h"
#include "toolkit/Button.h"
#include "toolkit/Screen.h"

#include <initializer_list>
#include <string>

namespace zup {

/// Which popup is open. At most one is, and the play stands still under it.
struct GamePause {
    bool on = false;
    PopupKind kind = PopupKind::None;

    void Set() { Off(); }
    void Off() { *this = {}; }
    void On(PopupKind popup) { *this = {true, popup}; }
};

/// The first of a message's three elements in the string table: Korean, Japanese, English.
enum class Message {
    StrContinueOffer = 0,
    StrVideoFailed = 3,
    StrLevelModeLabel = 10,
    StrEndlessLabel = 13
};

/// The shell of every game: the menu and result popups, the sound switch, the leaderboard,
/// quitting, the continue offer, the end of a play and the pacing of advertisements.
///
///     menu -> NewPlay -> Ready -> Playing -> Failed -> (continue offer) -> Ended -> result
///
/// A game gives it a ShellConfig and fills in the hooks.
class MiniGame : public Screen {
public:
    void Init(HLayer* layer, SoundEngine* sound, FadeEffect* fade) final;
    StateId Update() final;
    void Draw() final;
    void Touch(int id, Point point, TouchPhase phase) final;
    void KeyBack() final;
    void Dispose() final;

    GameStatus Status() const { return gameStatus; }
    int Score() const { return score; }
    int FrameCounter() const { return frameCounter; }
    PopupKind Popup() const { return pause.kind; }
    bool ContinueMenuShown() const { return continueMenuShown; }
    bool ExitConfirmShown() const { return exitConfirmShown; }
    bool PlayPaused() const { return playPaused; }
    bool IsLost() const {
        return gameStatus == GameStatus::Failed || gameStatus == GameStatus::Rewound;
    }
    GameRecord& Record() const { return userData->Record(config.slot); }
    const Button& ButtonFor(MenuButton role) const {
        return menuButtons[static_cast<std::size_t>(role)];
    }

protected:
    using Roles = std::initializer_list<MenuButton>;

    explicit MiniGame(const ShellConfig& config) : Screen(config.id), config(config) {}

    // ---- Hooks that every game has ----

    /// Loads the game's texture lists, `menuTex` and `langTex` among them, and builds its play
    /// buttons. The shell goes on with the popups' buttons, the digits and the strings.
    virtual void LoadGameContent() = 0;

    /// The play or replay button was clicked and its popup has closed.
    virtual void NewPlay() = 0;

    /// One tick in whatever status, unless a popup is open or the play is paused. When the play
    /// is lost, the shell's wait and continue decision follow it.
    virtual void StepPlay() = 0;

    /// Everything under the continue dialog.
    virtual void DrawPlay() = 0;

    /// A touch while no popup is open and the play is neither lost nor over.
    virtual void TouchPlay(int id, Point point, TouchPhase phase) = 0;

    /// A continue video was watched to its end, and the resume status is set.
    virtual void RestorePlay() = 0;

    /// All of the menu but the quit confirmation; see ViewMenuButtons.
    virtual void ViewMenuPopup() = 0;

    /// See ViewRecordLines and ViewResultButtons.
    virtual void ViewResultPopup() = 0;

    // ---- Hooks that some games have ----

    /// Runs on every tick, also under a popup, before StepPlay.
    virtual void Animate() {}

    /// A touch while the play is lost, after the continue dialog has seen it.
    virtual void TouchWhileLost(Point /*point*/, TouchPhase /*phase*/) {}

    /// A lost play is about to be recorded: the last moment to tidy up or change `score`.
    virtual void BeforeGameOver() {}

    /// The back key over the menu. True when it closed something that lay over the menu.
    virtual bool CloseMenuOverlay() { return false; }

    /// A click that ClickFirst found; its sound has been played. Override for further roles.
    virtual void OnButton(MenuButton role);

    // The popups. Override for further buttons or kinds, and pass the rest on.
    virtual void InitPause();
    virtual void ViewPause();
    virtual void TouchPause(Point point, TouchPhase phase);
    virtual void InitMenuPopup();
    virtual void InitResultPopup();
    /// Not called while the quit confirmation is shown.
    virtual void TouchMenuPopup(Point point, TouchPhase phase);
    virtual void TouchResultPopup(Point point, TouchPhase phase);

    // ---- Loading ----

    /// Fills a list from a folder under the game's own, such as "play/". Dispose empties it.
    void LoadImages(TextureList& list, std::string_view folder,
                    std::span<const std::string_view> names);

    /// Fills `langTex` from the folder of the device language.
    void LoadLanguageImages(std::span<const std::string_view> names);

    void InitButton(Button& button, const Texture& image, Place place, Size size) const;

    /// A message in the device language, cut between characters to at most `maxBytes`.
    std::string_view Text(Message message, std::size_t maxBytes) const;

    // ---- The course of a play ----

    /// Also restarts `frameCounter`.
    void ChangeGameStatus(GameStatus status);

    /// The end of the set-up of a play: ResetPlay, then PrepareRound.
    void FinishSetUp();

    /// Clears the score, the pause and the continue flags.
    void ResetPlay();

    /// Stores the era and requests an interstitial when none is pending.
    void PrepareRound();

    /// Pauses the music where the game does so, plays the effect and starts the wait.
    void LosePlay(std::string_view effect = sound::fail);

    /// A finger that is down when a play is lost or a popup opens never lifts from its play
    /// button, which would stay lit and ignore the next press.
    static void Release(std::span<Button> playButtons);

    /// Holds or releases a running play together with its music.
    void SetPlayPaused(bool paused);

    /// Adds the finished play to the record's totals.
    void CountPlay();

    /// Saves, opens a popup, and shows the banner and every third time an interstitial.
    void ShowEndOfPlay(PopupKind popup);

    void PlayEffect(std::string_view path) const { soundEngine->PlayEffectSound(path); }
    bool BlinkShown() const { return blinkShown(frameCounter); }

    // ---- Popups and their buttons ----

    /// Does nothing while a popup is open.
    void SetPause(PopupKind kind);

    /// Closes the popup, and disables and unlights every button.
    void DisposePause();

    /// Enables and lights buttons, or disables and unlights them.
    void SwitchButtons(Roles roles, bool on);

    /// Offers a touch to buttons in turn. The first that is clicked sounds and goes to OnButton.
    bool ClickFirst(Roles roles, Point point, TouchPhase phase);

    /// What the play button does.
    void StartPlay();

    // ---- Drawing ----

    Point At(Place place) const;
    const Texture& ImageOf(ImageRef image) const;
    void DrawAt(const Texture& texture, Place place, float spriteScale = 1) const;
    void DrawAt(const PlacedImage& placed) const { DrawAt(ImageOf(placed.image), placed.place); }

    /// A background, centred and covering the screen.
    void DrawBackdrop(const Texture& texture) const;

    /// Text of a dialog or a label, wrapped in the one box that all of them use.
    void DrawText(std::string_view text, Point at, float size, Color3 colour) const;

    void DrawNumber(int value, Point at, NumberStyle style) const;
    void Dim() const;

    /// Draws those of the buttons that are lit. The sound button shows the switch's state.
    void ViewButtons(Roles roles) const;
    void ViewMenuButtons() const;
    void ViewResultButtons() const;

    /// The best score, whose label blinks when it was just beaten, then the play count.
    void ViewRecordLines(float bestScale = 1) const;
    void ViewScoreLine(const ScoreLine& line, int value, bool labelShown = true,
                       float numberScale = 1) const;

    /// The dimming and the label over a paused play; nothing while it is not paused.
    void ViewPlayPaused(const Texture& label) const;

    const ShellConfig& config;
    TextureList menuTex;
    TextureList langTex;

    GameStatus gameStatus = GameStatus::None;
    int frameCounter = -1; ///< ticks since the status changed; it counts under popups too
    GamePause pause;
    int score = 0;
    bool won = false;
    bool newBest = false;
    bool playPaused = false;
    bool exitConfirmShown = false;
    bool continueOffered = false; ///< each play gets one offer at most
    bool continueMenuShown = false;

private:
    void Load_Content() final;
    Button& MutableButton(MenuButton role) { return menuButtons[static_cast<std::size_t>(role)]; }
    bool HasMusic() const { return config.track != BgmTrack::None; }
    void ResumeMusic() const;

    // Popups.cpp
    void ViewQuitConfirmation() const;
    void TouchQuitConfirmation(Point point, TouchPhase phase);
    void ToggleSound();
    void OpenLeaderboard() const;
    void ReturnToMenu();

    // EndOfPlay.cpp
    void DecideLostPlay();
    bool MayOfferContinue() const;
    void InitContinueMenu(Message message);
    void DisposeContinueMenu();
    void ViewContinueMenu() const;
    void TouchContinueMenu(Point point, TouchPhase phase);
    void UpdateVideo();
    void EndLostPlay(EndSounds sounds);
    void GameOver();
    float getEra() const;

    std::vector<TextureList*> loadedLists;
    std::array<Button, static_cast<std::size_t>(MenuButton::Count)> menuButtons;
    DigitFonts digitFonts;
    engine::StringList strList;
    std::string_view msgText;
    bool bgmPending = false; ///< the music was off at Init, so its track has never started
    bool videoWatching = false;
};

} // namespace zup
