/*
 * Start launches a single looping Z tween; no per-step code follows it.
 */
#include "weapons/circular_saw/SawRotateItself.h"

#include "engine/tween/Tween.h"

namespace game {

void SawRotateItself::RotateSaw() {
  Tween::RotateZ(gameObject(), kSawRotate.degreesPerTurn, kSawRotate.secondsPerTurn).SetLoopClamp(-1);
}

}  // namespace game
