/*
 * Takes the hook through a cycle of stowed, flying, holding and drawn home. An activation launches
 * it only while isGrab is set; a collision may then set Contact, and the fixed step pulls the hand
 * and counts two timers until a stow restores the launch state. Stowing and launching swap the
 * launcher's static hook with the flying one, by switching their colliders and sprites. While
 * holding, the object sits on another layer, which the stow maps back.
 */
#include "weapons/grappling_hook/GrappinShot.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/common/ContactTag.h"
#include "match/effects/endgame.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/grappling_hook/GrappinCont.h"

namespace game {

namespace {

bool HasEndgame(const Collision2D& c) {
  if (GameObject* g = ContactObject(c); g && g->GetComponent<endgame>()) return true;
  return c.gameObject && c.gameObject->GetComponent<endgame>();
}

// What a hook holds on besides the fighters' own layers: terrain, loose blocks, weapons and
// fighter parts.
bool HoldsByTag(const Collision2D& c) {
  for (const char* t : {Tags::kGround, Tags::kWall, Tags::kMovable, Tags::kWeapon, Tags::kHead, Tags::kLimb,
                        Tags::kSmallLimb})
    if (ContactHasTag(c, t)) return true;
  return false;
}

}  // namespace

void GrappinShot::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

// Null once the launcher's OnDestroy has cleared grappin, so the fixed step tests the result
// before pulling.
Rigidbody2D* GrappinShot::Hand() const { return grappin ? grappin->rbAttached : nullptr; }

void GrappinShot::Play(const AudioClip* clip) const {
  if (source && clip) source->PlayOneShot(clip);
}

void GrappinShot::SetRope() const {
  if (!filDuGrappin) return;
  const float z = kGrappinShot.ropeZ;
  const Vec3 hook = transform()->position();
  const Vec3 base = BaseGrappin ? BaseGrappin->position() : hook;
  filDuGrappin->SetPositionCount(2);
  filDuGrappin->SetPosition(0, Vec3{hook.x, hook.y, z});
  filDuGrappin->SetPosition(1, Vec3{base.x, base.y, z});
}

void GrappinShot::StowHook() {
  const auto& k = kGrappinShot;
  // At -2 both countdowns are off, since they run only above zero.
  timeGrab = timeReturnGrab = -2;
  if (colGrabStatic) colGrabStatic->SetEnabled(true);
  if (spGrabStatic) spGrabStatic->SetEnabled(true);
  if (Rigidbody2D* rb = rbShotGrappin) {
    // Undoes the holding mass of 0.5 and drag of 3.5, then freezes the body until the next launch.
    rb->SetMass(k.mass);
    rb->SetDrag(k.drag);
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  }
  if (colGrabShoot) colGrabShoot->SetEnabled(false);
  if (spGrabShoot) spGrabShoot->SetEnabled(false);
  SetRope();
  if (filDuGrappin) filDuGrappin->SetEnabled(false);
  isGrab = true;
  GrabCount = 0;
  gameObject()->SetLayer(WEAPON_CLASS::AbilityLayerOf(gameObject()->layer()));
  Contact = BGrabReturn = false;
}

void GrappinShot::StowAndReady() {
  StowHook();
  if (grappin) grappin->TimeAbilityActive = 0;
}

void GrappinShot::LaunchHook() {
  const auto& k = kGrappinShot;
  if (colGrabStatic) colGrabStatic->SetEnabled(false);
  if (spGrabStatic) spGrabStatic->SetEnabled(false);
  if (filDuGrappin) filDuGrappin->SetEnabled(false);
  Rigidbody2D* rb = rbShotGrappin;
  if (rb) {
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    rb->SetAngularDrag(k.angularDrag);
    rb->SetGravityScale(k.flyGravity);
    rb->SetMass(k.mass);
    rb->SetDrag(k.drag);
  }
  isGrab = true;
  timeReturnGrab = -2;
  SetRope();
  // Rotation stays locked in flight, so the hook keeps the angle set below.
  if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  if (colGrabShoot) colGrabShoot->SetEnabled(true);
  if (spGrabShoot) spGrabShoot->SetEnabled(true);
  // Aim (1, 0) gives 0 - 90 = -90 degrees, turning the +y tip to the right; aim (0, 1) gives 90 -
  // 90 = 0.
  const float aim = std::atan2(PowerHit.y, PowerHit.x) * Mathf::Rad2Deg + k.aimTurn;
  if (rbStaticGrappin) {
    const Vec2 at = colGrabStatic ? Vec2(colGrabStatic->transform()->position()) : rbStaticGrappin->position();
    // Transform and body are both placed, because the rope and the pull read the transform.
    transform()->SetPosition(Vec3{at.x, at.y, transform()->position().z});
    if (rb) rb->SetPosition(at);
  }
  if (rb) {
    // Leftover motion is cleared so that it cannot add to the launch impulse.
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    rb->SetRotation(aim);
  }
  transform()->SetEulerZ(aim);
  if (filDuGrappin) filDuGrappin->SetEnabled(true);
  BGrabReturn = false;
}

void GrappinShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  const auto& k = kGrappinShot;
  playDir = playdirPl;
  time = timeAb;
  numAb = numAbility;
  TeamAbi = TeamAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (!FirstTime) {
    gameObject()->SetActive(true);
    if (auto* e = GetComponent<EFFECT_CLASS>()) e->Init(rbStaticGrappin, playDir, TeamAbi);
    if (transform()->childCount() > 0) filDuGrappin = transform()->GetChild(0)->gameObject()->GetComponent<LineRenderer>();
    FirstTime = true;
  }
  // While the hook is out, a further activation launches nothing: it stores its arguments and
  // plays the sound.
  if (isGrab) {
    timeGrab = k.flightSteps;
    LaunchHook();
    // With shootForce 1 and a unit aim the impulse is 1.2, which on a mass of 0.1 gives 12 units
    // per second.
    if (rbShotGrappin) rbShotGrappin->AddForce(PowerHit * (shootForce * k.shotScale), ForceMode2D::Impulse);
  }
  isGrab = false;
  Play(LaunchGrab);
}

