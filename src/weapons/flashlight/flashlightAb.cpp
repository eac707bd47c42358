/*
 * Casts a beam from the torch at each physics step, stops it at the first thing struck, pushes and
 * hurts a struck body, and redraws the line and end marker to match. activated prepares the layer
 * mask, rotation lock and an empty hit cache; FixedUpdate then calls traceRay until the count runs
 * out and Stop hides everything.
 */
#include "weapons/flashlight/flashlightAb.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "match/common/RefereeLink.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"

namespace game {

void flashlightAb::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  if (!gameState)
    if (GameObject* m = Find(GameManager::kObjectName)) gameState = m->GetComponent<GameManager>();
}

uint32_t flashlightAb::BeamMask(int team) {
  using namespace Layers;
  // Ground and loose blocks stop the beam for every team. Team 1 adds the body, weapon and ability
  // layers of teams 0, 2 and 3, so its beam passes through its own side; a number outside 0 to 3
  // leaves no team out.
  uint32_t m = Physics2D::LayerBit(kGround) | Physics2D::LayerBit(kLooseBlocks);
  for (size_t t = 0; t < 4; ++t) {
    if (static_cast<int>(t) == team) continue;
    m |= Physics2D::LayerBit(kBody[t]) | Physics2D::LayerBit(kWeapon[t]) | Physics2D::LayerBit(kWeaponAbility[t]);
  }
  return m;
}

// The lens looks along the torch's local -y, so the beam turns with the torch. The push in
// traceRay uses this same direction, driving a struck body away from the holder.
Vec2 flashlightAb::Axis() const { return rb ? -rb->transform()->up() : Vec2{0, -1}; }

void flashlightAb::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  numAb = numAbility;
  TeamAbi = TeamAb;
  SetEnabled(true);
  if (!FirstTime) {
    // Built for the team of the first firing: a weapon keeps its team.
    layertouch = BeamMask(TeamAb);
    FirstTime = true;
  }
  timeSteady = kFlashlightBeam.steadySteps;
  if (source && fire) source->PlayOneShot(fire);
  // Firing again while this beam's lock is still on skips the claim but leaves rotationHeld_ true,
  // so the lock is still released later.
  if (rb && !rb->freezeRotation()) {
    rb->SetFreezeRotation(true);
    rotationHeld_ = true;
  }
  hitParent.reset();
  charHit.reset();
}

bool flashlightAb::traceRay(Vec3 start, Vec3 v) {
  const Vec2 p{start.x, start.y};
  Vec2 end = p + Vec2{v.x, v.y};
  // Only what this cast strikes is pushed: a body struck before and no longer in the beam is not.
  rbColl.reset();
  const RaycastHit2D hit = Physics2D::Linecast(p, end, layertouch);
  if (hit) {
    end = hit.point;
    if (point) point->gameObject()->SetActive(true);
    Transform* parent = hit.collider->transform()->parent();
    GameObject* parentGo = parent ? parent->gameObject() : nullptr;
    // The health record is looked up again only when the struck collider's parent changes, which
    // spares a component search on each step the beam rests on one fighter. A collider without a
    // parent clears the record.
    if (parentGo != hitParent.get()) {
      hitParent = parentGo;
      charHit = parentGo ? parentGo->GetComponent<CharHP>() : nullptr;
    }
    if (hit.rigidbody) rbColl = hit.rigidbody;
    Rigidbody2D* struck = rbColl.get();
    // Whatever the mask admits ends the beam, but only a rigidbody on a body layer is pushed or
    // hurt. Both happen once per step, so the total grows with the time the beam stays on target.
    if (struck && Layers::IsBodyLayer(struck->gameObject()->layer())) {
      struck->AddForce(Axis() * kFlashlightBeam.push, ForceMode2D::Impulse);
      CharHP* hp = charHit.get();
      // A part with no health record is only pushed; the holder is never hurt by its own beam.
      if (hp && (!playDir || hp != playDir->CharData)) {
        const float damage = kFlashlightBeam.damage * (gameState ? gameState->damageMult : 1.f);
        RefereeLink::countDamage(playDir, hp, damage);
        hp->ApplyDamage(damage);
      }
    }
  } else if (point) {
    point->gameObject()->SetActive(false);
  }
  // Drawn on a miss too, then at full length and without the marker.
  if (eclair) {
    eclair->SetPosition(0, Vec3{p.x, p.y, 0});
    eclair->SetPosition(1, Vec3{end.x, end.y, 0});
    eclair->gameObject()->SetActive(true);
  }
  if (point) point->SetPosition(Vec3{end.x, end.y, point->position().z});
  return static_cast<bool>(hit);
}

void flashlightAb::FixedUpdate() {
  --time;
  if (rb) {
    const Vec2 o = rb->position();
    const Vec2 v = Axis() * kFlashlightBeam.length;
    traceRay(Vec3{o.x, o.y, 0}, Vec3{v.x, v.y, 0});
  }
  if (point && eclair) {
    const Vec3 e = eclair->GetPosition(1);
    point->SetPosition(Vec3{e.x, e.y, point->position().z});
  }
  // The first time this reaches zero the torch may turn again. Later rounds find rotationHeld_
  // false and change nothing until the next firing.
  if (timeSteady > 0 && --timeSteady == 0) {
    if (rb && rotationHeld_) rb->SetFreezeRotation(false);
    rotationHeld_ = false;
    timeSteady = kFlashlightBeam.steadyCycle;
  }
  // Tested after the cast, so the last step still strikes: 60 steps give 60 casts.
  if (time <= 0) Stop();
}

void flashlightAb::Stop() {
  SetEnabled(false);
  if (point) point->gameObject()->SetActive(false);
  // Only the lock this beam set is released; what else holds the torch stays.
  if (rb && rotationHeld_) rb->SetFreezeRotation(false);
  rotationHeld_ = false;
  if (eclair) eclair->gameObject()->SetActive(false);
}

}  // namespace game
