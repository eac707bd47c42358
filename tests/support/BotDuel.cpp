#include "support/BotDuel.h"

#include "match/common/StoredNumbers.h"

namespace testsupport {

game::HeadlessOptions BotDuel(int weapon, uint64_t seed, int maxSteps) {
  using namespace game;
  HeadlessOptions o;
  o.types = std::array<int, 4>{PlaceType::kBotHard, PlaceType::kBotHard, PlaceType::kEmpty, PlaceType::kEmpty};
  o.weapons = std::array<int, 4>{weapon, WeaponNumber::kSword, 0, 0};
  o.seed = seed;
  o.maxSteps = maxSteps;
  return o;
}

}  // namespace testsupport
