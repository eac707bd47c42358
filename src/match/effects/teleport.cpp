/*
 * Runs the teleport as a step counter, time, that restarts with each show. The first step binds
 * the owner and its body, later steps switch colliders off, move the bodies and release them.
 * switchedOff_ remembers the disabled colliders so that arrival, hiding or destruction can restore
 * them.
 */
#include "match/effects/teleport.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/effects/DestroyInTime.h"
#include "match/combat/Effect.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void teleport::Awake() {
  // The burst is shown after this object hides, so it cannot remain its child.
  if (exp) exp->transform()->SetParent(nullptr);
}

void teleport::OnDisable() {
  time = 0;
  // Hidden between the two halves: the owner must not stay without colliders.
  RestoreColliders();
}

void teleport::RestoreColliders() {
  for (auto& c : switchedOff_)
    if (Collider2D* col = c.get()) col->SetEnabled(true);
  switchedOff_.clear();
}

void teleport::FixedUpdate() {
  const int before = time;
  time += 1;
  if (before == 0) {
    // The binding is kept from an earlier show. If it failed, the remaining steps do nothing and
    // the next show tries again.
    if (FirstTime) return;
    PlayerDirection* owner = data ? data->playDir.get() : nullptr;
    if (owner && owner->rb) {
      Corps = owner->rb->gameObject();
      PointToChange = owner->gameObject();
      FirstTime = true;
      Log::Debug("teleport: body ", owner->rb->gameObject()->name);
      Log::Debug("teleport: owner ", owner->gameObject()->name);
      Log::Debug("teleport: ready");
    }
    return;
  }
  GameObject* owner = PointToChange.get();
  GameObject* corps = Corps.get();
  if (!owner || !corps) return;

  if (time == kTeleport.collidersOffStep) {
    for (Collider2D* c : owner->GetComponentsInChildren<Collider2D>()) {
      // Colliders that were already off are not recorded, so restoring does not turn them on.
      if (c->GetComponent<DestroyInTime>() || !c->enabled()) continue;
      c->SetEnabled(false);
      switchedOff_.push_back(c);
    }
  }
  if (time == kTeleport.moveStep) {
    const Vec3 here = transform()->position(), from = corps->transform()->position();
    DistanceToTeleport = {here.x - from.x, here.y - from.y, DistanceToTeleport.z};
    // The target lies a tenth of the distance beyond this object: from x 0 to an object at x 20,
    // the bodies go to 22.
    const Vec2 target = Vec2(here) + Vec2(DistanceToTeleport) / kTeleport.distanceDivisor;
    for (Rigidbody2D* rb : owner->GetComponentsInChildren<Rigidbody2D>())
      if (!rb->GetComponent<DestroyInTime>()) rb->MovePosition(target);
  }
  if (time >= kTeleport.arriveStep) {
    // This empties the list, so the second call, made when hiding triggers OnDisable, has nothing
    // left to restore.
    RestoreColliders();
    const Vec2 v{xVeloce / kTeleport.exitDivisor, yVeloce / kTeleport.exitDivisor};
    for (Rigidbody2D* rb : owner->GetComponentsInChildren<Rigidbody2D>())
      if (!rb->GetComponent<DestroyInTime>()) rb->SetVelocity(v);
    Log::Debug("teleport: arrived");
    gameObject()->SetActive(false);
    if (exp) {
      exp->startColor = kTeleport.burstColor;
      exp->transform()->SetLocalScale({1, 1, 1});
      exp->transform()->SetPosition(corps->transform()->position());
      exp->gameObject()->SetActive(true);
    }
  }
}

}  // namespace game
