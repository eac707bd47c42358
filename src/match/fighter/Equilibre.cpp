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
    // Box2D turns a body at most 90 degrees in one step; a fighter far past its side needs up
    // to 100. The part beyond the cap is a direct turn, the rest a move, so the whole turn lands.
    const float turn = revSpeed * Time::fixedDeltaTime();
    const float start = rb2D->rotation();
    const float moved = Mathf::Clamp(turn, -kEquilibre.maxTurnStep, kEquilibre.maxTurnStep);
    if (moved != turn) rb2D->SetRotation(start + (turn - moved));
    rb2D->MoveRotation(start + turn);
  }
  else
    stun = (stun - 1) / kEquilibre.stunDecay;
  float lean = Mathf::WrapAngle(rb2D->rotation());
  rot = std::sin(lean * 0.5f * Mathf::Deg2Rad);
  revSpeed = CorrectionFor(lean);
}

}  // namespace game
