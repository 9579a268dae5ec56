#include "players/SoldierPlayer.h"

namespace zup::test {
namespace {

const PlayerEntry<SoldierPlayer> entry(StateId::ZupSoldier);

/// By picture, as the briefings show them. The player does not ask the game who is who.
constexpr std::array<bool, 8> allies{false, true, false, true, true, false, false, true};

void respond(App& app, bool correct) {
    const auto& game = App::game<ZupSoldierPlay>();
    if (game.Popup() == PopupKind::Help) {
        app.click(MenuButton::BriefingStart);
    } else if (game.Status() == GameStatus::Ready ||
               (game.Status() == GameStatus::Playing && !game.Scrolling())) {
        app.tap(SoldierPlayer::half(correct));
    }
}

} // namespace

std::size_t SoldierPlayer::look() {
    const auto& soldier = App::game<ZupSoldierPlay>().CurrentSoldier();
    return static_cast<std::size_t>(soldier.sign) + 4 * static_cast<std::size_t>(soldier.color);
}

Point SoldierPlayer::half(bool correct) {
    const float across = allies.at(look()) == correct ? 0.75F : 0.25F;
    return {App::layer().screenW * across, App::layer().screenH / 2};
}

void SoldierPlayer::start(App& app) {
    app.click(MenuButton::Play);
    app.click(MenuButton::BriefingStart);
}

void SoldierPlayer::play(App& app) {
    respond(app, true);
}

void SoldierPlayer::lose(App& app) {
    respond(app, false);
}

} // namespace zup::test
