#include "weapons/sniper_rifle/SniperCont.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

namespace {

void SetLocalX(Transform* t, float x) {
  if (!t) return;
  const Vec3 p = t->localPosition();
  if (p.x != x) t->SetLocalPosition(Vec3{x, p.y, p.z});
}

float LocalX(const Transform* t) { return t ? t->localPosition().x : 0.f; }

}  // namespace

SniperCont::SniperCont() {
  // Both hands hold it: a second-hand weapon given after it would share the second hand.
  limbClaim = LimbClaim::BothHands;
  cooldownColor = Color::black();
}

void SniperCont::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void SniperCont::OnInitWeapon() {
  Rigidbody2D* first = WeaponKit::LimbAt(playDir->mainsR, 0);
  Rigidbody2D* second = WeaponKit::LimbAt(playDir->mainsR, 1);
  if (!first || !second) Log::Warn(gameObject()->name, ": the holder has fewer than two hands");
  // The first hand holds the front grip: the rifle starts with that grip on it.
  if (hj1 && first) {
    WeaponKit::PlaceAnchorOnLimb(transform(), hj1, first);
    hj1->SetConnectedBody(first);
  }
  if (hj2 && second) hj2->SetConnectedBody(second);
  posXHj = hj1 ? hj1->anchor().x : 0;
  posX2Hj = hj2 ? hj2->anchor().x : 0;
  posSp = LocalX(sp ? sp->transform() : nullptr);
  posspIndic = LocalX(spSniper ? spSniper->transform() : nullptr);
  posspViseur = LocalX(viseur ? viseur->transform() : nullptr);
  // The second hand must follow the rifle round: its own limits go for the rest of the match.
  if (second)
    if (auto* wrist = second->GetComponent<HingeJoint2D>()) wrist->SetUseLimits(false);
}

void SniperCont::ShowReady() {
  if (sp) sp->color = ReadyColor();
  if (source && recharge) source->PlayOneShot(recharge, kSniperCycle.rechargeVolume);
}

void SniperCont::OnCooldownStep() {
  if (TimeAbilityActive == 0) ShowReady();
}

void SniperCont::CooldownFromHit(int steps) {
  const int before = TimeAbilityActive;
  TimeAbilityActive = steps;
  if (before > 0 && steps <= 0) ShowReady();
}

void SniperCont::Mirror(float x) {
  const float dz = kSniperCycle.mirrorDeadZone;
  if (x <= dz && x >= -dz) return;
  const float s = x > dz ? 1.f : -1.f;
  // Moving an anchor rebuilds its joint: only when the side changes.
  for (auto [j, ax] : {std::pair{hj1, posXHj}, std::pair{hj2, posX2Hj}})
    if (j && j->anchor().x != s * ax) j->SetAnchor({s * ax, j->anchor().y});
  SetLocalX(sp ? sp->transform() : nullptr, s * posSp);
  SetLocalX(spSniper ? spSniper->transform() : nullptr, s * posspIndic);
  SetLocalX(viseur ? viseur->transform() : nullptr, s * posspViseur);
  if (sp) sp->flipY = s < 0;
  if (spSniper) spSniper->flipY = s < 0;
}

void SniperCont::AimLine() {
  if (!viseur) return;
  if (TimeAbilityActive > 0 || direction == Vec2{}) {
    viseur->SetActive(false);
    return;
  }
  viseur->SetActive(true);
  const Vec2 aim = playDir->dirPower;
  viseur->transform()->SetEulerZ(Mathf::Atan2Deg(aim.y, aim.x));
}

void SniperCont::FixedUpdate() {
  // Counters, the ready show, the stick push, arming and the release.
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  Mirror(playDir->direction.x);
  AimLine();
}

}  // namespace game
