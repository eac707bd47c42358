/*
 * Builds weapon templates and puts finished weapons into a fighter's limbs. The building helpers
 * assemble a root body, hinge, sprites, hit detectors and projectiles, with team 0's weapon layer
 * as the starting point. At run time Give reads the limb from the slot and Fasten instantiates the
 * prefab, then hands over to the controller's InitWeapon. The placing helpers line a weapon up
 * with its limb, and in the two-handed case this happens before the hinge is connected, because
 * the pose at that moment becomes the hinge's rest.
 */
#include "match/combat/WeaponKit.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WEAPON_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game::WeaponKit {

GameObject* MakeRoot(Scene& s, const WeaponRootDef& def) {
  GameObject* root = s.CreateGameObject(def.name);
  root->tag = Tags::kWeapon;
  root->SetLayer(Layers::kWeapon[0]);
  auto* rb = root->AddComponent<Rigidbody2D>();
  rb->SetMass(def.mass);
  rb->SetAngularDrag(def.angularDrag);
  rb->SetDrag(def.linearDrag);
  rb->SetGravityScale(def.gravityScale);
  return root;
}

HingeJoint2D* AddLimbHinge(GameObject* root, const LimbHingeDef& def) {
  auto* hj = root->AddComponent<HingeJoint2D>();
  // Switched off before the anchors are set, so the connected anchor stays the one in the
  // definition.
  hj->SetAutoConfigureConnectedAnchor(false);
  hj->SetAnchor(def.anchor);
  hj->SetConnectedAnchor(def.connectedAnchor);
  hj->SetUseLimits(def.useLimits);
  // The range is symmetric: a limit of 30 allows -30 to 30 degrees from the rest pose.
  if (def.useLimits) hj->SetLimits({-def.limit, def.limit});
  return hj;
}

SpriteRenderer* AddSprite(Scene& s, Transform* parent, const char* name, Sprite shape, Color color, int order,
                          Vec2 pos, float eulerZ) {
  GameObject* go = s.CreateGameObject(name, parent);
  go->tag = Tags::kWeapon;
  go->SetLayer(Layers::kWeapon[0]);
  go->transform()->SetLocalPosition(Vec3{pos.x, pos.y, 0});
  if (eulerZ != 0) go->transform()->SetLocalEulerZ(eulerZ);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(shape);
  sr->color = color;
  sr->sortingOrder = order;
  return sr;
}

// Copies the definition onto a new detector. The contact flags per side are not touched here;
// MakeShot sets them itself for its projectiles. The sounds are shared through the pointer, not
// duplicated for each detector.
CollisionWeapon* AddHitDetector(GameObject* go, Rigidbody2D* member, const HitDetectorDef& def) {
  auto* hit = go->AddComponent<CollisionWeapon>();
  hit->Membre = member;
  hit->DAMAGE = def.damage;
  hit->chocpowerWeapon = def.chocWeapon;
  hit->chocpowerTete = def.chocHead;
  hit->chocpowerMember = def.chocLimb;
  hit->chocpowerSmallMember = def.chocSmallLimb;
  hit->TimeReCollision = def.reHitDelay;
  hit->AttackOnlyEnnemy = def.attackOnlyEnemy;
  hit->Arme_Data = def.sounds;
  return hit;
}

ShotParts MakeShot(Scene& s, const ShotDef& def) {
  ShotParts p;
  p.go = s.CreateGameObject(def.name);
  p.go->tag = Tags::kWeapon;
  p.go->SetLayer(def.layer);
  p.rb = p.go->AddComponent<Rigidbody2D>();
  p.rb->SetMass(def.mass);
  p.rb->SetGravityScale(def.gravityScale);
  p.rb->SetBullet(true);
  p.collider = p.go->AddComponent<CircleCollider2D>();
  p.collider->SetRadius(def.radius);
  p.hit = AddHitDetector(p.go, p.rb,
                         {.damage = def.damage, .chocWeapon = def.choc, .chocHead = def.choc, .chocLimb = def.choc,
                          .chocSmallLimb = def.choc, .attackOnlyEnemy = true, .sounds = BladeSounds()});
  // Written for team 0: every side but its own.
  p.hit->RedContact = p.hit->GreenContact = p.hit->PurpleContact = true;
  return p;
}

