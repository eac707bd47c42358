/*
 * Ties the brush's loaded look to its power cycle: a drawn power shows the paint drops and a
 * firing hides them. Set-up also prepares the handle, which is a body of its own.
 */
#include "weapons/paintbrush/PaintbrushCont.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/WeaponKit.h"

namespace game {

void PaintbrushCont::OnInitWeapon() {
  PowerRollCont::OnInitWeapon();
  // The handle is a separate object with its own layer, so the weapon's must be copied to it.
  if (rbManche) rbManche->gameObject()->SetLayer(gameObject()->layer());
  WeaponKit::HoldByHandle(transform(), hj, rbAttached);
  ShowDrops(true);
  // The set-up gives the weapon its scale after this call.
  Invoke("size", kPaintbrushCont.sizeDelay, [this] { size(); });
}

void PaintbrushCont::size() {
  if (rbManche) rbManche->transform()->SetLocalScale(transform()->localScale());
}

void PaintbrushCont::ShowPower(Color c) {
  if (spParticles) spParticles->startColor = c;
  if (spIndic) spIndic->color = c;
}

void PaintbrushCont::OnPowerDrawn() { ShowDrops(true); }

void PaintbrushCont::ShowDrops(bool on) {
  if (spParticles) spParticles->gameObject()->SetActive(on);
}

// The drops' active flag is itself the loaded state, so hiding them for any other reason would
// also make the brush read as unloaded.
bool PaintbrushCont::Loaded() const { return spParticles && spParticles->gameObject()->activeSelf(); }

void PaintbrushCont::activePower(int numAbility, int NumTeam) {
  PowerRollCont::activePower(numAbility, NumTeam);
  ShowDrops(false);
}

}  // namespace game
