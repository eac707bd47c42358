#include "match/fighter/Equilibre.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"

namespace game {

float Equilibre::CorrectionFor(float leanDeg) {
  // Wrapped, so a fighter that spun round stands up the short way.
  float half = Mathf::WrapAngle(leanDeg) * 0.5f * Mathf::Deg2Rad;
  return std::sin(half) * kEquilibre.gain;
}

void Equilibre::Start() {
  if (!rb2D) rb2D = GetComponent<Rigidbody2D>();
  eq = this;
}

void Equilibre::FixedUpdate() {
  if (!rb2D) return;
  // The correction measured last step is applied now.
  if (stun < 1) {
    const float turn = Mathf::Clamp(revSpeed * Time::fixedDeltaTime(), -kEquilibre.maxTurnStep, kEquilibre.maxTurnStep);
    rb2D->MoveRotation(rb2D->rotation() + turn);
  }
  else
    stun = (stun - 1) / kEquilibre.stunDecay;
  float lean = Mathf::WrapAngle(rb2D->rotation());
  rot = std::sin(lean * 0.5f * Mathf::Deg2Rad);
  revSpeed = CorrectionFor(lean);
}

}  // namespace game
