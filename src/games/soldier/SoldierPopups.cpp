// The menu, the result, and the briefing that opens every stage.

#include "games/soldier/SoldierTables.h"
#include "games/soldier/ZupSoldierPlay.h"

namespace zup {
namespace {

using namespace soldier;

constexpr Place headingPlace{0, -410};
constexpr Place paradePlace{-14, -100};
constexpr Place recordsPlace{0, 230};

// The briefing's page stays centred while it grows, so its contents rise with every stage.
constexpr Place pagePlace{0, -176};
constexpr float risePerStage = 82;
constexpr float headerX = 112;
constexpr float headerY = -95;
constexpr float firstRowY = 15;
constexpr float rowHeight = 170;

} // namespace

void ZupSoldierPlay::InitPause() {
    if (pause.kind == PopupKind::Help) {
        InitHelpPopup();
    } else {
        MiniGame::InitPause();
    }
}

void ZupSoldierPlay::ViewPause() {
    DrawBackdrop(bgTex[Bg::Checkpoint]);
    if (pause.kind == PopupKind::Help) {
        ViewHelpPopup();
    } else {
        MiniGame::ViewPause();
    }
}

void ZupSoldierPlay::TouchPause(Point point, TouchPhase phase) {
    if (pause.kind == PopupKind::Help) {
        TouchHelpPopup(point, phase);
    } else {
        MiniGame::TouchPause(point, phase);
    }
}

void ZupSoldierPlay::ViewMenuPopup() {
    DrawAt(menuTex[Menu::TitleBanner], headingPlace);
    DrawAt(langTex[Lang::Title], headingPlace);
    DrawAt(selectTex[Select::Parade], paradePlace);
    ViewMenuButtons();
}

void ZupSoldierPlay::ViewResultPopup() {
    DrawAt(menuTex[Menu::ScoreDrum], headingPlace);
    DrawNumber(score, At(headingPlace), {.font = resultFont});
    DrawAt(menuTex[Menu::RecordsBoard], recordsPlace);
    ViewRecordLines();
    ViewResultButtons();
}

void ZupSoldierPlay::InitHelpPopup() {
    SwitchButtons({MenuButton::BriefingStart}, true);
}

void ZupSoldierPlay::ViewHelpPopup() const {
    const float origin = pagePlace.dy - risePerStage * static_cast<float>(stage);
    DrawAt(selectTex[nth(Select::FirstPage, stage)], pagePlace);
    DrawAt(langTex[Lang::Ally], {-headerX, origin + headerY});
    DrawAt(langTex[Lang::Enemy], {headerX, origin + headerY});
    float rowY = origin + firstRowY;
    for (const RuleKind rule : std::span(ruleSlots).first(static_cast<std::size_t>(stage) + 1)) {
        DrawAt(selectTex[nth(Select::FirstRule, static_cast<int>(rule))], {0, rowY});
        rowY += rowHeight;
    }
    ViewButtons({MenuButton::BriefingStart});
}

void ZupSoldierPlay::TouchHelpPopup(Point point, TouchPhase phase) {
    if (ClickFirst({MenuButton::BriefingStart}, point, phase)) {
        DisposePause();
        StartDataSet();
    }
}

} // namespace zup
