/*
 * Two flags carry the throw: `Throw` alone is the way out, both together are the pull back, and
 * neither means caught. `activated` frees the hinge, launches the axe and schedules ReturnAxe.
 * FixedUpdate then pulls until Catch hangs the handle on the hand, and ActivateAxe follows shortly
 * after with held damage, hinge limits and zero speed.
 */
#include "weapons/battle_axe/BattleAxeLaunch.h"

#include <algorithm>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "weapons/battle_axe/BattleAxedCont.h"

namespace game {

void BattleAxeLaunch::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  const auto& k = kBattleAxeLaunch;
  BeginActivation(timeAb, playdirPl, numAbility, TeamAb);
  Play();
  electricChocWave = false;
  if (GameObject* f = Flow.get()) f->SetActive(false);
  if (Axe && Axe->hj) Axe->hj->SetEnabled(false);
  Throw = true;
  Return = false;
  returnSteps = 0;
  if (rbAxe) rbAxe->AddForce(PowerHit * speedDash, ForceMode2D::Impulse);
  // A call left over from an earlier throw would start this pull back too soon.
  CancelInvoke("ReturnAxe");
  Invoke("ReturnAxe", k.returnDelay, [this] { ReturnAxe(); });
  SetDamage(k.headDamage, k.handleDamage);
  SetLoose(true);
}

void BattleAxeLaunch::ReturnAxe() { Return = true; }

void BattleAxeLaunch::SetDamage(float head, float handle) const {
  if (!Axe) return;
  const auto& c = Axe->colWeap;
  // Entry 0 is the head and entry 1 the handle, the order in which the template fills `colWeap`.
  if (c.size() > 0 && c[0]) c[0]->DAMAGE = head;
  if (c.size() > 1 && c[1]) c[1]->DAMAGE = handle;
}

void BattleAxeLaunch::SetLoose(bool loose) const {
  if (!Axe) return;
  for (teleportable* t : Axe->tele)
    if (t) t->SetEnabled(loose);
}

void BattleAxeLaunch::FixedUpdate() {
  const auto& k = kBattleAxeLaunch;
  --time;
  // Running out of time does not end the throw; `time` goes on below zero and the lock is
  // rewritten each step until the catch.
  if (time <= 0 && Axe) Axe->TimeAbilityActive = k.lockedCooldown;
  if (!Return || !rbAxe) return;
  Rigidbody2D* hand = Axe ? Axe->rbAttached : nullptr;
  if (!hand) return;
  const Vec2 to = hand->position() - Vec2(transform()->position());
  const float d2 = to.sqrMagnitude();
  distanceReal = d2;
  Distance = std::clamp(d2, 0.f, k.pullCap);
  // The offset is multiplied by the capped factor: 1 unit away gives a force of 1, while 5 units
  // give 25, capped to 3, and so a force of 15.
  rbAxe->AddForce((hand->position() - rbAxe->position()) * Distance);
  if (rbAxe->velocity().sqrMagnitude() > k.speedCapSqr) rbAxe->SetVelocity(rbAxe->velocity() / k.fastBrake);
  // Both brakes can act in one step, dividing the speed by 1.65 in all.
  if (d2 < k.nearSqr) rbAxe->SetVelocity(rbAxe->velocity() / k.nearBrake);
  if (d2 < k.catchSqr) {
    Catch(hand);
  } else if (++returnSteps >= k.returnTimeout) {
    // Held behind a wall it would never come back and the weapon would stay locked.
    Log::Debug(gameObject()->name, ": throw not back in time; caught at the hand");
    // Body and transform both move, because Catch places the handle by this transform.
    rbAxe->SetPosition(hand->position());
    transform()->SetPosition(hand->position());
    Catch(hand);
  }
}

void BattleAxeLaunch::Catch(Rigidbody2D* hand) {
  const auto& k = kBattleAxeLaunch;
  SetLoose(false);
  Throw = Return = false;
  HingeJoint2D* hj = Axe ? Axe->hj : nullptr;
  Rigidbody2D* handle = Axe ? Axe->rbManche : nullptr;
  const float turn = hand->rotation() + k.catchTurn;
  // Limits stay off until ActivateAxe, so they cannot resist the handle's turn as the hinge takes
  // hold again.
  if (hj) hj->SetUseLimits(false);
  if (handle) {
    handle->transform()->SetEulerZ(turn);
    handle->MoveRotation(turn);
  }
  if (hj) hj->SetEnabled(true);
  if (handle) {
    handle->SetPosition(hand->position());
    handle->MoveRotation(turn);
    handle->transform()->SetPosition(transform()->position());
  }
  CancelInvoke("ActivateAxe");
  Invoke("ActivateAxe", k.activateDelay, [this] { ActivateAxe(); });
  SetEnabled(false);
}

void BattleAxeLaunch::ActivateAxe() {
  const auto& k = kBattleAxeLaunch;
  SetDamage(k.heldHeadDamage, k.heldHandleDamage);
  Rigidbody2D* handle = Axe ? Axe->rbManche : nullptr;
  if (handle) handle->gameObject()->SetActive(true);
  gameObject()->SetActive(true);
  if (HingeJoint2D* hj = Axe ? Axe->hj : nullptr) {
    hj->SetEnabled(true);
    hj->SetUseLimits(true);
  }
  // Speed kept from the flight would swing the axe as soon as it is held.
  for (Rigidbody2D* rb : {rbAxe, handle}) {
    if (!rb) continue;
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
  }
}

void BattleAxeCol::OnCollisionEnter2D(const Collision2D&) {
  BattleAxeLaunch* l = LaunchAbility;
  // Contacts during the pull back are ignored, and `electricChocWave` allows one wave per throw.
  if (!l || !l->Throw || l->Return || l->electricChocWave) return;
  GameObject* wave = l->Flow.get();
  if (!wave || wave->activeSelf()) return;
  l->electricChocWave = true;
  wave->transform()->SetPosition(transform()->position());
  wave->SetActive(true);
}

}  // namespace game
