// The rules: dealing rules and soldiers, judging answers, the column and the answer window.

#include "games/soldier/ZupSoldierPlay.h"

#include "games/soldier/SoldierTables.h"

namespace zup {
namespace {

using Answer = ZupSoldierPlay::Answer;
using Color = ZupSoldierPlay::Color;
using RuleKind = ZupSoldierPlay::RuleKind;
using Sign = ZupSoldierPlay::Sign;
using Soldier = ZupSoldierPlay::Soldier;

constexpr std::string_view rightAnswerSound = "Sound/btn2.mp3";
constexpr std::string_view shotSound = "Sound/fail_gun.mp3";

/// So many games open with the simplest rule.
constexpr int beginnerPlays = 5;

constexpr float spacing = 400;
constexpr float ringLength = spacing * ZupSoldierPlay::soldierCount;
constexpr float columnSpeed = 15;
constexpr int stageClearWait = 60;

constexpr Point impactCorner{250, 250};
constexpr int impactRangeX = 220;
constexpr int impactRangeY = 740;

constexpr int pointsPerBonusTick = 2;
constexpr int maxTimeBonus = 70;
constexpr int shakePeriod = 14;

/// The column shakes harder as the answer window runs out; after the last phase it is too late.
struct WindowPhase {
    int endTick;
    float shake;
};
constexpr std::array<WindowPhase, 3> windowPhases{{{100, 0}, {200, 3}, {300, 5}}};

struct Look {
    Sign sign;
    Color color;
};

/// By RuleKind: the enemy's look, then the ally's.
constexpr std::array<std::array<Look, 2>, 4> ruleLooks{{
    {{{Sign::Plain, Color::Dark}, {Sign::Plain, Color::Pale}}},
    {{{Sign::Mask, Color::Pale}, {Sign::Mask, Color::Dark}}},
    {{{Sign::Bomb, Color::Dark}, {Sign::Flower, Color::Dark}}},
    {{{Sign::Bomb, Color::Pale}, {Sign::Flower, Color::Pale}}},
}};

/// A deal index counts through the rule slots, two looks to each.
Look lookOf(std::span<const RuleKind> ruleSlots, int deal) {
    const auto index = static_cast<std::size_t>(deal);
    return ruleLooks[static_cast<std::size_t>(ruleSlots[index / 2])][index % 2];
}

bool isAlly(const Soldier& soldier) {
    switch (soldier.sign) {
    case Sign::Plain: return soldier.color == Color::Pale;
    case Sign::Mask: return soldier.color == Color::Dark;
    case Sign::Bomb: return false;
    case Sign::Flower: break;
    }
    return true;
}

void dealAnyLook(Soldier& soldier) {
    soldier.sign = static_cast<Sign>(randomBelow(ZupSoldierPlay::signCount));
    soldier.color = static_cast<Color>(randomBelow(ZupSoldierPlay::colorCount));
}

} // namespace

ZupSoldierPlay::ZupSoldierPlay() : MiniGame(soldier::shell) {
    ruleSlots.fill(RuleKind::None);
}

void ZupSoldierPlay::NewPlay() {
    InitSoldierGame();
    SetPause(PopupKind::Help);
}

/// The score, the rules and the one continue belong to the game, and outlast its stages.
void ZupSoldierPlay::InitSoldierGame() {
    ResetPlay();
    stage = 0;
    ruleSlots.fill(RuleKind::None);
    DealRule(RuleKind::Plain, Record().playCount < beginnerPlays ? 0 : randomBelow(4));
    DealRule(RuleKind::Masked, randomBelow(3));
    DealRule(RuleKind::DarkWithProp, randomBelow(2));
    DealRule(RuleKind::PaleWithProp, 0);
}

void ZupSoldierPlay::DealRule(RuleKind kind, int emptySlotsToSkip) {
    for (RuleKind& slot : ruleSlots) {
        if (slot == RuleKind::None && emptySlotsToSkip-- == 0) {
            slot = kind;
            return;
        }
    }
}

Sign ZupSoldierPlay::GetSoldierSign(int deal) const {
    return lookOf(ruleSlots, deal).sign;
}

Color ZupSoldierPlay::GetSoldierColor(int deal) const {
    return lookOf(ruleSlots, deal).color;
}

void ZupSoldierPlay::StartDataSet() {
    gameStatus = GameStatus::Ready;
    SetSoldierData();
    scrolling = false;
    scrollSpeed = columnSpeed;
    scrollOffset = 0;
    shake = 0;
    currentSoldier = 0;
    newBest = false;
    shotFxX = (impactCorner.x + static_cast<float>(randomBelow(impactRangeX))) * scale;
    shotFxY = (impactCorner.y + static_cast<float>(randomBelow(impactRangeY))) * scale;
    timeBonus = 0;
    Release(answerButtons);
    PrepareRound();
}

void ZupSoldierPlay::SetSoldierData() {
    for (std::size_t i = 0; i < soldierCount; ++i) {
        Soldier& soldier = soldiers[i];
        soldier.y = screenH / 2 - spacing * scale * static_cast<float>(i);
        if (stage == endlessStage) {
            dealAnyLook(soldier);
        } else {
            const int deal = randomBelow(2 * (stage + 1));
            soldier.sign = GetSoldierSign(deal);
            soldier.color = GetSoldierColor(deal);
        }
    }
}

void ZupSoldierPlay::TouchPlay(int /*id*/, Point point, TouchPhase phase) {
    if (const std::optional<Answer> answer = AnswerAt(point)) {
        if (gameStatus == GameStatus::StageClear) {
            return;
        }
        if (gameStatus == GameStatus::Ready) {
            ChangeGameStatus(GameStatus::Playing);
        }
        if (ChkSoldier(*answer)) {
            AcceptAnswer();
        } else {
            LosePlay(shotSound);
        }
    }
    TrackFinger(point, phase);
}

/// A finger answers as it enters a half, whether it comes down there or slides in.
std::optional<Answer> ZupSoldierPlay::AnswerAt(Point point) const {
    const std::optional<Answer> half = HalfAt(point);
    if (half && !answerButtons[static_cast<std::size_t>(*half)].pressed) {
        return half;
    }
    return std::nullopt;
}

/// The halves share the middle line, which belongs to the enemy's alone: were both pressed
/// there, the one that the lift left pressed would ignore the finger's next press.
std::optional<Answer> ZupSoldierPlay::HalfAt(Point point) const {
    for (const Answer answer : {Answer::Enemy, Answer::Ally}) {
        if (answerButtons[static_cast<std::size_t>(answer)].hitRect.contains(point)) {
            return answer;
        }
    }
    return std::nullopt;
}

void ZupSoldierPlay::TrackFinger(Point point, TouchPhase phase) {
    const std::optional<Answer> under = HalfAt(point);
    for (const Answer answer : {Answer::Enemy, Answer::Ally}) {
        Button& half = answerButtons[static_cast<std::size_t>(answer)];
        if (answer == under) {
            half.Touch(point, phase);
        } else {
            half.pressed = false;
        }
    }
}

bool ZupSoldierPlay::ChkSoldier(Answer answer) const {
    return isAlly(CurrentSoldier()) == (answer == Answer::Ally);
}

void ZupSoldierPlay::AcceptAnswer() {
    PlayEffect(rightAnswerSound);
    frameCounter = -1; // it times the answer window
    addSaturating(score, 1);
    timeBonus = std::min(score / pointsPerBonusTick, maxTimeBonus);
    ResetSoldierData();
    scrolling = true;
    if (stage < endlessStage && currentSoldier == 0) {
        PlayEffect(sound::win);
        ChangeGameStatus(GameStatus::StageClear);
    }
}

/// The answered soldier leaves for good, or in the endless stage rejoins the column at its back.
void ZupSoldierPlay::ResetSoldierData() {
    Soldier& soldier = soldiers[currentSoldier];
    if (stage == endlessStage) {
        dealAnyLook(soldier);
        soldier.y -= ringLength * scale;
    } else {
        soldier.y += ringLength * scale;
    }
    currentSoldier = (currentSoldier + 1) % soldierCount;
}

void ZupSoldierPlay::StepPlay() {
    switch (gameStatus) {
    case GameStatus::Playing:
        MoveSoldier();
        RunAnswerTimer();
        break;
    case GameStatus::StageClear:
        MoveSoldier();
        if (frameCounter > stageClearWait) {
            ++stage;
            SetPause(PopupKind::Help);
        }
        break;
    case GameStatus::Failed: MoveSoldier(); break;
    default: break;
    }
}

void ZupSoldierPlay::MoveSoldier() {
    if (continueMenuShown || !scrolling) {
        return;
    }
    scrollOffset += scrollSpeed * scale;
    if (scrollOffset > spacing * scale) {
        scrollOffset = 0;
        for (Soldier& soldier : soldiers) {
            soldier.y += spacing * scale;
        }
        // After quick answers the current soldier is more than one step away.
        scrolling = CurrentSoldier().y <= screenH / 2 - scale;
    }
}

void ZupSoldierPlay::RunAnswerTimer() {
    for (const WindowPhase& phase : windowPhases) {
        if (frameCounter < phase.endTick - timeBonus) {
            shake = frameCounter % shakePeriod < shakePeriod / 2 ? phase.shake : -phase.shake;
            return;
        }
    }
    LosePlay(shotSound);
}

} // namespace zup
