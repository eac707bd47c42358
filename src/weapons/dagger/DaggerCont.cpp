/*
 * Moves the dagger and its holder each step and colours the blade for the next dash. OnInitWeapon
 * gathers the holder's bodies into rigid, which DaggerDash launches; numberOfUlt, advanced by the
 * dash, picks the ready colour here.
 */
#include "weapons/dagger/DaggerCont.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

DaggerCont::DaggerCont() { cooldownColor = kDaggerCont.cooldown; }

void DaggerCont::OnInitWeapon() {
  for (CollisionWeapon* c : colWeap) WeaponKit::SetKnockBack(c, kDaggerCont.knockForce, kDaggerCont.knockRadius);
  rigid.clear();
  for (Rigidbody2D* rb : playDir->gameObject()->GetComponentsInChildren<Rigidbody2D>()) rigid.emplace_back(rb);
}

void DaggerCont::OnCooldownStep() {
  if (TimeAbilityActive == 0 && sp && weapData) sp->color = weapData->colAt(numberOfUlt);
}

void DaggerCont::FixedUpdate() {
  // Whether the cycle goes past its waiting test this step: the sprite turns only then.
  const bool ready = TimeAbilityActive - 1 <= 0 && StartGame - 1 <= 0;
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  if (Rigidbody2D* body = playDir->AvanceCorps) {
    const Vec2 v = body->velocity();
    const float cap = kDaggerCont.selfPushMaxSpeed;
    if (v.sqrMagnitude() < cap * cap) body->AddForce(v);
  }
  if (rbDagger) rbDagger->AddForce(direction * maniment);
  if (!ready || !sp) return;
  // Between -0.1 and 0.1 neither branch runs, so the sprite keeps its last facing.
  if (direction.x > kDaggerCont.mirrorX)
    sp->flipX = false;
  else if (direction.x < -kDaggerCont.mirrorX)
    sp->flipX = true;
}

}  // namespace game
