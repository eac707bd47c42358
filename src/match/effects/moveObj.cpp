/*
 * Drives an effect's motion from Type, with num as the current speed and acc as its change per
 * step. OnEnable sets the starting speed and direction, FixedUpdate moves the object along its own
 * axes, and a trigger contact ends a type 2 shot by stunning the fighter and showing expl.
 */
#include "match/effects/moveObj.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/health/CharHP.h"
#include "match/combat/Effect.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void moveObj::Awake() {
  // Detached, so the explosion can stay up after the shot hides itself.
  if (Type == 2)
    if (GameObject* e = expl.get()) e->transform()->SetParent(nullptr);
}

void moveObj::OnEnable() {
  const bool turned = transform()->eulerZ() > 180.f;
  if (Type == 0) {
    mode = turned;
    num = MAXNUM * 0.5f;
    if (player2) mode = !mode;
  } else if (Type == 1) {
    num = MAXNUM;
    // fabs drops the sign left by an earlier show, so the direction depends on the current facing
    // alone.
    acc = turned ? -std::fabs(acc) : std::fabs(acc);
    num = turned ? -std::fabs(num) : std::fabs(num);
  } else if (Type == 2) {
    num = 0;
  }
}

void moveObj::MoveLocal(Vec2 d) { transform()->Translate(Vec3(transform()->TransformDirection(d))); }

void moveObj::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  if (Type == 0) {
    if (mode) {
      // The speed ramps between the two limits and turns just past them: with MAXNUM 10 and acc 1
      // it rises from 5 to 11, then falls.
      num += acc;
      if (num > MAXNUM) mode = false;
    } else {
      num -= acc;
      if (num < -MAXNUM) mode = true;
    }
    MoveLocal({0, num * dt});
  } else if (Type == 1) {
    if (!rbCentre && eff && eff->playDir) rbCentre = eff->playDir->AvanceCorps;
    if (rb && rbCentre) rb->SetVelocity(rbCentre->velocity());
    // Turning by MAXNUM degrees before moving along local x bends the path into a circle, which
    // widens as num grows.
    transform()->Rotate(MAXNUM);
    MoveLocal({num * dt, 0});
    num = Mathf::Clamp(num + acc, -kMoveObj.orbitSpeedLimit, kMoveObj.orbitSpeedLimit);
  } else if (Type == 2) {
    MoveLocal({0, num * dt});
    num -= acc;
  }
}

void moveObj::OnTriggerEnter2D(Collider2D* c) {
  if (Type != 2 || !c || !Layers::IsBodyLayer(c->gameObject()->layer())) return;
  Transform* parent = c->gameObject()->transform()->parent();
  CharHP* hp = parent ? parent->gameObject()->GetComponent<CharHP>() : nullptr;
  if (!hp) return;  // not a fighter's part
  // A speed of 33 gives a stun of 3; below 16.5 it stays at 1.5, above 55 at 5.
  hp->stunAct(Mathf::Clamp(std::fabs(num / kMoveObj.stunDivisor), kMoveObj.stunMin, kMoveObj.stunMax));
  if (GameObject* e = expl.get()) {
    e->transform()->SetPosition(transform()->position());
    e->SetActive(true);
  }
  gameObject()->SetActive(false);
}

}  // namespace game
