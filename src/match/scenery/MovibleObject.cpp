/*
 * Cycles an object through a pause, leg 1, leg 2 and back to the pause, counting one physics step
 * per FixedUpdate.
 */
#include "match/scenery/MovibleObject.h"

namespace game {

void MovibleObject::Awake() { Restart(); }
void MovibleObject::OnEnable() { Restart(); }

// Enabling the object again begins with a full pause from wherever it stands; its position is not
// put back.
void MovibleObject::Restart() {
  if (preset) return;
  timePauseActual = timePauseMax;
  state = 3;
  time1Actual = time1Max;
  time2Actual = time2Max;
}

void MovibleObject::Move(Vec2 v) {
  const float dt = Time::fixedDeltaTime();
  Vec2 d = transform()->TransformDirection(v * dt);
  transform()->Translate(Vec3{d.x, d.y, 0});
}

void MovibleObject::FixedUpdate() {
  switch (state) {
    case 1:
      // Counted down before the test: a maximum of 3 moves for three steps, and 0 still moves for
      // one.
      --time1Actual;
      Move(Moove1);
      if (time1Actual <= 0) {
        state = 2;
        time2Actual = time2Max;
      }
      break;
    case 2:
      --time2Actual;
      Move(Moove2);
      if (time2Actual <= 0) {
        timePauseActual = timePauseMax;
        state = 3;
      }
      break;
    case 3:
      --timePauseActual;
      if (timePauseActual <= 0) {
        state = 1;
        time1Actual = time1Max;
      }
      break;
    default: break;
  }
}

}  // namespace game
