/*
 * Counts physics steps and deactivates its object at the limit.
 */
#include "match/effects/DestroyInTime.h"

namespace game {

void DestroyInTime::FixedUpdate() {
  ++time;
  if (time >= timeToDesactive) {
    time = 0;
    gameObject()->SetActive(false);
  }
}

}  // namespace game
