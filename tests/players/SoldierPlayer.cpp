#include "players/SoldierPlayer.h"

#include <cmath>
#include <stdexcept>

namespace zup::test {
namespace {

const PlayerEntry<SoldierPlayer> entry(StateId::ZupSoldier);

/// What each rule picture ty_0 to ty_3 shows, as the soldiers' pictures c0_0 to c0_7 number the
/// looks: the look on its left card, then on its right card.
constexpr std::array<std::array<std::size_t, 2>, 4> ruleCards{{{0, 4}, {5, 1}, {2, 3}, {6, 7}}};

/// How far the cards' middles stand from the middle of their picture.
constexpr float cardReach = 112;

enum class Side { Unknown, Enemy, Ally };

/// By look, as the last briefing showed it.
std::array<Side, 8> briefed{};

/// The page's signposts: the enemy's points to the left half, the ally's to the right.
constexpr float enemyHalf = 0.25F;
constexpr float allyHalf = 0.75F;

std::size_t numberOf(const engine::Sprite& sprite) {
    return static_cast<std::size_t>(sprite.texture->name.rbegin()[4] - '0');
}

void respond(App& app, bool correct) {
    const auto& game = App::game<ZupSoldierPlay>();
    if (game.Popup() == PopupKind::Help) {
        if (SoldierPlayer::readBriefing(app)) {
            app.click(MenuButton::BriefingStart);
        }
    } else if (game.Status() == GameStatus::Ready ||
               (game.Status() == GameStatus::Playing && !game.Scrolling())) {
        // Taken over in the middle of a game whose briefing it never saw, it knows no better
        // than to wait for the time to run out, or to guess when it means to lose anyway.
        if (briefed.at(SoldierPlayer::look()) != Side::Unknown) {
            app.tap(SoldierPlayer::half(correct));
        } else if (!correct) {
            app.tap({App::layer().screenW * enemyHalf, App::layer().screenH / 2});
        }
    }
}

} // namespace

bool SoldierPlayer::readBriefing(const App& app) {
    std::array<std::optional<Point>, 2> headers; // the enemy's, the ally's
    for (const Drawn& header : app.drawn("/enemy.hig")) {
        headers[0] = header.at;
    }
    for (const Drawn& header : app.drawn("/our.hig")) {
        headers[1] = header.at;
    }
    if (!headers[0] || !headers[1]) {
        return false;
    }
    briefed.fill(Side::Unknown);
    const float reach = cardReach * App::layer().scale;
    for (const Drawn& row : app.drawn("select/ty_")) {
        const auto& cards = ruleCards.at(numberOf(row));
        for (std::size_t card = 0; card < 2; ++card) {
            const float x = row.at.x + (card == 0 ? -reach : reach);
            const bool nearerEnemy = std::abs(x - headers[0]->x) < std::abs(x - headers[1]->x);
            briefed.at(cards.at(card)) = nearerEnemy ? Side::Enemy : Side::Ally;
        }
    }
    return true;
}

std::size_t SoldierPlayer::look() {
    const auto& soldier = App::game<ZupSoldierPlay>().CurrentSoldier();
    return static_cast<std::size_t>(soldier.sign) + 4 * static_cast<std::size_t>(soldier.color);
}

bool SoldierPlayer::briefedAlly(std::size_t look) {
    const Side side = briefed.at(look);
    if (side == Side::Unknown) {
        throw std::logic_error("no briefing has shown look " + std::to_string(look));
    }
    return side == Side::Ally;
}

Point SoldierPlayer::half(bool correct) {
    const float across = briefedAlly(look()) == correct ? allyHalf : enemyHalf;
    return {App::layer().screenW * across, App::layer().screenH / 2};
}

void SoldierPlayer::start(App& app) {
    app.click(MenuButton::Play);
    app.tick();
    readBriefing(app);
    app.click(MenuButton::BriefingStart);
}

void SoldierPlayer::play(App& app) {
    respond(app, true);
}

void SoldierPlayer::lose(App& app) {
    respond(app, false);
}

} // namespace zup::test
