/*
 * Chooses the button to tap in the two robot games from the game's own state: a verdict on the
 * current robot, or the next part of the order. Outside of play no button is tapped.
 */
#include "players/RobotPlayers.h"

namespace zup::test {
namespace {

const PlayerEntry<InspectionPlayer> inspectionEntry(StateId::ZupRobot);
const PlayerEntry<AssemblyPlayer> assemblyEntry(StateId::ZupRobot2);

bool playing() {
    return App::shell().Status() == GameStatus::Playing;
}

} // namespace

Point InspectionPlayer::button(bool right) {
    const auto& game = App::game<ZupRobotPlay>();
    // Asking for the wrong verdict flips the choice: a good robot gives true == false, and so is
    // rejected.
    const bool pass = game.ChkToyState(game.Current()) == right;
    return game.JudgeButton(pass ? Verdict::Passed : Verdict::Rejected).pos;
}

void InspectionPlayer::play(App& app) {
    if (playing() && !App::game<ZupRobotPlay>().LineMoving()) {
        app.tap(button());
    }
}

void InspectionPlayer::lose(App& app) {
    if (playing()) {
        app.tap(button(false));
    }
}

Point AssemblyPlayer::button(int part) {
    // The part has to be on one of the buttons, as finding it is what ends the search.
    std::size_t index = 0;
    while (ZupRobot2Play::PartOfButton(index) != part) {
        ++index;
    }
    return App::game<ZupRobot2Play>().PartButtons()[index].pos;
}

void AssemblyPlayer::play(App& app) {
    const auto& game = App::game<ZupRobot2Play>();
    // Once all slots are filled there is no next part to read from the order.
    if (playing() && game.AssemblyStep() < robot::SlotCount) {
        app.tap(button(game.Order().parts[game.AssemblyStep()]));
    }
}

} // namespace zup::test
