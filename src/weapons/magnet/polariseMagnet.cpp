/*
 * Keeps one field parented to the magnet, built at the first firing, then switched on by activated
 * and off by FixedUpdate. A contact goes through inversePol, which plays the sound and schedules
 * chPolEff to flip the force, colour and sign.
 */
#include "weapons/magnet/polariseMagnet.h"

#include <cmath>

#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/magnet/magnetCont.h"

namespace game {

void polariseMagnet::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  const auto& k = kPolariseMagnet;
  Begin(timeAb, playdirPl);
  Play(magnAttire, k.attractVolume);
  if (!FirstTime) {
    if (GameObject* f = MakeEffect(numAbility, TeamAb, transform(), k.fieldAt)) {
      Flow = f;
      aef = f->GetComponent<AreaEffector2D>();
      spChamp = f->GetComponentInChildren<SpriteRenderer>(true);
      Transform* t = f->transform();
      // Child 0 is the field's sprite, so the two signs are children 1 and 2, and reading both
      // needs at least three children.
      if (t->childCount() > 2) {
        attract = t->GetChild(1)->gameObject();
        reject = t->GetChild(2)->gameObject();
      }
    }
    FirstTime = true;
  }
  // A reversal still pending from an earlier use must not flip this one.
  CancelInvoke("chPolEff");
  // The field may have ended its last use repelling, so signs, colour and force are all set back
  // to attracting here.
  if (GameObject* f = Flow.get()) f->SetActive(true);
  if (GameObject* a = attract.get()) a->SetActive(true);
  if (GameObject* r = reject.get()) r->SetActive(false);
  if (spChamp) spChamp->color = colCh[0];
  if (aef) aef->forceMagnitude = -powerMagn;
  contact = false;
}

void polariseMagnet::FixedUpdate() {
  if (--time <= 0) {
    SetEnabled(false);
    if (GameObject* f = Flow.get()) f->SetActive(false);
    return;
  }
  if (!playDir) return;
  const Vec2 aim = playDir->dirPower;
  // The aim is read anew each step, unlike the grab's stored one. With rotCor at 90, aiming
  // straight up gives 90 + 90 = 180 degrees.
  const float angle = std::atan2(aim.y, aim.x) * Mathf::Rad2Deg + rotCor;
  Rigidbody2D* bras = nullptr;
  Rigidbody2D* main = nullptr;
  ArmOnMagnetSide(bras, main);
  for (Rigidbody2D* rb : {rbMagn, bras})
    if (rb) rb->MoveRotation(angle);
  if (Rigidbody2D* body = playDir->AvanceCorps) {
    Vec2 v = body->velocity();
    // Only a fall is slowed: -8 becomes -4 in one step, while upward and sideways speed stay as
    // they are.
    if (v.y < 0) body->SetVelocity(Vec2{v.x, v.y / kPolariseMagnet.fallDamping});
  }
}

void polariseMagnet::OnCollisionEnter2D(const Collision2D&) {
  if (enabled()) inversePol();
}

void polariseMagnet::inversePol() {
  // Further contacts neither replay the sound nor restart the delay; contact is cleared by the
  // next activated.
  if (contact) return;
  contact = true;
  Play(magnEloigne, kPolariseMagnet.repelVolume);
  Invoke("chPolEff", kPolariseMagnet.reverseDelay, [this] { chPolEff(); });
}

// FixedUpdate does not cancel a pending call, so this must cope with a field that is already
// switched off; it changes settings without reactivating the field itself.
void polariseMagnet::chPolEff() {
  if (aef) aef->forceMagnitude = powerMagn;
  if (spChamp) spChamp->color = colCh[1];
  if (GameObject* a = attract.get()) a->SetActive(false);
  if (GameObject* r = reject.get()) r->SetActive(true);
}

}  // namespace game
