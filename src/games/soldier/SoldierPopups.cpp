// The menu, the result, and the briefing that opens every stage.

#include "games/soldier/SoldierTables.h"
#include "games/soldier/ZupSoldierPlay.h"

namespace zup {
namespace {

using namespace soldier;

constexpr Place headingPlace{0, -410};
constexpr Place paradePlace{-14, -100};
constexpr Place recordsPlace{0, 230};

// The briefing's page stays centred while it grows, so its contents rise with every stage. The
// enemy's column is on the left, over the enemy's half of the screen, and the ally's on the right.
constexpr float pageY = 176;
constexpr int risePerStage = 82;
constexpr float headerX = 112;
constexpr int headerY = 95;
constexpr int firstRowY = 15;
constexpr int rowHeight = 170;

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
    // Each position is worked out in this order, so that it falls on the same float everywhere.
    const float x = screenW / 2;
    const float page = screenH / 2 - pageY * scale;
    const int rise = risePerStage * stage;
    hLayer->Draw(selectTex[nth(Select::FirstPage, stage)], x, page);
    const float headers = page - static_cast<float>(rise + headerY) * scale;
    hLayer->Draw(langTex[Lang::Ally], x + headerX * scale, headers);
    hLayer->Draw(langTex[Lang::Enemy], x - headerX * scale, headers);
    for (int i = 0; i <= stage; ++i) {
        const RuleKind rule = ruleSlots[static_cast<std::size_t>(i)];
        if (rule == RuleKind::None) {
            continue;
        }
        const float row = page - static_cast<float>(rise - firstRowY - rowHeight * i) * scale;
        hLayer->Draw(selectTex[nth(Select::FirstRule, static_cast<int>(rule))], x, row);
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
