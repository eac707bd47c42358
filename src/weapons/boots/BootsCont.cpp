/*
 * Fits a pair of boots to the wearer's feet and takes the wearer's balance away for a dash. Set-up
 * poses and hinges each boot, then applies layers, leg values and team colours. Each use of the
 * power recolours the trails and switches limb components off through setAttack(false), which
 * records them; setAttack(true), called on a boot's contact, gives back that record. The trails
 * return to the team colour when TimeAbilityActive reaches zero.
 */
#include "weapons/boots/BootsCont.h"

#include "match/health/HeldOff.h"

#include <algorithm>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/TournateState.h"
#include "match/health/congelation.h"

namespace game {

BootsCont::BootsCont() {
  cooldownColor = kBootsCont.cooldown;
  limbClaim = LimbClaim::BothFeet;
}

void BootsCont::OnInitWeapon() {
  PlayerDirection& pd = *playDir;
  Transform* parent = transform()->parent();
  // The second boot rides beside the first, not under it: each follows its own foot.
  if (rbBoots[1]) rbBoots[1]->transform()->SetParent(parent);
  for (size_t i = 0; i < 2; ++i) {
    HingeJoint2D* j = hjBoots[i];
    Rigidbody2D* foot = i < pd.PiedsR.size() ? pd.PiedsR[i] : nullptr;
    if (!j || !foot) continue;
    // Posed on the foot before the hinge is made, so the hinge keeps that pose as its rest.
    Transform* boot = j->transform();
    // The hinge's connected anchor is in the foot's local space, so it is turned into a world
    // position to place the boot there.
    const Vec2 at = foot->transform()->TransformPoint(j->connectedAnchor());
    boot->SetPosition(Vec3{at.x, at.y, boot->position().z});
    boot->SetEulerZ(foot->rotation());
    j->SetConnectedBody(foot);
  }
  for (CollisionWeapon* c : colWeap) WeaponKit::SetKnockBack(c, kBootsCont.knockForce, kBootsCont.knockRadius);
  // Worn on the side's ability layer rather than its weapon layer.
  if (int layer = WeaponLayerOf(numTeam); layer >= 0) {
    gameObject()->SetLayer(AbilityLayerOf(layer));
    if (rbBoots[1]) rbBoots[1]->gameObject()->SetLayer(AbilityLayerOf(layer));
  }
  for (Jambe* leg : pd.jambes)
    if (leg) leg->revSpeed = kBootsCont.legRevSpeed;
  for (Ref<Pied>& r : bootPied) {
    Pied* p = r.get();
    if (!p) continue;
    p->rg = pd.tete;
    p->DirectionJoueur = playDir;
  }
  auto paint = [&](const std::vector<SpriteRenderer*>& group, const ColorShemeRef& palette) {
    if (!palette) return;
    for (SpriteRenderer* sr : group)
      if (sr) sr->color = palette->At(numTeam, sr->color);
  };
  paint(colTeamSP_1, colTeamSp_1);
  paint(colTeamSP_2, colTeamSp_2);
  paint(colTeamSP_3, colTeamSp_3);
  if (colTeamIndic) SetTrailColor(colTeamIndic->At(numTeam, Color::white()));
  // The second boot now sits beside the first and does not inherit its scale, so the scale is
  // copied across once the delay has passed.
  Invoke("size", kBootsCont.sizeDelay, [this] { size(); });
}

void BootsCont::size() {
  if (rbBoots[0] && rbBoots[1])
    rbBoots[1]->transform()->SetLocalScale(rbBoots[0]->transform()->localScale());
}

void BootsCont::SetTrailColor(Color c) {
  for (ParticleSystem* ps : spTrails) {
    if (!ps) continue;
    ps->trails.enabled = true;
    ps->trails.colorOverLifetime = Gradient::TwoColor(c, c);
  }
}

void BootsCont::OnCooldownStep() {
  if (TimeAbilityActive == 0 && colTeamIndic) SetTrailColor(colTeamIndic->At(numTeam, Color::white()));
}

void BootsCont::activePower(int numAbility, int NumTeam) {
  StandardWeaponCont::activePower(numAbility, NumTeam);
  SetTrailColor(cooldownColor);
  setAttack(false);
}

void BootsCont::OnDisable() {
  // A dead wearer's boots stop holding its head up.
  for (Ref<Pied>& r : bootPied)
    if (Pied* p = r.get()) p->SetEnabled(false);
}

void BootsCont::setAttack(bool state) {
  if (!playDir) return;
  PlayerDirection& pd = *playDir;
  std::vector<Component*> parts;
  for (Pied* p : pd.pieds) parts.push_back(p);
  // Legs are gathered along with the body part of the same index, so a leg whose index has no
  // entry in corps is not included.
  for (size_t i = 0; i < pd.corps.size(); ++i) {
    parts.push_back(pd.corps[i]);
    if (i < pd.jambes.size()) parts.push_back(pd.jambes[i]);
  }
  if (!state) {
    // Only what is on now is the dash's to give back.
    for (Component* c : parts) {
      // A second dash before any touch finds these parts already off and skips them, so the record
      // keeps its earlier entries without duplicates. Parts that something else had switched off
      // are never recorded, and so are not switched on by the return.
      if (!c || !c->enabled()) continue;
      c->SetEnabled(false);
      takenByDash_.emplace_back(c);
    }
    return;
  }
  if (takenByDash_.empty()) return;
  // A part destroyed since the dash is skipped, and one the fighter's state holds off stays off.
  // The whole record is then cleared, so a later touch will not switch on a part passed over here.
  for (Ref<Component>& r : takenByDash_)
    if (Component* c = r.get(); c && !HeldOffByFighterState(*playDir, c)) c->SetEnabled(true);
  takenByDash_.clear();
}


}  // namespace game
