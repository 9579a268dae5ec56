#pragma once

#include "games/run/RunnerGame.h"

namespace zup {

/// The side-scrolling runner stays in its place and jumps the boxes that scroll towards it. There
/// are no coins, so the score of every play is 0.
class ZupRun2Play final : public run::RunnerGame {
public:
    ZupRun2Play();

private:
    void NewPlay() override { StartDataSet(); }
    void StepPlay() override;
    void RestorePlay() override;

    void StartDataSet();
    void SetBlockData();
    void ClearBlockData();
    void ResetBlockData(std::size_t index);
    float DealNextGap(bool& pairPlaced) const;
    void MoveBlock();
    void PlayerState();
    void ChkGameOver() { CrashIntoBox(); }

    void DrawPlay() override;
    void ViewBg() const;
    void DrawBlock() const;
};

} // namespace zup
