#include "weapons/bazooka/BazookaCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

namespace {
Transform* Of(SpriteRenderer* s) { return s ? s->transform() : nullptr; }
}  // namespace

BazookaCont::BazookaCont() { cooldownColor = kBazookaCycle.cooldownIndicator; }

void BazookaCont::OnInitWeapon() {
  if (hj) posXHj = hj->anchor().x;
  // Held off the tube's centre: the anchor, not the centre, starts on the hand.
  WeaponKit::PlaceAnchorOnLimb(transform(), hj, rbAttached);
  if (sp) posSp = sp->transform()->localPosition().x;
  if (muzzle) posMuzzle = muzzle->localPosition().x;
  if (spIndic) {
    posspIndic = spIndic->transform()->localPosition().x;
    spIndic->color = ReadyColor();
  }
}

void BazookaCont::Mirror(float x) {
  if (!WeaponKit::MirrorToStick(x, hj, posXHj, {{Of(sp), posSp}, {Of(spIndic), posspIndic}, {muzzle, posMuzzle}}))
    return;
  for (SpriteRenderer* r : {sp, spIndic})
    if (r) r->flipY = x < 0;
}

void BazookaCont::FixedUpdate() {
  ++TimeShoot;
  if (playDir) Mirror(playDir->direction.x);
  // Counters, indicator, stick push, arming and the release.
  StandardWeaponCont::FixedUpdate();
  AutoFire();
}

void BazookaCont::AutoFire() {
  // Runs whatever the banana's cooldown says; there is no magazine.
  if (!playDir || TimeShoot < TimeRepeatShoot || playDir->direction == Vec2{} || StartGame > 0) return;
  if (ConstantShot) ConstantShot->activated(kBazookaCycle.autoShotDuration, playDir, TypeWeapon, numTeam);
  TimeShoot = 0;
}

}  // namespace game
