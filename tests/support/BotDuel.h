#pragma once
// The headless match a weapon's match tests play: a hard bot holding the weapon against a hard
// bot holding the sword.
#include <cstdint>

#include "app/HeadlessMatch.h"

namespace testsupport {

game::HeadlessOptions BotDuel(int weapon, uint64_t seed, int maxSteps = game::HeadlessOptions{}.maxSteps);

}  // namespace testsupport
