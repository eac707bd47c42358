/*
 * Lets a body part that is bumped too often pass through others for a while, and turns weapon hits
 * into stun on two Equilibre parts. Being enabled means the passing period is running: collisions
 * are handled either way, but FixedUpdate counts invincib down only then.
 */
#include "match/fighter/TraverseCol.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "match/fighter/Equilibre.h"
#include "engine/audio/AudioSource.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/state/GameManager.h"

namespace game {

float TraverseCol::StunFromSpeedSq(float speedSq) {
  // Takes the squared speed, so a speed of 10 arrives as 100; the cap applies to each hit, not to
  // the summed stun.
  return std::min(speedSq / kTraverseCol.stunSpeedDiv + kTraverseCol.stunBase, kTraverseCol.stunMax);
}

void TraverseCol::Start() {
  gManag = GameManager::instance;
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  if (gManag) Manager = gManag->gameObject();
  // Delayed because the part sits on team 0's layer until its team is assigned.
  Invoke("InitLayer", kTraverseCol.initLayerDelay, [this] { InitLayer(); });
  SetEnabled(false);
}

void TraverseCol::InitLayer() { layer = gameObject()->layer(); }

void TraverseCol::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.collider ? c.collider->gameObject() : c.gameObject;
  if (!other) return;
  if (Layers::IsBodyLayer(other->layer())) {
    // Bumps add up over the match while idle.
    invincib += kTraverseCol.bump;
    if (invincib >= kTraverseCol.passThreshold) {
      gameObject()->SetLayer(Layers::kPassing);
      SetEnabled(true);
    }
  }
  if (other->CompareTag(Tags::kWeapon)) {
    const float x = StunFromSpeedSq(c.relativeVelocity.sqrMagnitude());
    if (equil1) equil1->stun += x;
    if (equil2) equil2->stun += x;
  }
}

void TraverseCol::FixedUpdate() {
  if (invincib < 0) return;
  if (--invincib <= 0) {
    invincib = 0;
    SetEnabled(false);
    if (!AiPart) gameObject()->SetLayer(layer);
  }
}

}  // namespace game
