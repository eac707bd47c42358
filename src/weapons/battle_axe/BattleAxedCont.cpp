/*
 * Draws the next power and keeps the axe's parts on the stick's side. Set-up records rest offsets;
 * Mirror then places the parts from those offsets and the stick's sign, so repeated steps don't
 * drift. The base class's step runs before the mirroring.
 */
#include "weapons/battle_axe/BattleAxedCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

BattleAxedCont::BattleAxedCont() {
  // Matches the 0 to 2 that NextPower returns; change both together.
  powerCount = 3;
  cooldownColor = kBattleAxeCycle.fired;
}

int BattleAxedCont::NextPower(int last) {
  Random& r = Random::Global();
  int p = last;
  // After 1, a 2 needs this draw to give 0 or 1 and the next to give 2: 2/3 * 1/3 = 2/9.
  if (p == 1) p = r.Range(0, 3);
  return p == 2 ? r.Range(0, 2) : r.Range(0, 3);
}

// AbilityActive is read but not set here, so until it changes another call draws from the same
// last power.
int BattleAxedCont::DrawPower() {
  int p = NextPower(AbilityActive);
  Log::Debug(gameObject()->name, ": power ", p, " drawn");
  return p;
}

void BattleAxedCont::OnInitWeapon() {
  const auto& k = kBattleAxeCycle;
  // The handle swings on the hand by itself, outside the head's object.
  if (hj) {
    hj->transform()->SetParent(transform()->parent());
    hj->SetConnectedBody(rbAttached);
  }
  if (!colWeap.empty()) WeaponKit::SetKnockBack(colWeap[0], k.knockForce, k.knockRadius);
  if (rbManche) rbManche->gameObject()->SetLayer(gameObject()->layer());
  transform()->Translate(Vec3{0, -k.dropOnSetUp, 0});
  for (Rigidbody2D* rb : {rbManche, Rb})
    if (rb) rb->SetConstraints(RigidbodyConstraints2D::None);
  for (teleportable* t : tele)
    if (t) t->SetEnabled(false);
  // Must be read before Mirror first runs, or a left-side value would be taken as the right-side
  // rest.
  if (hj) posXHj = hj->anchor().x;
  if (sp) posSp = sp->transform()->localPosition().y;
  if (spSkin) posspIndic = spSkin->transform()->localPosition().y;
  if (spManche) mancheSpPos = spManche->transform()->localPosition().x;
  Invoke("size", k.sizeDelay, [this] { size(); });
}

void BattleAxedCont::size() {
  if (rbManche) rbManche->transform()->SetLocalScale(transform()->localScale());
}

void BattleAxedCont::FixedUpdate() {
  StandardWeaponCont::FixedUpdate();
  if (playDir) Mirror(playDir->direction.x);
}

void BattleAxedCont::Mirror(float stickX) {
  if (stickX == 0) return;  // straight up or down keeps the last side
  const float s = stickX > 0 ? 1.f : -1.f;
  if (hj) {
    // With posXHj at 0.3, the first step to the left sets x to -0.3 and the following ones skip.
    Vec2 a = hj->anchor();
    // Moving an anchor remakes the joint: only when the side changes.
    if (a.x != s * posXHj) hj->SetAnchor(Vec2{s * posXHj, a.y});
  }
  if (sp) {
    // y is rebuilt from posSp, not negated in place, which would swap the side on every step.
    Vec3 p = sp->transform()->localPosition();
    sp->transform()->SetLocalPosition(Vec3{p.x, s * posSp, p.z});
    sp->flipY = s < 0;
  }
  if (spSkin) {
    Vec3 p = spSkin->transform()->localPosition();
    spSkin->transform()->SetLocalPosition(Vec3{p.x, s * posspIndic, p.z});
    spSkin->flipY = s > 0;
  }
  if (spManche && sp) {
    Vec3 p = sp->transform()->localPosition();
    spManche->transform()->SetLocalPosition(Vec3{p.x, s * mancheSpPos, p.z});
    spManche->flipX = s < 0;
  }
}

void BattleAxedCont::activePower(int numAbility, int NumTeam) {
  Log::Debug(gameObject()->name, ": power ", numAbility, " fired");
  StandardWeaponCont::activePower(numAbility, NumTeam);
}

}  // namespace game
