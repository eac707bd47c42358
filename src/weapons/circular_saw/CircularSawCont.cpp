/*
 * Poses the saw in the hand, pushes it with the stick and turns the blade's motor, leaving the
 * ability and cooldown cycle to StandardWeaponCont. The overridden hooks recolour blade and handle
 * as that cycle moves on.
 */
#include "weapons/circular_saw/CircularSawCont.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

CircularSawCont::CircularSawCont() { cooldownColor = kCircularSawCycle.bladeFired; }

void CircularSawCont::OnInitWeapon() {
  const int layer = gameObject()->layer();
  if (rbManche) rbManche->gameObject()->SetLayer(layer);
  for (BoxCollider2D* tooth : scie)
    if (tooth) tooth->gameObject()->SetLayer(layer);
  // The hand holds the handle, not the blade the weapon was posed by.
  WeaponKit::HoldByHandle(transform(), hj, rbAttached);
  Invoke("size", kCircularSawCycle.sizeDelay, [this] { size(); });
}

void CircularSawCont::size() {
  // The handle is not under the weapon, so it inherits no scale; as a child it would be scaled
  // twice, 1.5 becoming 2.25.
  if (rbManche) rbManche->transform()->SetLocalScale(transform()->localScale());
}

void CircularSawCont::ShowReady() {
  if (sp) sp->color = kCircularSawCycle.bladeReady;
  if (spManche) spManche->color = kCircularSawCycle.handleReady;
}

void CircularSawCont::OnSceneStart() { ShowReady(); }

void CircularSawCont::OnCooldownStep() {
  if (TimeAbilityActive == 0) ShowReady();
}

void CircularSawCont::FixedUpdate() {
  // The cycle ends a step early while waiting; the spin is set only on the steps it does not.
  const bool reachesArming = TimeAbilityActive <= 1 && StartGame <= 1;
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  // With maniment 300 and a 0.02 s step, a full stick gives a push of 6 on each of the three
  // bodies.
  const Vec2 push = direction * (maniment * Time::fixedDeltaTime());
  for (Rigidbody2D* rb : {rbAttached, rbManche, Rb})
    if (rb) rb->AddForce(push);
  if (reachesArming) Spin(direction.x);
}

void CircularSawCont::Spin(float stickX) {
  const auto& k = kCircularSawCycle;
  if (stickX > k.spinDeadZone || stickX < -k.spinDeadZone) {
    const bool right = stickX > 0;
    if (hjRot) {
      // Starts from the current motor so its torque limit survives. Stick -0.4 sets -1000, while
      // 0.05 changes neither speed nor flip.
      JointMotor2D m = hjRot->motor();
      m.motorSpeed = right ? k.spinSpeed : -k.spinSpeed;
      hjRot->SetMotor(m);
    }
    if (sp) sp->flipX = right;
  }
}

void CircularSawCont::activePower(int numAbility, int NumTeam) {
  if (spManche) spManche->color = kCircularSawCycle.handleCooling;
  StandardWeaponCont::activePower(numAbility, NumTeam);  // the blade shows it fired
}

}  // namespace game
