#pragma once

#include "games/shell/MiniGame.h"

#include <array>

namespace zup {

enum class DietBlockType { Food, BigFood, GoldShower, Slim, Gold };

/// One falling object. Its size and speed are in design units, its position in screen units.
struct DietBlock {
    bool active = false;
    DietBlockType type = DietBlockType::Food;
    int variant = 0;        ///< which of the three foods it looks like
    bool collected = false; ///< a coin was caught here, and its "+1" is rising
    int effectTicks = 0;
    float fallSpeed = 0;
    float width = 32;
    float height = 52;
    float x = 0;
    float y = 0;
    float effectX = 0;
    float effectY = 0;
};

enum class PigAction { Idle = 1, Left = 2, Right = 3, Dead = 4 };

/// The images face left, and are mirrored for the right.
enum class Facing { Right = 1, Left = 3 };

struct Pig {
    static constexpr int thin = 0;
    static constexpr int plump = 1;
    static constexpr int fat = 2;

    PigAction action = PigAction::Idle;
    int frame = 0;
    Facing facing = Facing::Left;
    int fatness = fat;
    float speed = 0;   ///< per tick; the one length that `scale` does not multiply
    bool held = false; ///< a finger holds a move button down
    float width = 0;
    float height = 50;
    float x = 0;
    float y = 0;
};

/// The diet game: a pig runs along the ground, catching coins and dodging the food that falls in
/// waves. Food makes it fatter and slower, and it starts one bite away from the end.
///
/// A slow and a fast stream each hold two sets of blocks. A wave takes one set of both streams,
/// so that the next wave can be formed above the screen while this one is still falling.
class ZupDietPlay final : public MiniGame {
public:
    enum class PlayButton { Pause, Left, Right, Count };

    static constexpr int setSize = 50;
    using Stream = std::array<DietBlock, std::size_t{2} * setSize>;

    /// After a hit the pig is stunned, then blinks; nothing touches it until the end of both.
    static constexpr int stunEnd = 75;
    static constexpr int invincibilityEnd = 200;

    ZupDietPlay();

    using MiniGame::ButtonFor;
    const Button& ButtonFor(PlayButton role) const {
        return playButtons[static_cast<std::size_t>(role)];
    }
    const Pig& Player() const { return pig; }
    const Stream& SlowBlocks() const { return slowBlocks; }
    const Stream& FastBlocks() const { return fastBlocks; }
    int Wave() const { return Record().level; }
    bool Invincible() const { return invincible; }
    bool Stunned() const { return invincible && invincibleTicks < stunEnd; }

private:
    /// Tests set up situations that a play reaches only by chance.
    friend class DietStage;

    // ZupDietPlay.cpp: the pig and what it touches.
    void NewPlay() override { StartDataSet(); }
    void StepPlay() override;
    void TouchPlay(int id, Point point, TouchPhase phase) override;
    void RestorePlay() override;

    void StartDataSet();
    Button& MutableButton(PlayButton role) { return playButtons[static_cast<std::size_t>(role)]; }
    void Steer(Point point);
    void ReleaseButtons();
    void SetFatness(int fatness);
    void StartInvincibility(int ticks = -1);
    void CountInvincibility();
    void PigState();
    void Walk();
    void ChkGameOver();
    void TakeFirstTouching(Stream& stream);
    bool TouchesPig(const DietBlock& block) const;
    void Eat();
    void StartGoldShower();
    void SlimDown();
    void Collect(DietBlock& coin);

    // DietWaves.cpp
    void initBlockdata(int set);
    void setBlockdata(int set);
    void DealGoldShower(int set);
    void DealBigFood(int set);
    void DealOrdinaryWave(int set);
    float RandomX(float margin) const;
    void MoveBlock();
    void AdvanceWave();

    // DietDrawing.cpp
    void LoadGameContent() override;
    void DrawPlay() override;
    void ViewMenuPopup() override;
    void ViewResultPopup() override;
    void ViewBg(int fatness) const;
    void ViewGround(int fatness) const;
    void DrawBlock();
    void DrawRisingPoint(DietBlock& coin);
    void ViewUi() const;
    void DrawChar() const;
    void DrawStanding() const;
    void DrawWalking() const;
    Point ByPig(Point offset) const;
    void DrawPigImage(int image, Point offset = {}) const;

    TextureList playTex;
    TextureList bgTex;
    TextureList pigTex;
    std::array<Button, static_cast<std::size_t>(PlayButton::Count)> playButtons;
    int groundTileCount = 0;

    Stream slowBlocks{};
    Stream fastBlocks{};
    int currentSet = 0;      ///< of the newest wave
    bool goldShower = false; ///< from the catch to the end of that tick's collisions

    Pig pig;
    bool invincible = false;
    int invincibleTicks = -1;
};

} // namespace zup
