#pragma once

#include "games/shell/MiniGame.h"

#include <array>

namespace zup {

enum class BirdPhase {
    HoverUp = 1,
    HoverDown = 2,
    Flap = 3,
    Fall = 4, ///< while the nose comes back to level
    Dive = 5, ///< while the nose turns down
    Dead = 6,
};

// In both records a position is a centre on the screen, and a size is not yet scaled.

struct Bird {
    static constexpr float width = 85;
    static constexpr float height = 60;

    /// Half the sides of the box that collides, which forgives a graze.
    static constexpr float reachX = (width - 5) / 2;
    static constexpr float reachY = (height - 5) / 2;

    BirdPhase phase = BirdPhase::HoverUp;
    int frame = 0;   ///< index in `playTex`
    float angle = 0; ///< degrees; negative is nose up
    float x = 0;
    float y = 0;
};

/// Two columns with a gap between them.
struct Pipe {
    static constexpr float width = 130;
    static constexpr float height = 800; ///< of each column

    bool hidden = false; ///< taken out of the way by a continue
    bool passed = false; ///< neither scores nor collides until it is recycled
    int gapRow = 0;
    float x = 0;
    float gapY = 0;
    float gapSize = 0;
};

/// The bird: every tap is a flap, and a ring of pipes comes at it with ever narrower gaps.
class ZupBirdPlay final : public MiniGame {
public:
    static constexpr std::size_t pipeCount = 20;
    static constexpr std::size_t groupSize = 5;
    static constexpr int fileCount = 9;
    static constexpr std::size_t mapRows = 10;
    static constexpr std::size_t mapColumns = 20;

    ZupBirdPlay();

    const Bird& TheBird() const { return bird; }
    std::span<const Pipe> Pipes() const { return pipes; }
    std::size_t NextPipe() const { return nextPipe; }
    int PipeGroup() const { return pipeGroup; }
    float NextFall() const { return (fallSpeed + 1) * scale; }
    float GapTop(const Pipe& pipe) const { return pipe.gapY - pipe.gapSize / 2 * scale; }
    float GapBottom(const Pipe& pipe) const { return pipe.gapY + pipe.gapSize / 2 * scale; }

private:
    static constexpr float speed = 5; ///< of the pipes and the ground
    static constexpr float groundTileWidth = 840;

    // ZupBirdPlay.cpp: the course of a play, and flight.
    void NewPlay() override { StartDataSet_2(); }
    void Animate() override;
    void StepPlay() override;
    void TouchPlay(int id, Point point, TouchPhase phase) override;
    void RestorePlay() override;

    void StartDataSet_2();
    void StartHovering();
    void BirdState();
    void StepFlap();
    void StepFall();
    void StepDead();
    void Drop();
    void TurnNoseDown();
    void Crash();

    // BirdPipes.cpp
    void LayOutPipes();
    void loadMapData(int file);
    void DealGaps(std::size_t firstPipe);
    void PlaceGap(Pipe& pipe, std::size_t column) const;
    float GapYOf(int row) const;
    void MovePipeLine();
    void Recycle(std::size_t index);
    bool Hits(const Pipe& pipe) const;
    void ChkGameOver();

    // BirdDrawing.cpp
    void LoadGameContent() override;
    void DrawPlay() override;
    void ViewMenuPopup() override;
    void ViewResultPopup() override;
    void ViewBg() const;
    void DrawPipeLine() const;
    void DrawGround(float firstX, Place level) const;
    void ViewUi() const;

    TextureList playTex;
    TextureList bgTex;

    Bird bird;
    int flapRise = 0; ///< in this flap so far, truncated at every step
    float flapStep = 0;
    float fallSpeed = 0;

    std::array<Pipe, pipeCount> pipes{};
    std::array<int, mapRows * mapColumns> mapData{};
    bool running = false;
    int pipeGroup = 0; ///< the next group to be dealt its gaps
    std::size_t nextPipe = 0;

    int bgIndex = 0;
    float groundOffset = 0; ///< x of the first ground tile
};

} // namespace zup
