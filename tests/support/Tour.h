#pragma once

#include "support/App.h"

namespace zup::test {

/// Takes a freshly launched screen through everything that it shows, and calls `look` with a
/// name at each sight. A game goes from its menu through a play and both dialogs to its result.
void tour(App& app, const std::function<void(const std::string& sight)>& look);

/// Feeds seeded random touches, back keys, cancels, trips to the background and host answers to
/// a screen, mixed with stretches of good play, and launches it anew whenever it quits.
/// Returns how many plays came to their end.
int runMonkey(StateId screen, unsigned seed, long long ticks);

} // namespace zup::test
