/*
 * Stretches the staff along its local x for a timed growth, raising its hit values as it
 * lengthens, then eases it back and restores the values saved in Awake. activated starts the
 * countdown and FixedUpdate picks growing, shrinking or ending from it. Collision callbacks only
 * set flags and shove the holder; the next FixedUpdate reads those flags to hold the growth back.
 */
#include "weapons/staff/StaffAbility.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/staff/StaffCont.h"

namespace game {

namespace {
bool IsSurface(const GameObject* go) {
  return go->CompareTag(Tags::kGround) || go->CompareTag(Tags::kWall) || go->CompareTag(Tags::kMovable);
}
// Another weapon counts as a fighter part, so touching one pauses the growth instead of shoving
// the holder.
bool IsFighterPart(const GameObject* go) {
  return go->CompareTag(Tags::kSmallLimb) || go->CompareTag(Tags::kLimb) || go->CompareTag(Tags::kHead) ||
         go->CompareTag(Tags::kWeapon);
}
}  // namespace

CollisionWeapon* StaffAbility::HitDetector() const {
  return staff && !staff->colWeap.empty() ? staff->colWeap[0] : nullptr;
}

void StaffAbility::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  if (weap.size() < kBaseValueCount) weap.resize(kBaseValueCount, 0.f);
  // Grow changes the detector's live values, so the base ones must be saved before the first
  // growth; End writes them back.
  if (CollisionWeapon* c = HitDetector()) {
    weap[kDamage] = c->DAMAGE;
    weap[kKnockLimb] = c->chocpowerMember;
    weap[kKnockSmallLimb] = c->chocpowerSmallMember;
    weap[kKnockHead] = c->chocpowerTete;
    weap[kKnockWeapon] = c->chocpowerWeapon;
  }
}

void StaffAbility::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(time);
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (source && PowerAbility) source->PlayOneShot(PowerAbility);
  if (rbStaff) {
    // A growth started over a running one keeps the first one's record of the freeze.
    if (!abilityElarg) frozeRotation_ = !rbStaff->freezeRotation();
    rbStaff->SetFreezeRotation(true);
  }
  elarge = 0;
  defautSize = transform()->localScale().x;
  abilityElarg = true;
  gameObject()->SetLayer(WEAPON_CLASS::AbilityLayerOf(gameObject()->layer()));
  impact = impactsol = false;
  jointMain1 = staff ? staff->hj1.get() : nullptr;
}

// With T = 80, time 79 to 11 gives 69 growing steps, 10 to 0 gives 11 shrinking ones, and End runs
// on the last of those.
void StaffAbility::FixedUpdate() {
  --time;
  // Cleared every step; a touch that goes on sets it again through OnTouch.
  touchedLastStep_ = false;
  if (!abilityElarg) return;
  const auto& k = kStaffGrowth;
  const int T = static_cast<int>(TotalTime);
  if (time > T - k.growSteps) {
    if (!impact && !impactsol) {
      Grow();
    } else if (impactsol) {
      // A surface contact costs this step's growth and is then used up; a lasting contact sets the
      // flag again.
      impactsol = false;
      PlayContactSound();
    }
  } else {
    Shrink();
  }
  if (time <= T - k.endStep) End();
}

void StaffAbility::Grow() {
  const auto& k = kStaffGrowth;
  Vec3 s = transform()->localScale();
  transform()->SetLocalScale(Vec3{s.x + k.lengthStep, s.y, s.z});
  // The shift itself grows: 0 on the first step, then 0.1 / 700 more each time, about 0.335 in all
  // over 69 unhindered steps.
  if (HingeJoint2D* j = jointMain1.get()) j->SetAnchor({j->anchor().x - elarge / k.anchorDivisor, 0});
  elarge += expens;
  if (CollisionWeapon* c = HitDetector()) {
    c->DAMAGE += k.damageStep;
    c->chocpowerMember += k.knockLimbStep;
    c->chocpowerSmallMember += k.knockSmallLimbStep;
    c->chocpowerTete += k.knockHeadStep;
    c->chocpowerWeapon += k.knockWeaponStep;
  }
}

