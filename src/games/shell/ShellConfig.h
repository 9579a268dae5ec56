#pragma once

// Everything in which the games' shells differ by value. Each game has one constant ShellConfig.

#include "data/UserData.h"
#include "services/SoundEngine.h"
#include "toolkit/Types.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zup {

enum class GameStatus {
    None = 0, ///< no play yet
    Ready = 1,
    Playing = 2,
    // 3 means something else in each game that uses it.
    Resume = 3,
    AdPhase = 3,
    StageClear = 3,
    Failed = 4,
    Rewind = 5,
    Cleared = 6,
    Rewound = 7, ///< lost, like Failed
    Ended = 8,
};

enum class PopupKind : std::uint8_t { None = 0, Menu = 1, Result = 2, GameClear = 3, Help = 6 };

/// The role of a popup's or dialog's button. A game places the ones that it has.
enum class MenuButton {
    // The shell acts on these.
    Play,
    Rank,
    Sound,
    Share,
    Yes,
    No,
    Ok,
    Replay,
    ResultRank,
    ToMenu,
    // These are left to the game's OnButton.
    PlayEndless,
    LevelDown,
    LevelUp,
    LevelStart,
    Next,
    LevelReplay,
    LevelToMenu,
    ClearToMenu,
    ModelPrev,
    ModelNext,
    BriefingStart,
    Count,
};

/// A step across and down: so many design units, which are multiplied by `scale`, or where
/// `perScreen` is set, so many columns and rows of a grid that divides the screen's width and
/// height into `perScreen` each.
struct Step {
    float x = 0;
    float y = 0;
    float perScreen = 0;
};

/// `count` rows down a grid that divides the screen's height into `perScreen`.
constexpr Step rows(float count, float perScreen) {
    return {0, count, perScreen};
}

/// A point that follows the screen's shape: an offset in design units, which is multiplied by
/// `scale`, from an anchor given as fractions of the screen's width and height.
///
/// Halves, quarters and eighths multiply exactly as dividing by 2, 4 or 8 does. A layout that
/// measures from a point of its own, such as row 11 of eighteen below H/8, or a number 50 below
/// its label, gives the step to that point as `from`, which is added to the anchor before the
/// offset: folded into the anchor or the offset, the sum would round differently.
struct Place {
    float dx = 0;
    float dy = 0;
    Point anchor{0.5F, 0.5F};
    Step from{};
};

/// The place `dx, dy` from another one, whose own `from` is empty.
constexpr Place measuredFrom(Place place, float dx, float dy) {
    return {dx, dy, place.anchor, {place.dx, place.dy}};
}

namespace anchor {

inline constexpr Point topLeft{0, 0};
inline constexpr Point top{0.5F, 0};
inline constexpr Point topRight{1, 0};
inline constexpr Point bottomLeft{0, 1};
inline constexpr Point bottom{0.5F, 1};
inline constexpr Point bottomRight{1, 1};

} // namespace anchor

/// The file names of a texture list, without ".hig", in the order of its enumeration.
template <typename Index>
using ImageNames = std::array<std::string_view, static_cast<std::size_t>(Index::Count)>;

/// The n-th image of a run that starts at `first`.
template <typename Index> constexpr int nth(Index first, int n) {
    return static_cast<int>(first) + n;
}

/// An entry of `menuTex` or `langTex`.
struct ImageRef {
    bool localised = false;
    std::size_t index = 0;
};

template <typename Index> constexpr ImageRef menuImage(Index index) {
    return {false, static_cast<std::size_t>(index)};
}

template <typename Index> constexpr ImageRef langImage(Index index) {
    return {true, static_cast<std::size_t>(index)};
}

struct PlacedImage {
    ImageRef image;
    Place place;
};

struct ButtonLayout {
    MenuButton role;
    ImageRef image;
    Place place;
    Size size;
};

/// A labelled number on the result popup.
struct ScoreLine {
    PlacedImage label;
    Place number;
    int font = 2;
};

/// The continue dialog and the quit confirmation, which share a frame.
struct DialogLayout {
    PlacedImage frame;
    Place text;
    float textSize = 0.5F;
    Color3 textColour = engine::white;
    bool dims = true; ///< false where the lost play has already dimmed the screen
    std::optional<PlacedImage> quitPlate{};
    PlacedImage quitQuestion;
};

struct DigitFont {
    std::array<std::string_view, 2> colourSets; ///< folders under "number/"; one or two
    int digitAdvance = 0;
    bool hasPoint = false; ///< an eleventh image, the decimal point
};

/// The counter that must be above 2 before a continue is offered.
enum class ContinueTest { NoContinueCount, PlayCount };

/// The effects around GameOver on one of the ways in which a lost play ends; empty for none.
struct EndSounds {
    std::string_view before{};
    std::string_view after{};
};

struct Endings {
    std::string_view gameOver = sound::lose; ///< played by GameOver itself, on every way
    EndSounds noOffer{};
    EndSounds declined{.before = sound::click};
    EndSounds backKey{};
};

/// What is kept besides the play count and the best score.
struct Statistics {
    bool totalScore = true;
    bool noAdsPlayCount = true;
    bool eraAtSetUp = true;
    bool eraAtEnd = true;
};

enum class BackKey {
    /// Over the menu it opens the quit confirmation, and that is all.
    AsksToQuit,
    /// It also closes that confirmation, leaves the result popup and declines a continue.
    Navigates,
    /// As Navigates, and it pauses and resumes a running play.
    NavigatesAndPauses,
};

struct ShellConfig {
    StateId id;
    RecordSlot slot;
    BgmTrack track; ///< with None, the shell never touches the music
    std::string_view imageFolder;

    int failedWait; ///< ticks between a loss and the continue decision
    bool lossPausesMusic = true;
    ContinueTest continueTest = ContinueTest::NoContinueCount;
    bool preparesVideo = false; ///< a loss without an offer asks the host to get a video ready
    GameStatus resumeStatus = GameStatus::Ready;
    bool fadesAfterLoss = false; ///< the result popup and a continued play fade in from black
    Endings endings{};
    Statistics statistics{};
    BackKey backKey = BackKey::AsksToQuit;
    bool popupsOverPlay =
        false; ///< the play is drawn under popups, and dimmed under all but the menu

    std::span<const ButtonLayout> buttons; ///< the result popup tries and draws them in this order
    ImageRef soundOffImage;
    DialogLayout dialog;
    ScoreLine bestLine;
    std::optional<ScoreLine> playedLine{};
    std::span<const DigitFont> fonts; ///< font 1 first
};

} // namespace zup
