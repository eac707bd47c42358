/*
 * Builds the options for a seeded match between two hard bots, and records who is credited with
 * each hit by replacing the referee's damage hook. The records sit in one static list, so
 * constructing a second watch empties what the first gathered.
 */
#include "support/BotDuel.h"

#include <vector>

#include "match/common/RefereeLink.h"
#include "match/common/StoredNumbers.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/StickmanManag.h"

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

namespace {
struct Credit {
  const game::PlayerDirection* striker;
  const game::CharHP* victim;
};
std::vector<Credit>& Credits() {
  static std::vector<Credit> c;
  return c;
}
}  // namespace

CreditWatch::CreditWatch() {
  using namespace game;
  Credits().clear();
  // The lambda captures nothing, so it converts to a plain function pointer and reaches the list
  // through Credits().
  RefereeLink::countDamage = +[](const PlayerDirection* s, const CharHP* v, float dmg) {
    Credits().push_back({s, v});
    StickmanManag::CountDamage(s, v, dmg);
  };
}

CreditWatch::~CreditWatch() { game::RefereeLink::countDamage = &game::StickmanManag::CountDamage; }

void CreditWatch::Clear() { Credits().clear(); }

bool CreditWatch::AllCreditedTo(const game::PlayerDirection* striker) const {
  // Hits on the striker itself are skipped, whoever is credited. An empty list gives true.
  const game::CharHP* own = striker ? striker->CharData : nullptr;
  for (const Credit& c : Credits())
    if (c.victim != own && c.striker != striker) return false;
  return true;
}

}  // namespace testsupport