void StaffAbility::Shrink() {
  Vec3 s = transform()->localScale();
  // Closes a fifth of the gap per step, so 11 steps still leave about 8.6% of it; End sets the
  // exact rest length.
  transform()->SetLocalScale(Vec3{s.x + (defautSize - s.x) * kStaffGrowth.shrinkRate, s.y, s.z});
}

void StaffAbility::End() {
  const auto& k = kStaffGrowth;
  SetEnabled(false);
  abilityElarg = false;
  if (HingeJoint2D* j = jointMain1.get()) j->SetAnchor(k.restAnchor);
  if (rbStaff && frozeRotation_) rbStaff->SetFreezeRotation(false);
  frozeRotation_ = false;
  Vec3 s = transform()->localScale();
  transform()->SetLocalScale(Vec3{k.restLength, s.y, s.z});
  gameObject()->SetLayer(WEAPON_CLASS::WeaponLayerFromAbility(gameObject()->layer()));
  // Written back rather than subtracted, because paused steps make the number of additions vary.
  if (CollisionWeapon* c = HitDetector()) {
    c->DAMAGE = weap[kDamage];
    c->chocpowerMember = weap[kKnockLimb];
    c->chocpowerSmallMember = weap[kKnockSmallLimb];
    c->chocpowerTete = weap[kKnockHead];
    c->chocpowerWeapon = weap[kKnockWeapon];
  }
}

void StaffAbility::OnTouch(const Collision2D& col) {
  // Contacts reach disabled components too: only a running growth listens.
  if (!abilityElarg || !enabled()) return;
  // The tag may sit on the collider's own object or on its body's.
  const GameObject* part = col.collider ? col.collider->gameObject() : nullptr;
  const GameObject* body = col.gameObject;
  auto either = [&](bool (*is)(const GameObject*)) { return (part && is(part)) || (body && is(body)); };
  // Surfaces are tested first, so a contact matching both groups shoves the holder and does not
  // pause the growth.
  if (either(IsSurface)) {
    if (col.contacts.empty()) return;  // no point, no direction to shove along
    Shove(col.contacts[0].point);
    impactsol = true;
  } else if (either(IsFighterPart)) {
    impact = true;
    touchedLastStep_ = true;
    // Enter and stay callbacks can repeat while the touch lasts; this flag keeps a single delayed
    // setEl pending.
    if (!setIMpact) {
      setIMpact = true;
      Invoke("setEl", kStaffGrowth.touchPause, [this] { setEl(); });
    }
  }
}

void StaffAbility::setEl() {
  // The touch still lasts: it keeps the growth paused for another while.
  if (touchedLastStep_ && abilityElarg) {
    Invoke("setEl", kStaffGrowth.touchPause, [this] { setEl(); });
    return;
  }
  setIMpact = false;
  impact = false;
}

void StaffAbility::Shove(Vec2 contact) {
  if (!playDir) return;
  // A contact at the staff's own position gives no direction: zero, not NaN.
  Vec2 away = (Vec2(transform()->position()) - contact).normalized();
  // With pushForce at -15 the signs cancel, so a 0.02 s step moves the holder 0.3 units from the
  // contact towards the staff. The bodies share one offset, which keeps their spacing.
  Vec2 d = away * (-pushForce * Time::fixedDeltaTime());
  for (Rigidbody2D* b : {playDir->rb2, playDir->AvanceCorps, playDir->tete})
    if (b) b->MovePosition(b->position() + d);
}

void StaffAbility::PlayContactSound() {
  // Contacts can come on successive steps; those within the gap stay silent.
  if (!soundReady || Contact.empty()) return;
  soundReady = false;
  const AudioClip* clip = Contact[static_cast<size_t>(Random::Global().Range(0, static_cast<int>(Contact.size())))];
  if (source && clip) source->PlayOneShot(clip, kStaffGrowth.contactVolume);
  Invoke("soundEmit", kStaffGrowth.soundGap, [this] { soundEmit(); });
}

}  // namespace game
