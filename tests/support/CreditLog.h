#pragma once
// What the referee is told of hits while a test listens: who struck whom, for how much. The
// hits still count for the match as usual.
#include <vector>

namespace game {
class CharHP;
class PlayerDirection;
}  // namespace game

namespace testsupport {

struct Credit {
  const game::PlayerDirection* striker;
  const game::CharHP* victim;
  float damage;
};

/// The hits told since the listener started (or since the last clear).
std::vector<Credit>& Credits();

/// Listens for its lifetime.
struct ListenToCredits {
  ListenToCredits();
  ~ListenToCredits();
};

}  // namespace testsupport
