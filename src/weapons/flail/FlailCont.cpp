#include "weapons/flail/FlailCont.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "weapons/flail/FlailExplosion.h"

namespace game {

FlailCont::FlailCont() { cooldownColor = kFlailCycle.cooldown; }

ABILITY_CLASS* FlailCont::AbilityFor(int) const { return exploseFlail; }

Vec2 FlailCont::Pull(Vec2 ball, Vec2 body) {
  const Vec2 d = ball - body;
  if (d.sqrMagnitude() <= kFlailCycle.pullSqrDistance) return {};
  return d * kFlailCycle.pullGain;
}

void FlailCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                           int equipedPart) {
  // The ball stays where it was made: on the hand the chain would fling it out at once.
  madeAt_ = transform()->position();
  madeTurn_ = transform()->eulerZ();
  StandardWeaponCont::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void FlailCont::OnInitWeapon() {
  transform()->SetPosition(madeAt_);
  transform()->SetEulerZ(madeTurn_);
  // The chain hangs from the holder, not from the ball, when it sits on an object of its own.
  if (dj && dj->gameObject() != gameObject()) dj->transform()->SetParent(transform()->parent());
  if (dj) dj->SetConnectedBody(rbAttached);
  hand_ = rbAttached;
  body_ = playDir->AvanceCorps;
  charData = playDir->GetComponent<CharHP>();
  if (!colWeap.empty()) WeaponKit::SetKnockBack(colWeap[0], kFlailCycle.knockForce, kFlailCycle.knockRadius);
  for (BoxCollider2D* spike : Pic)
    if (spike) spike->gameObject()->SetLayer(gameObject()->layer());
}

void FlailCont::OnCooldownStep() {
  if (TimeAbilityActive < 0 || !sp) return;
  sp->color = TimeAbilityActive == 0 ? ReadyColor() : cooldownColor;
}

void FlailCont::FixedUpdate() {
  if (playDir && rb)
    if (Rigidbody2D* body = body_.get()) {
      distyoyo = (rb->position() - body->position()).sqrMagnitude();
      const Vec2 pull = Pull(rb->position(), body->position());
      if (pull.x != 0 || pull.y != 0) body->AddForce(pull);
    }
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  // After the cycle, and also on the steps where it waited out the start or the cooldown.
  if (stopCounter > 0 && rb) {
    --stopCounter;
    rb->SetVelocity(rb->velocity() / kFlailCycle.stopBrake);
  }
  if (HolderDown()) HideChain();
}

bool FlailCont::HolderDown() const { return charData && charData->Hp <= 0; }

void FlailCont::HideChain() {
  if (filDuYoyo) filDuYoyo->gameObject()->SetActive(false);
}

void FlailCont::OnDisable() {
  // Death switches the controller off: the chain would stay drawn where the hand last was.
  if (HolderDown()) HideChain();
}

void FlailCont::LateUpdate() {
  if (!filDuYoyo || !filDuYoyo->gameObject()->activeInHierarchy()) return;
  filDuYoyo->SetPosition(0, transform()->position());
  if (Rigidbody2D* hand = hand_.get()) filDuYoyo->SetPosition(1, hand->transform()->position());
}

void FlailCont::OnCollisionEnter2D(const Collision2D& col) {
  if (!rb || !col.gameObject || !col.gameObject->CompareTag(Tags::kWeapon)) return;
  rb->SetVelocity(rb->velocity() / kFlailCycle.clashBrake);
  stopCounter = kFlailCycle.stopSteps;
}

}  // namespace game
