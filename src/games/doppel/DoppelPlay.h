#pragma once

#include "games/doppel/Board.h"
#include "games/doppel/DoppelTables.h"
#include "games/shell/MiniGame.h"

namespace zup::doppel {

struct Mouse {
    static constexpr int noTouch = -1;

    float x = 0;
    float y = 0; ///< fixed for the whole play
    int touchId = noTouch;
    bool grabbed = false;
    int walkFrame = 0;

    void Grab(int id, float fingerX) { *this = {fingerX, y, id, true, walkFrame}; }
    void Release() { *this = {x, y, noTouch, false, walkFrame}; }
};

/// Where the wall was, as the mouse saw it.
enum class CrashDir { None = -1, Front = 0, Left = 1, Right = 2 };

struct Crash {
    std::size_t crashMouse = 0;
    std::size_t crashRow = 0;
    CrashDir crashDir = CrashDir::None;

    // The mouse tumbles away from a wall at its side.
    float crashDX = 0;
    float crashDY = 0;
    float crashAngle = 0;

    // The burst.
    int crashFrame = 0;
    float crashX = 0;
    float crashY = 0;
};

/// The shrinking number over an item that was taken. It does not scroll.
struct PointsEffect {
    bool effectOn = false;
    float effectX = 0;
    float effectY = 0;
    float effectScale = 1;
};

/// Both maze games but for their touch control: a board scrolls down, and mice that are dragged
/// sideways must keep off its walls.
class DoppelPlay : public MiniGame {
public:
    /// How far a mouse reaches from its centre, in design units.
    static constexpr Size mouseReach{5, 7};

    const Board& Maze() const { return board; }
    std::span<const Mouse> Mice() const { return mice; }
    int RowsPassed() const { return rowsPassed; }
    float Speed() const { return speed; }
    float SeenY(const MapTile& cell) const { return cell.y + scroll; }
    std::span<const float> BackgroundY() const { return bgLayerY; }

protected:
    explicit DoppelPlay(const Variant& variant);

    /// The grab that a waiting play needs has come.
    void StartRunning();

    bool IsScrolling() const {
        return gameStatus == GameStatus::Playing || gameStatus == GameStatus::AdPhase;
    }
    std::span<Mouse> Steered() { return mice; }

private:
    enum class Hit { Nothing = 0, Wall = 1, Ad = 2 };

    // DoppelPlay.cpp: the rules.
    void NewPlay() final { StartDataSet_2(); }
    void Animate() final;
    void StepPlay() final;
    void RestorePlay() final;
    void BeforeGameOver() final;

    void StartDataSet_2();
    void MoveMapTile();
    void PassRow();
    void ChkGameOver();
    Hit GetTileIndex(std::size_t mouse, float x, float y);
    void HitWall(std::size_t mouse, std::size_t row, MapTile& cell);
    void HitAd(MapTile& cell);
    void TakeItem(MapTile& cell);
    void ShowPoints(float x, float y);
    void AnimateCrash();
    bool InGrace() const;
    int ItemPoints() const;

    // DoppelDrawing.cpp
    void LoadGameContent() final;
    void DrawPlay() final;
    void ViewBg() const;
    void DrawMapTile() const;
    void DrawBackgroundLayer(float y) const;
    void DrawGround(Bg image, float x, float y) const;
    void DrawCell(const MapTile& cell) const;
    void DrawBurst() const;
    void DrawMouse() const;
    void DrawCrashedMouse(const Mouse& mouse) const;
    void ViewUi() const;

    // DoppelPopups.cpp
    void ViewMenuPopup() final;
    void ViewResultPopup() final;
    void ViewPopupGround(std::span<const std::string_view> topRows) const;

    const Variant& variant;
    TextureList playTex;
    TextureList bgTex;
    TextureList effectTex;

    Board board;
    std::array<Mouse, 2> allMice{};
    std::span<Mouse> mice; ///< those that play
    float speed = 0;       ///< design units a tick
    float scroll = 0;      ///< since the last whole-row step
    bool running = false;
    int rowsPassed = 0;
    std::array<float, BackgroundLayout::layers> bgLayerY{};
    PointsEffect points;
    Crash crash;
};

} // namespace zup::doppel
