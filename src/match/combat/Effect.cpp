/*
 * Turns an effect written for team 0 into one owned by another team. Init stores the owner, then
 * walks the component lists and rewrites layers, contact flags, collider masks and colours. The
 * static helpers hold the mask and layer rules, and OwnerOf lets a hit be credited to the fighter
 * stored by Init.
 */
#include "match/combat/Effect.h"

#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "match/combat/COLOR_WEAPON.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/CollisionWeapon.h"

namespace game {

namespace {
bool ValidTeam(int t) { return t >= 0 && t <= 3; }

int EffectorMask(const Effect& e, int mask) {
  using namespace Layers;
  // Body, weapon and ability layers are turned independently, so one mask may mean owner only for
  // bodies and all but the owner for weapons.
  mask = e.MaskEffect(mask, kBody[0], kBody[1], kBody[2], kBody[3]);
  mask = e.MaskEffect(mask, kWeapon[0], kWeapon[1], kWeapon[2], kWeapon[3]);
  return e.MaskEffect(mask, kWeaponAbility[0], kWeaponAbility[1], kWeaponAbility[2], kWeaponAbility[3]);
}
}  // namespace

int Effect::MaskForTeam(int mask, int team, const std::array<int, 4>& layers) {
  auto bit = [&](int t) { return static_cast<int>(1u << layers[static_cast<size_t>(t)]); };
  const bool b0 = (mask & bit(0)) != 0, b1 = (mask & bit(1)) != 0;
  // Teams 0 and 1 alone reveal the intent: both or neither means the mask is not tied to a side.
  if (b0 == b1) return mask;
  int cleared = mask & ~(bit(0) | bit(1) | bit(2) | bit(3));
  // For team 3, a team 0 bit becomes the team 3 bit. An invalid team is left with none of the
  // four.
  if (b0) return ValidTeam(team) ? (cleared | bit(team)) : cleared;
  for (int t = 0; t < 4; ++t)
    if (t != team) cleared |= bit(t);
  return cleared;
}

int Effect::LayerForTeam(int layer, int team) {
  if (!ValidTeam(team)) return layer;
  const auto t = static_cast<size_t>(team);
  // Only team 0 layers move: for team 2, kWeapon[0] becomes kWeapon[2], while kWeapon[1] stays.
  if (layer == Layers::kBody[0]) return Layers::kBody[t];
  if (layer == Layers::kWeapon[0]) return Layers::kWeapon[t];
  if (layer == Layers::kWeaponAbility[0]) return Layers::kWeaponAbility[t];
  return layer;
}

int Effect::MaskEffect(int maskCopie, int pl1, int pl2, int pl3, int pl4) const {
  return MaskForTeam(maskCopie, teamEffect, {pl1, pl2, pl3, pl4});
}

void Effect::Init(Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) {
  // Set before the effector loops, because MaskEffect reads this field and not the argument.
  teamEffect = Team;
  playDir = playdirPl;
  rbLink = rbLinked;
  const bool valid = ValidTeam(Team);

  for (GameObject* go : GameObjlayer)
    if (go) go->SetLayer(LayerForTeam(go->layer(), Team));

  for (CollisionWeapon* cw : colWeap) {
    if (!cw) continue;
    // Has to precede ChangeExplosMask, which reads the detector's own team.
    cw->teamEffect = Team;
    cw->ChangeExplosMask(playdirPl);
    // RedContact marks a detector meant for opponents. For team 2 it ends with blue, red and
    // purple on and green off; a detector with red off keeps its flags.
    if (cw->AttackOnlyEnnemy && cw->RedContact) {
      cw->BlueContact = cw->RedContact = cw->GreenContact = cw->PurpleContact = true;
      if (Team == 0) cw->BlueContact = false;
      if (Team == 1) cw->RedContact = false;
      if (Team == 2) cw->GreenContact = false;
      if (Team == 3) cw->PurpleContact = false;
    }
  }

  // Once one area has been turned to the owner's side, every later one is too.
  bool retarget = false;
  for (ColisionAera* a : colAera) {
    if (!a) continue;
    // Blue off with red on marks an area meant for opponents. List order matters, as areas before
    // the first such one keep their flags. A team outside 0..3 opens the area to all sides and
    // does not carry over to later ones.
    if (retarget || (!a->ContactBlue && a->ContactRed)) {
      a->ContactBlue = a->ContactRed = a->ContactGreen = a->ContactPurple = true;
      if (Team == 0) a->ContactBlue = false;
      if (Team == 1) a->ContactRed = false;
      if (Team == 2) a->ContactGreen = false;
      if (Team == 3) a->ContactPurple = false;
      if (valid) retarget = true;
    }
  }

  for (AreaEffector2D* e : areaEff)
    if (e) e->SetColliderMask(static_cast<uint32_t>(EffectorMask(*this, static_cast<int>(e->colliderMask()))));
  for (PointEffector2D* e : PointEff)
    if (e) e->SetColliderMask(static_cast<uint32_t>(EffectorMask(*this, static_cast<int>(e->colliderMask()))));

  for (COLOR_WEAPON* c : colTeam)
    if (c) c->InitColor(Team);
}

PlayerDirection* Effect::OwnerOf(const GameObject* go) {
  const Effect* e = go ? go->GetComponentInParent<Effect>() : nullptr;
  return e ? e->playDir.get() : nullptr;
}

}  // namespace game