InstanteProjectil* AddPooledShot(GameObject* root, Rigidbody2D* body, Transform* muzzle, const PooledShotDef& def) {
  auto* shot = root->AddComponent<InstanteProjectil>();
  shot->arme = root;
  shot->rb = body;
  shot->SpawnPoint = muzzle;
  shot->ListPrefabEffect = def.shots;
  // The pool starts as empty slots. A negative length is raised to 0 first, since -1 cast to
  // size_t would ask for an enormous vector.
  shot->bullets.assign(static_cast<size_t>(std::max(def.pool, 0)), {});
  shot->SpeedBullet = def.speed;
  shot->Recoil = def.recoil != 0;
  shot->recoilForce = def.recoil;
  shot->shot = def.clip ? ClipLibrary::Get(def.clip) : nullptr;
  shot->volume = def.volume;
  shot->SetEnabled(false);
  // Comes last because the pool, its templates and the other fields must be filled before the
  // check. A build with NDEBUG leaves the assert out.
  assert(shot->PoolTemplateReady(0));
  return shot;
}

bool MirrorToStick(float x, HingeJoint2D* hj, float hingeX, std::initializer_list<MirroredPart> parts) {
  if (x == 0) return false;
  // Positions are computed from the rest values, not from the current ones, so repeated calls on
  // the same side change nothing. With x = -0.4, hingeX = 0.3 and a part at restX = 0.5, the
  // anchor x becomes -0.3 and the part's x -0.5.
  const float s = x > 0 ? 1.f : -1.f;
  if (hj) {
    const Vec2 a = hj->anchor();
    if (a.x != s * hingeX) hj->SetAnchor({s * hingeX, a.y});  // moving an anchor rebuilds the joint
  }
  for (const MirroredPart& p : parts) {
    if (!p.t) continue;
    const Vec3 l = p.t->localPosition();
    if (l.x != s * p.restX) p.t->SetLocalPosition(Vec3{s * p.restX, l.y, l.z});
  }
  return true;
}

void PlaceAnchorOnLimb(Transform* weapon, const HingeJoint2D* hj, const Rigidbody2D* limb) {
  if (!weapon || !hj || !limb) return;
  const Vec3 at = limb->transform()->position();
  // The anchor is local to the weapon, so it is turned by the weapon's angle before being
  // subtracted. An anchor of (1, 0) on a weapon at 180 degrees gives the offset (-1, 0), and a
  // limb at (5, 5) puts the weapon at (6, 5).
  const Vec2 off = Vec2::Rotate(hj->anchor(), weapon->eulerZ());
  weapon->SetPosition(Vec2{at.x - off.x, at.y - off.y});
}

void HoldByHandle(Transform* weapon, HingeJoint2D* hj, const Rigidbody2D* limb) {
  if (!weapon || !hj) return;
  if (limb) {
    // Both points are taken in world space, so their difference is the move needed. With the grip
    // at (2, 1), the hold at (5, 3) and the weapon at (1, 1), the weapon goes to (4, 3); its depth
    // is kept.
    const Vec2 grip = hj->transform()->TransformPoint(hj->anchor());
    const Vec2 hand = limb->transform()->TransformPoint(hj->connectedAnchor());
    const Vec3 p = weapon->position();
    weapon->SetPosition(Vec3{p.x + hand.x - grip.x, p.y + hand.y - grip.y, p.z});
  }
  // Must follow the move: while the handle is still a child it travels with the weapon, and
  // detached earlier it would stay behind. A hinge on the weapon itself needs no new parent. This
  // step runs even without a limb.
  if (hj->transform() != weapon) hj->transform()->SetParent(weapon->parent());
}

GameObject* AddSecondPiece(Scene& s, GameObject* root, const char* name, float mass, float angularDrag) {
  GameObject* go = s.CreateGameObject(name, root->transform());
  go->tag = Tags::kWeapon;
  go->SetLayer(Layers::kWeapon[0]);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetMass(mass);
  rb->SetAngularDrag(angularDrag);
  return go;
}

std::array<Rigidbody2D*, 2> HoldOnePerHand(Transform* weapon, const PlayerDirection& holder,
                                           const std::array<Rigidbody2D*, 2>& pieces,
                                           const std::array<HingeJoint2D*, 2>& hinges) {
  std::array<Rigidbody2D*, 2> hands{};
  for (size_t i = 0; i < 2; ++i) {
    // Looked up before the piece is tested, so the returned array names the hand even when its
    // piece or hinge is absent.
    hands[i] = LimbAt(holder.mainsR, i);
    Rigidbody2D* piece = pieces[i];
    HingeJoint2D* h = hinges[i];
    if (!piece || !h) continue;
    // Piece 1 was made as a child on team 0's layer, so it takes the layer the weapon has now.
    // Piece 0 keeps its parent.
    if (i == 1) {
      piece->transform()->SetParent(weapon->parent());
      piece->gameObject()->SetLayer(weapon->gameObject()->layer());
    }
    Rigidbody2D* hand = hands[i];
    if (!hand) {
      Log::Warn(weapon->gameObject()->name, ": no hand ", i, " to hold piece ", i);
      h->SetEnabled(false);
      continue;
    }
    // Posed first, so the hinge takes the held pose as its rest.
    piece->transform()->SetEulerZ(hand->rotation());
    HoldByHandle(piece->transform(), h, hand);
    h->SetConnectedBody(hand);
  }
  return hands;
}

