#include "weapons/pickaxe/PickaxeCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/suiveur.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

PickaxeCont::PickaxeCont() { powerCount = 3; }

void PickaxeCont::OnInitWeapon() {
  const auto& k = kPickaxeCycle;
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
  // The indicators float after the head, not after the weapon.
  if (suiveur* f = suiv.get()) {
    f->Joueur = playDir->tete ? playDir->tete->gameObject() : nullptr;
    f->transform()->SetParent(nullptr);
  }
}

void PickaxeCont::OnDestroy() {
  // Out of the weapon's hierarchy, the follower would outlive it.
  if (suiveur* f = suiv.get(); f && f->transform()->parent() == nullptr) Destroy(f->gameObject());
}

void PickaxeCont::ShowDrawn() {
  if (sp) sp->color = kPickaxeCycle.ready;
  if (readyMark) readyMark->gameObject()->SetActive(true);
  for (const Ref<GameObject>& i : indic)
    if (GameObject* go = i.get()) go->SetActive(false);
  if (AbilityActive >= 0 && AbilityActive < static_cast<int>(indic.size()))
    if (GameObject* go = indic[static_cast<size_t>(AbilityActive)].get()) go->SetActive(true);
}

void PickaxeCont::OnSceneStart() { ShowDrawn(); }

void PickaxeCont::OnCooldownStep() {
  if (TimeAbilityActive != 0) return;
  AbilityActive = DrawPower();
  ShowDrawn();
}

void PickaxeCont::activePower(int numAbility, int NumTeam) {
  Log::Debug(gameObject()->name, ": power ", numAbility, " fired");
  StandardWeaponCont::activePower(numAbility, NumTeam);
  // The fired power's indicator stays up through the cooldown.
  if (sp) sp->color = weapData ? weapData->colAt(0) : cooldownColor;
  if (readyMark) readyMark->gameObject()->SetActive(false);
}

}  // namespace game
