/*
 * Swaps the referee's damage hook for one that logs each hit in a shared static list, then passes
 * it on to the match's own counter.
 */
#include "support/CreditLog.h"

#include "match/common/RefereeLink.h"
#include "match/flow/StickmanManag.h"

namespace testsupport {

namespace {
void Listen(const game::PlayerDirection* s, const game::CharHP* v, float d) {
  Credits().push_back({s, v, d});
  game::StickmanManag::CountDamage(s, v, d);
}
}  // namespace

std::vector<Credit>& Credits() {
  static std::vector<Credit> c;
  return c;
}

ListenToCredits::ListenToCredits() {
  // The list outlives each listener, so earlier hits are dropped here.
  Credits().clear();
  game::RefereeLink::countDamage = &Listen;
}

ListenToCredits::~ListenToCredits() { game::RefereeLink::countDamage = &game::StickmanManag::CountDamage; }

}  // namespace testsupport
