/*
 * Sets up the separate handle after the base weapon set-up, and passes the drawn power's colour to
 * the sparks.
 */
#include "weapons/sceptre/ScepterCont.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/combat/WeaponKit.h"

namespace game {

void ScepterCont::OnInitWeapon() {
  PowerRollCont::OnInitWeapon();
  if (rbManche) rbManche->gameObject()->SetLayer(gameObject()->layer());
  WeaponKit::HoldByHandle(transform(), hj, rbAttached);
  // The scale is read when the call runs, so a change made during the delay still reaches the
  // handle.
  Invoke("size", kScepterCont.sizeDelay, [this] { size(); });
}

void ScepterCont::size() {
  if (rbManche) rbManche->transform()->SetLocalScale(transform()->localScale());
}

void ScepterCont::ShowPower(Color c) {
  if (spParticles) spParticles->startColor = c;
}

}  // namespace game
