#pragma once

#include "games/shell/MiniGame.h"

#include <array>

namespace zup {

/// Friend or foe: soldiers come down a column, and a touch on the left half of the screen calls
/// the one at the centre an enemy, on the right half an ally. Each stage adds a rule for telling
/// them apart; the fourth is endless.
///
///     menu -> briefing -> Ready -> Playing -> StageClear -> briefing -> ...
class ZupSoldierPlay final : public MiniGame {
public:
    enum class Answer { Enemy, Ally };

    /// A plain soldier is what his colour says, and a masked one the opposite. A bomb always
    /// means an enemy and a flower an ally.
    enum class Sign { Plain, Mask, Bomb, Flower };
    enum class Color { Dark, Pale };

    /// Each kind brings two looks into play, an enemy's and an ally's.
    enum class RuleKind { None = -1, Plain, Masked, DarkWithProp, PaleWithProp };

    struct Soldier {
        Sign sign = Sign::Plain;
        Color color = Color::Dark;
        float y = 0; ///< of his centre, not counting the scroll offset
    };

    static constexpr int signCount = 4;
    static constexpr int colorCount = 2;
    static constexpr std::size_t soldierCount = 20;
    static constexpr int endlessStage = 3;

    ZupSoldierPlay();

    int Stage() const { return stage; }
    bool Scrolling() const { return scrolling; }

    /// The one whom the next answer judges. He may still be on his way to the centre.
    const Soldier& CurrentSoldier() const { return soldiers[currentSoldier]; }

private:
    // ZupSoldierPlay.cpp: the rules.
    void NewPlay() override;
    void StepPlay() override;
    void TouchPlay(int id, Point point, TouchPhase phase) override;
    void TouchWhileLost(Point point, TouchPhase phase) override { TrackFinger(point, phase); }
    void RestorePlay() override {} // the same soldier is judged again

    void InitSoldierGame();
    void DealRule(RuleKind kind, int emptySlotsToSkip);
    Sign GetSoldierSign(int deal) const;
    Color GetSoldierColor(int deal) const;
    void StartDataSet();
    void SetSoldierData();

    std::optional<Answer> AnswerAt(Point point) const;
    std::optional<Answer> HalfAt(Point point) const;
    void TrackFinger(Point point, TouchPhase phase);
    bool ChkSoldier(Answer answer) const;
    void AcceptAnswer();
    void ResetSoldierData();
    void MoveSoldier();
    void RunAnswerTimer();

    // SoldierDrawing.cpp
    void LoadGameContent() override;
    void DrawPlay() override;
    void ViewBg() const;
    void DrawSoldier() const;
    void DrawFiringSoldier(Point at) const;
    const Texture& LookImage(Sign sign, Color color) const;
    void ViewUi() const;
    void ViewImpact() const;
    int TicksSinceLoss() const;

    // SoldierPopups.cpp
    void InitPause() override;
    void ViewPause() override;
    void TouchPause(Point point, TouchPhase phase) override;
    void ViewMenuPopup() override;
    void ViewResultPopup() override;
    void InitHelpPopup();
    void ViewHelpPopup() const;
    void TouchHelpPopup(Point point, TouchPhase phase);

    TextureList playTex;
    TextureList bgTex;
    TextureList charTex;
    TextureList selectTex;
    std::array<Button, 2> answerButtons; ///< in the order of Answer; never drawn

    std::array<Soldier, soldierCount> soldiers{};
    float scrollSpeed = 0;
    float scrollOffset = 0; ///< since the last whole step of the column
    float shake = 0;        ///< sideways, and the same on every screen: `scale` does not apply
    bool scrolling = false;
    std::size_t currentSoldier = 0;
    std::array<RuleKind, endlessStage + 1> ruleSlots{}; ///< slot k comes into play at stage k
    float shotFxX = 0;
    float shotFxY = 0;
    int timeBonus = 0; ///< ticks taken off the answer window
    int stage = 0;
};

} // namespace zup
