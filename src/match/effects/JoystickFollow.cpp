/*
 * Each physics step pushes the body along the owner's aim with a growing force, then sets drag,
 * facing and fade from the result. OnEnable restores thrust, opacity and hit points, so a reused
 * projectile starts fresh.
 */
#include "match/effects/JoystickFollow.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/Effect.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void JoystickFollow::OnEnable() {
  speed = kJoystickFollow.startSpeed;
  count = 0;
  Transparency = 1;
  hp = kJoystickFollow.startHp;
  if (sprite) sprite->color.a = 1;
}

void JoystickFollow::FixedUpdate() {
  dirPlayer = effData ? effData->playDir.get() : nullptr;
  const Vec2 aim = dirPlayer ? dirPlayer->dirPower : Vec2{};
  if (rb) {
    rb->AddForce(aim * speed);
    speed += kJoystickFollow.speedGain;
    const Vec2 v = rb->velocity();
    // Drag rises with the square of the speed, which holds back the growing thrust: at 20 units/s
    // it is 400 / 100 = 4.
    rb->SetDrag(v.sqrMagnitude() / kJoystickFollow.dragDivisor);
    transform()->SetEulerZ(Mathf::Atan2Deg(v.y, v.x) - angleRot);
  }
  count += 1;
  // Fading starts on step 131 and takes about 50 steps; it changes only the sprite's alpha, so the
  // projectile can still collide.
  if (count > static_cast<float>(kJoystickFollow.fadeAfter)) {
    if (Transparency > 0) Transparency -= kJoystickFollow.fadeStep;
    if (Transparency <= 0) Transparency = 0;
    if (sprite) sprite->color.a = Transparency;
  }
  if (sprite) {
    if (aim.x > kJoystickFollow.flipDeadZone) sprite->flipY = false;
    if (aim.x < -kJoystickFollow.flipDeadZone) sprite->flipY = true;
  }
}

void JoystickFollow::OnCollisionEnter2D(const Collision2D& col) {
  if (!col.collider) return;
  GameObject* o = col.collider->gameObject();
  // Every team's fighter is pushed, not only the first two.
  if (col.rigidbody && rb && Layers::IsBodyLayer(o->layer())) col.rigidbody->AddForce(rb->velocity());
  if (o->CompareTag(Tags::kWeapon)) {
    hp -= 1;
    if (hp <= 0) gameObject()->SetActive(false);
  }
}

}  // namespace game