std::shared_ptr<const ArmeObject> BladeSounds() {
  // Built on the first call, not during start-up: the clip names are registered by a static
  // initialiser in another file, and the order of those between files is not fixed.
  static const auto sounds = std::make_shared<ArmeObject>(ArmeObject{
      {ClipLibrary::Get("clash")}, {ClipLibrary::Get("hit"), ClipLibrary::Get("hit2"), ClipLibrary::Get("hit3")}});
  return sounds;
}

void SetKnockBack(CollisionWeapon* hit, float force, float radius) {
  PointEffector2D* push = hit ? hit->impact : nullptr;
  if (!push) return;
  push->SetForceMagnitude(force);
  // The radius changes only when a circle collider sits on the effector's own object; the force is
  // set either way.
  if (auto* zone = push->GetComponent<CircleCollider2D>()) zone->SetRadius(radius);
}

void ShowOnly(std::span<GameObject* const> indicators, int n) {
  for (size_t i = 0; i < indicators.size(); ++i)
    if (indicators[i]) indicators[i]->SetActive(static_cast<int>(i) == n);
}

Rigidbody2D* LimbAt(const std::vector<Rigidbody2D*>& limbs, size_t i) { return i < limbs.size() ? limbs[i] : nullptr; }

Rigidbody2D* SlotLimb(const PlayerDirection* holder, WeaponSlot slot) {
  if (!holder) return nullptr;
  // A two-limb slot resolves to the first limb of its pair, so BothFeet gives the same body as
  // FirstFoot.
  switch (slot) {
    case WeaponSlot::FirstHand:
    case WeaponSlot::BothHands:
      return LimbAt(holder->mainsR, 0);
    case WeaponSlot::SecondHand:
      return LimbAt(holder->mainsR, 1);
    case WeaponSlot::FirstFoot:
    case WeaponSlot::BothFeet:
      return LimbAt(holder->PiedsR, 0);
    case WeaponSlot::SecondFoot:
      return LimbAt(holder->PiedsR, 1);
  }
  // Reached by a number cast to WeaponSlot that matches no enumerator.
  return nullptr;
}

// Instantiates the prefab as a child of the holder's object, then lets InitWeapon claim the slot
// and attach it. A null limb is passed on as it is. The caller gets null for a missing holder, a
// failed instantiation, a template without a controller, or a refused slot.
WEAPON_CLASS* Fasten(const std::string& prefab, PlayerDirection* holder, int team, Rigidbody2D* limb,
                     int equipedPart) {
  if (!holder) return nullptr;
  Transform* root = holder->gameObject()->transform();
  GameObject* w = Instantiate(prefab, root->position(), 0, root);
  if (!w) return nullptr;
  auto* cont = w->GetComponent<WEAPON_CLASS>();
  if (!cont) {
    Log::Warn("WeaponKit: template ", prefab, " has no weapon controller");
    // Without a controller nothing would drive the object, so it is removed instead of staying on
    // the fighter.
    Destroy(w);
    return nullptr;
  }
  cont->InitWeapon(limb, 0, holder, team, equipedPart);
  // A refusal shows only as a destroyed object, since InitWeapon returns nothing; test it before
  // touching the weapon again.
  if (w->destroyed()) return nullptr;  // refused by the limb slot
  // The weapon keeps its template size whatever the fighter's scale.
  const float sx = root->localScale().x;
  // Dividing cancels the scale inherited from the parent: under a fighter scaled by 2, a template
  // scale of 1 becomes 0.5 locally and 1 in the world. The x scale serves for all axes, and 0 is
  // skipped to avoid dividing by it.
  if (sx != 0) w->transform()->SetLocalScale(w->transform()->localScale() / sx);
  return cont;
}

WEAPON_CLASS* Give(const std::string& prefab, PlayerDirection* holder, int team, WeaponSlot slot) {
  // The slot is used twice, to choose the limb and as the number for InitWeapon: SecondFoot reads
  // PiedsR[1] and passes 3.
  return Fasten(prefab, holder, team, SlotLimb(holder, slot), static_cast<int>(slot));
}

}  // namespace game::WeaponKit
