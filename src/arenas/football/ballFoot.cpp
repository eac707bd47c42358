/*
 * Turns the ball's contacts into pushes, sounds, colours and goals. A weapon contact only stores
 * the strike; FixedUpdate applies it on the next step and counts down to the next allowed one. A
 * goal contact marks the conceding side on RestartFootMatch at once, but Mark enables that
 * component only after a delay.
 */
#include "arenas/football/ballFoot.h"

#include <algorithm>

#include "arenas/football/RestartFootMatch.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/ABILITY_CLASS.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace game {

void ballFoot::Start() {
  if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  if (!rb) rb = GetComponent<Rigidbody2D>();
}

void ballFoot::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.collider ? c.collider->gameObject() : c.gameObject;
  if (!other || !rb) return;
  const float relSq = c.relativeVelocity.sqrMagnitude();
  // timeShoot goes on falling below zero between strikes, hence the test for <= 0 rather than ==
  // 0.
  if (other->CompareTag(Tags::kWeapon) && timeShoot <= 0) {
    timeShoot = kBallFoot.strikeSteps;
    dirShoot = c.rigidbody ? c.rigidbody->velocity() : Vec2{};
    SetEnabled(true);
    if (source) source->PlayOneShot(hitSound, std::clamp(relSq / 1000.f, 0.f, 0.7f));
  }
  if (other->CompareTag(Tags::kThirdSurface)) {
    if (restMatch && !restMatch->restart) {
      if (source) source->PlayOneShot(goalSound, 1);
      // The goal at x > 0 is defended by fighter 0, so a ball there marks side 0 as conceding.
      const bool rightGoal = rb->position().x > 0;
      restMatch->mark[rightGoal ? 0 : 1] = true;
      // Blocks further goals until RestartFootMatch clears the flag at the end of its hold.
      restMatch->restart = true;
      if (GameObject* flash = BUT[rightGoal ? 0 : 1]) {
        const Vec2 p = rb->position();
        flash->transform()->SetPosition(Vec3{p.x, p.y, flash->transform()->position().z});
        flash->SetActive(true);
      }
      setBallColor(0);
    }
    // Every goal contact, also one during a reset, asks for the count: the reset ignores
    // a mark that is already taken.
    Invoke("Mark", kBallFoot.markDelay, [this] { Mark(); });
  }
  if (other->CompareTag(Tags::kGround) && source)
    source->PlayOneShot(contactSol, std::clamp(relSq / 100.f, 0.f, 1.f));
  if (other->CompareTag(Tags::kLimb) && c.rigidbody)
    rb->SetVelocity(rb->velocity() + c.rigidbody->velocity() * kBallFoot.limbShare);
  // The layer tells which side the weapon belongs to; the tag tested above does not.
  const int layer = other->layer();
  if (layer == Layers::kWeapon[0] || layer == Layers::kWeaponAbility[0]) {
    setBallColor(1);
    if (ps) ps->startColor = Color(0, 1, 1, 1);
  } else if (layer == Layers::kWeapon[1] || layer == Layers::kWeaponAbility[1]) {
    setBallColor(2);
    if (ps) ps->startColor = Color(1, 1, 0, 1);
  }
}

void ballFoot::FixedUpdate() {
  if (!rb) return;
  // True for a single step per strike, because the countdown starts right after. A weapon moving
  // at 20 units/s gives an impulse of 10.
  if (timeShoot == kBallFoot.strikeSteps) rb->AddForce(dirShoot * kBallFoot.strikeImpulse, ForceMode2D::Impulse);
  timeShoot -= 1;
  vel = rb->velocity().sqrMagnitude();
  // The limit is about 31.6 units/s: a ball at 40 drops to 39.2 after one step, so it slows
  // gradually instead of stopping at a hard cap.
  if (vel > kBallFoot.speedLimitSq) rb->SetVelocity(rb->velocity() / kBallFoot.speedBleed);
}

void ballFoot::Mark() {
  if (restMatch) restMatch->SetEnabled(true);
}

// Everything is hidden first, so at most one sprite shows; a number out of range leaves none.
void ballFoot::setBallColor(int num) {
  for (SpriteRenderer* s : sp)
    if (s) s->SetEnabled(false);
  if (num >= 0 && num < static_cast<int>(sp.size()) && sp[static_cast<size_t>(num)])
    sp[static_cast<size_t>(num)]->SetEnabled(true);
}

}  // namespace game
