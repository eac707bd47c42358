/*
 * Turns a bullet's contacts into their outcomes. FixedUpdate records the velocity, and
 * OnCollisionEnter2D sorts what was struck, weapon first, then body, then ground, using that
 * record for the knock and the impact angle. The explosion is a separate object after Start, so it
 * stays visible when the bullet is switched off.
 */
#include "weapons/sniper_rifle/BullSn.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/common/ContactTag.h"
#include "match/health/CharHP.h"
#include "weapons/sniper_rifle/SniperCont.h"

namespace game {

int BullSn::HeadCooldown() { return kBullSn.headCooldown; }

int BullSn::Divided(int cooldown, float divisor) {
  // With 100 steps left, a body hit leaves 71 and a weapon hit 90; 1 becomes 0, which ends the
  // cooldown.
  return static_cast<int>(static_cast<float>(cooldown) / divisor);
}

void BullSn::FindSource() {
  if (!source)
    if (GameObject* g = Find(kSharedSoundObject)) source = g->GetComponent<AudioSource>();
}

void BullSn::Start() {
  FindSource();
  // The explosion stays where it is shown, whatever the bullet does next.
  if (GameObject* x = Explose.get()) x->transform()->SetParent(nullptr);
}

void BullSn::FixedUpdate() {
  // The impact itself can change the body's velocity, so the collision callback works from this
  // copy.
  if (rb) Speed = rb->velocity();
}

void BullSn::Show(float force, Color particles) {
  if (peExpl) peExpl->forceMagnitude = force;
  if (ls) ls->startColor = particles;
  GameObject* x = Explose.get();
  if (!x) return;
  x->SetActive(false);  // shown anew, from its start, if it was still on
  x->transform()->SetPosition(Vec2{transform()->position().x, transform()->position().y});
  x->SetActive(true);
}

void BullSn::Shorten(int cooldown) {
  if (SniperCont* r = sniperData.get()) r->CooldownFromHit(cooldown);
}

void BullSn::Knock(GameObject* part, float factor) {
  if (eject) return;
  // A part with no fighter above it (a loose limb) is not knocked.
  Transform* parent = part->transform()->parent();
  CharHP* hp = parent ? parent->gameObject()->GetComponentInParent<CharHP>() : nullptr;
  CorpsDeAutreStick = hp ? hp->corps : nullptr;
  if (Rigidbody2D* torso = CorpsDeAutreStick.get()) torso->AddForce(Speed * factor, ForceMode2D::Impulse);
  eject = true;
}

void BullSn::OnCollisionEnter2D(const Collision2D& col) {
  // Ended by an earlier contact of the same step: the rest are not its.
  if (!gameObject()->activeInHierarchy()) return;
  GameObject* other = ContactObject(col);
  if (!other) return;
  const auto& k = kBullSn;
  const int cooldown = sniperData ? sniperData->TimeAbilityActive : 0;
  if (ContactHasTag(col, Tags::kWeapon)) {
    gameObject()->SetActive(false);
    Shorten(Divided(cooldown, k.weaponDivisor));
    Show(k.weaponBlast, Color::black());
    return;
  }
  if (Layers::IsBodyLayer(other->layer())) {
    const bool head = other->CompareTag(Tags::kHead);
    // A body hit gets a darker tint: colEx (1, 0.15, 0.15) becomes about (0.83, 0.05, 0.125).
    Color tint = head ? colEx : Color{colEx.r / 1.2f, colEx.g / 3.f, colEx.b / 1.2f, 1};
    Shorten(head ? HeadCooldown() : Divided(cooldown, k.bodyDivisor));
    if (source && (head ? h : c)) source->PlayOneShot(head ? h : c, head ? k.headVolume : k.bodyVolume);
    Show(0, tint);
    // Switching off comes before Knock: OnDisable clears eject, so the mark Knock sets afterwards
    // lasts until OnEnable begins the next flight.
    gameObject()->SetActive(false);
    Knock(other, head ? k.headKnock : k.bodyKnock);
    return;
  }
  if (other->layer() == Layers::kGround || ContactHasTag(col, Tags::kGround) || ContactHasTag(col, Tags::kWall)) {
    const Vec3 p = transform()->position();
    const Vec2 at = col.contacts.empty() ? Vec2{p.x, p.y} : col.contacts[0].point;
    // The angle lies between the direction from the contact back to the bullet and its flight. On
    // flat ground a dive 30 degrees below the horizontal gives 120 and explodes; one of 5 degrees
    // gives 95 and ricochets.
    const float a = Vec2::Angle(Vec2{p.x, p.y} - at, Speed);
    if (a > k.headOnAngle) {
      FindSource();
      if (source && e) source->PlayOneShot(e, k.groundVolume);
      Show(k.groundBlast, Color::black());
      gameObject()->SetActive(false);
    } else if (source && s) {
      source->PlayOneShot(s, k.ricochetVolume);  // and flies on
    }
  }
}

}  // namespace game
