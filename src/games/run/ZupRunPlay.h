#pragma once

#include "games/run/RunnerGame.h"

namespace zup {

/// The four-lane runner. A play is a chain of runs, each once across the screen on a random lane
/// and in a random direction. Coins score, and more so after runs in which all were taken; three
/// such perfect runs in a row earn a bonus run of coins alone.
class ZupRunPlay final : public run::RunnerGame {
public:
    static constexpr std::size_t coinsPerRow = 30;
    using CoinRow = std::array<run::Coin, coinsPerRow>;

    ZupRunPlay();

    const CoinRow& LowCoins() const { return lowCoins; }
    const CoinRow& HighCoins() const { return highCoins; }
    int Combo() const { return combo; }

private:
    static constexpr int bonusCombo = 3;

    // ZupRunPlay.cpp: the runs and the score.
    void NewPlay() override { StartDataSet(); }
    void StepPlay() override;
    void RestorePlay() override;

    void StartDataSet();
    void SetNextRun();
    void PlayerState();
    void ChkGameOver();
    void TakeCoins(CoinRow& row, bool audible);
    void ChkCombo();

    float LaneLineOf(run::RunType runType) const;
    float ExtentOf(run::Course course) const { return course.Along({screenW, screenH}); }
    /// The coordinate along a run that lies that far in from its entry edge.
    float FromEntry(run::Course course, float distance) const;
    /// Whether the runner is less than that far before its exit edge, or past it.
    bool NearExit(float distance) const;

    // RunLayout.cpp: the boxes and coins of a run.
    void SetBlockData(run::RunType runType);
    void ClearBlockData();
    void ClearCoin();
    void LayOutFirstRun();
    void LayOutBonusRun(float extent);
    void LayOutBoxes(run::Course course);
    float DealNextGap(bool roomForPair);
    void LayOutCoins(run::Course course);
    void CloseArcs(float bound);
    float GridPlace(std::size_t index, float shift = 0) const;
    void PlaceCoin(run::Coin& coin, float along, float up, bool active) const;

    // RunDrawing.cpp
    void DrawPlay() override;
    void ViewBg() const;
    void DrawBlock();
    void DrawNext() const;

    CoinRow lowCoins{};
    CoinRow highCoins{};
    CoinRow midCoins{};
    run::RunType nextRunType = run::RunType::Standing;
    float nextLanePos = 0;
    int coinValue = 0;
    int combo = 0; ///< perfect runs in a row

    float carryGap = 0;      ///< from the next normal run's entry edge to its first box
    float boxCursor = 0;     ///< where along the lane the last box was placed
    bool pairPlaced = false; ///< that box closed a pair or became an arc, so a long gap follows
};

} // namespace zup
