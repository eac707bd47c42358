/*
 * Each physics step swings the leg by its current direction, sets the knee's range from the stick,
 * then chooses the phase that steers later steps. The legs keep opposite phases by writing each
 * other's state, so each needs the other as its partner. With state 0 the phase logic is skipped
 * and direction stays as it was.
 */
#include "match/fighter/Jambe.h"

#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void Jambe::Start() {
  if (jambe2 && !jambeScript) jambeScript = jambe2->GetComponent<Jambe>();
  if (!rb) rb = GetComponent<Rigidbody2D>();
  hip_ = GetComponent<HingeJoint2D>();
  if (pied) knee_ = pied->GetComponent<HingeJoint2D>();
}

float Jambe::HipAngle() const {
  // The hinge sits on the leg, connected to the pelvis: pelvis angle minus leg angle.
  return hip_ ? hip_->jointAngle() : 0.f;
}

void Jambe::FixedUpdate() {
  if (!rb || !BrasMove) return;
  anglejambe = HipAngle();
  const float dt = Time::fixedDeltaTime();
  // Uses the direction left by the previous step: a phase flip in step n changes direction in step
  // n+1 and the turn itself in step n+2.
  rb->MoveRotation(rb->rotation() + revSpeed * direction * dt);

  const float x = BrasMove->direction.x;
  const float w = WeaponMoove.x;
  if (knee_) {
    if (x > kJambe.stickDeadX || w > kJambe.stickDeadX)
      knee_->SetLimits({0, kJambe.kneeWalk});
    else if (x < -kJambe.stickDeadX || w < kJambe.stickDeadX)  // +0.1 on purpose: see the cycle
      knee_->SetLimits({-kJambe.kneeWalk, 0});
    // Replaces the {-90, 0} range that a centred stick has just been given above; in state 0 that
    // range stays.
    if (x == 0 && w == 0) {
      if (state == 1) knee_->SetLimits({-kJambe.kneeRest, 0});
      else if (state == 2) knee_->SetLimits({0, kJambe.kneeRest});
    }
  }

  Jambe* other = jambeScript;
  const bool walking = std::fabs(x) > kJambe.stickWalkX || std::fabs(w) > kJambe.stickWalkX;
  const float now = HipAngle();
  if (state == 2) {
    direction = 1;
    ++time;
    if (time >= kJambe.minPhaseSteps && other && other->state == 2) {
      if (now < anglejambe) {
        state = 1;
        other->state = 2;
      } else {
        other->state = 1;
      }
    }
    // Example: stick x 0.5, this hip at -50 and the partner's at 48 flips this leg to phase 1.
    if (walking && other && now < -kJambe.spreadReverse && other->anglejambe > kJambe.spreadReverse) {
      state = 1;
      time = 0;
    }
  } else if (state == 1) {
    direction = -1;
    ++time;
    if (time >= kJambe.minPhaseSteps && other && other->state == 1) {
      if (now > anglejambe) {
        state = 2;
        other->state = 1;
      } else {
        other->state = 2;
      }
    }
    if (walking && other && now > kJambe.spreadReverse && other->anglejambe < -kJambe.spreadReverse) {
      state = 2;
      time = 0;
    }
  }
}

}  // namespace game