void GrappinShot::FixedUpdate() {
  const auto& k = kGrappinShot;
  const float dt = Time::fixedDeltaTime();
  --Cooldown;
  const Vec2 hook = transform()->position();
  Distance = BaseGrappin ? (Vec2(BaseGrappin->position()) - hook).sqrMagnitude() : 0.f;
  Rigidbody2D* hand = Hand();
  if (Contact && hand) {
    const Vec2 u = (hand->position() - hook).normalized();
    // Distance is squared: 3 units apart gives 9, clamped to 3. The direction u runs from hook to
    // hand, so a negative speed draws the hand to the hook.
    hand->MovePosition(hand->position() + u * (speed * std::clamp(Distance, k.handPullMin, k.handPullMax) * dt));
    // The limit of 4 means 2 units apart. The stow clears Contact, BGrabReturn and both timers, so
    // the lines below do nothing in this step.
    if (Distance < k.stowSqr) StowAndReady();
  }
  if (BGrabReturn && hand && rbShotGrappin)
    rbShotGrappin->MovePosition(hook + (hand->position() - hook) * (std::clamp(Distance, k.hookPullMin, k.hookPullMax) * dt));
  if (timeGrab > 0 && --timeGrab == 0) StowAndReady();
  // Contact stays set when the return begins, so hand and hook both keep moving until the stow.
  if (timeReturnGrab > 0 && --timeReturnGrab == 0) BGrabReturn = true;
}

void GrappinShot::LateUpdate() { SetRope(); }

void GrappinShot::OnCollisionEnter2D(const Collision2D& col) {
  const auto& k = kGrappinShot;
  GameObject* other = ContactObject(col);
  if (!other) return;
  const int layer = other->layer();
  const bool otherSideBody = layer == Layers::kBody[2] || layer == Layers::kBody[3];
  const bool firstSidesOrBlocks =
      layer == Layers::kBody[0] || layer == Layers::kBody[1] || layer == Layers::kLooseBlocks;
  // A hook that already holds ignores new grips, so later touches cannot restart its timers. Body
  // layers 2 and 3 hold without a tag; other layers need a listed tag or one of the three layers
  // above, and lava is refused.
  const bool holds = !Contact && !HasEndgame(col) &&
                     (otherSideBody || (layer != Layers::kLava && (HoldsByTag(col) || firstSidesOrBlocks)));
  if (holds) {
    if (rbShotGrappin) rbShotGrappin->SetVelocity({});
    timeGrab = -2;
    timeReturnGrab = k.returnAfterHold;
    SetRope();
    gameObject()->SetLayer(WEAPON_CLASS::WeaponLayerFromAbility(gameObject()->layer()));
    Contact = true;
    if (rbShotGrappin) {
      rbShotGrappin->SetGravityScale(0);
      rbShotGrappin->SetMass(k.holdMass);
      rbShotGrappin->SetDrag(k.holdDrag);
    }
    if (ContactHasTag(col, Tags::kWeapon))
      timeReturnGrab = k.returnAfterWeapon;
    else if (ContactHasTag(col, Tags::kMovable) || ContactHasTag(col, Tags::kWall) || ContactHasTag(col, Tags::kGround))
      Play(ImpactGrab);
  }
  // Tested after the grip and whatever its outcome, so a hazard just gripped, or touched while
  // holding, still stows the hook within this call.
  if (ContactHasTag(col, Tags::kHazard) || layer == Layers::kLava) StowAndReady();
}

}  // namespace game
